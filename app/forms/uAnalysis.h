#pragma once
// The analysis panel under the move list: the engine's evaluation of the
// position shown, from White's side, as a bar and a number (a mate as "M3"),
// the depth, and its best lines in SAN, with Start/Stop and the switch of
// the lines' arrows. It only shows what it is given and reports the user's
// choices; the window decides when the engine runs (app/shell/uMainAnalysis.cpp).

#include "AnalysisLines.h"

#include <QWidget>
#include <array>
#include <functional>

class QCheckBox;
class QLabel;
class QPushButton;
class QToolButton;
class TEvalBar;

class TAnalysisPanel : public QWidget {
    Q_OBJECT
public:
    // The lines shown at most.
    static constexpr int MaxLines = 3;

    explicit TAnalysisPanel(QWidget* parent = nullptr);

    // The search's lines of a position (its move number and side to move);
    // an empty view clears them.
    void ShowLines(const TAnalysisView& view, int moveNumber, bool whiteToMove);
    // What the engine is doing ("Analysing…", "Paused while…").
    void ShowState(const QString& text);
    // The button reads Stop while the analysis is on, Start otherwise.
    void SetRunning(bool running);
    void SetArrows(bool on);

    std::function<void()> OnStartStop;
    // The panel's own close button: hide it.
    std::function<void()> OnHide;
    std::function<void(bool on)> OnArrows;

    // Controls, named for what they are.
    TEvalBar* barEval;
    QLabel* lblScore;
    QLabel* lblDepth;
    std::array<QLabel*, MaxLines> lblLines;
    QLabel* lblState;
    QPushButton* btnRun;
    QCheckBox* chkArrows;
    QToolButton* btnHide;
};
