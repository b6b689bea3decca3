/*
 * Converts narration lines between a value, the English text of game files and the words of the
 * user's language. Two tables, one of line kinds and one of pieces, serve both writing and
 * reading, so a text is spelt in one place. Reading matches a line against the fixed whole-line
 * texts first, then takes it apart as a move text with an ending, and writes the result again to
 * compare it with the input. The log makes the stored English as each line is added, but puts the
 * shown words together only on request, reusing those from the previous request.
 */
#include "NarrationLine.h"

#include "Fen.h"
#include "NarrationTexts.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <algorithm>
#include <cctype>

namespace {

// Must equal the context spelt out in the QT_TRANSLATE_NOOP marks below: the lookup finds a text
// only under the context it was collected with.
constexpr const char* Context = "Narration";

// Gives the English text itself when the catalogue has no translation for it.
QString Tr(const char* text) {
    return QCoreApplication::translate(Context, text);
}

// What each kind of line stores after the move text, or as the whole line,
// and the catalogue's words that show it (%1 the move text).
struct TNarratedWords {
    TNarrated What;
    // For a line about a move this is the ending with its leading space; the move text brings none
    // at its end.
    const char* Stored;
    // Null for a plain move, which is shown as the bare move text; Shown() returns before it would
    // use this.
    const char* Shown;
};

const TNarratedWords Words[] = {
    {TNarrated::Move, "", nullptr},
    {TNarrated::Capture, Narration::Capture, QT_TRANSLATE_NOOP("Narration", "%1 Capture %2")},
    {TNarrated::Promotion, Narration::Promotion, QT_TRANSLATE_NOOP("Narration", "%1 Promotion")},
    {TNarrated::Castle, Narration::Castle, QT_TRANSLATE_NOOP("Narration", "%1 Castle")},
    {TNarrated::Check, Narration::Check, QT_TRANSLATE_NOOP("Narration", "%1 Check")},
    {TNarrated::CheckMate, Narration::CheckMate, QT_TRANSLATE_NOOP("Narration", "%1 Check Mate")},
    {TNarrated::StaleMate, Narration::StaleMate, QT_TRANSLATE_NOOP("Narration", "%1 Stale Mate")},
    {TNarrated::DrawByRepetition, Narration::DrawByRepetition,
     QT_TRANSLATE_NOOP("Narration", "%1 Draw By Repetition")},
    {TNarrated::DrawNoMaterial, Narration::DrawNoMaterial,
     QT_TRANSLATE_NOOP("Narration", "%1 Draw: No Mating Material")},
    {TNarrated::WhiteLostOnTime, Narration::WhiteLostOnTime,
     QT_TRANSLATE_NOOP("Narration", "White Lost On Time")},
    {TNarrated::BlackLostOnTime, Narration::BlackLostOnTime,
     QT_TRANSLATE_NOOP("Narration", "Black Lost On Time")},
    {TNarrated::DrawWhiteOutOfTime, Narration::DrawWhiteOutOfTime,
     QT_TRANSLATE_NOOP("Narration", "Draw: White Out Of Time, Black Cannot Mate")},
    {TNarrated::DrawBlackOutOfTime, Narration::DrawBlackOutOfTime,
     QT_TRANSLATE_NOOP("Narration", "Draw: Black Out Of Time, White Cannot Mate")},
    {TNarrated::WhiteResigns, Narration::WhiteResigns,
     QT_TRANSLATE_NOOP("Narration", "White Resigns")},
    {TNarrated::BlackResigns, Narration::BlackResigns,
     QT_TRANSLATE_NOOP("Narration", "Black Resigns")},
    {TNarrated::DrawAgreed, Narration::DrawAgreed, QT_TRANSLATE_NOOP("Narration", "Draw Agreed")},
    {TNarrated::DrawClaimedFiftyMoves, Narration::DrawClaimedFiftyMoves,
     QT_TRANSLATE_NOOP("Narration", "Draw Claimed: Fifty Moves Without A Capture Or A Pawn Move")},
};

// A kind without a row, such as Other, would get the first row, Move, so Stored() and Shown() deal
// with Other before they ask.
const TNarratedWords& WordsOf(TNarrated what) {
    for (const TNarratedWords& w : Words)
        if (w.What == what) return w;
    return Words[0];
}

// Rests on the order of TNarrated: the kinds about a move come before WhiteLostOnTime, and Other
// lies after it. A new kind must go on the right side of that border.
bool AboutAMove(TNarrated what) {
    return what < TNarrated::WhiteLostOnTime;
}

// The move text: side, from-square, to-square.
const char* const MoveShape = QT_TRANSLATE_NOOP("Narration", "%1 %2 to %3");

// The stored words of sides, pieces and squares the narration names, and
// the catalogue's words that show them.
const char* const ShownWhite = QT_TRANSLATE_NOOP("Narration", "White");
const char* const ShownBlack = QT_TRANSLATE_NOOP("Narration", "Black");

struct TPieceWords {
    // Upper case; lookups raise the given letter first, so 'p' and 'P' find the same row.
    char Letter;
    const char* Stored;
    const char* Shown;
};

const TPieceWords Pieces[] = {
    {'P', Narration::Pawn, QT_TRANSLATE_NOOP("Narration", "Pawn")},
    {'R', Narration::Rook, QT_TRANSLATE_NOOP("Narration", "Rook")},
    {'N', Narration::Knight, QT_TRANSLATE_NOOP("Narration", "Knight")},
    {'B', Narration::Bishop, QT_TRANSLATE_NOOP("Narration", "Bishop")},
    {'Q', Narration::Queen, QT_TRANSLATE_NOOP("Narration", "Queen")},
    {'K', Narration::King, QT_TRANSLATE_NOOP("Narration", "King")},
};

const char* const ShownUnknown = QT_TRANSLATE_NOOP("Narration", "Unknown");
const char* const ShownNoSquare = QT_TRANSLATE_NOOP("Narration", "None");

// The square the narration calls "Unknown" when read back.
constexpr Square UnknownSquare = static_cast<Square>(65);

QString ShownPiece(char piece) {
    // The cast matters: toupper is undefined for a negative char.
    const char upper = char(std::toupper(static_cast<unsigned char>(piece)));
    for (const TPieceWords& p : Pieces)
        if (p.Letter == upper) return Tr(p.Shown);
    return Tr(ShownUnknown);
}

QString ShownSquare(Square sq) {
    if (sq == Square::None) return Tr(ShownNoSquare);
    // Squares run from 1 (A8) to 64 (H1), with 0 for none.
    if (Ord(sq) > 64) return Tr(ShownUnknown);
    return NarratedSquare(sq);
}

QString StoredMove(const TNarrationLine& line) {
    return QLatin1String(line.White ? Narration::White : Narration::Black) +
           QLatin1String(Narration::SideSeparator) + NarratedSquare(line.From) +
           QLatin1String(Narration::To) + NarratedSquare(line.To);
}

// A square's stored name read back; false for none of the narration's.
bool ReadSquare(const QString& name, Square& sq) {
    if (name == QLatin1String(Narration::NoSquare)) {
        sq = Square::None;
        return true;
    }
    if (name == QLatin1String(Narration::Unknown)) {
        sq = UnknownSquare;
        return true;
    }
    sq = ParseSquare(name.toLower().toStdString());
    // Only capitals are accepted, as the narration writes them: "E2" reads, "e2" does not.
    return sq != Square::None && name == name.toUpper();
}

// side, from, to, and the rest of the line.
const QRegularExpression& MoveLineShape() {
    // Built once, at the first call. "White E4 to D5 Capture Pawn" gives "White", "E4", "D5" and "
    // Capture Pawn". The dot also matches line breaks, so text after one lands in the rest and is
    // compared with it.
    static const QRegularExpression shape(QStringLiteral("^(White|Black) (\\S+) to (\\S+)(.*)$"),
                                          QRegularExpression::DotMatchesEverythingOption);
    return shape;
}

TNarrationLine ReadMoveLine(const QString& stored) {
    TNarrationLine other;
    // The answer for each failure below: the whole text, kept as Other.
    other.Text = stored;
    const QRegularExpressionMatch m = MoveLineShape().match(stored);
    if (!m.hasMatch()) return other;
    TNarrationLine line;
    line.White = m.captured(1) == QLatin1String(Narration::White);
    if (!ReadSquare(m.captured(2), line.From) || !ReadSquare(m.captured(3), line.To)) return other;
    const QString rest = m.captured(4);
    const QLatin1String capture(Narration::Capture);
    if (rest.startsWith(capture)) {
        const QString piece = rest.mid(capture.size());
        line.What = TNarrated::Capture;
        // Stands for a piece word not in the table and is written back as "Unknown". So "Capture
        // Unknown" survives the comparison in Read(), while "Capture Horse" comes back different
        // and is kept as Other.
        line.Taken = '?';
        for (const TPieceWords& p : Pieces)
            if (piece == QLatin1String(p.Stored)) line.Taken = p.Letter;
        return line;
    }
    // The rest must equal an ending exactly; an empty rest matches the empty ending of Move.
    for (const TNarratedWords& w : Words)
        if (AboutAMove(w.What) && w.What != TNarrated::Capture && rest == QLatin1String(w.Stored)) {
            line.What = w.What;
            return line;
        }
    return other;
}

} // namespace

QString NarratedPiece(char piece) {
    const char upper = char(std::toupper(static_cast<unsigned char>(piece)));
    for (const TPieceWords& p : Pieces)
        if (p.Letter == upper) return QLatin1String(p.Stored);
    return QLatin1String(Narration::Unknown);
}

QString NarratedSquare(Square sq) {
    const int ordinal = Ord(sq);
    if (ordinal == 0) return QLatin1String(Narration::NoSquare);
    if (ordinal > 64) return QLatin1String(Narration::Unknown);
    // The narration names squares in capitals: "E2".
    return QString::fromStdString(SquareName(sq)).toUpper();
}

TNarrationLine TNarrationLine::OfMove(TNarrated what, bool white, Square from, Square to,
                                      char taken) {
    TNarrationLine line;
    line.What = what;
    line.White = white;
    line.From = from;
    line.To = to;
    // For the other kinds Taken stays a space, so a letter passed along with them cannot make two
    // equal lines compare unequal.
    if (what == TNarrated::Capture) line.Taken = taken;
    return line;
}

TNarrationLine TNarrationLine::Of(TNarrated what) {
    TNarrationLine line;
    line.What = what;
    return line;
}

TNarrationLine TNarrationLine::Read(const QString& stored) {
    // These texts have no move text in front, so the whole line must match.
    for (const TNarratedWords& w : Words)
        if (!AboutAMove(w.What) && stored == QLatin1String(w.Stored)) return Of(w.What);
    TNarrationLine line = ReadMoveLine(stored);
    // Only what is written back to the same words is taken apart.
    if (line.What != TNarrated::Other && line.Stored() != stored) {
        line = TNarrationLine();
        line.Text = stored;
    }
    return line;
}

QString TNarrationLine::Stored() const {
    if (What == TNarrated::Other) return Text;
    const TNarratedWords& words = WordsOf(What);
    if (!AboutAMove(What)) return QLatin1String(words.Stored);
    // A white capture from E4 to D5 of 'p' becomes "White E4 to D5", then " Capture ", then
    // "Pawn".
    QString line = StoredMove(*this) + QLatin1String(words.Stored);
    if (What == TNarrated::Capture) line += NarratedPiece(Taken);
    return line;
}

QString TNarrationLine::Shown() const {
    if (What == TNarrated::Other) return Text;
    const TNarratedWords& words = WordsOf(What);
    if (!AboutAMove(What)) return Tr(words.Shown);
    // The three words are put in by one arg() call, by number, so a translation may place them in
    // another order.
    const QString move =
        Tr(MoveShape).arg(Tr(White ? ShownWhite : ShownBlack), ShownSquare(From), ShownSquare(To));
    if (What == TNarrated::Move) return move;
    // Here %1 is the whole move text and %2 the piece, filled in together.
    if (What == TNarrated::Capture) return Tr(words.Shown).arg(move, ShownPiece(Taken));
    return Tr(words.Shown).arg(move);
}

void TNarrationLog::Add(TNarrationLine line) {
    // Written before the line is moved from. FShownValid stays as it is: the lines before keep
    // their words, and Shown() adds the new one.
    FStored << line.Stored();
    FLines.push_back(std::move(line));
}

void TNarrationLog::Clear() {
    FLines.clear();
    FStored.clear();
    FShownValid = 0;
}

void TNarrationLog::CutTo(int lines) {
    // A negative count empties the log, and one beyond its size keeps all of it.
    const size_t kept = size_t(std::clamp(lines, 0, Size()));
    FLines.resize(kept);
    FStored = FStored.mid(0, qsizetype(kept));
    // With ten lines shown, a cut to six and two lines added, a count left at ten would show the
    // old seventh and eighth lines in place of the new ones.
    FShownValid = std::min(FShownValid, qsizetype(kept));
}

QStringList TNarrationLog::Shown() const {
    // A log of 20,000 lines took some 60 ms to put together at every move:
    // the lines shown the last time are kept while the language is the same.
    const QString language = Tr(MoveShape);
    // The translated move shape serves as the mark of the language; when it differs from the last
    // one, all lines are put together anew.
    if (language != FShownIn) FShownValid = 0;
    FShownIn = language;
    // Drops words left over from a cut, a clearing or another language. With 300 valid lines and
    // two added, the loop then makes only the last two.
    FShown = FShown.mid(0, FShownValid);
    FShown.reserve(qsizetype(FLines.size()));
    for (size_t i = size_t(FShownValid); i < FLines.size(); ++i)
        FShown << FLines[i].Shown();
    FShownValid = FShown.size();
    return FShown;
}
