#pragma once
// The message window: one modal message with an OK button, in the skin's colours.

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;
class QScrollArea;

class TfrmMSG : public QDialog {
    Q_OBJECT
public:
    // A hidden message window over `parent` (centred over it when shown).
    explicit TfrmMSG(QWidget* parent = nullptr);

    // Background of the window and colour of the message text.
    void SetColors(const QColor& windowColor, const QColor& fontColor);
    // The message shown. The window keeps its design size while the text
    // fits it; a longer text widens it, up to three quarters of the screen,
    // and then makes it taller, up to three quarters of the screen too; a
    // text taller still scrolls. A word too long for the widest window (a
    // long path) is broken where it must be.
    void SetText(const QString& text);
    QString Text() const;
    // The design's client size: the smallest the window is.
    static constexpr int DesignWidth = 257;
    static constexpr int DesignHeight = 129;

    // Named for what they are; the form design's names are their objectName.
    QFrame* bvlMessage;
    QLabel* lblMsg;
    // The label's place inside the bevel; it scrolls a text taller than it.
    QScrollArea* scrMsg;
    QPushButton* btnOk; // "&OK": closes the window with the OK result

    // Centres the window, frame included, over its parent's window, kept on
    // the parent's screen.
    void CentreOverParent();

protected:
    // Qt guesses the frame of a window not yet shown, and guesses wrong over a
    // borderless parent: the window is placed when it is shown, and again at
    // its first paint, when the window manager has framed it.
    void showEvent(QShowEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    // Sizes the bevel, the label, the button and the window to the text.
    void FitToText();

    QString FText;
    bool FPlacedFramed = false;
};
