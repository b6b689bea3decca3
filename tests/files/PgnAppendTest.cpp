// A game added to a PGN file of games: every byte of the file kept, the game
// after an empty line in the file's own line ends; a file that cannot be read
// is refused and left as it was.
#include "PgnAppend.h"
#include "FilesTestSupport.h"
#include "PgnIndex.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

const std::string kGame = "[White \"New\"]\n[Black \"Game\"]\n\n1. e4 e5 *\n\n";

TEST(PgnAppend, TheFileKeptByteForByteAndTheGameAfterAnEmptyLine) {
    struct TCase {
        std::string File, Separator, End;
    };
    const std::vector<TCase> cases = {
        {"[White \"A\"]\n\n1. d4 *\n\n", "", "\n"},
        {"[White \"A\"]\n\n1. d4 *\n", "\n", "\n"},
        {"[White \"A\"]\n\n1. d4 *", "\n\n", "\n"},
        {"[White \"A\"]\r\n\r\n1. d4 *\r\n", "\r\n", "\r\n"},
        {"[White \"A\"]\r\n\r\n1. d4 *", "\r\n\r\n", "\r\n"},
        {"[White \"A\"]\r\r1. d4 *\r\r", "", "\r"},
        {"\xEF\xBB\xBF[White \"A\"]\n\n1. d4 {odd  spacing\t kept} *  \n", "\n", "\n"},
        {"", "", "\n"},
    };
    for (const TCase& c : cases) {
        std::string game;
        for (const char ch : kGame)
            game += ch == '\n' ? c.End : std::string(1, ch);
        const std::string added = PgnWithGameAdded(c.File, kGame);
        EXPECT_EQ(added, c.File + c.Separator + game) << c.File;
        // Both games are there to read.
        const TPgnIndex index = IndexPgnText(added);
        ASSERT_EQ(index.Games.size(), c.File.empty() ? 1u : 2u) << c.File;
        EXPECT_EQ(index.Games.back().White, "New");
    }
}

TEST(PgnAppend, ThroughTheSavePathIntoTheFile) {
    TempFolder folder;
    const std::string old = "[Event \"Old\"]\r\n\r\n1. e4 e5 1-0\r\n";
    const std::string path = folder.File("games.pgn", old);
    TError error;
    ASSERT_TRUE(AppendPgnGame(path, kGame, error)) << error;
    const std::string bytes = ReadBytes(path);
    EXPECT_EQ(bytes.substr(0, old.size()), old);
    EXPECT_EQ(bytes.substr(old.size()), "\r\n[White \"New\"]\r\n[Black \"Game\"]\r\n\r\n"
                                        "1. e4 e5 *\r\n\r\n");
    // A file that is not there yet holds the game alone.
    ASSERT_TRUE(AppendPgnGame(folder.Path("new.pgn"), kGame, error)) << error;
    EXPECT_EQ(ReadBytes(folder.Path("new.pgn")), kGame);
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"games.pgn", "new.pgn"}));
}

TEST(PgnAppend, AFileThatCannotBeReadIsRefusedAndKept) {
    if (::geteuid() == 0) {
        // Root reads and writes past the permissions: a folder stands in for
        // a file that cannot be read.
        TempFolder folder;
        MakeFolder(folder.Path("folder.pgn"));
        TError error;
        EXPECT_FALSE(AppendPgnGame(folder.Path("folder.pgn"), kGame, error));
        EXPECT_EQ(error.English(),
                  "Cannot read \"" + folder.Path("folder.pgn") + "\": it is not a regular file");
        return;
    }
    TempFolder folder;
    const std::string old = "[Event \"Old\"]\n\n1. e4 *\n";
    const std::string path = folder.File("locked.pgn", old);
    ::chmod(path.c_str(), 0);
    TError error;
    EXPECT_FALSE(AppendPgnGame(path, kGame, error));
    EXPECT_EQ(error.English(), "Cannot read \"" + path + "\": Permission denied");
    ::chmod(path.c_str(), 0644);
    EXPECT_EQ(ReadBytes(path), old);
}

} // namespace
