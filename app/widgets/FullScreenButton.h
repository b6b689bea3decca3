#pragma once
// TFullScreenButton: the small tab at the right end of the window's top band
// (beside the corner) that turns full screen on and off, as a title bar's
// buttons do. Drawn, not a picture, so it is sharp at every scale: four
// corners pointing out while the window is a window, pointing in while it
// fills the screen (pressed). Tab reaches it, with a yellow ring.

#include <QAbstractButton>

class TFullScreenButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit TFullScreenButton(QWidget* parent = nullptr);

    QSize sizeHint() const override;
    // Puts the tab at the right end of `band` (its parent), clear of the
    // corner that resizes the window, centred across the band's thickness.
    void PlaceAtEndOf(const QWidget& band, int cornerRoom);

protected:
    void paintEvent(QPaintEvent* e) override;
};
