#pragma once
// The game list: the games of a PGN file as rows (the list's model is
// app/game/GameListModel), sorted by a click on a column and filtered by the
// words typed above it; a double click or Enter opens a game. A big file is
// read on a thread of its own, with a progress bar and Cancel after half a
// second, the windows answering meanwhile.

#include "GameListModel.h"

#include <QWidget>
#include <functional>
#include <memory>

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTableView;
class QTimer;
class TPgnIndexJob;

class TfrmGameList : public QWidget {
    Q_OBJECT
public:
    // A hidden list; `owner` keeps it alive and above itself.
    explicit TfrmGameList(QWidget* owner = nullptr);
    ~TfrmGameList() override;

    // Reads the file's index on a thread of its own; OnIndexed follows. A
    // file read before is dropped at once.
    void IndexFile(const QString& fileName);
    // Shows an index made already.
    void ShowIndex(const QString& fileName, TPgnIndex index);
    QString FileName() const { return FFileName; }
    const TPgnIndex& Index() const { return FModel.Index(); }
    bool Indexing() const { return FJob != nullptr; }
    // Stops the indexing under way (the Cancel button).
    void CancelIndexing();

    // Marks the game with this number as the one on the board, and selects it.
    void SetCurrentGame(int number);
    int CurrentGame() const { return FCurrent; }
    // The game `step` rows from the current one in the list's order, as the
    // list is sorted and filtered; 0 when there is none.
    int GameBeside(int step) const;
    // The game's entry, or null for a number the index does not hold.
    const TPgnIndexEntry* Game(int number) const;

    // The user's choices: a game to open; the end of an indexing (Done,
    // Cancelled or Failed, with the reason).
    std::function<void(int number)> OnOpenGame;
    std::function<void(TPgnIndexResult result, const QString& error)> OnIndexed;

    TGameListModel& Model() { return FModel; }

    // Controls, named for what they are.
    QLineEdit* edtFilter;
    QTableView* tvGames;
    QLabel* lblCount;
    QLabel* lblSkipped;
    QProgressBar* pbIndexing;
    QPushButton* btnCancel;
    QPushButton* btnOpen;
    QPushButton* btnClose;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void OpenSelected();
    void ShowCounts();
    void Finished(TPgnIndexResult result, std::shared_ptr<TPgnIndex> index, const TError& error);

    TGameListModel FModel;
    QString FFileName;
    std::unique_ptr<TPgnIndexJob> FJob;
    // Shows the progress once an indexing has taken half a second.
    QTimer* FProgressDelay;
    // Filters a moment after the last key, so that typing stays quick.
    QTimer* FFilterDelay;
    int FCurrent = 0;
};
