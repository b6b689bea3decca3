// The board's texts for assistive technology, and the interface that reads
// them out. The texts are whole phrases for each piece and colour, so that a
// translation can agree them as its grammar needs.

#include "BoardAccessible.h"

#include "ChessBrd.h"
#include "Fen.h"

#include <QAccessible>
#include <QCoreApplication>

#include <cctype>

namespace {

QString Tr(const char* text) {
    return QCoreApplication::translate("TChessBrd", text);
}

// "knight" for 'n' or 'N'.
QString PieceName(char piece) {
    switch (std::tolower(static_cast<unsigned char>(piece))) {
    case 'p':
        return Tr("pawn");
    case 'n':
        return Tr("knight");
    case 'b':
        return Tr("bishop");
    case 'r':
        return Tr("rook");
    case 'q':
        return Tr("queen");
    case 'k':
        return Tr("king");
    default:
        return {};
    }
}

// "white knight", "black queen".
QString ColouredPieceName(char piece) {
    switch (piece) {
    case 'P':
        return Tr("white pawn");
    case 'N':
        return Tr("white knight");
    case 'B':
        return Tr("white bishop");
    case 'R':
        return Tr("white rook");
    case 'Q':
        return Tr("white queen");
    case 'K':
        return Tr("white king");
    case 'p':
        return Tr("black pawn");
    case 'n':
        return Tr("black knight");
    case 'b':
        return Tr("black bishop");
    case 'r':
        return Tr("black rook");
    case 'q':
        return Tr("black queen");
    case 'k':
        return Tr("black king");
    default:
        return {};
    }
}

QAccessibleInterface* BoardFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("TChessBrd") && object && object->isWidgetType())
        return new TBoardAccessible(static_cast<TChessBrd*>(object));
    return nullptr;
}

} // namespace

QString TChessBrd::SquareDescription(Square sq) const {
    if (sq == Square::None) return {};
    const QString name = QString::fromStdString(SquareName(sq));
    const char piece = ShownPieceAt(sq);
    if (piece == ' ') return Tr("%1, empty").arg(name);
    return Tr("%1, %2").arg(name, ColouredPieceName(piece));
}

QString TChessBrd::MoveDescription(const TMoveRecord& move) const {
    const bool white = std::isupper(static_cast<unsigned char>(move.Moved)) != 0;
    QString text;
    if (move.RookFrom != Square::None) {
        const bool kingSide = FileOf(move.To) == 7;
        text = white ? (kingSide ? Tr("White castled king side") : Tr("White castled queen side"))
                     : (kingSide ? Tr("Black castled king side") : Tr("Black castled queen side"));
    } else {
        const QString square = QString::fromStdString(SquareName(move.To));
        text = white ? Tr("White played %1 %2").arg(PieceName(move.Moved), square)
                     : Tr("Black played %1 %2").arg(PieceName(move.Moved), square);
        if (move.Captured != ' ') text += Tr(", takes %1").arg(PieceName(move.Captured));
        if (move.PromotedTo != ' ') text += Tr(", becomes %1").arg(PieceName(move.PromotedTo));
    }
    if (move.Mate)
        text += Tr(", checkmate");
    else if (move.Check)
        text += Tr(", check");
    else if (move.StaleMate)
        text += Tr(", stalemate");
    return text;
}

void TChessBrd::Announce(const QString& text) {
    FAnnouncement = text;
    QAccessibleEvent described(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&described);
    if (hasFocus()) {
        QAccessibleEvent named(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&named);
    }
}

TBoardAccessible::TBoardAccessible(TChessBrd* board) : QAccessibleWidget(board, QAccessible::Client) {}

TChessBrd* TBoardAccessible::Board() const {
    return static_cast<TChessBrd*>(widget());
}

QString TBoardAccessible::text(QAccessible::Text t) const {
    const TChessBrd* board = Board();
    switch (t) {
    case QAccessible::Name:
        if (board->KeyCursorShown()) return board->SquareDescription(board->KeyCursor());
        return Tr("Chess board");
    case QAccessible::Description:
        return board->Announcement();
    default:
        return QAccessibleWidget::text(t);
    }
}

void InstallBoardAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(BoardFactory);
        return true;
    }();
    (void)installed;
}
