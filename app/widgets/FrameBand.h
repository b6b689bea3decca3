#pragma once
// One band of the main window's frame: a picture stretched along the window's
// edge, as thick as the picture. The top, left and right bands drag the
// window; the bottom band minimises it.

#include <QPixmap>
#include <QWidget>
#include <functional>

class TFrameBand : public QWidget {
    Q_OBJECT
public:
    enum class Edge { Top, Left, Right, Bottom };

    TFrameBand(Edge edge, QWidget* parent = nullptr);

    Edge GetEdge() const { return FEdge; }

    // The picture shown, stretched over the band; the band takes its thickness.
    void SetPicture(const QPixmap& picture);
    const QPixmap& Picture() const { return FPicture; }

    // Thickness of a band without a picture.
    static constexpr int DefaultThickness = 15;

    // Handlers: a press of any button, and a click (left press and release on the band).
    std::function<void(TFrameBand* Sender, Qt::MouseButton button, QPoint globalPos)> OnMouseDown;
    std::function<void(TFrameBand* Sender)> OnClick;

    // Moves the window with the mouse until the button is released, for
    // window systems that do not take the drag over themselves. `globalPos`
    // is where the button went down.
    void FollowMouse(QPoint globalPos);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    void UpdateThickness();

    Edge FEdge;
    QPixmap FPicture;
    bool FLeftPressed = false;
    bool FFollowing = false;
    QPoint FGrabOffset; // pointer position relative to the window's corner
};
