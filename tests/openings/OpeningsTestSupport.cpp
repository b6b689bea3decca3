/*
 * Turns positions into opening keys and SAN lines into key lists, the start position's key first,
 * so n moves give n + 1 keys.
 */
#include "OpeningsTestSupport.h"

#include "OpeningKey.h"

#include <gtest/gtest.h>

#include <cctype>
#include <sstream>

uint64_t KeyOf(const TChessRules& rules) {
    return OpeningKey(rules.Position(), rules.WhiteToMove(), rules.CastlingAllowed().Bits,
                      static_cast<uint8_t>(Ord(rules.EnPassant())));
}

std::vector<uint64_t> LineKeys(const std::string& moves) {
    TNotationBoard board;
    board.InitGame();
    std::vector<uint64_t> keys{KeyOf(board)};
    std::istringstream words(moves);
    std::string word;
    while (words >> word) {
        // Skips move numbers by their first character, so "1." needs a space before its move.
        if (std::isdigit(static_cast<unsigned char>(word[0]))) continue;
        TMove move;
        std::string error;
        EXPECT_TRUE(board.ReadSan(word, move, error) && board.Play(move)) << word << " " << error;
        keys.push_back(KeyOf(board));
    }
    return keys;
}
