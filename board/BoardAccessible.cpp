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

// Turns squares, pieces and moves into translated phrases and hands them to Qt's accessibility
// layer. The factory gives a board its TBoardAccessible, whose text() asks the board for its texts
// each time a client reads them. Announce stores a new text and then raises the change events,
// which prompt clients to read again. InstallBoardAccessibility must have run before Qt can find
// the factory.
QString Tr(const char* text) {
    // The context has to match the one in the QT_TRANSLATE_NOOP marks, or the lookup finds no
    // translation and returns the source text.
    return QCoreApplication::translate("TChessBrd", text);
}

// "knight" for 'n' or 'N'.
QString PieceName(char piece) {
    // The cast keeps a negative char from reaching tolower, where it would be undefined behaviour.
    switch (std::tolower(static_cast<unsigned char>(piece))) {
    case 'p':
        return Tr(QT_TRANSLATE_NOOP("TChessBrd", "pawn"));
    case 'n':
        return Tr(QT_TRANSLATE_NOOP("TChessBrd", "knight"));
    case 'b':
        return Tr(QT_TRANSLATE_NOOP("TChessBrd", "bishop"));
    case 'r':
        return Tr(QT_TRANSLATE_NOOP("TChessBrd", "rook"));
    case 'q':
        return Tr(QT_TRANSLATE_NOOP("TChessBrd", "queen"));
    case 'k':
        return Tr(QT_TRANSLATE_NOOP("TChessBrd", "king"));
    default:
        return {};
    }
}

// "white knight", "black queen".
QString ColouredPieceName(char piece) {
    switch (piece) {
    case 'P':
        return Tr(QT_TRANSLATE_NOOP("TChessBrd", "white pawn"));
    case 'N':
        return Tr(QT_TRANSLATE_NOOP("TChessBrd", "white knight"));
    case 'B':
        return Tr(QT_TRANSLATE_NOOP("TChessBrd", "white bishop"));
    case 'R':
        return Tr(QT_TRANSLATE_NOOP("TChessBrd", "white rook"));
    case 'Q':
        return Tr(QT_TRANSLATE_NOOP("TChessBrd", "white queen"));
    case 'K':
        return Tr(QT_TRANSLATE_NOOP("TChessBrd", "white king"));
    case 'p':
        return Tr(QT_TRANSLATE_NOOP("TChessBrd", "black pawn"));
    case 'n':
        return Tr(QT_TRANSLATE_NOOP("TChessBrd", "black knight"));
    case 'b':
        return Tr(QT_TRANSLATE_NOOP("TChessBrd", "black bishop"));
    case 'r':
        return Tr(QT_TRANSLATE_NOOP("TChessBrd", "black rook"));
    case 'q':
        return Tr(QT_TRANSLATE_NOOP("TChessBrd", "black queen"));
    case 'k':
        return Tr(QT_TRANSLATE_NOOP("TChessBrd", "black king"));
    default:
        return {};
    }
}

// Qt offers the class names of an object from its own class up through its bases, so a subclass of
// TChessBrd is matched too. A null result lets Qt go on looking; a returned interface belongs to
// Qt's accessibility cache.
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
    if (piece == ' ') return Tr(QT_TRANSLATE_NOOP("TChessBrd", "%1, empty")).arg(name);
    // Both values go in with one arg call, so the text of the first is not searched for place
    // markers. A 'n' on g8 gives "g8, black knight".
    return Tr(QT_TRANSLATE_NOOP("TChessBrd", "%1, %2")).arg(name, ColouredPieceName(piece));
}

// Builds the sentence from the record alone, the colour coming from the case of Moved. A 'P' that
// takes a 'r' on g8, becomes a 'Q' and gives check reads "White played pawn g8, takes rook,
// becomes queen, check".
QString TChessBrd::MoveDescription(const TMoveRecord& move) const {
    const bool white = std::isupper(static_cast<unsigned char>(move.Moved)) != 0;
    QString text;
    if (move.RookFrom != Square::None) {
        // File 7 is the g file, counting from 1, where the king lands when castling king side.
        const bool kingSide = FileOf(move.To) == 7;
        text = white ? (kingSide ? Tr(QT_TRANSLATE_NOOP("TChessBrd", "White castled king side"))
                                 : Tr(QT_TRANSLATE_NOOP("TChessBrd", "White castled queen side")))
                     : (kingSide ? Tr(QT_TRANSLATE_NOOP("TChessBrd", "Black castled king side"))
                                 : Tr(QT_TRANSLATE_NOOP("TChessBrd", "Black castled queen side")));
    } else {
        const QString square = QString::fromStdString(SquareName(move.To));
        text = white ? Tr(QT_TRANSLATE_NOOP("TChessBrd", "White played %1 %2"))
                           .arg(PieceName(move.Moved), square)
                     : Tr(QT_TRANSLATE_NOOP("TChessBrd", "Black played %1 %2"))
                           .arg(PieceName(move.Moved), square);
        // A space stands for no piece, here and in PromotedTo.
        if (move.Captured != ' ')
            text += Tr(QT_TRANSLATE_NOOP("TChessBrd", ", takes %1")).arg(PieceName(move.Captured));
        if (move.PromotedTo != ' ')
            text +=
                Tr(QT_TRANSLATE_NOOP("TChessBrd", ", becomes %1")).arg(PieceName(move.PromotedTo));
    }
    // Mate is tested before check, so a mating move is told as checkmate alone.
    if (move.Mate)
        text += Tr(QT_TRANSLATE_NOOP("TChessBrd", ", checkmate"));
    else if (move.Check)
        text += Tr(QT_TRANSLATE_NOOP("TChessBrd", ", check"));
    else if (move.StaleMate)
        text += Tr(QT_TRANSLATE_NOOP("TChessBrd", ", stalemate"));
    return text;
}

void TChessBrd::Announce(const QString& text) {
    // The text is stored before the events go out, because a client may read the description while
    // handling them.
    FAnnouncement = text;
    QAccessibleEvent described(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&described);
    // The name follows the keyboard's cursor, so its change is only reported while the board has
    // the focus.
    if (hasFocus()) {
        QAccessibleEvent named(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&named);
    }
}

TBoardAccessible::TBoardAccessible(TChessBrd* board)
    : QAccessibleWidget(board, QAccessible::Client) {}

TChessBrd* TBoardAccessible::Board() const {
    return static_cast<TChessBrd*>(widget());
}

QString TBoardAccessible::text(QAccessible::Text t) const {
    const TChessBrd* board = Board();
    switch (t) {
    case QAccessible::Name:
        if (board->KeyCursorShown()) return board->SquareDescription(board->KeyCursor());
        return Tr(QT_TRANSLATE_NOOP("TChessBrd", "Chess board"));
    case QAccessible::Description:
        return board->Announcement();
    default:
        return QAccessibleWidget::text(t);
    }
}

void InstallBoardAccessibility() {
    // The static's initialiser runs on the first call only, although the constructor of each board
    // calls this function.
    static const bool installed = [] {
        QAccessible::installFactory(BoardFactory);
        return true;
    }();
    (void)installed;
}
