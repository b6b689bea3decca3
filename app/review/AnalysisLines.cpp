/*
 * Converts the engine's search reports into lines a player can read. AnalysisOf takes each
 * reported line, turns its moves into the rules' form, replays them for their SAN and gives the
 * score from White's side. ScoreText and NumberedLine then make the display text from those
 * values.
 */
#include "AnalysisLines.h"

#include "EngineFen.h"
#include "San.h"

#include <cstdio>
#include <cstdlib>

TMove MoveOfEngine(EngineMove m) {
    const std::string text = MoveText(m);
    TMove move;
    // Text too short to hold two squares gives a default move instead of a substr past its end.
    if (text.size() < 4) return move;
    move.From = ParseSquare(text.substr(0, 2));
    move.To = ParseSquare(text.substr(2, 2));
    if (text.size() > 4) move.Promotion = text[4];
    return move;
}

std::vector<std::string> SanOfLine(const TGameState& from, const std::vector<TMove>& line) {
    TNotationBoard board;
    board.RestoreGameState(from);
    std::vector<std::string> out;
    for (const TMove& m : line) {
        // The SAN is asked for before the move is played, since it depends on the position the
        // move starts from.
        const std::string san = board.San(m);
        if (san.empty() || !board.Play(m)) break;
        out.push_back(san);
    }
    return out;
}

TAnalysisView AnalysisOf(const TGameState& from, const TIterationReport& report) {
    TAnalysisView view;
    view.Depth = report.Depth;
    view.Nodes = report.Nodes;
    for (const TSearchLine& line : report.Lines) {
        TAnalysisLine out;
        // The search scores for the side to move, so the score is negated when Black is to move.
        const TScore mover{line.Score};
        out.White = from.WhiteToMove ? mover : mover.Negated();
        for (EngineMove m : line.Moves)
            out.Moves.push_back(MoveOfEngine(m));
        out.San = SanOfLine(from, out.Moves);
        // Cuts the moves to those that got a SAN, so both lists share their indexes. A line
        // refused at its first move is dropped.
        out.Moves.resize(out.San.size());
        if (!out.Moves.empty()) view.Lines.push_back(std::move(out));
    }
    return view;
}

std::string ScoreText(TScore white) {
    if (white.IsMate()) {
        const int moves = white.MateMoves();
        return (moves < 0 ? "-M" : "M") + std::to_string(std::abs(moves));
    }
    // No sign on an even score.
    if (white.Value == 0) return "0.00";
    char text[32];
    std::snprintf(text, sizeof text, "%+.2f", double(white.Value) / 100.0);
    return text;
}

std::string NumberedLine(int number, bool whiteFirst, const std::vector<std::string>& san) {
    std::string line;
    bool white = whiteFirst;
    for (size_t k = 0; k < san.size(); ++k) {
        if (k == 0)
            line = std::to_string(number) + (white ? ". " : "... ");
        else if (white)
            line += " " + std::to_string(number) + ". ";
        else
            line += " ";
        line += san[k];
        // The number rises after Black's move: from 12 with Black first, "12... Nf6" is followed
        // by "13. Bg5".
        if (!white) ++number;
        white = !white;
    }
    return line;
}
