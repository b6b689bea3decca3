/*
 * Lets the user choose the built-in engine, one that was found or a program from a file dialog,
 * and asks the chosen engine which strength settings it has. LoadFrom and OpponentChosen both
 * select the list row first and then call AskEngine, which locks the strength fields and starts a
 * UCI client on the program. When the engine is ready, its options set the fields' ranges and
 * ShowStrength unlocks those it supports. SaveTo writes a strength only if its control is enabled,
 * so an engine that has not answered leaves the stored values alone.
 */
#include "uOptionsOpponentPage.h"

#include "EngineFinder.h"
#include "UciClient.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QSpinBox>
#include <cmath>

namespace {
// The item data of "Other…"; any other item holds a program, or nothing for
// the built-in engine.
constexpr int OtherRole = Qt::UserRole + 1;
} // namespace

TOptionsOpponentPage::TOptionsOpponentPage(const QString& programFolder, QWidget* parent)
    : QWidget(parent) {
    setObjectName("tsOpponent");
    auto label = [this](const char* name, const QString& caption, QRect place) {
        auto* l = new QLabel(caption, this);
        l->setObjectName(name);
        l->setGeometry(place);
        return l;
    };
    label("lblOpponent", tr("Opponent"), {5, 6, 217, 16});
    cbOpponent = new QComboBox(this);
    cbOpponent->setObjectName("cbOpponent");
    cbOpponent->setGeometry(5, 22, 217, 22);
    // The empty program stands for the built-in engine, here, in the record and in AskEngine.
    cbOpponent->addItem(tr("Built-in"), QString());
    for (const TEngineChoice& engine : FindEngines(programFolder))
        cbOpponent->addItem(engine.Name, engine.Program);
    cbOpponent->addItem(tr("Other…"));
    // "Other…" is told by this role and not by its text, which changes with the language.
    cbOpponent->setItemData(cbOpponent->count() - 1, true, OtherRole);

    lblEngineState = label("lblEngineState", QString(), {5, 46, 217, 30});
    lblEngineState->setWordWrap(true);

    chkLimitElo = new QCheckBox(tr("Limit strength to Elo"), this);
    chkLimitElo->setObjectName("chkLimitElo");
    chkLimitElo->setGeometry(5, 80, std::max(217, chkLimitElo->sizeHint().width()), 17);
    seElo = new QSpinBox(this);
    seElo->setObjectName("seElo");
    seElo->setGeometry(5, 98, 100, 22);
    // Wide until the engine tells its own range.
    seElo->setRange(0, 5000);
    connect(chkLimitElo, &QCheckBox::toggled, seElo, &QWidget::setEnabled);

    lblSkill = label("lblSkill", tr("Skill Level"), {5, 126, 217, 16});
    seSkill = new QSpinBox(this);
    seSkill->setObjectName("seSkill");
    seSkill->setRange(-1, 100);
    // Shown in place of the number when the field stands at its minimum.
    seSkill->setSpecialValueText(tr("Engine's own"));
    // Wide enough for the word that stands for "no level set", in any language.
    seSkill->setGeometry(5, 142, std::max(100, seSkill->sizeHint().width()), 22);

    lblMoveTime = label("lblMoveTime", tr("Time per move (seconds)"), {5, 170, 217, 16});
    seMoveTime = new QDoubleSpinBox(this);
    seMoveTime->setObjectName("seMoveTime");
    seMoveTime->setGeometry(5, 186, 100, 22);
    seMoveTime->setDecimals(1);
    seMoveTime->setRange(0.1, 600);
    seMoveTime->setSingleStep(0.5);

    // A replaceable function, so a caller can supply a program without the file dialog.
    PickProgram = [this] { return QFileDialog::getOpenFileName(this, tr("Choose a UCI engine")); };
    // activated fires only on the user's choice, so the setCurrentIndex calls in this class do not
    // come back into OpponentChosen.
    connect(cbOpponent, &QComboBox::activated, this, &TOptionsOpponentPage::OpponentChosen);
    ShowStrength(false, false);
}

// Defined here because unique_ptr needs the full TUciClient to delete it, and the header only
// declares that class.
TOptionsOpponentPage::~TOptionsOpponentPage() = default;

int TOptionsOpponentPage::AddProgram(const QString& program) {
    const int found = cbOpponent->findData(program);
    if (found >= 0) return found;
    // New programs go in just ahead of the last row, so the rows before them keep their numbers
    // and FLastIndex stays valid.
    const int at = cbOpponent->count() - 1; // before "Other…"
    cbOpponent->insertItem(at, QFileInfo(program).fileName(), program);
    return at;
}

void TOptionsOpponentPage::LoadFrom(const TOptionsRec& o) {
    // A stored program that was not found on this machine is added to the list, so it can still be
    // shown and is saved again.
    const int index = o.Opponent.isEmpty() ? 0 : AddProgram(o.Opponent);
    cbOpponent->setCurrentIndex(index);
    FLastIndex = index;
    chkLimitElo->setChecked(o.OpponentElo > 0);
    seElo->setValue(o.OpponentElo);
    seSkill->setValue(o.OpponentSkill);
    seMoveTime->setValue(o.OpponentMoveTime / 1000.0);
    // Last, because ticking the Elo box above enables its field through toggled; AskEngine locks
    // it again until the engine has answered.
    AskEngine(o.Opponent);
}

void TOptionsOpponentPage::SaveTo(TOptionsRec& o) const {
    o.Opponent = cbOpponent->currentData().toString();
    // An enabled but clear box stores 0, which LoadFrom reads as no limit.
    if (chkLimitElo->isEnabled()) o.OpponentElo = chkLimitElo->isChecked() ? seElo->value() : 0;
    if (seSkill->isEnabled()) o.OpponentSkill = seSkill->value();
    // Back to milliseconds, rounded: 1.5 s gives 1500.
    o.OpponentMoveTime = static_cast<int32_t>(std::lround(seMoveTime->value() * 1000));
}

void TOptionsOpponentPage::OpponentChosen(int index) {
    if (cbOpponent->itemData(index, OtherRole).toBool()) {
        const QString program = PickProgram ? PickProgram() : QString();
        // Cancelled: the list already stands on "Other…", so it goes back to the row before. The
        // engine asked earlier is left as it is.
        if (program.isEmpty()) {
            cbOpponent->setCurrentIndex(FLastIndex);
            return;
        }
        index = AddProgram(program);
        cbOpponent->setCurrentIndex(index);
    }
    // Never the row of "Other…", since by now that has been replaced by the program's row.
    FLastIndex = index;
    AskEngine(cbOpponent->itemData(index).toString());
}

void TOptionsOpponentPage::AskEngine(const QString& program) {
    // Drops the client of the earlier choice, whose callbacks write to the same label and fields.
    FProbe.reset();
    ShowStrength(false, false);
    if (program.isEmpty()) {
        lblEngineState->setText(
            tr("The game's own engine, at the level chosen on the first page."));
        return;
    }
    lblEngineState->setText(tr("Asking %1…").arg(QFileInfo(program).fileName()));
    FProbe = std::make_unique<TUciClient>();
    FProbe->HandshakeTimeout = 5000;
    // Both callbacks are set before Start, so an early answer or failure finds them in place.
    FProbe->OnReady = [this] {
        const TUciOption* elo = FProbe->FindOption("UCI_Elo");
        // A limit needs both options: the number and the switch that makes it count.
        const bool hasElo = elo && elo->Type == "spin" && FProbe->FindOption("UCI_LimitStrength");
        const TUciOption* skill = FProbe->FindOption("Skill Level");
        const bool hasSkill = skill && skill->Type == "spin";
        if (hasElo) {
            // Read before setRange, which would pull it into the new limits. A 0, no limit stored,
            // becomes the engine's minimum; another value is kept as far as the range allows.
            const int value = seElo->value();
            seElo->setRange(elo->Min, elo->Max);
            seElo->setValue(value > 0 ? value : elo->Min);
        }
        // One step below the engine's minimum is left for the special text: levels 0 to 20 give a
        // field from -1 to 20, with -1 for "Engine's own".
        if (hasSkill) seSkill->setRange(skill->Min - 1, skill->Max);
        ShowStrength(hasElo, hasSkill);
        lblEngineState->setText(FProbe->EngineName());
        // The options have been read by now, so the engine need not go on running; FProbe keeps
        // the client until the next question.
        FProbe->Quit();
    };
    // The name comes from the list's current row, which is why callers select the row before
    // AskEngine. The strength fields stay locked.
    FProbe->OnFault = [this](TUciClient::TFault) {
        lblEngineState->setText(
            tr("%1 does not answer as a UCI engine.")
                .arg(QFileInfo(cbOpponent->currentData().toString()).fileName()));
    };
    FProbe->Start(program);
}

void TOptionsOpponentPage::ShowStrength(bool elo, bool skill) {
    chkLimitElo->setEnabled(elo);
    // The number needs both an engine that offers the limit and a ticked box.
    seElo->setEnabled(elo && chkLimitElo->isChecked());
    lblSkill->setEnabled(skill);
    seSkill->setEnabled(skill);
}
