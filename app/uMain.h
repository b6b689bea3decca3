#pragma once
// The main window: a borderless, skinned frame around the toolbar and the
// board. It owns the shell's state (options, skin, the narration of the game),
// routes the toolbar's commands and narrates the board's events.

#include "ChessBrd.h"
#include "GameRecord.h"
#include "OptionsRec.h"
#include "SkinRec.h"

#include <QStringList>
#include <QWidget>
#include <functional>

class QAction;
class QFileDialog;
class QMenu;
class QToolButton;
class QUrl;
class QWindow;
class TFrameBand;
class TPlacementStore;
class TfrmLog;
class TfrmMSG;
class TfrmOptions;
class TfrmSkin;

class TfrmMain : public QWidget {
    Q_OBJECT
public:
    // Builds the window from its design (the board with its design settings,
    // the frame, the toolbar) and runs FormCreate. The window starts hidden.
    explicit TfrmMain(QWidget* parent = nullptr);
    ~TfrmMain() override;

    // --- Messages and narration ---

    // Shows `Text` in a modal message window in the skin's colours and
    // returns once the user has closed it.
    void ShowMsg(const QString& Text);
    // "Pawn" ... "King" for a piece letter of either colour, "Unknown" otherwise.
    static QString PieceName(char Piece);
    // "A8" ... "H1", "None" for no square, "Unknown" beyond H1.
    static QString SquareName(Square Sq);
    // Rebuilds the log window's list from GameLog and selects its last line.
    void RefreshLog();

    // --- Options, skin and game files ---

    // Reads the configuration file into FOptions, each absent key giving its
    // default. Throws std::runtime_error, naming the file and the reason, when
    // the file cannot be read; FOptions is unchanged then.
    virtual void LoadConfig();
    // Writes FOptions into the configuration file, keeping its other keys and
    // sections. Throws std::runtime_error, naming the file and the reason,
    // when it cannot be written; the old file is left as it was.
    virtual void SaveConfig();
    // Applies FOptions (and the configured skin) to the board.
    virtual void ApplyOptions();
    // Reads a game file onto the board and into GameLog (a missing file reads
    // as empty: a new game). Throws std::runtime_error, naming the file and
    // the reason, when the file cannot be read; nothing has changed then.
    virtual void LoadGame(const QString& FileName);
    // Writes the board's sides and position and GameLog into a game file,
    // keeping its other keys. Throws std::runtime_error, naming the file and
    // the reason, when it cannot be written; the old file is left as it was.
    virtual void SaveGame(const QString& FileName);
    // Reads a skin file into FSkin and applies it.
    virtual void LoadSkin(const QString& FileName);
    // Reads the first game of a PGN file and plays its moves on the board,
    // narrated as if played. Throws std::runtime_error, naming the file and the
    // reason (the first move that is not legal), when the file cannot be read
    // or holds no playable game; nothing has changed then.
    void LoadPgn(const QString& FileName);
    // Writes the game's record as PGN. Throws std::runtime_error, naming the
    // file and the reason, when it cannot be written; the old file stays then.
    void SavePgn(const QString& FileName);

    // --- The record of the game's moves, take back, positions by FEN ---
    // (app/uMainTakeBack.cpp, app/uMainClipboard.cpp)

    // Takes back the last move, or the last two when the computer plays one
    // side, so that the user is to move; the engine is stopped first and the
    // moves' narration lines leave GameLog and the log window.
    void TakeBack();
    // Plays again the moves last taken back, while no other move was made.
    void ReplayMove();
    // The board's position as a FEN on the clipboard.
    void CopyFen();
    // Sets up the position of the FEN on the clipboard (see SetUpFen).
    void PasteFen();
    // Sets up a FEN's position with its side, castling rights, en-passant square
    // and move number, and starts the narration afresh; a FEN that is malformed
    // or no playable position is refused with a message saying why, and the game
    // stays as it was. True when the position was set up.
    bool SetUpFen(const QString& fen);

    // --- What the options dialog reads and sets ---

    // The options in force.
    const TOptionsRec& Options() const { return FOptions; }
    // Replaces the options in force; ApplyOptions puts them on the board.
    void SetOptions(const TOptionsRec& options) { FOptions = options; }
    // The folder of the shipped help and skins (see DataFolder).
    QString ProgramDataFolder() const;
    // Runs a file command of the user's; a failure shows the error box.
    void RunFileCommand(const std::function<void()>& command);

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    // The tests' one way in (tests/support/TfrmMainProbe.h).
    friend class TfrmMainProbe;

    // --- Process-wide state of the shell ---

    TSkinRec FSkin;
    TOptionsRec FOptions;
    // The narration of the current game, oldest line first.
    QStringList GameLog;
    // True from FormCreate until the first FormShow.
    bool FirstShow = false;

    // --- Controls (names of the form design) ---

    TFrameBand* imgTop;
    TFrameBand* imgLeft;
    TFrameBand* imgRight;
    TFrameBand* imgBottom;
    QWidget* Panel1;
    QWidget* tbMain;
    QToolButton* btnNew;
    QToolButton* btnOpen;
    QToolButton* btnSave;
    QToolButton* btnLog;
    QToolButton* btnSkin;
    QToolButton* btnOptions;
    QToolButton* btnThink;
    QToolButton* btnStopThinking;
    QToolButton* btnHelp;
    QToolButton* btnClose;
    TChessBrd* sysChess;
    // The board's context menu (right button where no drag starts) and the
    // commands it shares with the window's shortcuts.
    QMenu* mnuBoard;
    QAction* actTakeBack;
    QAction* actReplayMove;
    QAction* actCopyFen;
    QAction* actPasteFen;
    // The log window, created hidden with the main window.
    TfrmLog* LogWindow() const { return FLogWindow; }

    // --- Outside services, replaceable so the shell can be driven headless ---

    // Called with each message window just before it runs modally.
    std::function<void(TfrmMSG& window)> OnMessageShowing;
    // Called with the skin editor just before it runs modally.
    std::function<void(TfrmSkin& editor)> OnSkinEditorShowing;
    // Called with the options dialog just before it runs modally.
    std::function<void(TfrmOptions& dialog)> OnOptionsShowing;
    // The default message sound.
    std::function<void()> Beep;
    // Opens a document with the desktop's default application.
    std::function<bool(const QUrl& url)> OpenDocument;
    // Hands a window drag to the window system; false when it cannot.
    std::function<bool(QWindow* window)> StartSystemMove;
    // Runs a file dialog prepared by "Open Game" or "Save Game"; the chosen
    // file, or an empty name when the user cancelled.
    std::function<QString(QFileDialog& dialog)> RunFileDialog;
    // The standard error box for a command of the user's that failed.
    std::function<void(const QString& text)> ShowError;
    // The free area of the screen at a global point (the screen's available
    // geometry, without panels and docks).
    std::function<QRect(QPoint point)> ScreenArea = ScreenAreaAt;
    static QRect ScreenAreaAt(QPoint point);
    // The program's arguments, without the program name.
    QStringList CommandLine;
    // The executable's full path: help and configuration lie beside it.
    QString ExecutablePath;
    // The user's configuration folder, for a program that cannot write beside itself.
    QString UserConfigFolder;

    // --- Handlers (names of the form design) ---

    void FormCreate();
    void FormShow();
    void FormClose();

    void btnNewClick();
    void btnOpenClick();
    void btnSaveClick();
    void btnLogClick();
    void btnSkinClick();
    void btnOptionsClick();
    void btnThinkClick();
    void btnStopThinkingClick();
    void btnHelpClick();
    void btnCloseClick();

    void imgTopMouseDown(TFrameBand* Sender, Qt::MouseButton Button, QPoint GlobalPos);
    void imgBottomClick(TFrameBand* Sender);

    void sysChessLegalMove(TObject* Sender, Square oldSq, Square newSq);
    void sysChessCapture(TObject* Sender, Square oldSq, Square newSq, char CapturedPiece);
    void sysChessPromotion(TObject* Sender, Square oldSq, Square newSq, char& NewPiece);
    void sysChessCastle(TObject* Sender, Square oldSq, Square newSq);
    void sysChessCheck(TObject* Sender, Square oldSq, Square newSq);
    void sysChessMate(TObject* Sender, Square oldSq, Square newSq);
    void sysChessStaleMate(TObject* Sender, Square oldSq, Square newSq);
    void sysChessIllegalMove(TObject* Sender, Square square);
    void sysChessCalculateMove(TObject* Sender, Square& oldsq, Square& newsq);
    void sysChessThreefoldPosition(TObject* Sender);
    void sysChessNoMatingMaterial(TObject* Sender);

    // --- Building the window ---

    // The outside services of the running program: the desktop's.
    void UseDesktopServices();
    void BuildFrame();
    void BuildToolbar();
    void BuildBoard();
    void ConnectBoardEvents();
    // The shortcuts and the board's context menu.
    void BuildBoardMenu();
    // The menu opens on the board's context request where no drag started.
    void PopUpBoardMenuWithoutDrag();
    // Shrinks the board until the window fits the free area of its screen
    // (not below the board's minimum size) and moves it wholly onto it.
    void FitToScreen();

    // --- Where the files lie ---

    // Where the configuration is written (see ConfigLocation): the same name
    // in UserConfigFolder for an installed program; beside the executable,
    // with its extension ".cfg", for any other copy that can write there.
    QString ConfigFileName() const;
    QString ConfigFileBesideExecutable() const;
    QString UserConfigFile() const;
    // The help files looked for, in order: beside the executable with the
    // extension ".chm", then the HTML help in the folder "help".
    QString HelpFileName() const;
    QString HtmlHelpFileName() const;
    void OpenCommandLineFile();
    // "Varnock Game (*.vkgame)", the filter of both game dialogs.
    static QString GameFileFilter();
    // "PGN Game (*.pgn)", the second filter of both game dialogs.
    static QString PgnFileFilter();
    // Whether a file name chosen in a game dialog names a PGN file: its
    // extension, or, without one, the filter chosen.
    static bool IsPgnChoice(const QString& fileName, const QString& filter);
    // Plays a loaded game's moves on the board, narrated without messages,
    // beeps or slides; false when the board refused one (the rest unplayed).
    bool PlayQuietly(const std::vector<TMove>& moves);

    // --- Narration ---

    // Move text of a move just played: side, from-square, "to", to-square.
    QString MoveText(Square oldSq, Square newSq) const;
    // A draw the board announced after the last move: its narration line, and
    // its message unless this move has announced the end of the game already.
    void NarrateDraw(TGameEnd end, const char* line, const char* message);
    // The skin's main colours on the main window and the log list.
    void ApplySkinColors();
    // The skin's bitmaps on the board and the frame bands; a missing file
    // leaves its picture as it was.
    void ApplySkinPictures();

    // --- The record of the game's moves ---

    // Board events that keep the record, and its start afresh from the
    // board's state (a new game, a loaded game, a position set up).
    void ConnectRecordEvents();
    void ResetRecord();
    // Exactly one side is the computer's.
    bool OneComputerSide() const;
    bool ComputerPlays(bool white) const;

    TGameRecord FRecord;
    // The moves taken back that ReplayMove would play, the next one last.
    std::vector<TRecordedMove> FTakenBack;
    // Set while taken-back moves are played again: the record keeps the rest.
    bool FReplaying = false;
    // Set while a loaded game's moves are played: no messages, beeps or refreshes.
    bool FQuiet = false;
    // The promotion piece of the move being replayed; 0: a queen.
    char FPromotionChoice = 0;
    // The last press on the board started a drag (no context menu then).
    bool FBoardDragStarted = false;

    TfrmLog* FLogWindow = nullptr;
    TPlacementStore* FPlacement = nullptr;
    TPlacementStore* FLogPlacement = nullptr;
};

// The main window and the log window of the running program.
extern TfrmMain* frmMain;
extern TfrmLog* frmLog;
