#pragma once
// The main window: a borderless, skinned frame around the toolbar and the
// board. It owns the shell's state (options, skin) and the game model
// (app/game), routes the toolbar's commands and shows what the model says.

#include "ChessBrd.h"
#include "GameBoard.h"
#include "GameModel.h"
#include "OptionsHost.h"
#include "OptionsRec.h"
#include "SkinRec.h"

#include <QRect>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

enum class TUnsavedAnswer;
class QAction;
class QMessageBox;
class QFileDialog;
class QMenu;
class QToolButton;
class QUrl;
class QWindow;
class TFrameBand;
class TFullScreenButton;
class TfrmOpening;
class TPlacementStore;
class TStatusLine;
class QTimer;
class TMoveListPanel;
class TfrmGameList;
class TfrmLog;
class TfrmMSG;
class TfrmNewGame;
class TfrmOptions;
class TfrmSkin;
class TOpponentBoard;
class TOpponentSession;
class TTypedMoveField;
class TfrmAbout;
class TfrmHelp;
class TGameSounds;
class TSoundPlayer;
class TPositionSearch;
class TAnalysisPanel;
class TReviewPanel;
class TReviewWorker;
class QProgressDialog;
struct TGameReview;
struct TAnalysisView;
struct TRefusalReason;

class TfrmMain : public QWidget, public TOptionsHost {
    Q_OBJECT
public:
    // Builds the window from its design (the board with its design settings,
    // the frame, the toolbar) and runs FormCreate. The window starts hidden.
    explicit TfrmMain(QWidget* parent = nullptr);
    // The program's name: the title of its message boxes; the window's own
    // title adds the game's opening to it.
    static QString AppTitle() { return QStringLiteral("Varnock"); }
    ~TfrmMain() override;

    // The system asks the program to end (a signal): nobody may be there to
    // answer, so nothing is asked. A changed game is kept in the recovery
    // file (uMainRecovery.cpp) and the options are saved, as a close would.
    void EndOnSignal();

    // --- Messages and narration ---

    // Shows `Text` in a modal message window in the skin's colours and
    // returns once the user has closed it.
    void ShowMsg(const QString& Text, const QString& Title = {});
    // Rebuilds the log window's list from the game's narration and selects
    // its last line.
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
    // Applies FOptions (and the configured skin) to the board. A skin that
    // cannot be applied is thrown once every other option is in force.
    void ApplyOptions() override;
    // The game model's LoadGame and SaveGame (app/game/GameFileIo.cpp).
    virtual void LoadGame(const QString& FileName);
    virtual void SaveGame(const QString& FileName);
    // A PGN file: its one game on the board (the game model's LoadPgn,
    // app/game/OpenPgn.cpp), or for a file of many the game list, with the
    // first game on the board (app/shell/uMainCollection.cpp).
    virtual void LoadPgn(const QString& FileName);
    // Reads a skin file into FSkin and applies it.
    virtual void LoadSkin(const QString& FileName);

    // --- What the options dialog reads and sets ---

    // The options in force.
    const TOptionsRec& Options() const override { return FOptions; }
    // Replaces the options in force; ApplyOptions puts them on the board.
    void SetOptions(const TOptionsRec& options) override { FOptions = options; }
    // The program's own file (an engine of the game's lies beside it).
    QString ExecutableFile() const override { return ExecutablePath; }
    // The folder of the shipped help and skins (see DataFolder).
    QString ProgramDataFolder() const override;
    // Runs a file command of the user's; a failure shows the error box.
    // True when it succeeded.
    bool RunFileCommand(const std::function<void()>& command) override;

    // --- The state on screen (app/shell/uMainStatus.cpp) ---

    // Adds a detail to the thinking text of the status line (an outside
    // engine's name, depth and score); empty for none. It goes when the
    // computer stops thinking.
    void SetThinkingDetail(const QString& detail);

protected:
    void showEvent(QShowEvent* e) override;
    // A window grown into the log window beside it (the move list shown)
    // puts the log window beside it again.
    void resizeEvent(QResizeEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    // The tests' one way in (tests/support/TfrmMainProbe.h).
    friend class TfrmMainProbe;

    // --- Process-wide state of the shell ---

    TSkinRec FSkin;
    TOptionsRec FOptions;
    // True from FormCreate until the first FormShow.
    bool FirstShow = false;

    // --- Controls (named for what they are; the form design's names are their objectName) ---

    TFrameBand* imgTop;
    TFrameBand* imgLeft;
    TFrameBand* imgRight;
    TFrameBand* imgBottom;
    // The area inside the frame: the toolbar and the board.
    QWidget* pnlContent;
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
    // Whose turn it is and what the computer does, beside the toolbar.
    TStatusLine* lblStatus;
    // The board's context menu (right button where no drag starts) and the
    // commands it shares with the window's shortcuts.
    QMenu* mnuBoard;
    QAction* actTakeBack;
    QAction* actReplayMove;
    QAction* actCopyFen;
    QAction* actPasteFen;
    // "New Game...": the sheet that chooses the colour, the opponent, the
    // clock and the start before the game begins (Ctrl+Shift+N).
    QAction* actNewGameSheet;
    // Ending a game as players do: resign (after a question), offer a draw
    // (the opponent answers), claim one the fifty-move rule allows.
    QAction* actResign;
    QAction* actOfferDraw;
    QAction* actClaimDraw;
    // The log window, created hidden with the main window.
    TfrmLog* LogWindow() const { return FLogWindow; }

    // --- Outside services, replaceable so the shell can be driven headless ---

    // Called with each message window just before it runs modally.
    std::function<void(TfrmMSG& window)> OnMessageShowing;
    // Called with the skin editor just before it runs modally.
    std::function<void(TfrmSkin& editor)> OnSkinEditorShowing;
    // Called with the options dialog just before it runs modally.
    std::function<void(TfrmOptions& dialog)> OnOptionsShowing;
    // Called with the new-game sheet just before it runs modally.
    std::function<void(TfrmNewGame& sheet)> OnNewGameShowing;
    // Called with a question of resigning or of a draw offered just before
    // it runs modally.
    std::function<void(QMessageBox& box)> OnQuestionShowing;
    // Called with the question about a changed game just before it runs modally.
    std::function<void(QMessageBox& box)> OnUnsavedShowing;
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
    // The user's data folder: where a game is kept when the program is made to end.
    QString UserDataFolder;
    // Called with the offer to bring a kept game back just before it runs modally.
    std::function<void(QMessageBox& box)> OnRecoveryShowing;
    // How long an outside engine may take to finish its handshake, and to
    // answer a search beyond its time per move, in milliseconds.
    int OpponentHandshakeTimeout = 10000;
    int OpponentGrace = 3000;

    // --- Handlers (names of the form design) ---

    void FormCreate();
    void FormShow();
    void FormClose();

    void btnNewClick();
    // The new-game sheet; its choice becomes the options in force and a
    // game starts from it (the changed game's question first).
    void NewGameSheet();
    // Resigning and draws (uMainBoardMenu.cpp).
    void ResignGame();
    void OfferDraw();
    void ClaimDraw();
    // The side the user plays: the one the computer leaves; with both or
    // neither side the computer's, the side to move.
    bool UserPlaysWhite() const;
    // A question of the game's end with its two answers; true for the first.
    bool AskGameQuestion(const QString& text, const QString& yes, const QString& no);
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

    // The board's game events go to the game model (ConnectGameEvents); these
    // two add the hourglass shown while a move is awaited.
    void sysChessLegalMove(TObject* Sender, Square oldSq, Square newSq);
    void sysChessCalculateMove(TObject* Sender, Square& oldsq, Square& newsq);
    // The user's own promotion asks for the piece (app/shell/uMainBoardMenu.cpp).
    void sysChessPromotion(TObject* Sender, Square oldSq, Square newSq, char& NewPiece);
    // What the status line asks while the promotion chooser is open (empty:
    // nothing), beside the disc of the side promoting.
    QString FPromotionQuestion;
    bool FPromotionByWhite = true;

    // The board's menu and shortcuts: the game model's take back and replay,
    // and positions by FEN through the clipboard.
    void TakeBack();
    void ReplayMove();
    void CopyFen();
    void PasteFen();

    // --- A new game from a named opening (uMainOpening.cpp) ---

    // On the board's menu and Ctrl+Shift+N: the opening search, then the game.
    QAction* actNewFromOpening = nullptr;
    // Called with the opening dialog just before it runs modally.
    std::function<void(TfrmOpening& dialog)> OnOpeningDialogShowing;
    void BuildOpeningCommand();
    void NewGameFromOpening();

    // --- The move list and walking through the game (uMainMoveList.cpp) ---

    TMoveListPanel* pnlMoveList = nullptr;
    QToolButton* btnMoves = nullptr;
    QAction* actFirst;
    QAction* actBack;
    QAction* actForward;
    QAction* actLast;
    // Asks whether to drop the moves after the position shown.
    std::function<bool(int laterMoves)> ConfirmDrop;
    // The question ConfirmDrop asks, for the half-moves it would take back.
    static QString DropQuestion(int halfMoves);
    void BuildMoveList();
    void btnMovesClick();
    // The list, the clocks and the board's view follow the game model.
    void RefreshMoveList();
    // A press on the board while it shows an earlier position.
    void sysChessViewPress();

    // --- Clocks (uMainClock.cpp) ---

    // Reads the clocks every tenth of a second: faces, flag fall, a dialog's pause.
    QTimer* FClockTimer = nullptr;
    void BuildClock();
    void ClockTick();
    void RefreshClocks();
    // The options' time control on the game, when it differs from the game's.
    void ApplyTimeControl();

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
    // The status line, fed by the board's changes (app/shell/uMainStatus.cpp).
    void BuildStatusLine();
    void ShowStatus();
    // The result of the game just ended, in a message window titled with the
    // program's name.
    void ShowResult();
    // The toolbar's shortcuts and its Tab order (app/shell/uMainShortcuts.cpp).
    void BuildShortcuts();
    // Click-to-move and the marks the options switch (app/shell/uMainBoardMenu.cpp).
    void ApplyBoardAids();
    // Runs a dialog that holds the computer, which goes on afterwards unless
    // the user had stopped it (app/shell/uMainToolbar.cpp).
    void HoldComputerWhile(const std::function<void()>& run);
    // Shrinks the board until the window fits the free area of its screen
    // (not below the board's minimum size) and moves it wholly onto it.
    void FitToScreen();

    // --- Where the files lie ---

    // Where the configuration is written (see TConfigStore and ConfigLocation).
    QString ConfigFileName() const;
    void OpenCommandLineFile();
    // "Varnock Game (*.vkgame)", the filter of both game dialogs.
    static QString GameFileFilter();
    // "PGN Game (*.pgn)", the second filter of both game dialogs.
    static QString PgnFileFilter();
    // Whether a file name chosen in a game dialog names a PGN file: its
    // extension, or, without one, the filter chosen.
    static bool IsPgnChoice(const QString& fileName, const QString& filter);

    // Where the game dialogs open: the folder of the last game opened or
    // saved, else the user's documents folder.
    QString GameDialogFolder() const;
    void RememberGameFolder(const QString& fileName);
    // "Save Game": the dialog, then the save; false when the user cancelled
    // or the save failed (reported).
    bool SaveGameAs();

    // --- A changed game is not lost by a slip (uMainUnsaved.cpp) ---

    // Whether the game on the board may be replaced: asks about a game
    // changed since it was saved or opened, saving it when the user says so.
    bool MayDiscardGame();
    // The question: Save… / Discard / Cancel, with "Don't ask again".
    TUnsavedAnswer AskUnsavedGame(bool& dontAskAgain);
    // At the start, a game kept when the program was made to end is offered
    // back: Bring Back (the game, still unsaved) or Discard; Esc asks again
    // at the next start.
    void OfferRecovery();
    // The file a changed game is kept in when the program is made to end.
    QString RecoveryFileName() const;

    // --- Skin ---

    // The skin's main colours on the main window and the log list.
    void ApplySkinColors();
    // The skin's bitmaps on the board and the frame bands; a missing file
    // leaves its picture as it was.
    void ApplySkinPictures();

    // --- The game ---

    // The board as the game model sees it, and the model.
    std::unique_ptr<TGameBoard> FGameBoard;
    std::unique_ptr<TGameModel> FGame;
    // The detail of the thinking text (SetThinkingDetail).
    QString FThinkingDetail;
    // The last press on the board started a drag (no context menu then).
    bool FBoardDragStarted = false;

    // --- The keyboard, refused moves, flipping (uMainKeyboard.cpp) ---

    // The field by the status line a move is typed into.
    TTypedMoveField* edtTypedMove = nullptr;
    QToolButton* btnFlip = nullptr;
    QAction* actFlip = nullptr;
    // Why the user's last move was refused, on the status line until the next move.
    QString FRefusalText;
    void BuildKeyboard();
    // A toolbar button placed after `after` and its command on Ctrl+letter
    // anywhere and the plain letter off the board (on the board a letter
    // starts a typed move), the tooltip naming both keys.
    QToolButton* AddLetterCommand(const char* name, const QString& text, const char* icon,
                                  Qt::Key letter, QToolButton* after, QAction*& action,
                                  const std::function<void()>& run);
    // The text of the typed-move field: played, or why not on the status line.
    void TypedMoveEntered(const QString& text);
    // A refused move of the user's: the reason on the status line, the box
    // too when the options ask for it.
    void MoveRefused();
    // White on top or at the bottom, kept in the configuration.
    void FlipBoard();

    // --- Help and About (uMainHelp.cpp) ---

    TfrmHelp* FHelpWindow = nullptr;
    QAction* actAbout = nullptr;
    // Called with the help window once it is made, and with the About box
    // just before it runs modally.
    std::function<void(TfrmHelp& window)> OnHelpShowing;
    std::function<void(TfrmAbout& box)> OnAboutShowing;
    void ShowHelpWindow();
    void ShowAbout();

    // --- The window at any size (uMainSize.cpp) ---

    class TSizeFilter;
    TSizeFilter* FSizeFilter = nullptr;
    // The window's end: the size filter lets its events pass untouched.
    void DetachSizeFilter();
    QAction* actFullScreen = nullptr;
    TFullScreenButton* btnFullScreen = nullptr;
    // The state and place full screen left, to go back to.
    Qt::WindowStates FBeforeFullScreen;
    QRect FNormalBeforeFullScreen;
    // The content's size at the design's square (504-pixel board).
    static constexpr QSize ContentDesignSize{506, 529};
    // Starts the window system's resize from the edges; false when it cannot.
    std::function<bool(QWindow* window, Qt::Edges edges)> StartSystemResize;
    Qt::Edges FResizeEdges;
    QPoint FResizeStart;
    QRect FResizeGeometry;
    void BuildResizing();
    // The toolbar across the top, the largest board the room below holds.
    void LayOutContent();
    // The content panel's size for a square size.
    QSize ContentSizeFor(int square) const;
    // The window edges a press at a global point would resize (none: it moves the window).
    Qt::Edges EdgesAt(QPoint global) const;
    void BeginResize(Qt::Edges edges, QPoint global);
    void FollowResize(QPoint global);
    void ToggleFullScreen();
    // The button and the command show whether the window is full screen.
    void ShowFullScreenState();
    // Runs a change of the frame or of what lies beside the board, the
    // window then grown or shrunk so that the board keeps its room.
    void KeepContentSize(const std::function<void()>& change);

    // --- The game's sounds (uMainSound.cpp) ---

    std::unique_ptr<TSoundPlayer> FSoundPlayer;
    std::unique_ptr<TGameSounds> FSounds;
    void BuildSounds();
    void ApplySoundOptions();

    // --- The outside engine (uMainOpponent.cpp) ---

    // The session wired to the board; ApplyOpponent starts, restarts or ends
    // the engine as FOptions say.
    void BuildOpponent();
    void ApplyOpponent();
    // The engine's name, depth and score while it thinks; empty: nothing to show.
    void ShowOpponentDetail(const QString& text);

    std::unique_ptr<TOpponentBoard> FOpponentBoard;
    std::unique_ptr<TOpponentSession> FOpponent;
    // What ShowOpponentDetail shows.
    QString FOpponentDetail;

    TfrmLog* FLogWindow = nullptr;
    TPlacementStore* FPlacement = nullptr;
    TPlacementStore* FLogPlacement = nullptr;
    // Where the log window opens when no place is stored: beside this window.
    QPoint LogWindowBesideMain() const;

    // --- The hint (uMainHint.cpp) ---

    QToolButton* btnHint = nullptr;
    QAction* actHint = nullptr;
    std::unique_ptr<TPositionSearch> FHintSearch;
    // The half-moves of the position the hint is for (-1: none), its move
    // once found, and what the status line says of it until the game moves.
    int FHintPly = -1;
    TMove FHintMove;
    QString FHintText;
    int FHintTextPly = -1;
    void BuildHint();
    // Why no hint can be given now; empty when one can.
    QString HintRefusal() const;
    void ShowHint();
    void HintFound(const TAnalysisView& view);
    void ForgetHint();
    // The game moved, or another position is shown: the hint and the
    // analysis follow, and the arrows with them.
    void CoachFollowGame();
    void RefreshArrows();
    // A worker's calls, queued to this window.
    std::function<void(std::function<void()>)> PostToWindow();
    // The states of the game's positions, the start first.
    std::vector<TGameState> GameStatesNow() const;

    // --- The analysis panel (uMainAnalysis.cpp) ---

    TAnalysisPanel* pnlAnalysis = nullptr;
    QToolButton* btnAnalysis = nullptr;
    QAction* actAnalysis = nullptr;
    std::unique_ptr<TPositionSearch> FAnalysisSearch;
    // The lines last shown, whether their search has ended, and whether the
    // user stopped the analysis.
    std::unique_ptr<TAnalysisView> FAnalysisLines;
    bool FAnalysisDone = false;
    bool FAnalysisHeld = false;
    // The program is idle in the background (another program active, the
    // window minimised): the analysis rests.
    std::function<bool()> InBackground;
    void BuildAnalysis();
    void btnAnalysisClick();
    void SetAnalysisShown(bool shown);
    // Starts, keeps or stops the analysis as the panel, the position shown,
    // the computer and the program's state say.
    void RefreshAnalysis();
    void AnalysisLinesCame(const TAnalysisView& view);
    // The arrows of the lines' first moves, when switched on.
    void AnalysisArrows(std::vector<TChessBrd::TArrow>& arrows) const;

    // --- Reviewing the game (uMainReview.cpp) ---

    TReviewPanel* pnlReview = nullptr;
    QAction* actReview = nullptr;
    std::unique_ptr<TReviewWorker> FReviewWorker;
    // The progress dialog while a review runs.
    QProgressDialog* FReviewProgress = nullptr;
    // Called with the progress dialog just before it runs modally.
    std::function<void(QProgressDialog& dialog)> OnReviewShowing;
    void BuildReview();
    void ReviewGame();
    void ReviewFinished(const TGameReview& review, bool complete);
    // The marks, the graph, the summary and the note follow the game's review.
    void RefreshReview();
    // The better move's arrow for the position after a move that lost.
    void ReviewArrows(std::vector<TChessBrd::TArrow>& arrows) const;

    // --- PGN files of many games (uMainCollection.cpp) ---

    // The game list of the PGN file last opened with more than one game.
    TfrmGameList* FGameList = nullptr;
    QAction* actGameList;
    QAction* actPreviousGame;
    QAction* actNextGame;
    // Called with the question "add to the file or replace it" before it runs modally.
    std::function<void(QMessageBox& box)> OnSaveChoiceShowing;
    void BuildCollection();
    TfrmGameList* GameList();
    // A file of many games: the list shows them and the first goes on the board.
    void ShowCollection(const QString& fileName, TPgnIndex index);
    void CollectionIndexed(TPgnIndexResult result, const QString& error);
    // The game with this number on the board (after the question about a
    // changed game when `ask`).
    void OpenCollectionGame(int number, bool ask);
    // The game before or after the one on the board, in the list's order.
    void StepCollectionGame(int step);
    void UpdateCollectionActions();
    // The list read again after a save into its file; the game saved (the
    // file's last) is the one on the board.
    void LoadCollectionAgain();
    // The players of a game read from PGN above the move list.
    void ShowPlayers();
    // "Save Game" into a PGN file that holds games already: whether to add
    // the game to them, replace the file, or not save.
    enum class TPgnSaveChoice { Add, Replace, Cancel };
    TPgnSaveChoice AskPgnSave(const QString& fileName);
};
