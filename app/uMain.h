#pragma once
// The main window: a borderless, skinned frame around the toolbar and the
// board. It owns the shell's state (options, skin, the narration of the game),
// routes the toolbar's commands and narrates the board's events.

#include "ChessBrd.h"
#include "OptionsRec.h"
#include "SkinRec.h"

#include <QStringList>
#include <QWidget>
#include <functional>

class QFileDialog;
class QToolButton;
class QUrl;
class QWindow;
class TFrameBand;
class TPlacementStore;
class TfrmLog;
class TfrmMSG;
class TfrmOptions;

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
    // Where the configuration is written: beside the executable, with its
    // extension ".cfg", when that folder can be written; otherwise the same
    // name in UserConfigFolder.
    QString ConfigFileName() const;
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
    // The log window, created hidden with the main window.
    TfrmLog* LogWindow() const { return FLogWindow; }

    // --- Outside services, replaceable so the shell can be driven headless ---

    // Called with each message window just before it runs modally.
    std::function<void(TfrmMSG& window)> OnMessageShowing;
    // The default message sound.
    std::function<void()> Beep;
    // Opens a document with the desktop's default application.
    std::function<bool(const QUrl& url)> OpenDocument;
    // Hands a window drag to the window system; false when it cannot.
    std::function<bool(QWindow* window)> StartSystemMove;
    // The program's arguments, without the program name.
    QStringList CommandLine;
    // The executable's full path: help and configuration lie beside it.
    QString ExecutablePath;
    // The user's configuration folder, for a program that cannot write beside itself.
    QString UserConfigFolder;
    // Called with the options dialog just before it runs modally.
    std::function<void(TfrmOptions& dialog)> OnOptionsShowing;
    // The free area of the screen at a global point (the screen's available
    // geometry, without panels and docks).
    std::function<QRect(QPoint point)> ScreenArea = ScreenAreaAt;
    static QRect ScreenAreaAt(QPoint point);
    // Shrinks the board until the window fits the free area of its screen
    // (not below the board's minimum size) and moves it wholly onto it.
    void FitToScreen();

    // --- Game files: the dialogs and the error box, replaceable for headless runs ---

    // Runs a file dialog prepared by "Open Game" or "Save Game"; the chosen
    // file, or an empty name when the user cancelled.
    std::function<QString(QFileDialog& dialog)> RunFileDialog;
    // The standard error box for a command of the user's that failed.
    std::function<void(const QString& text)> ShowError;
    // Runs a file command of the user's; a failure shows the error box.
    void RunFileCommand(const std::function<void()>& command);

    // The help files looked for, in order: beside the executable with the
    // extension ".chm", then the HTML help in the folder "help".
    QString HelpFileName() const;
    QString HtmlHelpFileName() const;

    TPlacementStore* Placement() const { return FPlacement; }
    TPlacementStore* LogPlacement() const { return FLogPlacement; }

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

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void BuildFrame();
    void BuildToolbar();
    void BuildBoard();
    void ConnectBoardEvents();
    void OpenCommandLineFile();
    QString ConfigFileBesideExecutable() const;
    QString UserConfigFile() const;
    // "Varnock Game (*.vkgame)", the filter of both game dialogs.
    static QString GameFileFilter();
    // Move text of a move just played: side, from-square, "to", to-square.
    QString MoveText(Square oldSq, Square newSq) const;
    // The skin's main colours on the main window and the log list.
    void ApplySkinColors();

    TfrmLog* FLogWindow = nullptr;
    TPlacementStore* FPlacement = nullptr;
    TPlacementStore* FLogPlacement = nullptr;
};

// The main window and the log window of the running program.
extern TfrmMain* frmMain;
extern TfrmLog* frmLog;
