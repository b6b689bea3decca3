#include "uMain.h"

#include "AppResources.h"
#include "CommandError.h"
#include "FrameBand.h"
#include "GameEvents.h"
#include "GameSounds.h"
#include "OpponentSession.h"
#include "PlacementStore.h"
#include "PositionSearch.h"
#include "ReviewWorker.h"
#include "SoundPlayer.h"
#include "uAnalysis.h"
#include "uLog.h"
#include "uMoveList.h"
#include "uReview.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QIcon>
#include <QMessageBox>
#include <QResizeEvent>
#include <QScreen>
#include <QShowEvent>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>
#include <QWindow>

namespace {

// The board's design settings, put in as a stored form would load them:
// nothing is painted and the computer is not started until they are all in.
void SetBoardDesign(TChessBrd& board) {
    board.SetLoading(true);
    board.setGeometry(0, 24, 504, 504);
    board.SetAnimateMoves(true);
    board.SetAnimationDelay(1);
    board.SetBoardLines(true);
    board.SetBorderColor(Qt::black);
    board.SetCastlingAllowed(CastleSet::All());
    board.SetComputerPlaysBlack(true);
    board.SetComputerPlaysWhite(false);
    QFont coordFont("Arial");
    coordFont.setPixelSize(9);
    board.SetCoordFont(TFont(coordFont, Qt::white));
    board.SetDisplayCoords(
        CoordSet{CoordEdge::West, CoordEdge::North, CoordEdge::East, CoordEdge::South});
    board.SetCustomEngine(false);
    board.SetPosition(StartPosition);
    board.SetResizable(false);
    board.SetResizeMinSize(100);
    board.SetResizeMaxSize(1000);
    board.SetSearchDepth(3);
    // The border before the square size, on a control already at its final
    // size, so the size rule keeps 57-pixel squares.
    board.SetSizeOfBorder(24);
    board.SetSizeOfSquare(57);
    board.SetSquareColorDark(QColor(0x80, 0x80, 0x80));
    board.SetSquareColorLight(QColor(0xC0, 0xC0, 0xC0));
    board.SetWhiteOnTop(false);
    board.SetWhiteToMove(true);
    board.SetThinkingPriority(tpNormal);
    board.SetLoading(false);
}

} // namespace

TfrmMain::TfrmMain(QWidget* parent) : QWidget(parent, Qt::Window | Qt::FramelessWindowHint) {
    InitAppResources();
    setObjectName("frmMain");
    setWindowTitle(AppTitle());
    QIcon icon;
    for (const char* name :
         {":/icons/varnock16.png", ":/icons/varnock32.png", ":/icons/varnock.png"})
        icon.addFile(name);
    setWindowIcon(icon);
    QFont f = font();
    f.setPixelSize(11);
    setFont(f);
    setAutoFillBackground(true);

    UseDesktopServices();
    BuildFrame();
    BuildToolbar();
    BuildBoard();
    BuildStatusLine();
    BuildShortcuts();
    BuildKeyboard();
    BuildSounds();
    ApplyBoardAids();
    BuildMoveList();
    BuildCollection();
    BuildHint();
    BuildAnalysis();
    BuildReview();
    BuildClock();

    // The design's size at first; then any size down to the minimum.
    adjustSize();
    BuildResizing();
    layout()->activate();
    LayOutContent();
    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    FPlacement = new TPlacementStore(this, "Varnock");
    FPlacement->KeepSize = true;
    FormCreate();
}

TfrmMain::~TfrmMain() {
    // The board outlives the game model (it goes with the window's children):
    // nothing it does on its way out reaches the model.
    DisconnectGameEvents(*sysChess);
    sysChess->OnCalculationDropped = nullptr;
    sysChess->OnCalculationFailed = nullptr;
    FOpponent->OnDetail = nullptr;
    FOpponent.reset();
    // The size filter reads this window's members: it lets go before the
    // window is only a QWidget, whose end still sends its children events.
    DetachSizeFilter();
}

void TfrmMain::UseDesktopServices() {
    Beep = [] { QApplication::beep(); };
    OpenDocument = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
    StartSystemMove = [](QWindow* window) { return window && window->startSystemMove(); };
    RunFileDialog = [](QFileDialog& dialog) {
        return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
    };
    ShowError = [this](const QString& text) { ShowErrorBox(this, AppTitle(), text); };
    CommandLine = QCoreApplication::arguments().mid(1);
    ExecutablePath = QCoreApplication::applicationFilePath();
    UserConfigFolder = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    UserDataFolder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

void TfrmMain::BuildFrame() {
    imgTop = new TFrameBand(TFrameBand::Edge::Top, this);
    imgLeft = new TFrameBand(TFrameBand::Edge::Left, this);
    imgRight = new TFrameBand(TFrameBand::Edge::Right, this);
    imgBottom = new TFrameBand(TFrameBand::Edge::Bottom, this);
    imgTop->setObjectName("imgTop");
    imgLeft->setObjectName("imgLeft");
    imgRight->setObjectName("imgRight");
    imgBottom->setObjectName("imgBottom");
    imgTop->SetPicture(QPixmap(":/frame/top.png"));
    imgLeft->SetPicture(QPixmap(":/frame/left.png"));
    imgRight->SetPicture(QPixmap(":/frame/right.png"));
    imgBottom->SetPicture(QPixmap(":/frame/bottom.png"));

    for (TFrameBand* band : {imgTop, imgLeft, imgRight})
        band->OnMouseDown = [this](TFrameBand* s, Qt::MouseButton b, QPoint p) {
            imgTopMouseDown(s, b, p);
        };
    imgBottom->OnClick = [this](TFrameBand* s) { imgBottomClick(s); };

    pnlContent = new QWidget(this);
    pnlContent->setObjectName("Panel1");
    pnlContent->setFixedSize(ContentDesignSize);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    grid->addWidget(imgTop, 0, 0, 1, 3);
    grid->addWidget(imgLeft, 1, 0);
    grid->addWidget(pnlContent, 1, 1);
    grid->addWidget(imgRight, 1, 2);
    grid->addWidget(imgBottom, 2, 0, 1, 3);
}

// The top, left and right bands drag the window, the bottom band minimises it.
void TfrmMain::imgTopMouseDown(TFrameBand* Sender, Qt::MouseButton Button, QPoint GlobalPos) {
    if (Button != Qt::LeftButton) return;
    // The window system moves the window as it would by a caption bar; where
    // it cannot, the band follows the mouse itself.
    if (!StartSystemMove(windowHandle())) Sender->FollowMouse(GlobalPos);
}

void TfrmMain::imgBottomClick(TFrameBand*) {
    // Full screen, the band lies along the screen's bottom edge: a stray
    // click there must not hide the game (F11 or the tab leave first).
    if (isFullScreen()) return;
    showMinimized();
}

void TfrmMain::FormCreate() {
    FirstShow = true;
    FLogWindow = new TfrmLog(this);
    // Beside the main window at first, not over the board; afterwards
    // wherever the user last left it.
    FLogPlacement = new TPlacementStore(FLogWindow, "Varnock/Log");
    FLogPlacement->DefaultPosition = [this] { return LogWindowBesideMain(); };
    FSkin = TSkinRec::Initial();
}

void TfrmMain::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    FormShow();
    // After the stored place and the skin's frame are in: both change where
    // the window lies and how large it is.
    FitToScreen();
}

void TfrmMain::FormShow() {
    if (!FirstShow) {
        sysChess->Repaint();
        return;
    }
    FirstShow = false;
    // Start-up steps run without the user's command: a failure leaves the
    // program running with whatever state was reached.
    try {
        LoadConfig();
    } catch (...) {
    }
    try {
        ApplyOptions();
    } catch (const std::exception& e) {
        // A configured skin that cannot be applied: every other option is
        // in force; the skin's problem is said once, when the window is up.
        const QString text = ErrorText(e);
        QTimer::singleShot(0, this, [this, text] { ShowError(text); });
    } catch (...) {
    }
    OpenCommandLineFile();
    // Once the window is up: the offer is a window over it.
    QTimer::singleShot(0, this, [this] { OfferRecovery(); });
}

void TfrmMain::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    if (!FLogWindow || !FLogWindow->isVisible() || !e->oldSize().isValid()) return;
    const QRect now = frameGeometry();
    const QRect before(now.topLeft(), now.size() - e->size() + e->oldSize());
    const QRect log = FLogWindow->frameGeometry();
    // Only a log window the growth reached: one the user put over the
    // window stays where it is.
    if (now.intersects(log) && !before.intersects(log)) FLogWindow->move(LogWindowBesideMain());
}

QPoint TfrmMain::LogWindowBesideMain() const {
    return PlaceBeside(frameGeometry(), FLogWindow->frameGeometry().size(),
                       ScreenArea(frameGeometry().center()));
}

void TfrmMain::OpenCommandLineFile() {
    if (CommandLine.isEmpty()) return;
    const QString argument = CommandLine.first();
    const QString extension = QFileInfo(argument).suffix().toLower();
    try {
        if (extension == "vkgame") {
            LoadGame(argument);
        } else if (extension == "pgn") {
            LoadPgn(argument);
        } else if (extension == "vksf") {
            // The skin stays chosen for later starts, from whatever folder
            // they are made: its name is kept whole.
            const QString skin = QFileInfo(argument).absoluteFilePath();
            FOptions.Skin = skin;
            LoadSkin(skin);
            SaveConfig();
        }
    } catch (...) {
    }
}

void TfrmMain::closeEvent(QCloseEvent* e) {
    // A changed game is not closed without a word; Cancel keeps the program.
    if (!MayDiscardGame()) {
        e->ignore();
        return;
    }
    FormClose();
    e->accept();
}

void TfrmMain::FormClose() {
    try {
        SaveConfig();
    } catch (...) {
    }
    // The log window is not closed with the program, so its place is taken now.
    if (FLogWindow->isVisible()) FLogPlacement->Save();
}

void TfrmMain::ApplySkinColors() {
    const QColor main = ColorToQColor(FSkin.MainColor);
    const QColor text = ColorToQColor(FSkin.MainFontColor);
    QPalette p = palette();
    p.setColor(QPalette::Window, main);
    p.setColor(QPalette::WindowText, text);
    setPalette(p);
    FLogWindow->SetColors(main, text);
    pnlMoveList->SetColors(main, text);
}

void TfrmMain::BuildBoard() {
    sysChess = new TChessBrd(pnlContent);
    sysChess->setObjectName("sysChess");
    SetBoardDesign(*sysChess);
    sysChess->raise();

    // The game starts from the board's design position.
    FGameBoard = std::make_unique<TGameBoardOf<TChessBrd>>(*sysChess);
    FGame = std::make_unique<TGameModel>(*FGameBoard);
    FGame->OnLogChanged = [this] { RefreshLog(); };
    FGame->OnMessage = [this](const QString& text) { ShowMsg(text); };
    FGame->OnGameOver = [this] {
        if (FSounds) FSounds->GameEnded();
        ShowResult();
    };
    FGame->OnBeep = [this] { Beep(); };
    ConnectBoardEvents();
}

void TfrmMain::ConnectBoardEvents() {
    ConnectGameEvents(*sysChess, *FGame);
    BuildOpponent();
    sysChess->OnLegalMove = [this](TObject* s, Square o, Square n) { sysChessLegalMove(s, o, n); };
    sysChess->OnCalculateMove = [this](TObject* s, Square& o, Square& n) {
        sysChessCalculateMove(s, o, n);
    };
    sysChess->OnPromotion = [this](TObject* s, Square o, Square n, char& p) {
        sysChessPromotion(s, o, n, p);
    };
    BuildBoardMenu();
    BuildOpeningCommand();
}

void TfrmMain::LoadGame(const QString& FileName) {
    FGame->LoadGame(FileName);
}

void TfrmMain::SaveGame(const QString& FileName) {
    FGame->SaveGame(FileName);
}
