#include "LogTranslation.h"

#include "NarrationTexts.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <algorithm>

namespace {

constexpr const char* Context = "Narration";

// A stored word and the catalogue's text that shows it.
struct TShownWord {
    const char* Stored;
    const char* Shown;
};

const TShownWord Sides[] = {
    {Narration::White, QT_TRANSLATE_NOOP("Narration", "White")},
    {Narration::Black, QT_TRANSLATE_NOOP("Narration", "Black")},
};

const TShownWord Pieces[] = {
    {Narration::Pawn, QT_TRANSLATE_NOOP("Narration", "Pawn")},
    {Narration::Rook, QT_TRANSLATE_NOOP("Narration", "Rook")},
    {Narration::Knight, QT_TRANSLATE_NOOP("Narration", "Knight")},
    {Narration::Bishop, QT_TRANSLATE_NOOP("Narration", "Bishop")},
    {Narration::Queen, QT_TRANSLATE_NOOP("Narration", "Queen")},
    {Narration::King, QT_TRANSLATE_NOOP("Narration", "King")},
    {Narration::Unknown, QT_TRANSLATE_NOOP("Narration", "Unknown")},
};

const TShownWord Squares[] = {
    {Narration::NoSquare, QT_TRANSLATE_NOOP("Narration", "None")},
    {Narration::Unknown, QT_TRANSLATE_NOOP("Narration", "Unknown")},
};

// What follows the move text, and the line it makes (%1 the move text).
const TShownWord Events[] = {
    {Narration::Promotion, QT_TRANSLATE_NOOP("Narration", "%1 Promotion")},
    {Narration::Castle, QT_TRANSLATE_NOOP("Narration", "%1 Castle")},
    {Narration::Check, QT_TRANSLATE_NOOP("Narration", "%1 Check")},
    {Narration::CheckMate, QT_TRANSLATE_NOOP("Narration", "%1 Check Mate")},
    {Narration::StaleMate, QT_TRANSLATE_NOOP("Narration", "%1 Stale Mate")},
    {Narration::DrawByRepetition, QT_TRANSLATE_NOOP("Narration", "%1 Draw By Repetition")},
    {Narration::DrawNoMaterial, QT_TRANSLATE_NOOP("Narration", "%1 Draw: No Mating Material")},
};

// Lines of their own, not about a move (a clock that ran out): shown whole
// in the user's language. The game announces them too, in the same words.
const char* const WholeLines[] = {
    QT_TRANSLATE_NOOP("Narration", "White Lost On Time"),
    QT_TRANSLATE_NOOP("Narration", "Black Lost On Time"),
    QT_TRANSLATE_NOOP("Narration", "Draw: White Out Of Time, Black Cannot Mate"),
    QT_TRANSLATE_NOOP("Narration", "Draw: Black Out Of Time, White Cannot Mate"),
    QT_TRANSLATE_NOOP("Narration", "White Resigns"),
    QT_TRANSLATE_NOOP("Narration", "Black Resigns"),
    QT_TRANSLATE_NOOP("Narration", "Draw Agreed"),
    QT_TRANSLATE_NOOP("Narration", "Draw Claimed: Fifty Moves Without A Capture Or A Pawn Move"),
};

// The move text: side, from-square, to-square.
const char* const MoveShape = QT_TRANSLATE_NOOP("Narration", "%1 %2 to %3");
// A capture: the move text, the captured piece.
const char* const CaptureShape = QT_TRANSLATE_NOOP("Narration", "%1 Capture %2");

QString Tr(const char* text) {
    return QCoreApplication::translate(Context, text);
}

// The shown form of a stored word of the table; an empty string when the
// word is not in it.
template <size_t N> QString ShownWord(const TShownWord (&table)[N], QStringView stored) {
    for (const TShownWord& w : table)
        if (stored == QLatin1String(w.Stored)) return Tr(w.Shown);
    return {};
}

// side, from, to, and the rest of the line.
const QRegularExpression& LineShape() {
    static const QRegularExpression shape = [] {
        const auto e = [](const char* s) { return QRegularExpression::escape(QLatin1String(s)); };
        const QString square =
            QStringLiteral("([A-H][1-8]|%1|%2)").arg(e(Narration::NoSquare), e(Narration::Unknown));
        return QRegularExpression(QStringLiteral("^(%1|%2)%3%4%5%6(.*)$")
                                      .arg(e(Narration::White), e(Narration::Black),
                                           e(Narration::SideSeparator), square, e(Narration::To),
                                           square));
    }();
    return shape;
}

QString ShownSquare(const QString& stored) {
    const QString word = ShownWord(Squares, stored);
    return word.isEmpty() ? stored : word;
}

} // namespace

QString ShownNarrationLine(const QString& stored) {
    const QRegularExpressionMatch m = LineShape().match(stored);
    if (!m.hasMatch()) {
        for (const char* line : WholeLines)
            if (stored == QLatin1String(line)) return Tr(line);
        return stored;
    }
    const QString move = Tr(MoveShape).arg(ShownWord(Sides, m.captured(1)),
                                           ShownSquare(m.captured(2)), ShownSquare(m.captured(3)));
    const QString rest = m.captured(4);
    if (rest.isEmpty()) return move;
    const QLatin1String capture(Narration::Capture);
    if (rest.startsWith(capture)) {
        const QString piece = ShownWord(Pieces, QStringView(rest).mid(capture.size()));
        return piece.isEmpty() ? stored : Tr(CaptureShape).arg(move, piece);
    }
    for (const TShownWord& e : Events)
        if (rest == QLatin1String(e.Stored)) return Tr(e.Shown).arg(move);
    return stored;
}

QStringList ShownNarration(const QStringList& stored) {
    // Without a catalogue for the narration the lines are shown as stored,
    // and a long log costs nothing to show.
    const QString moveShape = Tr(MoveShape);
    if (moveShape == QLatin1String(MoveShape)) return stored;
    // A move adds a line or two to the log: the lines shown the last time
    // are kept as far as the log is the same (a log of 20,000 lines took
    // some 60 ms to put together at every move). Only the main thread shows
    // the log.
    static QString lastShape;
    static QStringList lastStored, lastShown;
    qsizetype same = 0;
    if (lastShape == moveShape) {
        const qsizetype limit = std::min(lastStored.size(), stored.size());
        while (same < limit && lastStored[same] == stored[same])
            ++same;
    }
    QStringList shown = lastShown.mid(0, same);
    shown.reserve(stored.size());
    for (qsizetype i = same; i < stored.size(); ++i)
        shown << ShownNarrationLine(stored[i]);
    lastShape = moveShape;
    lastStored = stored;
    lastShown = shown;
    return shown;
}
