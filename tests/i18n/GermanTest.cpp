// The program on a German desktop (the test runs with LANG=de_DE.UTF-8): the
// catalogue the start installs for the system's locale, the windows in
// German, the narration shown in German and stored in English, and the
// errors of the file units in German.
#include "ErrorWords.h"
#include "FileRead.h"
#include "FileSave.h"
#include "NarrationLine.h"
#include "Pgn.h"
#include "PgnAppend.h"
#include "PositionCheck.h"
#include "ShellFixture.h"
#include "SkinFile.h"
#include "StatusLine.h"
#include "Translations.h"
#include "uLog.h"
#include "uMoveList.h"
#include "uOptions.h"

#include "uSkin.h"
#include <QImage>
#include <QTabBar>
#include <QTemporaryDir>
#include <cerrno>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QXmlStreamReader>

namespace {

// The start's installation, once for the whole run, as main() does it.
bool GermanInstalled() {
    // The static is initialised by the first call alone, so the translators go in once however
    // many fixtures ask, and a failed installation is remembered and stops later tests in their
    // set-up too. qApp has to exist by the first call.
    static const bool installed = InstallTranslations(*qApp);
    return installed;
}

// Runs the main window with nobody at the desk: file dialogs are answered from Chosen, animation
// is off, and the computer plays neither side, so the position changes just by the moves a test
// plays. A test that needs the computer switches it on for itself.
class GermanDesktop : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        // Checked before anything is installed: under another system locale the German comparisons
        // would fail one by one, with messages that say nothing of the cause.
        ASSERT_EQ(QLocale::system().language(), QLocale::German)
            << "the test must run with LANG=de_DE.UTF-8";
        // The catalogue has to be in place before OpenMainWindow(), because a text translated
        // while a window is being built is looked up at that moment.
        ASSERT_TRUE(GermanInstalled());
        ASSERT_TRUE(Dir.isValid());
        OpenMainWindow();
        w->sysChess->SetAnimateMoves(false);
        w->sysChess->SetComputerPlaysBlack(false);
        w->sysChess->SetComputerPlaysWhite(false);
        // Stands in for running the dialog. Chosen is read when the dialog would run, not when
        // this is set, so a test assigns Chosen first and calls the open or save command next.
        w->RunFileDialog = [this](QFileDialog&) { return Chosen; };
        // Tests compare the whole of Trace with an expected list, so whatever opening the window
        // recorded has to be gone before the test body starts.
        Trace.clear();
    }

    // Gives the path in the form the expected error texts quote it; Write() takes the bare name
    // and puts the file at the same place.
    QString Path(const QString& name) const { return QDir::toNativeSeparators(Dir.filePath(name)); }
    void Write(const QString& name, const QByteArray& text) {
        // The file object closes at the end of this function, which flushes it, so the text is
        // complete on disk before a command opens the file.
        QFile f(Dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }

    QTemporaryDir Dir;
    QString Chosen; // what the user picks in the next file dialog
};

TEST_F(GermanDesktop, TheOptionsDialogTheToolbarAndTheWindowsSpeakGerman) {
    // Holds copies of the captions, because they are compared after the dialog has been closed.
    struct Seen {
        QString Title, Tab, BlackPC, WhitePC, WhiteOnTop, Depth, CoOrd, Lines, Skin, Easy, Ok,
            Apply, Cancel;
    } seen;
    w->OnOptionsShowing = [&seen](TfrmOptions& d) {
        // The dialog is modal, so the look at it is queued and runs inside the dialog's own event
        // loop, once it is up. The last step has to be the click on Cancel: it ends that loop and
        // lets the click on btnOptions return to the comparisons below. With the dialog as the
        // timer's context, the call is dropped if the dialog goes first.
        QTimer::singleShot(0, &d, [&d, &seen] {
            seen = {d.windowTitle(),         d.pcMain->tabText(0),
                    d.chkBlackPC->text(),    d.chkWhitePC->text(),
                    d.chkWhiteOnTop->text(), d.lblSearchDepth->text(),
                    d.chkShowCoOrd->text(),  d.chkShowBorderLines->text(),
                    d.lblSkinFile->text(),   d.chkUseEasyEngine->text(),
                    d.btnOK->text(),         d.btnApply->text(),
                    d.btnCancel->text()};
            d.btnCancel->click();
        });
    };
    w->btnOptions->click();
    EXPECT_EQ(seen.Title, "Optionen");
    EXPECT_EQ(seen.Tab, "&Optionen");
    EXPECT_EQ(seen.BlackPC, "PC spielt Schwarz");
    EXPECT_EQ(seen.WhitePC, "PC spielt Weiß");
    EXPECT_EQ(seen.WhiteOnTop, "Weiß oben");
    EXPECT_EQ(seen.Depth, "Suchtiefe");
    EXPECT_EQ(seen.CoOrd, "Koordinaten zeigen");
    EXPECT_EQ(seen.Lines, "Brettlinien zeigen");
    EXPECT_EQ(seen.Skin, "Skin-Datei");
    EXPECT_EQ(seen.Easy, "Leichte Engine (Zufallszüge)");
    EXPECT_EQ(seen.Ok, "&OK");
    EXPECT_EQ(seen.Apply, "An&wenden");
    EXPECT_EQ(seen.Cancel, "&Abbrechen");

    // A hint may name the button's shortcut after its text.
    EXPECT_TRUE(w->btnNew->toolTip().startsWith("Neue Partie"))
        << w->btnNew->toolTip().toStdString();
    EXPECT_TRUE(w->btnOptions->toolTip().startsWith("Optionen anzeigen und einstellen"))
        << w->btnOptions->toolTip().toStdString();
    EXPECT_EQ(w->actTakeBack->text(), "Zug zurücknehmen");
    EXPECT_EQ(w->LogWindow()->windowTitle(), "Protokoll");
    // The application's name stays a name.
    EXPECT_EQ(w->windowTitle(), "Varnock");
}

// The English texts the catalogue the build compiles gives another German
// text (a name such as "Varnock", or "OK", stays as it is).
const QSet<QString>& EnglishTexts() {
    // Read once and kept, since English() asks for the set again for each text. If the file cannot
    // be opened the set is empty and no text would count as English, which is why
    // EveryOptionsPageSpeaksGerman first asks for more than 100 entries.
    static const QSet<QString> texts = [] {
        QSet<QString> english;
        QFile f(QStringLiteral(VARNOCK_SOURCE_DIR "/resources/translations/varnock_de.ts"));
        if (!f.open(QIODevice::ReadOnly)) return english;
        QXmlStreamReader xml(&f);
        QString source;
        while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement()) continue;
            // In a .ts message the source stands before its translation, so this keeps the English
            // text until the translation turns up. Reading the text moves the reader on to the
            // closing tag, whose name is still "source", so the next condition does not match by
            // accident.
            if (xml.name() == u"source") source = xml.readElementText();
            if (xml.name() == u"translation") {
                // A translation may have child elements, such as plural forms, and the default
                // mode treats those as an error.
                const QString german = xml.readElementText(QXmlStreamReader::IncludeChildElements);
                // An empty translation differs from its source as well, so a text without German
                // is entered here and is reported when a window shows it in English.
                if (german != source) english.insert(source);
            }
        }
        return english;
    }();
    return texts;
}

// Every text a window shows as the user sees it now: captions, buttons,
// group titles, tab names, list entries and hints of its visible controls.
QStringList ShownTexts(const QWidget& window) {
    // findChildren() returns the descendants and not the window itself, so its title is put in
    // first.
    QStringList shown{window.windowTitle()};
    for (const QWidget* c : window.findChildren<QWidget*>()) {
        // Asks whether the control would be seen if the window were shown. Controls on the tab
        // pages behind the current one are left out, so a caller that wants all pages has to turn
        // to them one after another.
        if (!c->isVisibleTo(&window)) continue;
        shown << c->toolTip();
        if (const auto* label = qobject_cast<const QLabel*>(c)) shown << label->text();
        if (const auto* button = qobject_cast<const QAbstractButton*>(c)) shown << button->text();
        if (const auto* group = qobject_cast<const QGroupBox*>(c)) shown << group->title();
        if (const auto* tabs = qobject_cast<const QTabWidget*>(c))
            for (int i = 0; i < tabs->count(); ++i)
                shown << tabs->tabText(i);
        if (const auto* combo = qobject_cast<const QComboBox*>(c))
            for (int i = 0; i < combo->count(); ++i)
                shown << combo->itemText(i);
    }
    // Many controls have no hint or caption. Dropping the empty texts lets a caller use the size
    // of the list as proof that real texts were found.
    shown.removeAll(QString());
    return shown;
}

// The shown texts still in English.
std::vector<std::string> English(const QStringList& shown) {
    std::vector<std::string> english;
    // A text counts when the whole of it equals a catalogue source, ampersands included; an
    // English word inside a longer text is not noticed. The result holds std::string so that a
    // failed comparison prints the offending texts legibly.
    for (const QString& text : shown)
        if (EnglishTexts().contains(text)) english.push_back(text.toStdString());
    return english;
}

TEST_F(GermanDesktop, EveryOptionsPageSpeaksGerman) {
    ASSERT_GT(EnglishTexts().size(), 100);
    std::vector<std::string> pages;
    w->OnOptionsShowing = [&pages](TfrmOptions& d) {
        QTimer::singleShot(0, &d, [&d, &pages] {
            for (int i = 0; i < d.pcMain->count(); ++i) {
                // Turning the page comes before collecting, because ShownTexts() passes over the
                // controls of hidden pages.
                d.pcMain->setCurrentIndex(i);
                pages.push_back(d.pcMain->tabText(i).toStdString());
                const QStringList shown = ShownTexts(d);
                // Names the page in a failure message, since the same two checks run for all
                // pages. The count above 5 rules out a page that passes merely because nothing was
                // read from it.
                SCOPED_TRACE(pages.back());
                EXPECT_GT(shown.size(), 5);
                EXPECT_EQ(English(shown), std::vector<std::string>{});
            }
            d.btnCancel->click();
        });
    };
    w->btnOptions->click();
    // Options, Board, Clock, Opponent, Games and Coach: each was walked.
    EXPECT_EQ(pages.size(), 6u);
}

TEST_F(GermanDesktop, TheUnsavedGameQuestionSpeaksGerman) {
    // One move makes the game unsaved, so that the new game asked for below brings up the
    // question.
    Play("e2e4");
    QStringList shown;
    w->OnUnsavedShowing = [&shown](QMessageBox& box) {
        // Queued for the same reason as with the options dialog: the box waits for an answer, and
        // the texts have to be read before Cancel closes it. If this never runs, shown stays empty
        // and the assertion after btnNewClick() fails.
        QTimer::singleShot(0, &box, [&box, &shown] {
            shown = ShownTexts(box);
            if (auto* b = box.findChild<QAbstractButton*>("btnUnsavedCancel")) b->click();
        });
    };
    w->btnNewClick();
    ASSERT_FALSE(shown.isEmpty());
    EXPECT_EQ(English(shown), std::vector<std::string>{});
    // Takes either of two German captions for the discarding button, or any text that speaks of
    // the "Partie". The check above merely proves the absence of known English; this one proves
    // that German is there.
    EXPECT_TRUE(shown.contains("Nicht speichern") || shown.contains("&Verwerfen") ||
                std::any_of(shown.begin(), shown.end(),
                            [](const QString& t) { return t.contains("Partie"); }))
        << shown.join(" | ").toStdString();
}

TEST_F(GermanDesktop, TheStatusLineAndTheEarlierPositionNoteSpeakGerman) {
    auto* line = w->findChild<TStatusLine*>("lblStatus");
    ASSERT_NE(line, nullptr);
    // The texts are gathered as the game goes on and compared in one go, so a failure shows the
    // whole sequence. This first one is taken before any move, with White to play.
    std::vector<std::string> said{line->Text().toStdString()};
    Play("e2e4");
    said.push_back(line->Text().toStdString());
    // Black's f-pawn has left f7, so the queen arriving on h5 looks through g6 and f7 at the king
    // on e8. That is check, but not mate, as g7 to g6 can block it.
    Play("f7f6 d2d4 e7e5 d1h5");
    said.push_back(line->Text().toStdString());
    // The computer as Black, stopped by the user.
    w->btnNewClick();
    w->sysChess->SetComputerPlaysBlack(true);
    w->sysChess->SetSearchDepth(1);
    // Stopped before White moves: after e2e4 it is the computer's turn, and being stopped it does
    // not answer, so the line has the pause to report.
    w->btnStopThinking->click();
    Play("e2e4");
    said.push_back(line->Text().toStdString());
    // Switched off again before the later parts, which play Black's moves themselves and let
    // Black's clock run down.
    w->sysChess->SetComputerPlaysBlack(false);
    EXPECT_EQ(said, (std::vector<std::string>{"Weiß am Zug", "Schwarz am Zug",
                                              "Schwarz am Zug, im Schach",
                                              "Computer pausiert – „Ziehen“ drücken"}));
    // A second look at the same texts against the catalogue's English sources, naming the one that
    // is still English.
    for (const std::string& text : said)
        EXPECT_FALSE(EnglishTexts().contains(QString::fromStdString(text))) << text;

    // A look back: the note over the list.
    w->btnNewClick();
    Play("e2e4 e7e5");
    w->actBack->trigger();
    ASSERT_TRUE(w->pnlMoveList->lblLookingBack->isVisibleTo(w->pnlMoveList));
    EXPECT_EQ(w->pnlMoveList->lblLookingBack->text(),
              "Frühere Stellung: Das Brett ist schreibgeschützt");
    // Back to the latest position, so that the look back is over before the flag part begins.
    w->actLast->trigger();

    // A flag fall, with its box titled with the program's name.
    w->Game().SetTimeControl({300, 0});
    // White's move hands the turn to Black. Nobody moves for Black, since the computer is off, so
    // it is Black's time that runs out while WaitFor() waits, and the message names Black.
    Play("d2d4");
    ASSERT_TRUE(WaitFor([&] { return w->Game().TimeOut(); }, 5000));
    EXPECT_EQ(line->Text(), "Schwarz hat auf Zeit verloren");
    ASSERT_FALSE(Messages.empty());
    EXPECT_EQ(Messages.back().Text, "Schwarz hat auf Zeit verloren");
    EXPECT_EQ(Messages.back().Title, "Varnock");
}

// The texts of fixed-size windows are longer in German: each must still fit
// the place the window gives it. (Word-wrapped labels wrap.)
std::vector<std::string> CutTexts(const QWidget& window) {
    // Measures the controls that would be visible and returns a line for each text that is too
    // wide: a text that needs 90 in a control 80 wide gives "text (90 > 80)". An empty result
    // means that all measured texts fit.
    std::vector<std::string> cut;
    for (const QWidget* c : window.findChildren<QWidget*>()) {
        if (!c->isVisibleTo(&window)) continue;
        QString text;
        int needed = 0;
        if (const auto* label = qobject_cast<const QLabel*>(c)) {
            if (label->wordWrap()) continue;
            text = label->text();
            needed = label->sizeHint().width();
        } else if (qobject_cast<const QCheckBox*>(c)) {
            // This branch has to come before the one for QAbstractButton, because a check box is
            // one too. There it would be measured by its text plus 8, and the box and the gap
            // before the text would be missed.
            text = static_cast<const QCheckBox*>(c)->text();
            needed = c->sizeHint().width(); // box, gap and text
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(c)) {
            // A push button's hint has a least width of its own: the text
            // with a little room on either side is what must fit.
            text = button->text();
            // The ampersand marks the shortcut and is not drawn as a character, so "An&wenden" is
            // measured as "Anwenden". remove() changes the string it works on, hence the copy: the
            // report keeps the caption as it was set.
            needed = c->fontMetrics().horizontalAdvance(QString(text).remove('&')) + 8;
        }
        // A text exactly as wide as its control still fits.
        if (!text.isEmpty() && needed > c->width())
            cut.push_back(text.toStdString() + " (" + std::to_string(needed) + " > " +
                          std::to_string(c->width()) + ")");
    }
    return cut;
}

TEST_F(GermanDesktop, NoTextIsCutInTheOptionsDialogOrTheSkinEditor) {
    // Starts with an entry so that a dialog that never showed up fails the test; the callback
    // clears it before measuring.
    std::vector<std::string> cutInOptions{"dialog not shown"};
    w->OnOptionsShowing = [&cutInOptions](TfrmOptions& d) {
        QTimer::singleShot(0, &d, [&d, &cutInOptions] {
            // Every page, as the user turns to it, and every tab in sight.
            cutInOptions.clear();
            // When the bar wants more width than the tab widget has, some tabs are out of sight
            // until the user scrolls.
            if (d.pcMain->tabBar()->sizeHint().width() > d.pcMain->width())
                cutInOptions.push_back("the tabs need " +
                                       std::to_string(d.pcMain->tabBar()->sizeHint().width()));
            for (int page = 0; page < d.pcMain->count(); ++page) {
                // CutTexts() skips hidden pages, so each page is brought to the front before it is
                // measured, and its tab's name is put before what was found there.
                d.pcMain->setCurrentIndex(page);
                for (const std::string& cut : CutTexts(d))
                    cutInOptions.push_back(d.pcMain->tabText(page).toStdString() + ": " + cut);
            }
            d.btnCancel->click();
        });
    };
    w->btnOptions->click();
    EXPECT_EQ(cutInOptions, std::vector<std::string>{});

    TfrmSkin editor;
    // Shown first, because layouts give the controls their final widths when the window is shown,
    // and CutTexts() compares with those widths.
    editor.show();
    EXPECT_EQ(CutTexts(editor), std::vector<std::string>{});
}

TEST_F(GermanDesktop, QtsOwnTextsAreGermanWhenTheSystemHasThem) {
    const QString qtCatalogue =
        QDir(QLibraryInfo::path(QLibraryInfo::TranslationsPath)).filePath("qtbase_de.qm");
    // Qt's own catalogue belongs to the system's Qt installation. Where it is absent there is
    // nothing to check, so the test is skipped and does not fail.
    if (!QFile::exists(qtCatalogue)) GTEST_SKIP() << "no " << qtCatalogue.toStdString();
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Abbrechen");
}

TEST_F(GermanDesktop, TheLogWindowShowsTheNarrationInGermanAndTheGameFileKeepsItInEnglish) {
    // The shortest mate: four moves give six lines, because the last move is logged three times,
    // as the plain move, as check and as check mate.
    Play("f2f3 e7e5 g2g4 d8h4");
    const QString english = "White F2 to F3|Black E7 to E5|White G2 to G4|Black D8 to H4|"
                            "Black D8 to H4 Check|Black D8 to H4 Check Mate";
    const QString german = "Weiß F2 nach F3|Schwarz E7 nach E5|Weiß G2 nach G4|Schwarz D8 nach H4|"
                           "Schwarz D8 nach H4 Schach|Schwarz D8 nach H4 Schachmatt";
    EXPECT_EQ(w->GameLog.join('|').toStdString(), english.toStdString());
    // The mate line reaches the window once its message is read.
    EXPECT_EQ(w->LogWindow()->Lines().join('|').toStdString(), german.toStdString());
    EXPECT_EQ(Trace, (std::vector<std::string>{"msg Schachmatt: Schwarz gewinnt"}));

    Chosen = Path("mate.vkgame");
    w->btnSaveClick();
    QFile saved(Chosen);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(saved.readAll());
    // The equals sign and the line end pin the stored value down completely. Without the line end,
    // "Black D8 to H4" would also be found inside "Black D8 to H4 Check", and a missing line would
    // go unnoticed.
    for (const QString& line : english.split('|'))
        EXPECT_TRUE(text.contains("=" + line + "\n")) << line.toStdString();
    EXPECT_FALSE(text.contains("Schwarz"));

    // Read back, the English lines are shown in German again.
    w->btnNewClick();
    Chosen = Path("mate.vkgame");
    w->btnOpenClick();
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join("\n").toStdString();
    EXPECT_EQ(w->GameLog.join('|').toStdString(), english.toStdString());
    EXPECT_EQ(w->LogWindow()->Lines().join('|').toStdString(), german.toStdString());
}

TEST_F(GermanDesktop, MessagesAreGerman) {
    // A refused move is said on the status line, and in a box when the options ask for one.
    w->sysChess->OnIllegalMove(w->sysChess, Sq("e7"));
    EXPECT_EQ(w->lblStatus->Text(), QString::fromUtf8("Dieser Zug ist nicht erlaubt"));
    EXPECT_EQ(Trace, (std::vector<std::string>{"beep"}));
    // Emptied so that the next list covers both the refused move with its box and the rejected
    // position, in their order: with the option on, the message comes before the beep.
    Trace.clear();
    w->FOptions.IllegalMoveBox = true;
    w->sysChess->OnIllegalMove(w->sysChess, Sq("e7"));
    // A well-formed FEN of an empty board. Both kings are missing, and the reason shown speaks of
    // White.
    QGuiApplication::clipboard()->setText("8/8/8/8/8/8/8/8 w - - 0 1");
    w->actPasteFen->trigger();
    EXPECT_EQ(Trace, (std::vector<std::string>{
                         "msg Dieser Zug ist nicht erlaubt", "beep",
                         "msg Die Stellung wurde nicht aufgebaut: Weiß hat keinen König."}));
}

TEST_F(GermanDesktop, TheErrorsOfCommandsAreGerman) {
    // A folder that bears a game file's name exists and can be chosen, but cannot be read as a
    // file.
    ASSERT_TRUE(QDir(Dir.path()).mkdir("folder.vkgame"));
    Chosen = Path("folder.vkgame");
    w->btnOpenClick();
    // The moves before it are legal; Ke3 is not, as it would take the king from e1 two ranks up at
    // once. The file is sound as PGN, so the error comes from playing the game through.
    Write("illegal.pgn", "1. e4 e5 2. Ke3 *\n");
    Chosen = Path("illegal.pgn");
    w->btnOpenClick();
    // White has kings on a8 and h8. The expected text nests three parts, each in German: the file
    // that cannot be replayed, its FEN tag that is rejected, and the reason the position gives.
    Write("kings.pgn", "[SetUp \"1\"]\n[FEN \"K6K/8/8/8/8/8/8/k7 w - - 0 1\"]\n\n*\n");
    Chosen = Path("kings.pgn");
    w->btnOpenClick();
    Write("open.pgn", "[Event \"x\"]\n\n1. e4 {unclosed\n");
    Chosen = Path("open.pgn");
    w->btnOpenClick();

    // An assertion and not an expectation, because the checks below index the list. The errors
    // stand in the order of the four commands above.
    ASSERT_EQ(Errors.size(), 4);
    // The system's reason is the system's: German where its catalogue is installed.
    EXPECT_TRUE(Errors[0].startsWith("„" + Path("folder.vkgame") + "“ kann nicht gelesen werden: "))
        << Errors[0].toStdString();
    EXPECT_EQ(Errors[1], "„" + Path("illegal.pgn") +
                             "“ kann nicht nachgespielt werden: Zug 2. Ke3 ist kein erlaubter Zug");
    EXPECT_EQ(Errors[2], "„" + Path("kings.pgn") +
                             "“ kann nicht nachgespielt werden: ihr FEN-Tag wird abgelehnt: "
                             "Weiß hat 2 Könige");
    EXPECT_EQ(Errors[3], "„" + Path("open.pgn") +
                             "“ ist keine PGN-Partie: ein Kommentar „{“ wird nicht geschlossen");
}

// A line as the game file stores it and as the log window shows it. Both are UTF-8 literals, so
// the test converts them with fromUtf8().
struct ShownCase {
    const char* Stored;
    const char* Shown;
};

// Works on narration lines alone, without a main window, so the catalogue is all that has to be
// set up.
class GermanNarration : public ::testing::TestWithParam<ShownCase> {
protected:
    void SetUp() override { ASSERT_TRUE(GermanInstalled()); }
};

TEST_P(GermanNarration, EachShapeOfLineIsShownInGermanAndOthersAsTheyStand) {
    const QString stored = QString::fromUtf8(GetParam().Stored);
    const TNarrationLine line = TNarrationLine::Read(stored);
    // A line is translated as a whole or not at all: in "White E2 to E4 Capture Dragon" the move
    // itself is of a known shape, yet the expected text is the complete English line and not a
    // mixture.
    EXPECT_EQ(line.Shown(), QString::fromUtf8(GetParam().Shown));
    // The game file gets back what it gave, in any language.
    EXPECT_EQ(line.Stored(), stored);
}

// The words have to match exactly: "Check Mate" is known and "Checkmate" is not, E4 is a square
// and E9 is not. "None" and "Unknown" are known words too, and have German of their own.
INSTANTIATE_TEST_SUITE_P(
    Lines, GermanNarration,
    ::testing::Values(ShownCase{"White E2 to E4", "Weiß E2 nach E4"},
                      ShownCase{"White E4 to D5 Capture Pawn", "Weiß E4 nach D5 schlägt Bauer"},
                      ShownCase{"Black C6 to D4 Capture Knight",
                                "Schwarz C6 nach D4 schlägt Springer"},
                      ShownCase{"Black E2 to E1 Promotion", "Schwarz E2 nach E1 Umwandlung"},
                      ShownCase{"White E1 to G1 Castle", "Weiß E1 nach G1 Rochade"},
                      ShownCase{"White F7 to E8 Check", "Weiß F7 nach E8 Schach"},
                      ShownCase{"Black D8 to H4 Check Mate", "Schwarz D8 nach H4 Schachmatt"},
                      ShownCase{"White A1 to A2 Stale Mate", "Weiß A1 nach A2 Patt"},
                      ShownCase{"White G1 to F3 Draw By Repetition",
                                "Weiß G1 nach F3 Remis durch Stellungswiederholung"},
                      ShownCase{"Black A2 to A1 Draw: No Mating Material",
                                "Schwarz A2 nach A1 Remis: kein Mattmaterial"},
                      ShownCase{"White None to Unknown Capture Unknown",
                                "Weiß kein Feld nach Unbekannt schlägt Unbekannt"},
                      ShownCase{"Black Lost On Time", "Schwarz hat die Zeit überschritten"},
                      ShownCase{"Draw: White Out Of Time, Black Cannot Mate",
                                "Remis: Weiß ohne Zeit, Schwarz kann nicht mattsetzen"},
                      // Lines of other shapes (a hand-made game file) are left alone.
                      ShownCase{"from the file", "from the file"},
                      ShownCase{"White E2 to E4 Capture Dragon", "White E2 to E4 Capture Dragon"},
                      ShownCase{"White E2 to E9", "White E2 to E9"},
                      ShownCase{"White E2 to E4 Checkmate", "White E2 to E4 Checkmate"},
                      ShownCase{"Weiß E2 nach E4", "Weiß E2 nach E4"}));

// The log window is given the whole log at every change; what it shows
// follows each change, also when lines are taken back or replaced.
TEST(GermanLog, EveryChangeOfTheLogIsShown) {
    ASSERT_TRUE(GermanInstalled());
    // The steps bring about, in turn, a first line, an added line, a replaced tail, an emptied log
    // and a fresh start with a line of unknown shape.
    const QStringList steps[] = {
        {"White E2 to E4"},
        {"White E2 to E4", "Black E7 to E5"},
        {"White E2 to E4", "Black C7 to C5", "White G1 to F3"},
        {},
        {"from the file", "White D2 to D4"},
    };
    // Each step as the model makes it: lines added, the last ones taken back.
    TNarrationLog log;
    for (const QStringList& stored : steps) {
        // Counts the leading lines the log and the new state share. From the second step to the
        // third just "White E2 to E4" agrees, so same is 1: the log is cut to one line and two are
        // added. For the empty step it is 0.
        int same = 0;
        while (same < log.Size() && same < stored.size() && log.Stored()[same] == stored[same])
            ++same;
        // The cut has to come before the additions, or the replaced lines would stay in the log
        // ahead of the new ones.
        log.CutTo(same);
        for (qsizetype i = same; i < stored.size(); ++i)
            log.Add(TNarrationLine::Read(stored[i]));
        // Built afresh from all stored lines, so the log, which changes bit by bit, is compared
        // with a reading that has no history.
        QStringList expected;
        for (const QString& line : stored)
            expected << TNarrationLine::Read(line).Shown();
        EXPECT_EQ(log.Shown().join('|').toStdString(), expected.join('|').toStdString());
        EXPECT_EQ(log.Stored(), stored);
        // The comparison above uses the same translation on both sides and would pass if both
        // stayed English. The three-line step is therefore also compared with German written out
        // here.
        if (stored.size() == 3) {
            EXPECT_EQ(log.Shown().join('|').toStdString(),
                      "Weiß E2 nach E4|Schwarz C7 nach C5|Weiß G1 nach F3");
        }
    }
    log.Clear();
    EXPECT_TRUE(log.Shown().isEmpty());
}

// The errors of the file units as they make them: each part put in once (a
// file name holding "%2" stays as it is), each reason in German in turn.
TEST(GermanErrorWords, TheFileUnitsErrorsAreGermanWithTheirPartsAndReasons) {
    ASSERT_TRUE(GermanInstalled());
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // If the parts were put into the message one after another, the "%2" in this name would be
    // taken for the place of the second part. The name is encoded as the file functions expect it.
    const std::string odd = QFile::encodeName(dir.filePath("a %2 b.vkgame")).toStdString();
    TError full;
    // The given writer stores nothing and sets errno as a full disk would, so the save fails with
    // that reason without a disk having to be full.
    ASSERT_FALSE(SaveFileWhole(odd, "text", full, [](const char*, size_t, std::FILE*) {
        errno = ENOSPC;
        return size_t(0);
    }));
    const std::string folder = QFile::encodeName(dir.filePath("folder.pgn")).toStdString();
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.pgn"));
    TError notAFile;
    // The target exists but is a folder. The error speaks of reading, although a game was to be
    // appended.
    ASSERT_FALSE(AppendPgnGame(folder, "*\n", notAFile));
    // The German is put together at run time, because it quotes the temporary paths, and for the
    // full disk the system's own wording, which SystemReason() supplies. The skin error is
    // constructed directly, so no bitmap of that name is needed.
    const struct {
        TError Error;
        std::string German;
    } cases[] = {
        {full, "„" + odd + "“ kann nicht geschrieben werden: " + SystemReason(ENOSPC)},
        {notAFile, "„" + folder + "“ kann nicht gelesen werden: es ist keine gewöhnliche Datei"},
        {ESkinError("/s/light.bmp").Error(), "Die Bitmap „/s/light.bmp“ kann nicht gelesen werden"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ShownError(c.Error).toStdString(), c.German) << c.Error;
    // What the program's units did not make is shown as it stands.
    EXPECT_EQ(ShownError(std::runtime_error("Permission denied")), "Permission denied");
    // Close in wording to an error of the file units, but made from plain words, so no translation
    // is looked for.
    EXPECT_EQ(ShownError(EError(TError::Words("Cannot read /x"))), "Cannot read /x");
}

TEST_F(GermanDesktop, TheErrorsOfGameFilesAndSkinsAreGerman) {
    // Readable as sections and keys, but without a game in it, which is a different refusal from
    // that of a file that cannot be read.
    Write("nogame.vkgame", "[Other]\nKey=1\n");
    Chosen = Path("nogame.vkgame");
    w->btnOpenClick();
    Write("large.vkgame", "");
    // Grown by resizing, so no large text has to be built in memory: 17 * 1024 * 1024 bytes is one
    // megabyte over the 16 the message names.
    ASSERT_TRUE(QFile::resize(Dir.filePath("large.vkgame"), 17 * 1024 * 1024));
    Chosen = Path("large.vkgame");
    w->btnOpenClick();
    ASSERT_EQ(Errors.size(), 2);
    EXPECT_EQ(Errors[0],
              "„" + Path("nogame.vkgame") + "“ ist keine Partiedatei: sie enthält keine Partie");
    EXPECT_EQ(Errors[1],
              "„" + Path("large.vkgame") + "“ ist keine Partiedatei: sie ist größer als 16 MB");

    // One pixel wide and 100 high. For a picture along the top the height is the thickness, which
    // gives the 100 in the expected message against the 64 allowed. The skin file names it without
    // a folder and lies beside it.
    ASSERT_TRUE(QImage(1, 100, QImage::Format_RGB32).save(Dir.filePath("top.bmp")));
    Write("thick.vksf", "[Skin]\nTopBMP=top.bmp\n");
    try {
        w->LoadSkin(Dir.filePath("thick.vksf"));
        // Reached when the load succeeds, which would otherwise let the test pass without a single
        // check.
        ADD_FAILURE() << "no error";
    } catch (const std::exception& e) {
        const QString shown = ShownError(e);
        // Only the beginning and the end are compared, since the path between them depends on the
        // temporary folder.
        EXPECT_TRUE(shown.startsWith("Das Rahmenbild „") &&
                    shown.endsWith("top.bmp“ ist 100 Pixel dick; höchstens 64 sind erlaubt"))
            << shown.toStdString();
    }
}

// The reasons as the rules and the PGN reader give them: each shape must be
// one the catalogue knows (a reworded reason falls back to English here).
struct ReasonCase {
    // Becomes the last part of the test's name, so it has to be unique among the rows and made of
    // letters and digits.
    const char* Name;
    const char* Fen; // a position read, or
    const char* Pgn; // a game read and played
    const char* German;
};

class GermanReasons : public ::testing::TestWithParam<ReasonCase> {
protected:
    void SetUp() override { ASSERT_TRUE(GermanInstalled()); }
};

TEST_P(GermanReasons, TheRulesAndThePgnReaderGiveKnownShapes) {
    const ReasonCase& c = GetParam();
    if (c.Fen) {
        TGameState state;
        TError error;
        ASSERT_FALSE(ReadFenPosition(c.Fen, state, error));
        EXPECT_EQ(ShownError(error).toStdString(), c.German) << "English: " << error.English();
        return;
    }
    TError error;
    TPgnGame game;
    TGameState start;
    std::vector<TMove> moves;
    // The two calls share one error, and the second runs only if the first succeeds. An unclosed
    // comment is refused while the text is read; "2. Ke3" reads well and is refused when the moves
    // are played.
    ASSERT_FALSE(ReadPgn(c.Pgn, game, error) && PlayPgn(game, start, moves, error));
    EXPECT_EQ(ShownError(error).toStdString(), c.German) << "English: " << error;
}

// Some rows need a look at the board. In "Promoted" Black has a second queen and still all eight
// pawns. In "EnPassantPawn" Black's e-pawn stands on e7, so it cannot have passed e6. In
// "CheckedNotToMove" the queen on h4 reaches the king on e1 over g3 and f2 while Black is to move.
// In "Ambiguous" the knights on c3 and g1 can both go to e2, which the pawn has left.
INSTANTIATE_TEST_SUITE_P(
    Reasons, GermanReasons,
    ::testing::Values(
        ReasonCase{"NoKing", "8/8/8/8/8/8/8/8 w - - 0 1", nullptr, "Weiß hat keinen König"},
        ReasonCase{"TwoKings", "K3k3/8/8/8/8/8/8/K7 w - - 0 1", nullptr, "Weiß hat 2 Könige"},
        ReasonCase{"Promoted", "qnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w - - 0 1", nullptr,
                   "Schwarz hat mehr umgewandelte Figuren als fehlende Bauern"},
        ReasonCase{"NinePawns", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNP w KQkq - 0 1", nullptr,
                   "Weiß hat 9 Bauern"},
        ReasonCase{"Side", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR x KQkq - 0 1", nullptr,
                   "die Seite am Zug muss „w“ oder „b“ sein, nicht „x“"},
        ReasonCase{"SevenRanks", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP w KQkq - 0 1", nullptr,
                   "weniger als 8 Reihen"},
        ReasonCase{"NineRanks", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR/8 w KQkq - 0 1",
                   nullptr, "mehr als 8 Reihen"},
        ReasonCase{"LongRank", "rnbqkbnr/ppppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", nullptr,
                   "die 7. Reihe hat mehr als 8 Felder"},
        ReasonCase{"ShortRank", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBN w KQkq - 0 1", nullptr,
                   "die 1. Reihe hat keine 8 Felder"},
        ReasonCase{"Character", "rnbqkbnr/pppxpppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", nullptr,
                   "unerwartetes Zeichen „x“ in der Figurenstellung"},
        ReasonCase{"CastlingField", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQxq - 0 1",
                   nullptr, "ungültiges Rochadefeld „KQxq“"},
        ReasonCase{"CastlingRook", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBN1 w KQkq - 0 1",
                   nullptr, "das Rochaderecht K verlangt den König auf e1 und einen Turm auf h1"},
        ReasonCase{"EnPassantField", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq z9 0 1",
                   nullptr, "ungültiges En-passant-Feld „z9“"},
        ReasonCase{"EnPassantPawn", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq e6 0 1",
                   nullptr, "kein Bauer hat eben das En-passant-Feld e6 übersprungen"},
        ReasonCase{"Counter", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - x 1", nullptr,
                   "ungültiger Zugzähler „x“"},
        ReasonCase{"MoveNumber", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 0",
                   nullptr, "ungültige Zugnummer „0“"},
        ReasonCase{"Fields", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w", nullptr,
                   "eine FEN hat 4 bis 6 Felder, diese hat 2"},
        ReasonCase{"CheckedNotToMove",
                   "rnb1kbnr/pppp1ppp/8/4p3/6Pq/5P2/PPPPP2P/RNBQKBNR b KQkq - 0 1", nullptr,
                   "Weiß steht im Schach, ist aber nicht am Zug"},
        ReasonCase{"Comment", nullptr, "[Event \"x\"]\n\n1. e4 {unclosed\n",
                   "ein Kommentar „{“ wird nicht geschlossen"},
        ReasonCase{"Variation", nullptr, "1. e4 (e5 *", "eine Variante „(“ wird nicht geschlossen"},
        ReasonCase{"StrayParenthesis", nullptr, "1. e4 )", "ein „)“ schließt keine Variante"},
        ReasonCase{"StrayBrace", nullptr, "1. e4 } *", "ein „}“ schließt keinen Kommentar"},
        ReasonCase{"StrayBracket", nullptr, "1. e4 ] *", "ein „]“ schließt kein Tag"},
        ReasonCase{"TagOpen", nullptr, "[Event \"x\n", "das Tag Event wird nicht geschlossen"},
        ReasonCase{"TagBracket", nullptr, "[Event \"x\" *",
                   "dem Tag Event fehlt das schließende „]“"},
        ReasonCase{"TagMalformed", nullptr, "[Ev", "ein Tag ist fehlerhaft bei „[Ev“"},
        ReasonCase{"NoGame", nullptr, "", "der Text enthält keine Partie"},
        ReasonCase{"Illegal", nullptr, "1. e4 e5 2. Ke3 *", "Zug 2. Ke3 ist kein erlaubter Zug"},
        ReasonCase{"NoMove", nullptr, "1. e4 e5 2. Qh9 *", "Zug 2. Qh9 ist kein Zug"},
        ReasonCase{"Ambiguous", nullptr, "1. e4 a6 2. Nc3 a5 3. Ne2 *",
                   "Zug 3. Ne2 ist mehrdeutig"},
        ReasonCase{"FenTag", nullptr, "[SetUp \"1\"]\n[FEN \"8/8/8/8/8/8/8/8 w - - 0 1\"]\n\n*\n",
                   "ihr FEN-Tag wird abgelehnt: Weiß hat keinen König"}),
    [](const ::testing::TestParamInfo<ReasonCase>& row) { return std::string(row.param.Name); });

} // namespace
