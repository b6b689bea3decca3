#include "StatusLine.h"

#include "StatusText.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>

namespace {

// What assistive technology reads of the line: a status bar named by its
// whole text (the one drawn may be cut).
class TStatusLineAccessible : public QAccessibleWidget {
public:
    explicit TStatusLineAccessible(TStatusLine* line)
        : QAccessibleWidget(line, QAccessible::StatusBar) {}
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return static_cast<const TStatusLine*>(widget())->Text();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* StatusLineFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("TStatusLine") && object && object->isWidgetType())
        return new TStatusLineAccessible(static_cast<TStatusLine*>(object));
    return nullptr;
}

} // namespace

TStatusLine::TStatusLine(QWidget* parent) : QWidget(parent) {
    static const bool accessible = [] {
        QAccessible::installFactory(StatusLineFactory);
        return true;
    }();
    (void)accessible;
    setObjectName("lblStatus");
    setMinimumWidth(40);
    TellAssistiveTechnology = [](QAccessibleEvent& e) { QAccessible::updateAccessibility(&e); };
}

void TStatusLine::Show(const TGameStatus& status, const QString& detail) {
    // An outside engine's detail (its depth and score) changes many times a
    // move: told to a screen reader, it would drown the rest. The line's
    // name holds it; only a change of the main words is told.
    Change(StatusText(status, detail), status.WhiteToMove, StatusText(status, {}));
}

void TStatusLine::SetText(const QString& text, bool whiteToMove) {
    Change(text, whiteToMove, text);
}

void TStatusLine::Change(const QString& text, bool whiteToMove, const QString& told) {
    if (text == FText && whiteToMove == FWhiteToMove) return;
    FText = text;
    FWhiteToMove = whiteToMove;
    setToolTip(text);
    update();
    // A screen reader says the new words as they come, as a sighted player sees them.
    const bool changed = told != FTold;
    FTold = told;
    if (changed && TellAssistiveTechnology) {
        QAccessibleEvent named(this, QAccessible::NameChanged);
        TellAssistiveTechnology(named);
    }
}

QSize TStatusLine::sizeHint() const {
    return QSize(200, fontMetrics().height() + 4);
}

void TStatusLine::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, true);
    const QColor ink = palette().color(QPalette::WindowText);
    // The disc of the side to move, ringed in the text's colour.
    const int d = std::max(6, fontMetrics().height() - 3);
    const QRectF disc(2.5, (height() - d) / 2.0, d, d);
    p.setPen(QPen(ink, 1));
    p.setBrush(FWhiteToMove ? Qt::white : Qt::black);
    p.drawEllipse(disc);
    // The text, in the font that fits it, cut to the room left if none does.
    p.setPen(ink);
    p.setFont(FittedFont());
    const int wrap = Wraps() ? int(Qt::TextWordWrap) : 0;
    p.drawText(TextRoom(), int(Qt::AlignVCenter | Qt::AlignLeft) | wrap, ShownText());
}

bool TStatusLine::FitsOnTwoLines(const QFont& f) const {
    const QRect room = TextRoom();
    const QRect need = QFontMetrics(f).boundingRect(room, Qt::TextWordWrap, FText);
    return need.height() <= room.height() && need.width() <= room.width();
}

bool TStatusLine::Wraps() const {
    QFont f = font();
    f.setPixelSize(9);
    return QFontMetrics(f).horizontalAdvance(FText) > TextRoom().width() && FText.contains(' ');
}

QRect TStatusLine::TextRoom() const {
    const int d = std::max(6, fontMetrics().height() - 3);
    const int discRight = int(2.5 + d);
    return QRect(discRight + 6, 0, width() - discRight - 8, height());
}

QFont TStatusLine::FittedFont() const {
    QFont f = font();
    const int room = TextRoom().width();
    int size = f.pixelSize() > 0 ? f.pixelSize() : QFontInfo(f).pixelSize();
    f.setPixelSize(size);
    while (size > 9 && QFontMetrics(f).horizontalAdvance(FText) > room)
        f.setPixelSize(--size);
    if (!Wraps()) return f;
    // Too long for one line even small: two lines, as large as they fit.
    size = font().pixelSize() > 0 ? font().pixelSize() : QFontInfo(font()).pixelSize();
    f.setPixelSize(size);
    while (size > 9 && !FitsOnTwoLines(f))
        f.setPixelSize(--size);
    return f;
}

QString TStatusLine::ShownText() const {
    const QFont f = FittedFont();
    if (Wraps() && FitsOnTwoLines(f)) return FText;
    return QFontMetrics(f).elidedText(FText, Qt::ElideRight, TextRoom().width());
}
