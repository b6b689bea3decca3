// The window at any size: the frame's edges and corners resize it (through
// the window system, or by following the mouse where it cannot), the board's
// squares and pieces follow the room inside, F11 or the tab at the top
// band's right end turns full screen on and off, and a minimum size keeps the toolbar and a
// readable board.
#include "uMain.h"

#include "FrameBand.h"
#include "FullScreenButton.h"
#include "uMoveList.h"

#include <QAction>
#include <QEvent>
#include <QGridLayout>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QWindow>

namespace {
// Room around the board inside pnlContent: the toolbar row above it and a
// pixel's margin at the right and bottom (design 506 × 529 for a 504 board).
constexpr QSize PanelAroundBoard(2, 25);
constexpr int BoardTop = 24;
constexpr int ToolbarHeight = 25;
// The square the design's pieces are drawn for, and the smallest the window allows.
constexpr int DesignSquare = 57;
constexpr int SmallestSquare = 30;
// How near the window's outer edge a press resizes rather than moves it.
constexpr int ResizeEdge = 5;
constexpr int ResizeCorner = 18;
} // namespace

// Follows the content panel's size, and the frame bands' presses near the edges.
class TfrmMain::TSizeFilter : public QObject {
public:
    explicit TSizeFilter(TfrmMain& main) : QObject(&main), FMain(main) {}
    // The window is going: no event reaches it through the filter any more.
    void Detach() { FDetached = true; }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (FDetached) return false;
        if (watched == &FMain) {
            if (e->type() == QEvent::WindowStateChange) FMain.ShowFullScreenState();
            return false;
        }
        if (watched == FMain.pnlContent) {
            if (e->type() == QEvent::Resize) FMain.LayOutContent();
            return false;
        }
        auto* band = static_cast<TFrameBand*>(watched);
        switch (e->type()) {
        case QEvent::Resize: {
            // A band of another thickness (a skin's picture) grows the window, not the board.
            auto* r = static_cast<QResizeEvent*>(e);
            const bool across = band->GetEdge() == TFrameBand::Edge::Top ||
                                band->GetEdge() == TFrameBand::Edge::Bottom;
            const int before = across ? r->oldSize().height() : r->oldSize().width();
            const int after = across ? r->size().height() : r->size().width();
            if (before > 0 && after != before && !FMain.isFullScreen() && !FMain.isMaximized())
                FMain.resize(FMain.size() +
                             (across ? QSize(0, after - before) : QSize(after - before, 0)));
            if (band == FMain.imgTop) FMain.btnFullScreen->PlaceAtEndOf(*band, ResizeCorner + 4);
            return false;
        }
        case QEvent::MouseMove: {
            auto* m = static_cast<QMouseEvent*>(e);
            if (FResizing) {
                FMain.FollowResize(m->globalPosition().toPoint());
                return true;
            }
            const Qt::Edges edges = FMain.EdgesAt(m->globalPosition().toPoint());
            band->setCursor(EdgeCursor(edges));
            return false;
        }
        case QEvent::MouseButtonPress: {
            auto* m = static_cast<QMouseEvent*>(e);
            const Qt::Edges edges = FMain.EdgesAt(m->globalPosition().toPoint());
            if (m->button() != Qt::LeftButton || !edges) return false;
            // The window system resizes when it can; otherwise the window follows the mouse.
            if (FMain.StartSystemResize && FMain.StartSystemResize(FMain.windowHandle(), edges))
                return true;
            FResizing = true;
            FMain.BeginResize(edges, m->globalPosition().toPoint());
            band->grabMouse();
            return true;
        }
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
            if (!FResizing) return false;
            FResizing = false;
            band->releaseMouse();
            return true;
        default:
            return false;
        }
    }

private:
    static Qt::CursorShape EdgeCursor(Qt::Edges e) {
        if (e == (Qt::TopEdge | Qt::LeftEdge) || e == (Qt::BottomEdge | Qt::RightEdge))
            return Qt::SizeFDiagCursor;
        if (e == (Qt::TopEdge | Qt::RightEdge) || e == (Qt::BottomEdge | Qt::LeftEdge))
            return Qt::SizeBDiagCursor;
        if (e & (Qt::LeftEdge | Qt::RightEdge)) return Qt::SizeHorCursor;
        if (e & (Qt::TopEdge | Qt::BottomEdge)) return Qt::SizeVerCursor;
        return Qt::ArrowCursor;
    }

    TfrmMain& FMain;
    bool FResizing = false;
    bool FDetached = false;
};

void TfrmMain::BuildResizing() {
    StartSystemResize = [](QWindow* window, Qt::Edges edges) {
        return window && window->startSystemResize(edges);
    };
    // The design's size is the default; any larger size, and smaller down to the minimum.
    pnlContent->setMinimumSize(0, 0);
    pnlContent->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    // The buttons and some words of the status line (which wraps before it
    // cuts), never more than the design's own width.
    const int toolbar = tbMain->layout()->minimumSize().width() + 60;
    const int board = 8 * SmallestSquare + 2 * sysChess->SizeOfBorder();
    pnlContent->setMinimumSize(
        std::min(ContentDesignSize.width(), std::max(toolbar, board + PanelAroundBoard.width())),
        board + PanelAroundBoard.height());
    pnlMoveList->setMinimumHeight(0);
    pnlMoveList->setMaximumHeight(QWIDGETSIZE_MAX);
    // Room gained goes to the board, not to the frame or the list beside it.
    auto* grid = static_cast<QGridLayout*>(layout());
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(1, 1);
    sysChess->SetPieceDesignSquare(DesignSquare);
    FSizeFilter = new TSizeFilter(*this);
    installEventFilter(FSizeFilter);
    pnlContent->installEventFilter(FSizeFilter);
    for (TFrameBand* band : {imgTop, imgLeft, imgRight, imgBottom}) {
        band->setMouseTracking(true);
        band->installEventFilter(FSizeFilter);
    }

    actFullScreen = new QAction(tr("Full Screen"), this);
    actFullScreen->setObjectName("actFullScreen");
    actFullScreen->setShortcut(QKeySequence(Qt::Key_F11));
    actFullScreen->setShortcutContext(Qt::WindowShortcut);
    actFullScreen->setCheckable(true);
    connect(actFullScreen, &QAction::triggered, this, [this] { ToggleFullScreen(); });
    addAction(actFullScreen);
    // The tab in the top band shows pressed while the screen is the
    // window's; its hint says which way a press goes.
    btnFullScreen = new TFullScreenButton(imgTop);
    btnFullScreen->setObjectName("btnFullScreen");
    btnFullScreen->PlaceAtEndOf(*imgTop, ResizeCorner + 4);
    connect(btnFullScreen, &TFullScreenButton::clicked, this, [this] { ToggleFullScreen(); });
    ShowFullScreenState();
}

void TfrmMain::ShowFullScreenState() {
    const bool full = isFullScreen();
    actFullScreen->setChecked(full);
    btnFullScreen->setChecked(full);
    const QString hint = full ? tr("Leave Full Screen") : tr("Full Screen");
    btnFullScreen->setToolTip(hint + QStringLiteral(" (F11)"));
    btnFullScreen->setAccessibleName(hint);
}

void TfrmMain::LayOutContent() {
    const QSize room = pnlContent->size();
    tbMain->setGeometry(0, 0, room.width(), ToolbarHeight);
    const int border = sysChess->SizeOfBorder();
    const int most = std::min(room.width() - PanelAroundBoard.width(),
                              room.height() - PanelAroundBoard.height());
    const int square =
        std::clamp((most - 2 * border) / 8, TChessBrd::MinSquareSize, TChessBrd::MaxSquareSize);
    const int side = 8 * square + 2 * border;
    // Centred across the room the toolbar leaves; the board below the toolbar.
    const int left = std::max(0, (room.width() - PanelAroundBoard.width() - side) / 2);
    if (sysChess->geometry() != QRect(left, BoardTop, side, side)) {
        sysChess->setGeometry(left, BoardTop, side, side);
        sysChess->SetSizeOfSquare(square);
    }
}

QSize TfrmMain::ContentSizeFor(int square) const {
    const int side = 8 * square + 2 * sysChess->SizeOfBorder();
    return QSize(side, side) + PanelAroundBoard;
}

Qt::Edges TfrmMain::EdgesAt(QPoint global) const {
    if (isFullScreen() || isMaximized()) return {};
    const QRect r = frameGeometry();
    const QPoint p = global - r.topLeft();
    Qt::Edges e;
    const bool nearLeft = p.x() < ResizeEdge, nearRight = p.x() >= r.width() - ResizeEdge;
    const bool nearTop = p.y() < ResizeEdge, nearBottom = p.y() >= r.height() - ResizeEdge;
    // Corners are larger, so that a corner is easy to catch.
    const bool cornerX = p.x() < ResizeCorner || p.x() >= r.width() - ResizeCorner;
    const bool cornerY = p.y() < ResizeCorner || p.y() >= r.height() - ResizeCorner;
    if (nearLeft || (cornerX && (nearTop || nearBottom) && p.x() < ResizeCorner)) e |= Qt::LeftEdge;
    if (nearRight || (cornerX && (nearTop || nearBottom) && p.x() >= r.width() - ResizeCorner))
        e |= Qt::RightEdge;
    if (nearTop || (cornerY && (nearLeft || nearRight) && p.y() < ResizeCorner)) e |= Qt::TopEdge;
    if (nearBottom || (cornerY && (nearLeft || nearRight) && p.y() >= r.height() - ResizeCorner))
        e |= Qt::BottomEdge;
    return e;
}

void TfrmMain::BeginResize(Qt::Edges edges, QPoint global) {
    FResizeEdges = edges;
    FResizeStart = global;
    FResizeGeometry = geometry();
}

void TfrmMain::FollowResize(QPoint global) {
    const QPoint d = global - FResizeStart;
    QRect g = FResizeGeometry;
    const QSize least = minimumSize();
    if (FResizeEdges & Qt::LeftEdge)
        g.setLeft(std::min(g.left() + d.x(), g.right() - least.width()));
    if (FResizeEdges & Qt::RightEdge) g.setRight(g.right() + d.x());
    if (FResizeEdges & Qt::TopEdge)
        g.setTop(std::min(g.top() + d.y(), g.bottom() - least.height()));
    if (FResizeEdges & Qt::BottomEdge) g.setBottom(g.bottom() + d.y());
    g.setSize(g.size().expandedTo(least));
    setGeometry(g);
}

void TfrmMain::KeepContentSize(const std::function<void()>& change) {
    const QSize content = pnlContent->size();
    change();
    if (isFullScreen() || isMaximized()) return;
    layout()->activate();
    const QSize now = pnlContent->size();
    if (now != content) {
        resize(size() + content - now);
        layout()->activate();
    }
}

void TfrmMain::ToggleFullScreen() {
    if (!isFullScreen()) {
        // Leaving goes back to the state and the place before, maximised or not.
        FBeforeFullScreen = windowState() & ~Qt::WindowFullScreen;
        FNormalBeforeFullScreen = isMaximized() ? normalGeometry() : geometry();
        showFullScreen();
        return;
    }
    setWindowState(FBeforeFullScreen);
    if (!(FBeforeFullScreen & Qt::WindowMaximized) && geometry() != FNormalBeforeFullScreen)
        setGeometry(FNormalBeforeFullScreen);
}

void TfrmMain::DetachSizeFilter() {
    if (FSizeFilter) FSizeFilter->Detach();
}
