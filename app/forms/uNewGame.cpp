/*
 * Builds the sheet on which a new game is set up, and turns its controls into a TNewGameChoice and
 * back. Load puts a choice into the controls and Choice reads one out; both rest on the same
 * coding of the opponent list's item data. Changes to the start position run CheckStart, which
 * shows what is wrong and holds the start button back meanwhile. Accepting the dialog only closes
 * it: the caller then asks Choice what was set.
 */
#include "uNewGame.h"

#include "GameModel.h"
#include "OpeningTable.h"
#include "StrengthLevels.h"
#include "uOpening.h"
#include "uOptionsClockPage.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// The opponent list: the levels by strength and the full strength (each
// item's data its rating, 0 for the full strength), the eight classic levels
// (minus their depth), then the outside engine when one is named.
constexpr int OutsideData = -100;

} // namespace

TfrmNewGame::TfrmNewGame(QWidget* parent) : QDialog(parent) {
    setObjectName("frmNewGame");
    setWindowTitle(tr("New Game"));

    auto* form = new QFormLayout;
    auto* sides = new QHBoxLayout;
    rbWhite = new QRadioButton(tr("&White"), this);
    rbWhite->setObjectName("rbWhite");
    rbBlack = new QRadioButton(tr("&Black"), this);
    rbBlack->setObjectName("rbBlack");
    rbRandom = new QRadioButton(tr("&Either, by lot"), this);
    rbRandom->setObjectName("rbRandom");
    // The radio buttons share the dialog as their parent, so Qt would treat them as one exclusive
    // set; separate groups keep the side and the start position independent.
    auto* sideGroup = new QButtonGroup(this);
    for (QRadioButton* b : {rbWhite, rbBlack, rbRandom}) {
        sideGroup->addButton(b);
        sides->addWidget(b);
    }
    form->addRow(tr("Play as:"), sides);

    cbOpponent = new QComboBox(this);
    cbOpponent->setObjectName("cbOpponent");
    // The data's sign tells the kinds apart: above 0 a rating, 0 the full strength, -1 to -8 a
    // classic depth (level 3 carries -3). OutsideData lies clear of them.
    for (int elo : StrengthLevelRatings())
        cbOpponent->addItem(StrengthLevelName(elo), elo);
    cbOpponent->insertSeparator(cbOpponent->count());
    for (int depth = 1; depth <= 8; ++depth)
        cbOpponent->addItem(tr("Classic level %1 (search depth %1)").arg(depth), -depth);
    cbOpponent->setToolTip(tr("The levels by strength play as a player of that rating would, "
                              "taking a player's time; the classic levels look a fixed number "
                              "of moves ahead and answer at once"));
    form->addRow(tr("&Opponent:"), cbOpponent);

    // The options' clock page, without its note on games under way.
    pgClock = new TOptionsClockPage(this);
    pgClock->lblNote->hide();
    pgClock->setFixedSize(320, 145);
    form->addRow(tr("Clock:"), pgClock);

    auto* start = new QVBoxLayout;
    rbStandard = new QRadioButton(tr("The &standard position"), this);
    rbStandard->setObjectName("rbStandard");
    rbFen = new QRadioButton(tr("A position given as &FEN:"), this);
    rbFen->setObjectName("rbFen");
    rbOpening = new QRadioButton(tr("A named &opening:"), this);
    rbOpening->setObjectName("rbOpening");
    lblOpening = new QLabel(this);
    lblOpening->setObjectName("lblOpening");
    btnChooseOpening = new QPushButton(tr("&Choose..."), this);
    btnChooseOpening->setObjectName("btnChooseOpening");
    auto* opening = new QHBoxLayout;
    opening->addWidget(rbOpening);
    opening->addWidget(lblOpening, 1);
    opening->addWidget(btnChooseOpening);
    auto* startGroup = new QButtonGroup(this);
    startGroup->addButton(rbStandard);
    startGroup->addButton(rbOpening);
    startGroup->addButton(rbFen);
    edFen = new QLineEdit(this);
    edFen->setObjectName("edFen");
    edFen->setPlaceholderText("rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq - 0 1");
    edFen->setMinimumWidth(380);
    lblFenError = new QLabel(this);
    lblFenError->setObjectName("lblFenError");
    lblFenError->setWordWrap(true);
    lblFenError->setStyleSheet("color: #b00000");
    start->addWidget(rbStandard);
    start->addLayout(opening);
    start->addWidget(rbFen);
    start->addWidget(edFen);
    start->addWidget(lblFenError);
    form->addRow(tr("Start from:"), start);

    btnStart = new QPushButton(tr("Start &Game"), this);
    btnStart->setObjectName("btnStart");
    btnStart->setDefault(true);
    btnCancel = new QPushButton(tr("Cancel"), this);
    btnCancel->setObjectName("btnCancel");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnStart);
    buttons->addWidget(btnCancel);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);

    connect(btnStart, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(rbStandard, &QRadioButton::toggled, this, [this] { CheckStart(); });
    connect(rbFen, &QRadioButton::toggled, this, [this] { CheckStart(); });
    connect(rbOpening, &QRadioButton::toggled, this, [this] { CheckStart(); });
    connect(btnChooseOpening, &QPushButton::clicked, this, [this] { ChooseOpening(); });
    RunOpeningSearch = [this] {
        TfrmOpening search(this);
        return search.exec() == QDialog::Accepted ? search.Chosen() : -1;
    };
    connect(edFen, &QLineEdit::textChanged, this, [this] {
        // A typed FEN selects the FEN start by itself. The check below is still needed: with rbFen
        // already checked no toggled signal comes, and the message would go stale.
        if (!edFen->text().isEmpty()) rbFen->setChecked(true);
        CheckStart();
    });
    Load(TNewGameChoice{});
}

void TfrmNewGame::Load(const TNewGameChoice& choice) {
    using T = TNewGameChoice;
    (choice.Side == T::TSide::White   ? rbWhite
     : choice.Side == T::TSide::Black ? rbBlack
                                      : rbRandom)
        ->setChecked(true);
    FOutsideEngine = choice.OutsideEngine;
    // The outside engine's entry is taken out and added anew on each load, so repeated loads leave
    // no duplicate and the name shown is the current one.
    const int outside = cbOpponent->findData(OutsideData);
    if (outside >= 0) {
        // The item goes before its separator: the other way round, the item would move down one
        // place and its index would be wrong.
        cbOpponent->removeItem(outside);
        cbOpponent->removeItem(outside - 1); // its separator
    }
    if (!FOutsideEngine.isEmpty()) {
        cbOpponent->insertSeparator(cbOpponent->count());
        cbOpponent->addItem(tr("%1 (the outside engine)").arg(QFileInfo(FOutsideEngine).fileName()),
                            OutsideData);
    }
    // -1 is the data of classic level 1, which is thus also the fallback when the outside engine
    // is wanted but none is named.
    int wanted = -1;
    switch (choice.Opponent) {
    case T::TOpponent::Classic:
        // A depth beyond the list is brought to the nearer end: 12 becomes 8 and is looked up as
        // -8.
        wanted = -std::clamp(choice.ClassicDepth, 1, 8);
        break;
    case T::TOpponent::Rated:
        wanted = NearestStrengthLevel(choice.Elo);
        break;
    case T::TOpponent::FullStrength:
        wanted = 0;
        break;
    case T::TOpponent::Outside:
        wanted = FOutsideEngine.isEmpty() ? -1 : OutsideData;
        break;
    }
    // findData gives -1 for data that is not in the list; the first item is selected then, rather
    // than none.
    cbOpponent->setCurrentIndex(std::max(cbOpponent->findData(wanted), 0));
    TOptionsRec clock;
    clock.ClockMinutes = choice.ClockMinutes;
    clock.ClockIncrement = choice.ClockIncrement;
    pgClock->Load(clock);
    // Must come before the start button is set: a new, non-empty text checks rbFen through
    // textChanged, so a choice that holds a FEN but starts from the standard position would end up
    // as a FEN start.
    edFen->setText(choice.Fen);
    ShowOpening(choice.Opening);
    (choice.Start == T::TStart::Fen       ? rbFen
     : choice.Start == T::TStart::Opening ? rbOpening
                                          : rbStandard)
        ->setChecked(true);
    // Setting a button that is already checked sends no signal, so the check is run outright.
    CheckStart();
}

TNewGameChoice TfrmNewGame::Choice() const {
    using T = TNewGameChoice;
    T c;
    c.Side = rbWhite->isChecked()   ? T::TSide::White
             : rbBlack->isChecked() ? T::TSide::Black
                                    : T::TSide::Random;
    const int opponent = cbOpponent->currentData().toInt();
    c.OutsideEngine = FOutsideEngine;
    // Asked first because OutsideData is negative too and would otherwise be read as classic depth
    // 100. Elo and ClassicDepth are filled only for their own kind of opponent.
    if (opponent == OutsideData) {
        c.Opponent = T::TOpponent::Outside;
    } else if (opponent == 0) {
        c.Opponent = T::TOpponent::FullStrength;
    } else if (opponent > 0) {
        c.Opponent = T::TOpponent::Rated;
        c.Elo = opponent;
    } else {
        c.Opponent = T::TOpponent::Classic;
        c.ClassicDepth = -opponent;
    }
    TOptionsRec clock;
    pgClock->Save(clock);
    c.ClockMinutes = clock.ClockMinutes;
    c.ClockIncrement = clock.ClockIncrement;
    c.Start = rbFen->isChecked()       ? T::TStart::Fen
              : rbOpening->isChecked() ? T::TStart::Opening
                                       : T::TStart::Standard;
    // The FEN and the opening go along even when another start is chosen, so loading this choice
    // again brings back what was entered.
    c.Fen = edFen->text().trimmed();
    c.Opening = FOpening;
    return c;
}

void TfrmNewGame::CheckStart() {
    QString problem;
    if (rbFen->isChecked()) {
        // Trimmed as in Choice, so the text judged is the text handed over.
        const QString fen = edFen->text().trimmed();
        if (fen.isEmpty())
            problem = tr("Type or paste the position's FEN.");
        else if (!TGameModel::FenPlayable(fen))
            problem = tr("No game can start from this FEN: it is malformed or no position a "
                         "game reaches.");
    }
    if (rbOpening->isChecked() && FOpening < 0)
        problem = tr("Choose the opening the game starts with.");
    lblFenError->setText(problem);
    lblFenError->setVisible(!problem.isEmpty());
    btnStart->setEnabled(problem.isEmpty());
}

// An entry without moves counts as no opening: FOpening becomes -1 whatever the index was. The
// start is not checked here, so callers run CheckStart afterwards.
void TfrmNewGame::ShowOpening(int index) {
    const TOpening opening = TOpeningTable::Builtin().At(index);
    FOpening = opening.Moves.empty() ? -1 : index;
    lblOpening->setText(FOpening < 0 ? tr("(none chosen)")
                                     : QString::fromStdString(opening.Title()));
    lblOpening->setToolTip(QString::fromStdString(std::string(opening.Moves)));
}

void TfrmNewGame::ChooseOpening() {
    const int chosen = RunOpeningSearch ? RunOpeningSearch() : -1;
    if (chosen < 0) return;
    // FOpening is set before the button, whose signal runs a check that reads it. The check at the
    // end serves the case where rbOpening was already checked and no signal comes.
    ShowOpening(chosen);
    rbOpening->setChecked(true);
    CheckStart();
}
