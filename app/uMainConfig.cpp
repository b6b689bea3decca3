// The options: read at start, applied to the board, saved when the options
// dialog and the program close.
#include "uMain.h"

#include "BigIni.h"
#include "ConfigLocation.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <stdexcept>

namespace {

std::string NativeName(const QString& fileName) {
    return QFile::encodeName(fileName).toStdString();
}

// The INI unit takes names of at most MaxLine bytes: a longer one would be cut
// and name another file.
bool FitsTheIniUnit(const QString& fileName) {
    return NativeName(fileName).size() <= TBigIniFile::MaxLine;
}

} // namespace

QString TfrmMain::ConfigFileBesideExecutable() const {
    return ConfigFileBeside(ExecutablePath);
}

QString TfrmMain::ConfigFileName() const {
    return ConfigFileToWrite(ExecutablePath, UserConfigFolder, TBigIniFile::MaxLine);
}

QString TfrmMain::UserConfigFile() const {
    return ConfigFileIn(UserConfigFolder, ExecutablePath);
}

void TfrmMain::LoadConfig() {
    // The file is read where it is (see ConfigLocation). An absent file
    // reads as empty, so every key takes its default.
    const QString fileName =
        ConfigFileToRead(ExecutablePath, UserConfigFolder, TBigIniFile::MaxLine);
    const TBigIniFile ini(NativeName(fileName));
    if (ini.ReadFailed()) throw std::runtime_error(ini.Error());
    // The eight keys, as they are: nothing validated or clamped.
    FOptions = TOptionsRec::FromConfig(TConfigFileRec::Read(ini));
}

void TfrmMain::SaveConfig() {
    const QString fileName = ConfigFileName();
    if (!FitsTheIniUnit(fileName))
        throw std::runtime_error("Cannot write \"" + NativeName(fileName) +
                                 "\": the name is too long");
    // The user's configuration folder may not exist yet.
    QDir().mkpath(QFileInfo(fileName).absolutePath());
    // The file's other keys and sections are kept; one that could not be
    // read is never written over.
    TBigIniFile ini(NativeName(fileName));
    if (ini.ReadFailed()) throw std::runtime_error(ini.Error());
    FOptions.ToConfig().Write(ini);
    if (!ini.UpdateFile()) throw std::runtime_error(ini.Error());
}

void TfrmMain::ApplyOptions() {
    // The configured skin, when its file exists; otherwise the look stays.
    // A skin that fails to load stops here: the board keeps its settings.
    if (!FOptions.Skin.isEmpty() && QFileInfo(FOptions.Skin).isFile()) LoadSkin(FOptions.Skin);
    // The computer's sides: each setter stops the engine and starts it
    // again, so the computer moves at once when it now has the move.
    sysChess->SetComputerPlaysBlack(FOptions.BlackPC);
    sysChess->SetComputerPlaysWhite(FOptions.WhitePC);
    // Depth (clamped by the board) and the view switches; moves come from
    // the board's own engine.
    sysChess->SetSearchDepth(FOptions.SearchDepth);
    sysChess->SetDisplayCoords(FOptions.ShowCoOrd ? CoordSet{CoordEdge::West, CoordEdge::North,
                                                             CoordEdge::East, CoordEdge::South}
                                                  : CoordSet{});
    sysChess->SetBoardLines(FOptions.ShowBorderLines);
    sysChess->SetWhiteOnTop(FOptions.WhiteOnTop);
    sysChess->SetCustomEngine(false);
    // The whole board drawn afresh with the options in force.
    sysChess->Repaint();
}
