/*
 * Draws a push button with its current colour on its face and lets the user change it from a popup
 * grid. A click runs DropDown, which builds the popup the first time and reuses it afterwards. A
 * swatch goes through Choose, the other button through ChooseOther and the replaceable
 * RunColorDialog. Both end in SetColor, where FColor changes, the repaint is requested and
 * listeners are told.
 */
#include "ColorButton.h"

#include <QColorDialog>
#include <QGridLayout>
#include <QPainter>
#include <QStyleOptionButton>
#include <QToolButton>

namespace {

constexpr int SwatchSize = 18;
constexpr int ArrowWidth = 14;

// A small square button filled with one colour.
QIcon SwatchIcon(const QColor& c) {
    QPixmap pm(SwatchSize - 4, SwatchSize - 4);
    pm.fill(c);
    QPainter p(&pm);
    p.setPen(Qt::black);
    // A one-pixel pen draws the right and bottom edges one pixel outside the rectangle, so on the
    // 14-pixel pixmap it is shrunk to keep them visible.
    p.drawRect(pm.rect().adjusted(0, 0, -1, -1));
    return QIcon(pm);
}

} // namespace

TdfsColorButton::TdfsColorButton(QWidget* parent) : QPushButton(parent) {
    RunColorDialog = [this](QColor& chosen) {
        const QColor c = QColorDialog::getColor(chosen, window());
        if (!c.isValid()) return false;
        chosen = c;
        return true;
    };
    connect(this, &QPushButton::clicked, this, &TdfsColorButton::DropDown);
}

TColor TdfsColorButton::ColorOf(const QColor& c) {
    return PackRGB(c.red(), c.green(), c.blue());
}

void TdfsColorButton::SetColor(TColor value) {
    // An equal value stops here, so a listener that sets the same colour again does not start a
    // loop.
    if (value == FColor) return;
    FColor = value;
    update();
    if (OnColorChange) OnColorChange(this);
    emit ColorChanged(value);
}

// Must run once per button: a second run would append another set of swatches to FSwatches.
void TdfsColorButton::BuildPalette() {
    FPalette = new QFrame(this, Qt::Popup);
    FPalette->setObjectName("Palette");
    FPalette->setFrameStyle(QFrame::Panel | QFrame::Raised);
    auto* grid = new QGridLayout(FPalette);
    grid->setContentsMargins(4, 4, 4, 4);
    grid->setSpacing(2);
    for (size_t i = 0; i < PaletteColors.size(); ++i) {
        const TColor colour = PaletteColors[i];
        auto* swatch = new QToolButton(FPalette);
        swatch->setObjectName(QStringLiteral("Swatch%1").arg(i));
        swatch->setFixedSize(SwatchSize, SwatchSize);
        swatch->setAutoRaise(true);
        swatch->setIcon(SwatchIcon(ColorToQColor(colour)));
        swatch->setProperty("color", QVariant::fromValue(int(colour)));
        connect(swatch, &QToolButton::clicked, this, [this, colour] { Choose(colour); });
        // Row by division, column by remainder: index 6 lands in row 1, column 2.
        grid->addWidget(swatch, int(i) / PaletteColumns, int(i) % PaletteColumns);
        FSwatches.push_back(swatch);
    }
    FOther = new QPushButton(tr("&Other"), FPalette);
    FOther->setObjectName("Other");
    connect(FOther, &QPushButton::clicked, this, &TdfsColorButton::ChooseOther);
    // 20 / 4 gives row 5, just below rows 0 to 4. A colour count that is not a multiple of four
    // would put this button on top of the last swatches.
    grid->addWidget(FOther, int(PaletteColors.size()) / PaletteColumns, 0, 1, PaletteColumns);
}

void TdfsColorButton::DropDown() {
    if (!FPalette) BuildPalette();
    FPalette->adjustSize();
    FPalette->move(mapToGlobal(QPoint(0, height())));
    FPalette->show();
}

void TdfsColorButton::Choose(TColor value) {
    // Closed first, so listeners called from SetColor run with the popup already gone.
    FPalette->hide();
    SetColor(value);
}

void TdfsColorButton::ChooseOther() {
    FPalette->hide();
    QColor chosen = ColorToQColor(FColor);
    if (RunColorDialog(chosen)) SetColor(ColorOf(chosen));
}

void TdfsColorButton::paintEvent(QPaintEvent* e) {
    QPushButton::paintEvent(e);
    QPainter p(this);
    // The colour fills the face left of the drop-down arrow.
    const QRect face = rect().adjusted(5, 5, -ArrowWidth - 5, -5);
    p.fillRect(face, ColorToQColor(FColor));
    p.setPen(palette().color(QPalette::ButtonText));
    p.drawRect(face.adjusted(0, 0, -1, -1));
    QStyleOptionButton arrow;
    arrow.initFrom(this);
    // On a button 60 wide the face covers x 5 to 40 and the arrow 42 to 55.
    arrow.rect = QRect(width() - ArrowWidth - 4, 0, ArrowWidth, height());
    style()->drawPrimitive(QStyle::PE_IndicatorArrowDown, &arrow, &p, this);
}
