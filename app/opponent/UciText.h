#pragma once
// The lines a UCI engine writes, read into values, and the position command
// the game sends it. Qt Core only: the client and its tests run headless.

#include "ChessTypes.h"

#include <QString>
#include <QStringList>
#include <optional>

class TGameRecord;

// One "option name ... type ..." line. Min and Max are 0 for an option that
// is not a spin.
struct TUciOption {
    QString Name;
    QString Type; // "spin", "check", "combo", "button" or "string"
    QString Default;
    int Min = 0;
    int Max = 0;
};

// What an "info" line says; a field the line does not carry stays empty.
struct TUciInfo {
    std::optional<int> Depth;
    std::optional<int> ScoreCp;   // centipawns, from the engine's side
    std::optional<int> ScoreMate; // moves to mate; negative: the engine is mated
    QStringList Pv;
};

// A move as UCI writes it ("e2e4", "e7e8q"), read into squares and a
// promotion letter (0 for none). Nothing for "0000", "(none)" or any other text.
struct TUciMove {
    Square From = Square::None;
    Square To = Square::None;
    char Promotion = 0;
};

std::optional<TUciOption> ParseUciOption(const QString& line);
std::optional<TUciInfo> ParseUciInfo(const QString& line);
// The move of a "bestmove" line: the word after it ("0000" when the engine
// has none); nothing for a line that is not a bestmove line.
std::optional<QString> ParseBestMove(const QString& line);
std::optional<TUciMove> ParseUciMove(const QString& text);

// "position startpos moves ..." for a game from the start position, "position
// fen ... moves ..." for a set-up one, from the record of the game.
QString PositionCommand(const TGameRecord& record);

// The engine's thoughts in a few words for the thinking display: its name,
// the depth and the score from White's side (the engine scores from its own).
QString ThinkingDetail(const QString& engineName, const TUciInfo& info, bool engineIsWhite);
