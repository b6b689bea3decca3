#pragma once
// What assistive technology reads of the board (Qt's accessibility
// interfaces): its name, the square under the keyboard's cursor with its
// piece, and each move made, told as it happens.

#include <QAccessibleWidget>

class TChessBrd;

class TBoardAccessible : public QAccessibleWidget {
public:
    explicit TBoardAccessible(TChessBrd* board);
    // Name: the cursor's square and piece while the board has the focus
    // ("e4, white pawn"), else "Chess board"; Description: the latest
    // announcement (a move made, or the square the cursor reached).
    QString text(QAccessible::Text t) const override;

private:
    TChessBrd* Board() const;
};

// Installs the board's interface in Qt's accessibility (once).
void InstallBoardAccessibility();
