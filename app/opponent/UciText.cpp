/*
 * Turns the text a UCI engine writes into values, and a game record into the command that sets up
 * its position. The three line parsers split on spaces, check the leading word and return nothing
 * for another kind of line, so one line can be tried against each. ParseUciMove then reads the
 * move word taken from a "bestmove" line. ThinkingDetail words a parsed "info" line for display.
 */
#include "UciText.h"

#include "Fen.h"
#include "GameRecord.h"
#include "PositionCheck.h"

#include <QCoreApplication>

namespace {

QStringList Words(const QString& line) {
    return line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// The text between a keyword and the next of the keywords, as an option line
// allows spaces in names and defaults.
QString Field(const QStringList& words, const QString& key, const QStringList& keys) {
    const qsizetype start = words.indexOf(key);
    if (start < 0) return {};
    QStringList out;
    // Stops at the next keyword, so "name Skill Level type spin" gives "Skill Level" for "name".
    // The words are joined by single spaces, whatever spacing the line had.
    for (qsizetype i = start + 1; i < words.size() && !keys.contains(words[i]); ++i)
        out << words[i];
    return out.join(QLatin1Char(' '));
}

} // namespace

std::optional<TUciOption> ParseUciOption(const QString& line) {
    const QStringList words = Words(line);
    // The shortest line accepted has five words, such as "option name Ponder type check".
    if (words.size() < 5 || words[0] != "option" || words[1] != "name") return std::nullopt;
    static const QStringList keys = {"name", "type", "default", "min", "max", "var"};
    TUciOption o;
    o.Name = Field(words, "name", keys);
    o.Type = Field(words, "type", keys);
    if (o.Name.isEmpty() || o.Type.isEmpty()) return std::nullopt;
    o.Default = Field(words, "default", keys);
    // A missing or non-numeric field becomes 0 through toInt, so options without a range need no
    // case of their own.
    o.Min = Field(words, "min", keys).toInt();
    o.Max = Field(words, "max", keys).toInt();
    return o;
}

std::optional<TUciInfo> ParseUciInfo(const QString& line) {
    const QStringList words = Words(line);
    if (words.isEmpty() || words[0] != "info") return std::nullopt;
    TUciInfo info;
    bool ok = false;
    for (qsizetype i = 1; i < words.size(); ++i) {
        const QString& w = words[i];
        if (w == "string") break; // free text to the end of the line
        // The bounds test keeps the read of the following word inside the list when a line is cut
        // short. Words that match no keyword are passed over.
        if (w == "depth" && i + 1 < words.size()) {
            const int depth = words[++i].toInt(&ok);
            if (ok) info.Depth = depth;
        } else if (w == "score" && i + 2 < words.size()) {
            const QString kind = words[++i];
            const int value = words[++i].toInt(&ok);
            // Kind and number are both consumed by now; an unreadable number leaves both score
            // fields empty.
            if (!ok) continue;
            if (kind == "cp") info.ScoreCp = value;
            if (kind == "mate") info.ScoreMate = value;
        } else if (w == "pv") {
            // The line of moves has no end mark, so it takes every remaining word and ends the
            // parse.
            info.Pv = words.mid(i + 1);
            break;
        }
    }
    return info;
}

std::optional<QString> ParseBestMove(const QString& line) {
    const QStringList words = Words(line);
    if (words.isEmpty() || words[0] != "bestmove") return std::nullopt;
    return words.size() > 1 ? words[1] : QString("0000");
}

std::optional<TUciMove> ParseUciMove(const QString& text) {
    if (text.size() != 4 && text.size() != 5) return std::nullopt;
    const std::string s = text.toStdString();
    TUciMove m;
    m.From = ParseSquare(std::string_view(s).substr(0, 2));
    m.To = ParseSquare(std::string_view(s).substr(2, 2));
    // "0000" passes the length test and is refused here, because its halves name no squares.
    if (m.From == Square::None || m.To == Square::None) return std::nullopt;
    if (s.size() == 5) {
        const char p = s[4];
        if (p != 'q' && p != 'r' && p != 'b' && p != 'n') return std::nullopt;
        m.Promotion = p;
    }
    return m;
}

QString PositionCommand(const TGameRecord& record) {
    const std::string startFen = WriteFenPosition(record.Start());
    // The starts are compared as FEN text, so a set-up game that begins from the standard position
    // is also sent as "startpos".
    static const std::string standard = WriteFenPosition(TGameState{});
    QString command = startFen == standard
                          ? QString("position startpos")
                          : QString("position fen ") + QString::fromStdString(startFen);
    if (!record.Moves().empty()) {
        command += " moves";
        for (const TRecordedMove& m : record.Moves())
            command +=
                " " + QString::fromStdString(MoveText(m.Move.From, m.Move.To, m.Move.Promotion));
    }
    return command;
}

QString ThinkingDetail(const QString& engineName, const TUciInfo& info, bool engineIsWhite) {
    QString score;
    // Turns the engine's own view into White's: 35 from an engine playing Black is shown as -0.35.
    const int sign = engineIsWhite ? 1 : -1;
    if (info.ScoreMate) {
        score = QCoreApplication::translate("Opponent", "mate in %1").arg(*info.ScoreMate * sign);
    } else if (info.ScoreCp) {
        const double pawns = *info.ScoreCp * sign / 100.0;
        // QString::number writes the minus itself, so only the plus is added; an even score has no
        // sign.
        score = (pawns > 0 ? "+" : "") + QString::number(pawns, 'f', 2);
    }
    QString text = engineName;
    if (info.Depth) text += QCoreApplication::translate("Opponent", ": depth %1").arg(*info.Depth);
    if (!score.isEmpty()) text += QCoreApplication::translate("Opponent", ", score %1").arg(score);
    return text;
}
