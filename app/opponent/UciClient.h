#pragma once
// TUciClient: a UCI engine run as a child process. Everything is
// asynchronous: commands are written and the answers come back as calls of
// the events, from the event loop of the thread that owns the client; no
// call waits for the engine, except the destructor's short wait for a
// process that has been told to quit. Every wait for an answer has a
// deadline, and a missed one is reported as a fault.

#include "UciText.h"

#include <QObject>
#include <QProcess>
#include <QTimer>
#include <functional>
#include <memory>
#include <vector>

class TUciClient : public QObject {
    Q_OBJECT
public:
    enum class TFault {
        NoStart,     // the program cannot be run
        NoHandshake, // no "uciok" or "readyok" within the handshake time
        Exited,      // the process ended while it was playing
        Hung,        // no "bestmove" within the move time plus the grace time
        LongLine,    // a line longer than MaxLineBytes (or no end to it)
    };
    enum class TState { NotStarted, Handshake, Ready, Searching, Failed, Quit };

    explicit TUciClient(QObject* parent = nullptr);
    // Tells a running engine to quit, waits briefly for it and ends its
    // process group if it does not: no process is left behind.
    // The engine runs in a process group of its own, so that ending it ends
    // whatever it started too (the real engine behind a wrapper script, its
    // helpers): first SIGTERM, then SIGKILL for what still runs after TermGrace.
    ~TUciClient() override;

    // Runs the program and starts the handshake ("uci", the options set
    // before, "isready"). OnReady follows, or OnFault.
    void Start(const QString& program, const QStringList& arguments = {});
    // "setoption"; sent with the handshake when it comes before it. An
    // option the engine does not offer is not sent.
    void SetOption(const QString& name, const QString& value);
    // "ucinewgame" before the next search.
    void NewGame();
    // Searches the position for `moveTimeMs` milliseconds; OnBestMove
    // follows. A search under way is stopped and its answer ignored. Before
    // the handshake ends the search waits for it.
    void Go(const QString& positionCommand, int moveTimeMs);
    // Asks the search under way for its move now ("stop"); OnBestMove follows.
    void Stop();
    // Drops the search under way: its answer is ignored.
    void Cancel();
    // "quit"; the process group is ended if the engine has not ended a second later.
    void Quit();
    // Quit, without any further event, and the client deletes itself once
    // its process has ended; `owner` deletes it (ending the process) if it
    // goes first.
    static void Retire(std::unique_ptr<TUciClient> client, QObject* owner);

    TState State() const { return FState; }
    bool Searching() const { return FState == TState::Searching && FAwaited > 0; }
    // The name the engine gave ("id name"), or the program's file name; cut
    // to MaxNameLength characters (the last one an ellipsis) for a window.
    QString EngineName() const;
    const std::vector<TUciOption>& Options() const { return FOptions; }
    const TUciOption* FindOption(const QString& name) const;
    qint64 ProcessId() const { return FProcess.processId(); }

    // Deadlines, in milliseconds.
    int HandshakeTimeout = 10000;
    int Grace = 3000;
    int TermGrace = 500;

    // The longest line read from the engine: a longer one (or one that goes
    // on without end) is a fault, so that a flood cannot fill the memory.
    static constexpr qsizetype MaxLineBytes = qsizetype(1) << 20;
    static constexpr qsizetype MaxNameLength = 60;
    // The options kept from the handshake: the first MaxOptions, each from a
    // line of at most MaxOptionLineBytes (a real one is far shorter).
    static constexpr size_t MaxOptions = 512;
    static constexpr qsizetype MaxOptionLineBytes = 4096;

    std::function<void()> OnReady;
    std::function<void(const TUciInfo& info)> OnInfo;
    // The engine's move as it wrote it ("0000" when it has none).
    std::function<void(const QString& move)> OnBestMove;
    // After a fault the client is Failed and its process ended.
    std::function<void(TFault fault)> OnFault;
    // Every line read from and written to the engine ("<" and ">" first), for a log.
    std::function<void(const QString& line)> OnTraffic;

private:
    void Send(const QString& command);
    void ReadLines();
    void HandleLine(const QString& line);
    void SendSearch();
    void Fail(TFault fault);
    void Deadline();
    void ProcessFinished();
    void ProcessError(QProcess::ProcessError error);
    void EndProcess(int waitMs);

    QProcess FProcess;
    // The engine's process group (the id of its first process; 0: none left).
    qint64 FGroup = 0;
    QTimer FDeadline;
    TState FState = TState::NotStarted;
    QString FProgram;
    QString FName;
    std::vector<TUciOption> FOptions;
    std::vector<std::pair<QString, QString>> FPendingOptions;
    bool FNewGame = false;
    bool FAwaitReadyOk = false;
    // The search asked for and not yet sent (waits for the handshake).
    QString FQueuedPosition;
    int FQueuedMoveTime = 0;
    bool FQueued = false;
    // Answers still to come; all but the last belong to searches dropped.
    int FAwaited = 0;
    bool FWanted = false;
    QByteArray FBuffer;
};
