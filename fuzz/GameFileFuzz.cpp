// Game files on any bytes: the record read from them loads into the rules
// core as a board, and writing the record and reading it again gives the
// same record.

#include "BigIni.h"
#include "ChessRules.h"
#include "FuzzSupport.h"
#include "GameFile.h"

#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 8192) return 0;
    const std::string path = fuzz::WriteScratch(
        "game.vkgame", std::string_view(reinterpret_cast<const char*>(data), size));
    TGameFileRec rec;
    {
        TBigIniFile ini(path);
        rec = TGameFileRec::Read(ini);
    }

    TChessRules rules;
    rules.SetPosition(rec.Position);
    const std::string board = rules.Position();
    FUZZ_CHECK(board.size() == 64, "board of %zu cells", board.size());
    for (const char c : board)
        FUZZ_CHECK(std::strchr(" PNBRQKpnbrqk", c) != nullptr, "cell %d", int(c));
    (void)rules.SideCanMove();

    // A long narration costs time, not coverage: its lines are written alike.
    if (rec.Log.size() > 1000) return 0;

    // Written into a file that starts empty, then read again. The file lives in
    // a folder that does not exist, so nothing is ever saved.
    TBigIniFile out(fuzz::ScratchDir() + "/missing/out.vkgame");
    rec.Write(out);
    const TGameFileRec back = TGameFileRec::Read(out);
    FUZZ_CHECK(back.BlackPC == rec.BlackPC && back.WhitePC == rec.WhitePC, "sides");
    FUZZ_CHECK(back.Position == rec.Position, "position '%s' came back as '%s'",
               rec.Position.c_str(), back.Position.c_str());
    FUZZ_CHECK(back.Log == rec.Log, "narration of %zu lines came back as %zu", rec.Log.size(),
               back.Log.size());
    return 0;
}
