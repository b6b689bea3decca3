// Games in PGN: the record written for other chess programs, and the first
// game of a PGN file played onto the board through its rules.
#include "uMain.h"

#include "Pgn.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <stdexcept>

namespace {

// A PGN file is read up to this size: its first game lies at its start.
constexpr qint64 MaxPgnRead = 4 * 1024 * 1024;

std::runtime_error FileError(const QString& fileName, const QString& reason) {
    return std::runtime_error(("\"" + fileName + "\" " + reason).toLocal8Bit().toStdString());
}

// The first game of a PGN file, played through on a board of its own: its
// start position and its moves. Throws when the file cannot be read or holds
// no playable game.
void ReadPgnFile(const QString& FileName, TGameState& start, std::vector<TMove>& moves) {
    QFile file(FileName);
    if (!file.open(QIODevice::ReadOnly))
        throw FileError(FileName, "cannot be read: " + file.errorString());
    const QByteArray bytes = file.read(MaxPgnRead);
    const bool cut = !file.atEnd();
    TPgnGame game;
    std::string error;
    if (!ReadPgn(std::string_view(bytes.constData(), size_t(bytes.size())), game, error))
        throw FileError(FileName, "is not a PGN game: " + QString::fromStdString(error));
    if (cut && !game.Terminated)
        throw FileError(FileName, "is not a PGN game: its first game is longer than 4 MB");
    if (!PlayPgn(game, start, moves, error))
        throw FileError(FileName, "cannot be played: " + QString::fromStdString(error));
}

} // namespace

QString TfrmMain::PgnFileFilter() {
    return tr("PGN Game (*.pgn)");
}

bool TfrmMain::IsPgnChoice(const QString& fileName, const QString& filter) {
    const QString suffix = QFileInfo(fileName).suffix();
    if (!suffix.isEmpty()) return suffix.compare("pgn", Qt::CaseInsensitive) == 0;
    return filter == PgnFileFilter();
}

void TfrmMain::SavePgn(const QString& FileName) {
    const auto player = [this](bool white) {
        return std::string(ComputerPlays(white) ? "Varnock" : "Player");
    };
    const std::vector<std::pair<std::string, std::string>> roster = {
        {"Event", "Varnock Game"},
        {"Site", "?"},
        {"Date", QDate::currentDate().toString("yyyy.MM.dd").toStdString()},
        {"Round", "-"},
        {"White", player(true)},
        {"Black", player(false)},
    };
    const std::string text = WritePgn(PgnOfRecord(FRecord, roster));
    // Written aside and put in place at the end: a failure keeps the old file.
    QSaveFile file(FileName);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(text.data(), qint64(text.size())) != qint64(text.size()) || !file.commit())
        throw FileError(FileName, "cannot be written: " + file.errorString());
}

void TfrmMain::LoadPgn(const QString& FileName) {
    // Read and played through aside first: a file that is no playable game
    // changes nothing.
    TGameState start;
    std::vector<TMove> moves;
    ReadPgnFile(FileName, start, moves);

    // The game on the board: the engine stopped, the start position, then
    // every move through the board's rules, narrated as if played.
    sysChess->StopThinking();
    sysChess->RestoreGameState(start);
    ResetRecord();
    GameLog.clear();
    const bool played = PlayQuietly(moves);
    RefreshLog();
    if (!played) throw FileError(FileName, "was played only in part: the board refused a move");
}

bool TfrmMain::PlayQuietly(const std::vector<TMove>& moves) {
    // No slides, messages, beeps or log refreshes while the moves are played.
    struct Quiet {
        TfrmMain& w;
        bool animate;
        std::function<void()> beep;
        explicit Quiet(TfrmMain& main)
            : w(main), animate(main.sysChess->AnimateMoves()), beep(main.Beep) {
            w.FQuiet = true;
            w.sysChess->SetAnimateMoves(false);
            w.Beep = [] {};
        }
        ~Quiet() {
            w.FQuiet = false;
            w.FPromotionChoice = 0;
            w.sysChess->SetAnimateMoves(animate);
            w.Beep = beep;
        }
    } quiet(*this);
    for (const TMove& move : moves) {
        FPromotionChoice = move.Promotion;
        if (!sysChess->MakeMove(move.From, move.To)) return false;
    }
    return true;
}
