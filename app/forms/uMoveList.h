#pragma once
// The move-list panel beside the board: the clocks of a timed game, the moves
// in standard notation with the result, and the buttons that walk through the
// game. It only shows what it is given and reports the user's choices; the
// game model (app/game) decides.

#include "MoveList.h"

#include <QColor>
#include <QWidget>
#include <functional>
#include <utility>
#include <vector>

class QFrame;
class QLabel;
class QTableWidget;
class QToolButton;

class TMoveListPanel : public QWidget {
    Q_OBJECT
public:
    explicit TMoveListPanel(QWidget* parent = nullptr);

    // The skin's main colour and text colour.
    void SetColors(const QColor& back, const QColor& text);
    // Shows the moves; the move that led to the position shown is selected
    // (none before the first move).
    void ShowList(const TMoveList& list, int shownPly, bool lookingBack);
    // The players of a game read from a file, above the moves; empty: none.
    void ShowPlayers(const QString& text);
    // Shows or hides the moves and the walk (the clocks stay while timed).
    void SetListVisible(bool visible);
    bool ListVisible() const { return FListVisible; }
    // The game's opening above the moves ("C50 Italian Game: Giuoco Piano");
    // empty: none named yet.
    void ShowOpening(const QString& title);
    // The clocks' faces; the running one (1 White, 0 Black, -1 none) marked.
    void ShowClocks(bool on, const QString& white, const QString& black, int running);
    // The clocks in the board's order: each side's clock on its own side.
    void SetWhiteOnTop(bool whiteOnTop);
    bool ClocksVisible() const { return FClocksVisible; }
    // The review's signs after the moves ("?!", "?", "??"), each in its
    // colour; an empty sign: none.
    void ShowMarks(const std::vector<std::pair<QString, QColor>>& marks);
    // A part right under the moves, shown with them (the review's graph).
    void SetReviewPart(QWidget* part);
    // A part under the moves with a switch of its own (the analysis): the
    // panel shows while it is on, also with the list hidden.
    void SetLowerPart(QWidget* part);
    void SetLowerVisible(bool visible);
    bool LowerVisible() const { return FLowerVisible; }
    // Something to show: the list, the clocks or the lower part.
    bool Wanted() const { return FListVisible || FClocksVisible || FLowerVisible; }

    // The user's choices.
    std::function<void(int ply)> OnShowPly; // a move clicked: the position after it
    std::function<void()> OnFirst;
    std::function<void()> OnBack;
    std::function<void()> OnForward;
    std::function<void()> OnLast;
    // The analysis panel's switch, beside the walk.
    std::function<void()> OnAnalysis;
    std::function<void()> OnReview;

    // The running clock's box (1 White, 0 Black) and the other's.
    QWidget* ClockBox(bool white) const;

    // Controls, named for what they are.
    QLabel* lblWhiteClock;
    QLabel* lblBlackClock;
    QLabel* lblPlayers;
    QLabel* lblOpening;
    QTableWidget* lbMoves;
    QLabel* lblResult;
    QLabel* lblLookingBack;
    QToolButton* btnFirst;
    QToolButton* btnBack;
    QToolButton* btnForward;
    QToolButton* btnLast;
    QToolButton* btnAnalysis;
    QToolButton* btnReview;

private:
    void MarkRunning(int running);
    void UpdateVisibility();

    QWidget* FClocks;
    QFrame* FWhiteBox;
    QFrame* FBlackBox;
    int FRunning = -1;
    QWidget* FListPart;
    TMoveList FList;
    QColor FBack = Qt::white;
    QColor FText = Qt::black;
    bool FListVisible = false;
    bool FClocksVisible = false;
    QWidget* FLower = nullptr;
    std::vector<std::pair<QString, QColor>> FMarks;
    // The sign of the move at a row and side, as the marks say.
    void PaintMark(int row, int side, int ply);
    bool FLowerVisible = false;
    bool FFilling = false;
};
