/*
 * Puts a refusal or an unplayable typed move into a sentence in the window's language. Both public
 * functions switch on a result code and fill in squares and piece names from the same record; a
 * typed move that was understood but is illegal is passed on to RefusalText, so it gets the same
 * words as a move refused on the board. The helpers choose whole sentences by piece instead of
 * inserting a piece's name, which leaves a translator free to inflect each one.
 */
#include "RefusalText.h"

#include "Fen.h"

#include <QCoreApplication>
#include <QStringList>

#include <cctype>

namespace {

// The literal arrives here as a variable, where Qt's lupdate can't collect it, so each caller
// wraps its text in QT_TRANSLATE_NOOP. The context named there must be the one used here, or the
// lookup finds no translation and the English text is shown.
QString Tr(const char* text) {
    return QCoreApplication::translate("RefusalText", text);
}

// Folds both colours into one letter: 'N' and 'n' both give 'n'. The cast to unsigned char is
// needed because std::tolower is undefined for a negative char.
char Kind(char piece) {
    return static_cast<char>(std::tolower(static_cast<unsigned char>(piece)));
}

QString SquareText(Square sq) {
    return QString::fromStdString(SquareName(sq));
}

QString DoesNotMoveSo(char piece) {
    switch (Kind(piece)) {
    case 'p':
        return Tr(QT_TRANSLATE_NOOP("RefusalText", "Illegal: the pawn does not move like that"));
    case 'n':
        return Tr(QT_TRANSLATE_NOOP("RefusalText", "Illegal: the knight does not move like that"));
    case 'b':
        return Tr(QT_TRANSLATE_NOOP("RefusalText", "Illegal: the bishop does not move like that"));
    case 'r':
        return Tr(QT_TRANSLATE_NOOP("RefusalText", "Illegal: the rook does not move like that"));
    case 'q':
        return Tr(QT_TRANSLATE_NOOP("RefusalText", "Illegal: the queen does not move like that"));
    // The king has no case of its own, so a letter that is none of the five above also gets his
    // sentence.
    default:
        return Tr(QT_TRANSLATE_NOOP("RefusalText", "Illegal: the king does not move like that"));
    }
}

QString InTheWay(char piece) {
    switch (Kind(piece)) {
    case 'b':
        return Tr(QT_TRANSLATE_NOOP("RefusalText", "Illegal: a piece stands in the bishop's way"));
    case 'r':
        return Tr(QT_TRANSLATE_NOOP("RefusalText", "Illegal: a piece stands in the rook's way"));
    case 'q':
        return Tr(QT_TRANSLATE_NOOP("RefusalText", "Illegal: a piece stands in the queen's way"));
    // A king is taken to be castling here. A pawn or knight would fall into this text too, so
    // Blocked must not be given for them; a pawn's obstacle has its own reason, PawnBlocked.
    default:
        return Tr(QT_TRANSLATE_NOOP("RefusalText",
                                    "Illegal: to castle, the squares between king and rook "
                                    "must be empty"));
    }
}

// "knights", for what the player typed.
QString PiecesName(char piece) {
    switch (Kind(piece)) {
    case 'p':
        return Tr(QT_TRANSLATE_NOOP("RefusalText", "pawns"));
    case 'n':
        return Tr(QT_TRANSLATE_NOOP("RefusalText", "knights"));
    case 'b':
        return Tr(QT_TRANSLATE_NOOP("RefusalText", "bishops"));
    case 'r':
        return Tr(QT_TRANSLATE_NOOP("RefusalText", "rooks"));
    case 'q':
        return Tr(QT_TRANSLATE_NOOP("RefusalText", "queens"));
    default:
        return Tr(QT_TRANSLATE_NOOP("RefusalText", "kings"));
    }
}

} // namespace

// Which fields of `why` must be filled depends on its Kind: From for NoPiece, To for OwnPiece,
// Piece for NotLikeThat and Blocked, WhiteToMove for NotYourTurn. The other reasons read nothing
// but the Kind.
QString RefusalText(const TRefusalReason& why) {
    switch (why.Kind) {
    case TRefusal::None:
        return Tr(QT_TRANSLATE_NOOP("RefusalText", "That Move Is Illegal"));
    case TRefusal::OffBoard:
        return Tr(
            QT_TRANSLATE_NOOP("RefusalText", "Put back: the piece was dropped off the board"));
    case TRefusal::GameOver:
        return Tr(QT_TRANSLATE_NOOP("RefusalText", "Illegal: the game is over"));
    case TRefusal::NoPiece:
        return Tr(QT_TRANSLATE_NOOP("RefusalText", "Illegal: there is no piece on %1"))
            .arg(SquareText(why.From));
    case TRefusal::NotYourTurn:
        return why.WhiteToMove
                   ? Tr(QT_TRANSLATE_NOOP("RefusalText", "Illegal: it is White's turn"))
                   : Tr(QT_TRANSLATE_NOOP("RefusalText", "Illegal: it is Black's turn"));
    case TRefusal::OwnPiece:
        return Tr(QT_TRANSLATE_NOOP("RefusalText", "Illegal: one of your own pieces stands on %1"))
            .arg(SquareText(why.To));
    case TRefusal::NotLikeThat:
        return DoesNotMoveSo(why.Piece);
    case TRefusal::Blocked:
        return InTheWay(why.Piece);
    case TRefusal::PawnCapturesOnly:
        return Tr(
            QT_TRANSLATE_NOOP("RefusalText", "Illegal: a pawn moves diagonally only to take"));
    case TRefusal::PawnBlocked:
        return Tr(QT_TRANSLATE_NOOP("RefusalText", "Illegal: a pawn cannot move onto or over a "
                                                   "piece in front of it"));
    case TRefusal::CastleRightLost:
        return Tr(QT_TRANSLATE_NOOP("RefusalText", "Illegal: no castling on that side any more "
                                                   "(the king or that rook has moved)"));
    case TRefusal::CastleOutOfCheck:
        return Tr(QT_TRANSLATE_NOOP("RefusalText", "Illegal: you cannot castle out of check"));
    case TRefusal::CastleThroughCheck:
        return Tr(QT_TRANSLATE_NOOP("RefusalText", "Illegal: the king would cross or land on an "
                                                   "attacked square"));
    case TRefusal::InCheck:
        return Tr(QT_TRANSLATE_NOOP("RefusalText", "Illegal: your king is in check"));
    case TRefusal::KingWouldBeInCheck:
        return Tr(QT_TRANSLATE_NOOP("RefusalText", "Illegal: your king would be in check"));
    case TRefusal::ComputerThinking:
        return Tr(QT_TRANSLATE_NOOP("RefusalText", "Wait: the computer is choosing its move"));
    }
    // Reached only by a value outside the cases above; it gets the same general words as None.
    return Tr(QT_TRANSLATE_NOOP("RefusalText", "That Move Is Illegal"));
}

// An empty result means there is nothing to tell the user, which holds for a move that was found
// and for an empty text alike.
QString TypedMoveText(const TTypedMove& answer, const QString& typed) {
    switch (answer.Result) {
    case TTypedMoveResult::Move:
    case TTypedMoveResult::Empty:
        return {};
    case TTypedMoveResult::NotAMove:
        return Tr(QT_TRANSLATE_NOOP("RefusalText",
                                    "\"%1\" is no move: type it as Nf3, exd5, O-O, e8=Q or g1f3"))
            .arg(typed.trimmed());
    case TTypedMoveResult::Ambiguous: {
        QStringList from;
        for (Square sq : answer.Candidates)
            from << SquareText(sq);
        // Knights on b1 and f3 that can both reach d2 give "Ambiguous: knights on b1, f3 can go to
        // d2; ...". The three values go into one arg() call, which fills all places in one pass,
        // and the numbered places let a translation reorder them.
        return Tr(QT_TRANSLATE_NOOP("RefusalText",
                                    "Ambiguous: %1 on %2 can go to %3; add the file or rank of "
                                    "the one you mean"))
            .arg(PiecesName(answer.Piece), from.join(QStringLiteral(", ")), SquareText(answer.To));
    }
    case TTypedMoveResult::NoneCanGo:
        return Tr(QT_TRANSLATE_NOOP("RefusalText", "Illegal: none of your %1 can go to %2"))
            .arg(PiecesName(answer.Piece), SquareText(answer.To));
    case TTypedMoveResult::Illegal:
        // Why has to be filled in for this result, as its Kind alone decides the words.
        return RefusalText(answer.Why);
    }
    return {};
}
