/*
 * Turns an English error sentence back into the shape it was built from and rebuilds it in the
 * user's language. The table of shapes is compiled once into whole-text patterns, kept in the
 * table's order, so an index means the same entry in both. An incoming text is tried against the
 * patterns in turn; the first match yields the catalogue's sentence and the captured parts. Parts
 * marked as reasons go through the same lookup again, and the others, such as file names and
 * numbers, are put in unchanged. A text that fits no shape comes back as it was.
 */
#include "ErrorTranslation.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>
#include <vector>

namespace {

// Must equal the context written out in each QT_TRANSLATE_NOOP below: those literals put the
// shapes into the catalogue, and the lookup at run time finds them only under the same context.
constexpr const char* Context = "ErrorText";

// One sentence the error builders can produce. The captures are numbered by their place in the
// text, so the placeholders must appear in the order %1, %2, %3, with no gap or repeat.
struct TErrorShape {
    const char* Text; // English, with %1... for what is put in
    // For example 2 (binary 10) has only %2 translated, and 4 (binary 100) only %3, as for the
    // side name in the en-passant rank error.
    unsigned Reasons; // bit n-1 set: %n is itself a text to translate
};

// Tried in order, the first whose whole text matches wins: a longer shape
// comes before a shorter one that would also match it.
const TErrorShape Shapes[] = {
    // Files read and written (INI unit, saver, game files, configuration).
    {QT_TRANSLATE_NOOP("ErrorText", "Cannot read the bitmap \"%1\""), 0},
    {QT_TRANSLATE_NOOP("ErrorText", "Cannot read \"%1\": %2"), 2},
    {QT_TRANSLATE_NOOP("ErrorText", "Cannot write \"%1\": %2"), 2},
    {QT_TRANSLATE_NOOP("ErrorText", "\"%1\" is not a game file: %2"), 2},
    {QT_TRANSLATE_NOOP("ErrorText", "\"%1\" holds no playable position: %2"), 2},
    {QT_TRANSLATE_NOOP("ErrorText", "it is larger than 16 MB"), 0},
    {QT_TRANSLATE_NOOP("ErrorText", "it is not text"), 0},
    {QT_TRANSLATE_NOOP("ErrorText", "it holds no game"), 0},
    {QT_TRANSLATE_NOOP("ErrorText", "\"%1\" is larger than 16 MB"), 0},
    {QT_TRANSLATE_NOOP("ErrorText", "it is not a regular file"), 0},
    {QT_TRANSLATE_NOOP("ErrorText", "the name is too long"), 0},
    // PGN files.
    {QT_TRANSLATE_NOOP("ErrorText", "\"%1\" cannot be read: %2"), 2},
    {QT_TRANSLATE_NOOP("ErrorText", "\"%1\" is not a PGN game: %2"), 2},
    {QT_TRANSLATE_NOOP("ErrorText", "\"%1\" cannot be played: %2"), 2},
    {QT_TRANSLATE_NOOP("ErrorText", "\"%1\" was played only in part: the board refused a move"), 0},
    {QT_TRANSLATE_NOOP("ErrorText", "its first game is longer than 4 MB"), 0},
    {QT_TRANSLATE_NOOP("ErrorText", "a comment \"{\" is not closed"), 0},
    {QT_TRANSLATE_NOOP("ErrorText", "a \")\" closes no variation"), 0},
    {QT_TRANSLATE_NOOP("ErrorText", "a tag is malformed near \"%1\""), 0},
    {QT_TRANSLATE_NOOP("ErrorText", "the tag %1 is not closed"), 0},
    {QT_TRANSLATE_NOOP("ErrorText", "the tag %1 has no closing \"]\""), 0},
    {QT_TRANSLATE_NOOP("ErrorText", "a \"}\" closes no comment"), 0},
    {QT_TRANSLATE_NOOP("ErrorText", "a \"]\" closes no tag"), 0},
    {QT_TRANSLATE_NOOP("ErrorText", "the game has more than %1 half-moves"), 0},
    {QT_TRANSLATE_NOOP("ErrorText", "a variation \"(\" is not closed"), 0},
    {QT_TRANSLATE_NOOP("ErrorText", "the text holds no game"), 0},
    {QT_TRANSLATE_NOOP("ErrorText", "its FEN tag is refused: %1"), 1},
    {QT_TRANSLATE_NOOP("ErrorText", "move %1 is not a legal move: the position before it had "
                                    "occurred three times, which ends the game"),
     0},
    {QT_TRANSLATE_NOOP("ErrorText", "move %1 is not a legal move"), 0},
    {QT_TRANSLATE_NOOP("ErrorText", "move %1 is not a move"), 0},
    {QT_TRANSLATE_NOOP("ErrorText", "move %1 is ambiguous"), 0},
    // Skins.
    {QT_TRANSLATE_NOOP("ErrorText",
                       "The frame picture \"%1\" is %2 pixels thick; at most %3 are allowed"),
     0},
    // Positions by FEN.
    {QT_TRANSLATE_NOOP("ErrorText", "there is no text to read"), 0},
    {QT_TRANSLATE_NOOP("ErrorText", "the text is no single FEN line"), 0},
    {QT_TRANSLATE_NOOP("ErrorText", "a FEN has 4 to 6 fields, this one has %1"), 0},
    {QT_TRANSLATE_NOOP("ErrorText", "rank %1 does not have 8 squares"), 0},
    {QT_TRANSLATE_NOOP("ErrorText", "rank %1 has more than 8 squares"), 0},
    {QT_TRANSLATE_NOOP("ErrorText", "more than 8 ranks"), 0},
    {QT_TRANSLATE_NOOP("ErrorText", "fewer than 8 ranks"), 0},
    {QT_TRANSLATE_NOOP("ErrorText", "unexpected character '%1' in the placement"), 0},
    {QT_TRANSLATE_NOOP("ErrorText", "bad castling field '%1'"), 0},
    {QT_TRANSLATE_NOOP("ErrorText", "side to move must be 'w' or 'b', not '%1'"), 0},
    {QT_TRANSLATE_NOOP("ErrorText", "bad en-passant square '%1'"), 0},
    {QT_TRANSLATE_NOOP("ErrorText", "bad move counter '%1'"), 0},
    {QT_TRANSLATE_NOOP("ErrorText", "bad move number '%1'"), 0},
    {QT_TRANSLATE_NOOP("ErrorText", "bad half-move clock '%1'"), 0},
    {QT_TRANSLATE_NOOP("ErrorText", "%1 has no king"), 1},
    {QT_TRANSLATE_NOOP("ErrorText", "%1 has more promoted pieces than missing pawns"), 1},
    {QT_TRANSLATE_NOOP("ErrorText", "%1 has %2 kings"), 1},
    {QT_TRANSLATE_NOOP("ErrorText", "%1 has %2 pawns"), 1},
    {QT_TRANSLATE_NOOP("ErrorText", "%1 is in check, but it is not to move"), 1},
    {QT_TRANSLATE_NOOP("ErrorText", "each side needs exactly one king"), 0},
    {QT_TRANSLATE_NOOP("ErrorText", "the side not to move is in check"), 0},
    {QT_TRANSLATE_NOOP("ErrorText", "the board does not have 64 squares"), 0},
    {QT_TRANSLATE_NOOP("ErrorText", "a pawn stands on the first or last rank (%1)"), 0},
    {QT_TRANSLATE_NOOP("ErrorText", "a pawn stands on %1"), 0},
    {QT_TRANSLATE_NOOP("ErrorText", "castling right %1 needs the king on %2 and a rook on %3"), 0},
    {QT_TRANSLATE_NOOP("ErrorText", "no pawn has just passed over the en-passant square %1"), 0},
    {QT_TRANSLATE_NOOP("ErrorText", "en-passant square %1 must be on rank %2 with %3 to move"), 4},
    {QT_TRANSLATE_NOOP("ErrorText", "en-passant square %1 needs an empty square with a black pawn "
                                    "in front of it"),
     0},
    {QT_TRANSLATE_NOOP("ErrorText", "en-passant square %1 needs an empty square with a white pawn "
                                    "in front of it"),
     0},
    {QT_TRANSLATE_NOOP("ErrorText", "White"), 0},
    {QT_TRANSLATE_NOOP("ErrorText", "Black"), 0},
};

// The pattern of a shape: its words as they stand, each %n any text.
QRegularExpression PatternOf(const char* shape) {
    // Static, so this helper expression is built once and not again for each shape.
    static const QRegularExpression placeholder(QStringLiteral("%[1-9]"));
    const QString text = QString::fromUtf8(shape);
    QString pattern = QStringLiteral("^");
    qsizetype at = 0;
    for (auto it = placeholder.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        // The words between placeholders are escaped because shapes hold characters such as "("
        // and "." that a regular expression would read as operators.
        pattern += QRegularExpression::escape(text.mid(at, m.capturedStart() - at));
        // Each part needs at least one character, and takes as few as the rest of the shape
        // allows. "rank 3 has more than 8 squares" thus gives the single part "3".
        pattern += QStringLiteral("(.+?)");
        at = m.capturedEnd();
    }
    pattern += QRegularExpression::escape(text.mid(at)) + QStringLiteral("$");
    // With this option a part may span line breaks, which "." would otherwise refuse.
    return QRegularExpression(pattern, QRegularExpression::DotMatchesEverythingOption);
}

// Compiled at the first error and kept for the program's life. Entry i belongs to Shapes[i]: the
// loop must neither skip nor reorder shapes, or a match would be shown with another shape's words.
const std::vector<QRegularExpression>& Patterns() {
    static const std::vector<QRegularExpression> patterns = [] {
        std::vector<QRegularExpression> all;
        for (const TErrorShape& s : Shapes)
            all.push_back(PatternOf(s.Text));
        return all;
    }();
    return patterns;
}

// Works from the outside in. "x.pgn" cannot be read: its FEN tag is refused: White has no king,
// for instance, takes the file shape at depth 0, the tag shape at depth 1, the king shape at depth
// 2 and the word "White" at depth 3. Beyond depth 4 the rest stays in English, which bounds the
// recursion.
QString Translated(const QString& english, int depth) {
    // Reasons nest a few deep at most ("...: its FEN tag is refused: ...").
    if (depth > 4) return english;
    const std::vector<QRegularExpression>& patterns = Patterns();
    for (size_t i = 0; i < patterns.size(); ++i) {
        const QRegularExpressionMatch m = patterns[i].match(english);
        if (!m.hasMatch()) continue;
        // The shape's own text is the catalogue key. Where the catalogue has no entry, Qt returns
        // that text, so the sentence is still complete, in English.
        QString shown = QCoreApplication::translate(Context, Shapes[i].Text);
        QStringList parts;
        // A shape without placeholders has a last captured index of 0, so the loop adds no parts
        // and the default case below returns the sentence alone.
        for (int n = 1; n <= m.lastCapturedIndex(); ++n) {
            const QString part = m.captured(n);
            // Capture n is tested against bit n-1. A part that is not marked is never looked up,
            // so a file that happens to be named "White" keeps its name.
            parts << ((Shapes[i].Reasons & (1u << (n - 1))) ? Translated(part, depth + 1) : part);
        }
        // All at once: a file name holding "%2" must stay as it is.
        switch (parts.size()) {
        case 1:
            return shown.arg(parts[0]);
        case 2:
            return shown.arg(parts[0], parts[1]);
        case 3:
            return shown.arg(parts[0], parts[1], parts[2]);
        default:
            return shown;
        }
    }
    // Reached when no shape fits, as with a reason worded by the system.
    return english;
}

} // namespace

QString TranslatedError(const QString& english) {
    return Translated(english, 0);
}
