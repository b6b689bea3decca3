#pragma once
// TdfsColorButton: a button that shows a colour. A click opens a palette of
// twenty colours and an "&Other" choice (the desktop's colour dialog); every
// change of the colour is announced, also one made by the program.

#include "uColor.h"

#include <QFrame>
#include <QPushButton>
#include <array>
#include <functional>
#include <vector>

class QToolButton;

class TdfsColorButton : public QPushButton {
    Q_OBJECT
public:
    // The palette's colours, row by row (four to a row, five rows).
    static constexpr std::array<TColor, 20> PaletteColors = {
        0x00FFFFFF, 0x000000FF, 0x0000FF00, 0x00FF0000, 0x00BFD7BF, 0x00000000, 0x0000007F,
        0x00007F00, 0x007F0000, 0x00EFBF9F, 0x00BFBFBF, 0x0000FFFF, 0x00FFFF00, 0x00FF00FF,
        0x00EFF7FF, 0x007F7F7F, 0x00007F7F, 0x007F7F00, 0x007F007F, 0x009F9F9F};
    static constexpr int PaletteColumns = 4;

    explicit TdfsColorButton(QWidget* parent = nullptr);

    // The colour shown: $00BBGGRR, or a system colour $800000nn.
    TColor Color() const { return FColor; }
    // Sets the colour; a change raises OnColorChange and ColorChanged.
    void SetColor(TColor value);

    // The colour changed (by the palette, the colour dialog or SetColor).
    std::function<void(TdfsColorButton* Sender)> OnColorChange;

    // Runs the colour dialog of "&Other", starting at `initial`; false when
    // the user cancelled. Replaceable so the button can be driven headless.
    std::function<bool(QColor& chosen)> RunColorDialog;

    // Opens the palette under the button (what a click does).
    void DropDown();
    // The palette window; it exists from the first DropDown on.
    QFrame* Palette() const { return FPalette; }
    // The palette's colour buttons in the order of PaletteColors, and "&Other".
    const std::vector<QToolButton*>& Swatches() const { return FSwatches; }
    QPushButton* OtherButton() const { return FOther; }

    // The colour value of a colour chosen in the desktop's dialog.
    static TColor ColorOf(const QColor& c);

signals:
    void ColorChanged(TColor color);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    void BuildPalette();
    void Choose(TColor value);
    void ChooseOther();

    TColor FColor = 0;
    QFrame* FPalette = nullptr;
    std::vector<QToolButton*> FSwatches;
    QPushButton* FOther = nullptr;
};
