// A PGN file of many games, driven as a player drives it: "Open Game" shows
// the game list with the first game on the board and its players above the
// moves; Enter or a double click opens another, Previous and Next Game walk
// the list as it is sorted and filtered; "Save Game" into the file asks
// whether to add the game or replace the file. A big file is read on a thread
// while the windows answer; the index's job reports on the window's thread.
#include "ShellFixture.h"

#include "PgnIndexJob.h"
#include "uGameList.h"
#include "uMoveList.h"

#include <QAction>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QByteArray kGames =
    "[Event \"Club\"]\n[White \"Ann\"]\n[Black \"Bob\"]\n[Result \"1-0\"]\n\n"
    "1. e4 e5 2. Qh5 Nc6 3. Bc4 Nf6 4. Qxf7# 1-0\n\n"
    "[Event \"Club\"]\n[White \"Bob\"]\n[Black \"Cy\"]\n[Result \"0-1\"]\n\n"
    "1. d4 d5 2. c4 0-1\n\n"
    "[Event \"Open\"]\n[White \"Cy\"]\n[Black \"Ann\"]\n[Result \"1/2-1/2\"]\n\n"
    "1. c4 e5 1/2-1/2\n";

class GameListTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        ASSERT_TRUE(Dir.isValid());
        OpenQuietMainWindow();
        w->RunFileDialog = [this](QFileDialog&) { return Chosen; };
        w->ShowError = [this](const QString& text) { Errors.push_back(text); };
        w->OnSaveChoiceShowing = [this](QMessageBox& box) {
            ++Questions;
            QPushButton* button = box.findChild<QPushButton*>(SaveAnswer);
            QTimer::singleShot(0, &box, [button] { button->click(); });
        };
    }
    QString Write(const char* name, const QByteArray& bytes) {
        QFile f(Dir.filePath(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return f.fileName();
    }
    void Open(const QString& file) {
        Chosen = file;
        w->btnOpenClick();
    }
    TfrmGameList* List() const { return w->FGameList; }
    QString Players() const { return w->pnlMoveList->lblPlayers->text(); }
    QString ResultShown() const { return w->pnlMoveList->lblResult->text(); }
    int Plies() { return int(w->GameRecord().Moves().size()); }

    QTemporaryDir Dir;
    QString Chosen;
    QStringList Errors;
    int Questions = 0;
    const char* SaveAnswer = "btnAddGame";
};

TEST_F(GameListTest, AFileOfGamesOpensTheListAndItsFirstGame) {
    Open(Write("club.pgn", kGames));
    ASSERT_NE(List(), nullptr);
    EXPECT_TRUE(List()->isVisible());
    EXPECT_EQ(List()->tvGames->model()->rowCount(), 3);
    EXPECT_EQ(List()->lblCount->text(), "Games: 3");
    EXPECT_EQ(Plies(), 7);
    EXPECT_EQ(Players(), "Game 1: Ann – Bob");
    EXPECT_EQ(ResultShown(), "1-0");
    EXPECT_TRUE(w->pnlMoveList->ListVisible());
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join('\n').toStdString();

    // Enter on the third row; then back with Previous Game.
    List()->tvGames->setCurrentIndex(List()->tvGames->model()->index(2, 0));
    QTest::keyClick(List()->tvGames, Qt::Key_Return);
    EXPECT_EQ(Players(), "Game 3: Cy – Ann");
    EXPECT_EQ(ResultShown(), "1/2-1/2"); // a draw agreed: the file's result
    EXPECT_EQ(Plies(), 2);
    EXPECT_FALSE(w->actNextGame->isEnabled());
    w->actPreviousGame->trigger();
    EXPECT_EQ(Players(), "Game 2: Bob – Cy");
    EXPECT_EQ(ResultShown(), "0-1");
    // A game played on from the file's position has no result yet.
    Play("g8f6");
    EXPECT_EQ(ResultShown(), "");
}

TEST_F(GameListTest, NextGameFollowsTheListsOrderAndFilter) {
    Open(Write("club.pgn", kGames));
    ASSERT_NE(List(), nullptr);
    // Sorted by White, backwards: Cy, Bob, Ann.
    List()->tvGames->sortByColumn(TGameListModel::colWhite, Qt::DescendingOrder);
    w->actNextGame->trigger(); // from game 1 (Ann), the last row: nothing after it
    EXPECT_EQ(Players(), "Game 1: Ann – Bob");
    w->actPreviousGame->trigger();
    EXPECT_EQ(Players(), "Game 2: Bob – Cy");
    // Filtered to Ann's games: the list shows 3 and 1, Cy first.
    List()->edtFilter->setText("ann");
    QTest::keyClick(List()->edtFilter, Qt::Key_Return); // the first row shown opens
    EXPECT_EQ(Players(), "Game 3: Cy – Ann");
    EXPECT_EQ(List()->lblCount->text(), "2 of 3 games shown");
    w->actNextGame->trigger();
    EXPECT_EQ(Players(), "Game 1: Ann – Bob");
    EXPECT_FALSE(w->actNextGame->isEnabled());
    // A double click opens a game too.
    const QModelIndex second = List()->tvGames->model()->index(0, 1);
    const QRect cell = List()->tvGames->visualRect(second);
    ASSERT_FALSE(cell.isEmpty());
    QTest::mouseClick(List()->tvGames->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(List()->tvGames->viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_EQ(Players(), "Game 3: Cy – Ann");
}

TEST_F(GameListTest, ADamagedGameIsNamedAndAOneGameFileOpensAsBefore) {
    Open(Write("damaged.pgn",
               kGames + "\n[White \"Bad]\n\n1. e4 *\n\n[White \"Dee\"]\n\n1. e4 *\n"));
    ASSERT_NE(List(), nullptr);
    EXPECT_EQ(List()->tvGames->model()->rowCount(), 4);
    EXPECT_EQ(List()->lblSkipped->text(), "Game 4 skipped: the tag White is not closed");

    Open(Write("one.pgn", "[White \"Solo\"]\n\n1. e4 e5 *\n"));
    EXPECT_FALSE(List()->isVisible());
    EXPECT_EQ(Players(), "Solo – ?");
    EXPECT_FALSE(w->actNextGame->isEnabled());
    EXPECT_FALSE(w->actGameList->isEnabled());
    EXPECT_EQ(Plies(), 2);
}

TEST_F(GameListTest, SaveIntoTheFileAddsTheGameOrReplacesTheFile) {
    const QString file = Write("club.pgn", kGames);
    Open(file);
    w->actNextGame->trigger();
    Play("e7e6");
    Chosen = file;
    SaveAnswer = "btnAddGame";
    w->btnSaveClick();
    EXPECT_EQ(Questions, 1);
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    f.close();
    EXPECT_EQ(bytes.left(kGames.size()), kGames);
    EXPECT_TRUE(bytes.mid(kGames.size()).startsWith("\n[Event \"Club\"]\n[Site"))
        << bytes.toStdString();
    EXPECT_TRUE(bytes.endsWith("1. d4 d5 2. c4 e6 *\n\n")) << bytes.toStdString();
    // The list shows the game added, as the game on the board.
    EXPECT_EQ(List()->tvGames->model()->rowCount(), 4);
    EXPECT_EQ(Players(), "Game 4: Bob – Cy");

    SaveAnswer = "btnReplaceFile";
    w->btnSaveClick();
    EXPECT_EQ(Questions, 2);
    EXPECT_EQ(List()->tvGames->model()->rowCount(), 1);
    // A file that holds no game yet is written without the question.
    Chosen = Dir.filePath("new.pgn");
    w->btnSaveClick();
    EXPECT_EQ(Questions, 2);
    EXPECT_TRUE(QFile::exists(Chosen));
}

// A file too big to read at once: the list comes first, the games when the
// thread has read them, the first of them then on the board.
TEST_F(GameListTest, ABigFileIsReadOnAThreadWhileTheWindowsAnswer) {
    QByteArray big;
    for (int i = 0; big.size() < 5 * 1024 * 1024; ++i)
        big += "[White \"W" + QByteArray::number(i) + "\"]\n[Black \"B\"]\n\n1. e4 e5 2. Nf3 *\n\n";
    Open(Write("big.pgn", big));
    ASSERT_NE(List(), nullptr);
    EXPECT_TRUE(List()->isVisible());
    ASSERT_TRUE(QTest::qWaitFor([this] { return !List()->Indexing(); }, 20000));
    EXPECT_GT(List()->tvGames->model()->rowCount(), 50000);
    EXPECT_EQ(Players(), "Game 1: W0 – B");
    EXPECT_TRUE(w->actNextGame->isEnabled());
    w->actNextGame->trigger();
    EXPECT_EQ(Players(), "Game 2: W1 – B");
}

TEST(PgnIndexJob, TheIndexArrivesOnTheContextsThreadAndNeverAfterTheJob) {
    QTemporaryDir dir;
    QFile f(dir.filePath("games.pgn"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    for (int i = 0; i < 2000; ++i)
        f.write("[White \"W\"]\n\n1. e4 e5 *\n\n");
    f.close();
    QObject context;
    std::vector<uint64_t> progress;
    bool finished = false, onThread = false;
    size_t games = 0;
    {
        TPgnIndexJob job(
            &context, QFile::encodeName(f.fileName()).toStdString(),
            [&](uint64_t done, uint64_t) { progress.push_back(done); },
            [&](TPgnIndexResult result, std::shared_ptr<TPgnIndex> index, const TError&) {
                finished = result == TPgnIndexResult::Done;
                onThread = QThread::currentThread() == context.thread();
                games = index->Games.size();
            });
        ASSERT_TRUE(QTest::qWaitFor([&] { return finished; }, 10000));
    }
    EXPECT_TRUE(onThread);
    EXPECT_EQ(games, 2000u);
    ASSERT_FALSE(progress.empty());
    EXPECT_EQ(progress.back(), uint64_t(f.size()));

    // A job that is gone calls nothing, whatever it had found by then; one
    // that ends itself from its end's callback is fine.
    bool called = false;
    {
        TPgnIndexJob job(
            &context, QFile::encodeName(f.fileName()).toStdString(),
            [&](uint64_t, uint64_t) { called = true; },
            [&](TPgnIndexResult, std::shared_ptr<TPgnIndex>, const TError&) { called = true; });
    }
    QTest::qWait(100);
    EXPECT_FALSE(called);
    std::unique_ptr<TPgnIndexJob> job;
    job = std::make_unique<TPgnIndexJob>(
        &context, QFile::encodeName(f.fileName()).toStdString(), nullptr,
        [&](TPgnIndexResult result, std::shared_ptr<TPgnIndex>, const TError&) {
            called = result == TPgnIndexResult::Done;
            job.reset();
        });
    ASSERT_TRUE(QTest::qWaitFor([&] { return called; }, 10000));
    EXPECT_EQ(job, nullptr);
}

} // namespace
