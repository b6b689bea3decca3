/*
 * Derives from the main window and makes its inherited members public, so a test can create a real
 * window, trigger its controls or handlers, and then read the state that results. Most names are
 * opened by using-declarations and are the window's own members, not copies. The rest are small
 * functions that reach through the window's pointers to the game model, the opponent session and
 * the sounds. The narration is wrapped once, when the probe is built, and is read and written
 * through that wrapper afterwards.
 */
#pragma once
// The tests' one way into the main window's internals: its state, controls,
// handlers and the outside services it calls, all opened. Built for tests only.

#include "GameSounds.h"
#include "OpponentSession.h"
#include "ReviewWorker.h"
#include "TGameModelProbe.h"
#include "UciClient.h"
#include "uMain.h"

#include <vector>

// The inherited constructors run the whole TfrmMain constructor before GameLog is initialised, so
// FGame must already point to a model by then. GameLog keeps a reference to that model's log, so
// the same model has to stay in place for as long as GameLog is used. A using-declaration cannot
// open a private member: whatever is listed here must be at least protected in TfrmMain, or the
// tests stop compiling.
class TfrmMainProbe : public TfrmMain {
public:
    using TfrmMain::TfrmMain;

    // --- State ---
    using TfrmMain::FGameList;
    using TfrmMain::FirstShow;
    using TfrmMain::FOptions;
    using TfrmMain::FSkin;
    using TfrmMain::LogWindow;
    // Gives the model itself, not a copy: what a test changes here is changed in the window's
    // game, without passing through the window's click handlers.
    TGameModel& Game() { return *FGame; }
    // The game's narration, oldest line first.
    TLogLines GameLog{TGameModelProbe::Log(*FGame)};
    // Returned by reference, so a test that compares the record before and after a move has to
    // copy it first.
    const TGameRecord& GameRecord() const { return FGame->Record(); }
    // Read-only, and again a reference: don't hold on to its elements or iterators across calls
    // that may change the list.
    const std::vector<TRecordedMove>& TakenBack() const { return FGame->TakenBack(); }
    using TfrmMain::ConfigFileName;
    // The outside engine playing (null: the built-in engine) and what the
    // thinking display is given.
    TUciClient* Opponent() const { return FOpponent->Engine(); }
    using TfrmMain::FOpponentDetail;

    // --- Controls ---
    using TfrmMain::actAnalysis;
    using TfrmMain::actBack;
    using TfrmMain::actClaimDraw;
    using TfrmMain::actCopyFen;
    using TfrmMain::actFirst;
    using TfrmMain::actForward;
    using TfrmMain::actGameList;
    using TfrmMain::actHint;
    using TfrmMain::actLast;
    using TfrmMain::actNewFromOpening;
    using TfrmMain::actNewGameSheet;
    using TfrmMain::actNextGame;
    using TfrmMain::actOfferDraw;
    using TfrmMain::actPasteFen;
    using TfrmMain::actPreviousGame;
    using TfrmMain::actReplayMove;
    using TfrmMain::actResign;
    using TfrmMain::actReview;
    using TfrmMain::actTakeBack;
    using TfrmMain::btnClose;
    using TfrmMain::btnFlip;
    using TfrmMain::btnFullScreen;
    using TfrmMain::btnHelp;
    using TfrmMain::btnHint;
    using TfrmMain::btnLog;
    using TfrmMain::btnMoves;
    using TfrmMain::btnNew;
    using TfrmMain::btnOpen;
    using TfrmMain::btnOptions;
    using TfrmMain::btnSave;
    using TfrmMain::btnSkin;
    using TfrmMain::btnStopThinking;
    using TfrmMain::btnThink;
    using TfrmMain::edtTypedMove;
    using TfrmMain::FAnalysisSearch;
    using TfrmMain::FHelpWindow;
    using TfrmMain::FReviewWorker;
    using TfrmMain::imgBottom;
    using TfrmMain::imgLeft;
    using TfrmMain::imgRight;
    using TfrmMain::imgTop;
    using TfrmMain::InBackground;
    using TfrmMain::lblStatus;
    using TfrmMain::mnuBoard;
    using TfrmMain::OnAboutShowing;
    using TfrmMain::OnOpeningDialogShowing;
    using TfrmMain::OnReviewShowing;
    using TfrmMain::pnlAnalysis;
    using TfrmMain::pnlContent;
    using TfrmMain::pnlMoveList;
    using TfrmMain::pnlReview;
    using TfrmMain::RefreshAnalysis;
    using TfrmMain::StartSystemResize;
    using TfrmMain::sysChess;
    using TfrmMain::tbMain;
    // The sounds asked for go to `player` from now on.
    void UseSoundPlayer(TSoundPlayer& player) { FSounds->SetPlayer(player); }

    // --- Handlers ---
    using TfrmMain::btnHelpClick;
    using TfrmMain::btnNewClick;
    using TfrmMain::btnOpenClick;
    using TfrmMain::btnSaveClick;
    using TfrmMain::btnThinkClick;
    using TfrmMain::CopyFen;
    using TfrmMain::LoadPgn;
    using TfrmMain::PasteFen;
    using TfrmMain::ReplayMove;
    using TfrmMain::TakeBack;
    // Calls the model directly and passes on its answer, where PasteFen above goes through the
    // window.
    bool SetUpFen(const QString& fen) { return FGame->SetUpFen(fen); }

    // --- Outside services ---
    using TfrmMain::Beep;
    using TfrmMain::ClockTick;
    using TfrmMain::CommandLine;
    using TfrmMain::ConfirmDrop;
    using TfrmMain::DropQuestion;
    using TfrmMain::ExecutablePath;
    using TfrmMain::OnMessageShowing;
    using TfrmMain::OnNewGameShowing;
    using TfrmMain::OnOptionsShowing;
    using TfrmMain::OnQuestionShowing;
    using TfrmMain::OnRecoveryShowing;
    using TfrmMain::OnSaveChoiceShowing;
    using TfrmMain::OnSkinEditorShowing;
    using TfrmMain::OnUnsavedShowing;
    using TfrmMain::OpenDocument;
    using TfrmMain::OpponentGrace;
    using TfrmMain::OpponentHandshakeTimeout;
    using TfrmMain::RunFileDialog;
    using TfrmMain::ScreenArea;
    using TfrmMain::ShowError;
    using TfrmMain::StartSystemMove;
    using TfrmMain::UserConfigFolder;
    using TfrmMain::UserDataFolder;
};
