#pragma once
// The review under the move list: the evaluation graph of the game (a click
// on a point shows that position), a short summary per side, and for a move
// that lost what the better move was, with its line. It only shows what it
// is given and reports the user's clicks (app/shell/uMainReview.cpp).

#include "GameReview.h"

#include <QColor>
#include <QString>
#include <QWidget>
#include <functional>

class QLabel;
class TEvalGraph;

class TReviewPanel : public QWidget {
    Q_OBJECT
public:
    explicit TReviewPanel(QWidget* parent = nullptr);

    // The review, with the position after `shownPly` half-moves shown.
    void ShowReview(const TGameReview& review, int shownPly);

    // A class's colour in the list and the graph (invalid for a good move),
    // and its name.
    static QColor ClassColour(TMoveClass c);
    static QString ClassName(TMoveClass c);
    // "White: inaccuracies 1, mistakes 0, blunders 2, average loss 41"
    // (centipawns a move).
    static QString SummaryText(const TGameReview& review, bool white);
    // What the move that led to position `ply` lost and what was better;
    // empty for a good move or the start.
    static QString NoteText(const TGameReview& review, int ply);

    std::function<void(int ply)> OnShowPly;

    TEvalGraph* grfEval;
    QLabel* lblWhite;
    QLabel* lblBlack;
    QLabel* lblNote;
};
