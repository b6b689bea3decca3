#include "uMSG.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>
#include <climits>

namespace {

// The design's places: the label inside the bevel, the button below it.
constexpr int LabelLeft = 14, LabelTop = 10;
constexpr int LabelWidth = 227, LabelHeight = 86;
constexpr int ButtonWidth = 61, ButtonHeight = 20, ButtonGap = 3;

// A break opportunity that shows nothing.
constexpr QChar ZeroWidthSpace(0x200B);

bool IsSpace(QChar c) {
    return c.isSpace() || c == ZeroWidthSpace;
}

// The text with every word wider than `width` made breakable after each of
// its characters, so that it wraps inside the label instead of running past it.
QString BreakLongWords(const QString& text, const QFontMetrics& fm, int width) {
    QString out;
    out.reserve(text.size());
    qsizetype i = 0;
    while (i < text.size()) {
        if (IsSpace(text[i])) {
            out += text[i++];
            continue;
        }
        qsizetype end = i;
        while (end < text.size() && !IsSpace(text[end]))
            ++end;
        const QString word = text.mid(i, end - i);
        if (fm.horizontalAdvance(word) <= width) {
            out += word;
            i = end;
            continue;
        }
        // A path breaks after its separators where its parts fit, anywhere else.
        QString atSeparators;
        bool partsFit = true;
        qsizetype part = 0;
        for (qsizetype k = 0; k < word.size(); ++k) {
            atSeparators += word[k];
            if (QStringLiteral("/\\-_.").contains(word[k]) && k + 1 < word.size()) {
                partsFit = partsFit && fm.horizontalAdvance(word.mid(part, k + 1 - part)) <= width;
                part = k + 1;
                atSeparators += ZeroWidthSpace;
            }
        }
        partsFit = partsFit && fm.horizontalAdvance(word.mid(part)) <= width;
        if (partsFit) {
            out += atSeparators;
        } else {
            for (qsizetype k = 0; k < word.size(); ++k) {
                out += word[k];
                // Never between the halves of one character.
                if (!word[k].isHighSurrogate() && k + 1 < word.size()) out += ZeroWidthSpace;
            }
        }
        i = end;
    }
    return out;
}

// The widest word of a text (the narrowest the label may be).
int WidestWord(const QString& text, const QFontMetrics& fm) {
    int widest = 0;
    qsizetype i = 0;
    while (i < text.size()) {
        while (i < text.size() && IsSpace(text[i]))
            ++i;
        qsizetype end = i;
        while (end < text.size() && !IsSpace(text[end]))
            ++end;
        if (end > i) widest = std::max(widest, fm.horizontalAdvance(text.mid(i, end - i)));
        i = end;
    }
    return widest;
}

} // namespace

TfrmMSG::TfrmMSG(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                          Qt::WindowStaysOnTopHint) {
    setObjectName("frmMSG");
    setWindowTitle(tr("Message"));
    setModal(true);
    setAutoFillBackground(true);
    QFont f = font();
    f.setPixelSize(11);
    setFont(f);

    bvlMessage = new QFrame(this);
    bvlMessage->setObjectName("Bevel1");
    bvlMessage->setFrameStyle(QFrame::Box | QFrame::Sunken);
    bvlMessage->setGeometry(0, 0, 257, 106);

    // The label lies in a scroll area as plain as the bevel: no frame, the
    // window's own colour behind the text.
    scrMsg = new QScrollArea(this);
    scrMsg->setObjectName("scrMsg");
    scrMsg->setFrameShape(QFrame::NoFrame);
    scrMsg->setWidgetResizable(false);
    scrMsg->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrMsg->setAutoFillBackground(false);
    scrMsg->viewport()->setAutoFillBackground(false);
    scrMsg->setGeometry(LabelLeft, LabelTop, LabelWidth, LabelHeight);
    lblMsg = new QLabel;
    lblMsg->setObjectName("lblMsg");
    lblMsg->setAutoFillBackground(false);
    lblMsg->setAlignment(Qt::AlignCenter);
    lblMsg->setWordWrap(true);
    lblMsg->resize(LabelWidth, LabelHeight);
    scrMsg->setWidget(lblMsg);

    btnOk = new QPushButton(tr("&OK"), this);
    btnOk->setObjectName("Button1");
    btnOk->setGeometry(98, 109, 61, 20);
    btnOk->setDefault(true);
    connect(btnOk, &QPushButton::clicked, this, &QDialog::accept);
    // Enter closes the window whatever scrolls.
    btnOk->setFocus();

    // The window is as large as its content: the design's size until a text
    // needs more (SetText).
    setFixedSize(DesignWidth, DesignHeight);
}

void TfrmMSG::SetColors(const QColor& windowColor, const QColor& fontColor) {
    QPalette p = palette();
    p.setColor(QPalette::Window, windowColor);
    setPalette(p);
    QPalette lp = lblMsg->palette();
    lp.setColor(QPalette::WindowText, fontColor);
    lblMsg->setPalette(lp);
}

void TfrmMSG::SetText(const QString& text) {
    FText = text;
    FitToText();
}

QString TfrmMSG::Text() const {
    return FText;
}

void TfrmMSG::FitToText() {
    const QWidget* over = parentWidget() ? parentWidget()->window() : nullptr;
    const QScreen* screen =
        over && over->screen() ? over->screen() : QGuiApplication::primaryScreen();
    const QRect room = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    const int chrome = DesignWidth - LabelWidth;
    const int widest = std::max(LabelWidth, room.width() * 3 / 4 - chrome);
    const int tallest = std::max(LabelHeight, room.height() * 3 / 4 - (DesignHeight - LabelHeight));

    const QFontMetrics fm = lblMsg->fontMetrics();
    const QString shown = BreakLongWords(FText, fm, widest);
    lblMsg->setText(shown);
    // The narrowest label, from the design's width on, in which the text
    // fits the design's height; the widest one, taller, if none does.
    int width = std::clamp(WidestWord(shown, fm), LabelWidth, widest);
    if (lblMsg->heightForWidth(width) > LabelHeight) {
        int low = width, high = widest;
        while (low < high) {
            const int mid = (low + high) / 2;
            if (lblMsg->heightForWidth(mid) <= LabelHeight)
                high = mid;
            else
                low = mid + 1;
        }
        width = low;
    }
    const int needed = lblMsg->heightForWidth(width);
    const int height = std::clamp(needed, LabelHeight, tallest);
    // Taller than the room: the text scrolls, beside a scroll bar that Tab
    // reaches (then the arrows and Page Down move it).
    const bool scrolls = needed > tallest;
    scrMsg->setVerticalScrollBarPolicy(scrolls ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    scrMsg->setFocusPolicy(scrolls ? Qt::TabFocus : Qt::NoFocus);
    const int labelWidth =
        scrolls ? width - scrMsg->verticalScrollBar()->sizeHint().width() : width;
    lblMsg->resize(labelWidth, std::max(height, lblMsg->heightForWidth(labelWidth)));

    const int windowWidth = width + chrome;
    const int bevelHeight = height + 2 * LabelTop;
    bvlMessage->setGeometry(0, 0, windowWidth, bevelHeight);
    scrMsg->setGeometry(LabelLeft, LabelTop, width, height);
    btnOk->setGeometry((windowWidth - ButtonWidth) / 2, bevelHeight + ButtonGap, ButtonWidth,
                       ButtonHeight);
    setFixedSize(windowWidth, bevelHeight + ButtonGap + ButtonHeight);
}

void TfrmMSG::CentreOverParent() {
    const QWidget* over = parentWidget() ? parentWidget()->window() : nullptr;
    if (!over) return;
    const QRect outer = over->frameGeometry();
    const QSize own = frameGeometry().size();
    QPoint place(outer.x() + (outer.width() - own.width()) / 2,
                 outer.y() + (outer.height() - own.height()) / 2);
    // A window grown to its text stays on the screen its parent is on.
    if (const QScreen* screen = over->screen()) {
        const QRect room = screen->availableGeometry();
        place.setX(std::clamp(place.x(), room.left(),
                              std::max(room.left(), room.right() + 1 - own.width())));
        place.setY(std::clamp(place.y(), room.top(),
                              std::max(room.top(), room.bottom() + 1 - own.height())));
    }
    move(place);
}

void TfrmMSG::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    CentreOverParent();
    FPlacedFramed = false;
}

void TfrmMSG::paintEvent(QPaintEvent* e) {
    QDialog::paintEvent(e);
    if (FPlacedFramed) return;
    FPlacedFramed = true;
    QTimer::singleShot(0, this, [this] { CentreOverParent(); });
}
