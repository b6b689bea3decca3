#include "UciClient.h"

#include "ProcessGroup.h"

#include <QFileInfo>

#include <algorithm>

TUciClient::TUciClient(QObject* parent) : QObject(parent) {
    FDeadline.setSingleShot(true);
    connect(&FDeadline, &QTimer::timeout, this, &TUciClient::Deadline);
    connect(&FProcess, &QProcess::readyReadStandardOutput, this, &TUciClient::ReadLines);
    connect(&FProcess, &QProcess::finished, this, &TUciClient::ProcessFinished);
    connect(&FProcess, &QProcess::errorOccurred, this, &TUciClient::ProcessError);
    // What the engine writes to its error channel is of no use here, and a
    // full pipe must never stall it.
    FProcess.setStandardErrorFile(QProcess::nullDevice());
}

TUciClient::~TUciClient() {
    // No event of a client being destroyed reaches its owner.
    FProcess.disconnect(this);
    // Written directly, since Send would call OnTraffic. An engine that leaves within 300 ms is
    // not killed, as EndProcess does nothing once the process has ended.
    if (FProcess.state() != QProcess::NotRunning && FState != TState::Failed) {
        FProcess.write("quit\n");
        FProcess.waitForFinished(300);
    }
    EndProcess(1000);
}

QString TUciClient::EngineName() const {
    QString name = FName.isEmpty() ? QFileInfo(FProgram).fileName() : FName;
    if (name.size() <= MaxNameLength) return name;
    qsizetype keep = MaxNameLength - 1;
    if (name[keep - 1].isHighSurrogate()) --keep; // never half a character
    return name.left(keep) + QChar(0x2026);
}

const TUciOption* TUciClient::FindOption(const QString& name) const {
    for (const TUciOption& o : FOptions)
        if (o.Name.compare(name, Qt::CaseInsensitive) == 0) return &o;
    return nullptr;
}

void TUciClient::Start(const QString& program, const QStringList& arguments) {
    if (FState != TState::NotStarted) return;
    FProgram = program;
    FState = TState::Handshake;
    FDeadline.start(HandshakeTimeout);
    StartOwnGroup(FProcess);
    FProcess.start(program, arguments);
    FGroup = FProcess.processId();
    ConfirmOwnGroup(FGroup);
    Send("uci");
}

void TUciClient::SetOption(const QString& name, const QString& value) {
    // The options are not all known before "uciok", so the pair is kept. HandleLine sets
    // FAwaitReadyOk before it calls back here; otherwise this would append to the list being
    // walked.
    if (FState == TState::Handshake && !FAwaitReadyOk) {
        FPendingOptions.emplace_back(name, value);
        return;
    }
    const TUciOption* option = FindOption(name);
    if (!option || FState == TState::Failed || FState == TState::Quit) return;
    // Sent in the engine's own spelling of the name. One arg call fills both places, so a "%1"
    // inside the name is left alone.
    Send(QString("setoption name %1 value %2").arg(option->Name, value));
}

void TUciClient::NewGame() {
    FNewGame = true;
}

void TUciClient::Go(const QString& positionCommand, int moveTimeMs) {
    if (FState != TState::Handshake && FState != TState::Ready && FState != TState::Searching)
        return;
    // The answer of a search under way belongs to a position left behind.
    if (FAwaited > 0 && FWanted) {
        Send("stop");
        FWanted = false;
    }
    // There is room for one search: a second Go during the handshake replaces the first.
    FQueuedPosition = positionCommand;
    FQueuedMoveTime = std::max(1, moveTimeMs);
    FQueued = true;
    if (FState != TState::Handshake) SendSearch();
}

void TUciClient::SendSearch() {
    FQueued = false;
    if (FNewGame) {
        Send("ucinewgame");
        // Nothing waits for this "readyok"; outside the handshake HandleLine lets it pass.
        Send("isready");
        FNewGame = false;
    }
    Send(FQueuedPosition);
    Send(QString("go movetime %1").arg(FQueuedMoveTime));
    // When Go replaces a running search, FAwaited goes from 1 to 2. The old search's "bestmove"
    // brings it to 1 and is dropped; the next brings it to 0 and is delivered.
    ++FAwaited;
    FWanted = true;
    FState = TState::Searching;
    // The deadline covers any answer of a dropped search still to come.
    FDeadline.start(FQueuedMoveTime + Grace);
}

void TUciClient::Stop() {
    // FWanted stays true, unlike in Cancel, so the move is still delivered.
    if (!(FAwaited > 0 && FWanted)) return;
    Send("stop");
    FDeadline.start(Grace);
}

void TUciClient::Cancel() {
    FQueued = false;
    if (!(FAwaited > 0 && FWanted)) return;
    Send("stop");
    FWanted = false;
    // An engine that does not answer "stop" is hung all the same.
    FDeadline.start(Grace);
}

void TUciClient::Quit() {
    if (FProcess.state() == QProcess::NotRunning || FState == TState::Failed ||
        FState == TState::Quit) {
        FState = TState::Quit;
        return;
    }
    // Set before the process can end, as ProcessFinished reports no fault in this state.
    FState = TState::Quit;
    FDeadline.stop();
    Send("quit");
    FProcess.closeWriteChannel();
    QTimer::singleShot(1000, this, [this] { EndProcess(1000); });
}

void TUciClient::Retire(std::unique_ptr<TUciClient> client, QObject* owner) {
    if (!client) return;
    TUciClient* c = client.release();
    // Cleared before Quit, whose Send would still call OnTraffic.
    c->OnReady = nullptr;
    c->OnInfo = nullptr;
    c->OnBestMove = nullptr;
    c->OnFault = nullptr;
    c->OnTraffic = nullptr;
    c->setParent(owner);
    c->Quit();
    // A process that is not running will send no finished signal to delete the client on.
    if (c->FProcess.state() == QProcess::NotRunning) {
        c->deleteLater();
        return;
    }
    connect(&c->FProcess, &QProcess::finished, c, &QObject::deleteLater);
}

void TUciClient::Send(const QString& command) {
    if (OnTraffic) OnTraffic("> " + command);
    FProcess.write(command.toUtf8() + '\n');
}

void TUciClient::ReadLines() {
    // Read in pieces, so that what is held never passes a line's bound by much.
    constexpr qint64 Piece = 64 * 1024;
    while (FProcess.bytesAvailable() > 0) {
        if (FState == TState::Failed || FState == TState::Quit) {
            FProcess.readAllStandardOutput(); // nobody listens any more
            return;
        }
        const qsizetype scanned = FBuffer.size();
        FBuffer += FProcess.read(Piece);
        qsizetype start = 0;
        qsizetype end = FBuffer.indexOf('\n', scanned);
        for (; end >= 0; end = FBuffer.indexOf('\n', start)) {
            if (end - start > MaxLineBytes) break;
            const QString line =
                QString::fromUtf8(FBuffer.constData() + start, end - start).trimmed();
            start = end + 1;
            if (line.isEmpty()) continue;
            if (OnTraffic) OnTraffic("< " + line);
            HandleLine(line);
            // A handler may have ended the client's game (a fault reported).
            if (FState == TState::Failed || FState == TState::Quit) {
                FBuffer.clear();
                return;
            }
        }
        FBuffer.remove(0, start);
        if (FBuffer.size() > MaxLineBytes) {
            Fail(TFault::LongLine);
            return;
        }
    }
}

void TUciClient::HandleLine(const QString& line) {
    if (FState == TState::Handshake) {
        if (line.startsWith("id name ")) {
            // Enough to cut it from, not the whole of a name without end.
            FName = line.mid(8, 4 * MaxNameLength).trimmed();
        } else if (FOptions.size() >= MaxOptions || line.size() > MaxOptionLineBytes) {
            // A flood of options, or one no engine writes: not kept.
        } else if (auto option = ParseUciOption(line)) {
            FOptions.push_back(*option);
        } else if (line == "uciok" && !FAwaitReadyOk) {
            FAwaitReadyOk = true;
            for (const auto& [name, value] : FPendingOptions)
                SetOption(name, value);
            FPendingOptions.clear();
            Send("isready");
        } else if (line == "readyok" && FAwaitReadyOk) {
            FState = TState::Ready;
            FDeadline.stop();
            if (OnReady) OnReady();
            if (FState == TState::Ready && FQueued) SendSearch();
        }
        return;
    }
    if (auto move = ParseBestMove(line)) {
        if (FAwaited == 0) return;
        if (--FAwaited > 0) return; // a dropped search's answer; the current one follows
        FDeadline.stop();
        FState = TState::Ready;
        if (FWanted) {
            FWanted = false;
            if (OnBestMove) OnBestMove(*move);
        }
        return;
    }
    if (FWanted && FAwaited == 1 && OnInfo) {
        if (auto info = ParseUciInfo(line)) OnInfo(*info);
    }
}

void TUciClient::Deadline() {
    if (FState == TState::Handshake)
        Fail(TFault::NoHandshake);
    else if (FState == TState::Searching)
        Fail(TFault::Hung);
}

void TUciClient::ProcessFinished() {
    if (FState == TState::Quit || FState == TState::Failed) return;
    Fail(TFault::Exited);
}

void TUciClient::ProcessError(QProcess::ProcessError error) {
    // A crash also arrives as finished and is reported there as Exited.
    if (error == QProcess::FailedToStart && FState == TState::Handshake) Fail(TFault::NoStart);
}

void TUciClient::Fail(TFault fault) {
    if (FState == TState::Failed || FState == TState::Quit) return;
    FState = TState::Failed;
    FDeadline.stop();
    FQueued = false;
    FAwaited = 0;
    FWanted = false;
    FBuffer.clear();
    EndProcess(1000);
    if (OnFault) OnFault(fault);
}

void TUciClient::EndProcess(int waitMs) {
    // The whole group, the engine and whatever it started, even when the
    // first process has already gone.
    EndGroup(FGroup, TermGrace);
    if (FProcess.state() != QProcess::NotRunning) {
        FProcess.kill();
        FProcess.waitForFinished(waitMs);
    }
    // Once nothing of it is left its id may be given to another group.
    if (FProcess.state() == QProcess::NotRunning && !GroupRuns(FGroup)) FGroup = 0;
}
