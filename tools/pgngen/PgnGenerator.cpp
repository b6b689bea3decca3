/*
 * Plays random legal games on a TNotationBoard and turns them into PGN text with invented tags.
 * One seeded random stream feeds tags, moves and decorations, so adding or moving a draw changes
 * what follows it. NextGame collects tags and SAN tokens in a TPgnGame, writes it, and parses the
 * text again before handing it out. WriteRandomGames streams such games and counts their bytes,
 * and EnsureRandomGamesFile uses that count to recognise a file it finished earlier.
 */
#include "PgnGenerator.h"

#include "Pgn.h"
#include "San.h"

#include <array>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace {

// Made-up players, events and places: enough for a list to sort and filter.
constexpr std::array FirstNames = {"Ann", "Bo",   "Cara", "Dag",  "Edda",  "Finn", "Gro",
                                   "Hal", "Ines", "Jon",  "Kari", "Lev",   "Mira", "Nils",
                                   "Ola", "Pia",  "Rune", "Siv",  "Tor",   "Una",  "Vera",
                                   "Wim", "Ylva", "Zeno", "Arne", "Britt", "Cato", "Dina"};
constexpr std::array LastNames = {"Aalto", "Berg",  "Dahl",   "Eklund", "Falk", "Grieg",
                                  "Holm",  "Isaks", "Jensen", "Krog",   "Lind", "Moe",
                                  "Nord",  "Ohm",   "Pihl",   "Quist",  "Ros",  "Strand",
                                  "Toft",  "Ulv",   "Vik",    "Wahl",   "Yde",  "Zorn"};
constexpr std::array Events = {"Club Championship",      "Spring Open",  "Rapid Cup",
                               "Winter \"Blitz\" Night", "League Round", "Casual Game",
                               "County Match",           "Online Arena"};
constexpr std::array Sites = {"Bergen", "Tromso", "Oslo", "Lund", "Aarhus", "Turku", "?"};
constexpr std::array Openings = {
    "Sicilian Defence", "French Defence",  "Queen's Gambit", "King's Indian", "Ruy Lopez",
    "Caro-Kann",        "English Opening", "Italian Game",   "Dutch Defence", "Irregular"};

// Zero-fills on the left: Pad(7, 2) gives "07". A number already wider than width comes back
// whole, since the fill is clamped to 0.
std::string Pad(int value, int width) {
    std::string s = std::to_string(value);
    return std::string(size_t(std::max(0, width - int(s.size()))), '0') + s;
}

} // namespace

TPgnGenerator::TPgnGenerator(unsigned seed) : FRandom(seed) {}

std::string TPgnGenerator::NextGame(int round) {
    const auto player = [this] {
        std::string name = std::string(LastNames[size_t(Below(int(LastNames.size())))]) + ", " +
                           FirstNames[size_t(Below(int(FirstNames.size())))];
        // Now and then a nickname in quotes, which the file escapes.
        if (Below(40) == 0) name += " \"the Rook\"";
        return name;
    };
    TPgnGame game;
    // Braced initialisers run left to right, so the tags take their draws in list order. Days stop
    // at 28 to exist in each month, and ECO codes run from A00 to E99.
    game.Tags = {
        {"Event", Events[size_t(Below(int(Events.size())))]},
        {"Site", Sites[size_t(Below(int(Sites.size())))]},
        {"Date", std::to_string(1990 + Below(37)) + "." + Pad(1 + Below(12), 2) + "." +
                     Pad(1 + Below(28), 2)},
        {"Round", std::to_string(round)},
        {"White", player()},
        {"Black", player()},
        {"Result", "*"},
        {"ECO", std::string(1, char('A' + Below(5))) + Pad(Below(100), 2)},
        {"Opening", Openings[size_t(Below(int(Openings.size())))]},
    };

    TNotationBoard board;
    const int length = 20 + Below(140);
    bool mate = false;
    for (int ply = 0; ply < length && !board.GameOver(); ++ply) {
        const std::vector<TMove> moves = board.LegalMoves();
        // Below divides by its argument, so an empty list must not reach it.
        if (moves.empty()) break;
        const size_t chosen = size_t(Below(int(moves.size())));
        const TMove move = moves[chosen];
        // SAN depends on the position before the move, so the token is built before Play changes
        // the board.
        std::string token = board.San(move);
        // Some moves carry a comment, a glyph or another legal move as a
        // variation, the way annotated games do.
        const int extra = Below(60);
        if (extra == 0 && moves.size() > 1) {
            // Draws from one index fewer and steps over the chosen one: with 5 moves and chosen 2,
            // the draws 0, 1, 2, 3 become 0, 1, 3, 4.
            size_t other = size_t(Below(int(moves.size()) - 1));
            if (other >= chosen) ++other;
            token += " (" + board.San(moves[other]) + ")";
        } else if (extra == 1) {
            token += " $" + std::to_string(1 + Below(6));
        }
        mate = token.find('#') != std::string::npos;
        if (!board.Play(move)) throw std::logic_error("the rules refused their own legal move");
        game.Moves.push_back(token);
        game.Comments.push_back(extra == 2 ? "a quiet move" : "");
    }
    // White plays the odd plies, so 31 tokens mean White moved last and 30 mean Black did. A game
    // cut off by its length gets a random result.
    if (mate)
        game.Result = game.Moves.size() % 2 ? "1-0" : "0-1";
    else if (board.GameOver())
        game.Result = "1/2-1/2";
    else
        game.Result = std::array{"1-0", "0-1", "1/2-1/2", "*"}[size_t(Below(4))];
    // Index 6 is the Result pair in the tag list above; a tag inserted before it shifts this
    // number.
    game.Tags[6].second = game.Result;
    const std::string text = WritePgn(game);

    // Read back and played through the rules as any reader would.
    TPgnGame read;
    TGameState start;
    std::vector<TMove> played;
    std::string error;
    // PlayPgn works on what ReadPgn filled in, hence the order. Equal counts show that no
    // variation was taken for moves of the main line.
    if (!ReadPgn(text, read, error) || !PlayPgn(read, start, played, error) ||
        played.size() != game.Moves.size())
        throw std::logic_error("a generated game does not read back: " + error + "\n" + text);
    return text;
}

// Bytes adds up the text sizes, which equals the size on disk when the caller opens the stream as
// binary.
TPgnGeneratorStats WriteRandomGames(std::ostream& out, int games, unsigned seed) {
    TPgnGenerator generator(seed);
    TPgnGeneratorStats stats;
    for (int i = 1; i <= games; ++i) {
        const std::string text = generator.NextGame(i);
        out << text;
        stats.Games++;
        stats.Bytes += text.size();
    }
    return stats;
}

bool EnsureRandomGamesFile(const std::string& fileName, int games, unsigned seed,
                           std::string& error) {
    namespace fs = std::filesystem;
    const std::string note = fileName + ".done";
    const std::string want = std::to_string(games) + " " + std::to_string(seed);
    std::error_code ec;
    {
        std::ifstream done(note);
        std::string have;
        std::getline(done, have);
        // The trailing space keeps seed 1 from matching a note for seed 12. The size is asked for
        // once the file is known to exist, and a truncated file fails the comparison.
        if (have.starts_with(want + " ") && fs::exists(fileName, ec) &&
            have == want + " " + std::to_string(fs::file_size(fileName, ec)))
            return true;
    }
    fs::create_directories(fs::path(fileName).parent_path(), ec);
    std::ofstream out(fileName, std::ios::binary | std::ios::trunc);
    if (!out) {
        error = "cannot write " + fileName;
        return false;
    }
    const TPgnGeneratorStats stats = WriteRandomGames(out, games, seed);
    out.close();
    if (!out) {
        error = "cannot write " + fileName;
        return false;
    }
    // Written last, after the data has been closed without error, because the note stands for a
    // complete file.
    std::ofstream(note) << want << " " << stats.Bytes << "\n";
    return true;
}
