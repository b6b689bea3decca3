#include "ProcessGroup.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#include <cerrno>
#include <csignal>
#include <unistd.h>

void StartOwnGroup(QProcess& process) {
    // Runs in the child between fork and exec: only async-signal-safe calls.
    process.setChildProcessModifier([] { ::setpgid(0, 0); });
}

void ConfirmOwnGroup(qint64 leader) {
    // Fails harmlessly once the child has done it and run its program.
    if (leader > 0) ::setpgid(pid_t(leader), pid_t(leader));
}

namespace {

// The state and the group of a process, from /proc/<pid>/stat: the fields
// after the command name (in parentheses, which may itself hold any text).
bool ReadStat(const QString& pid, char& state, qint64& group) {
    QFile file("/proc/" + pid + "/stat");
    if (!file.open(QIODevice::ReadOnly)) return false;
    const QByteArray line = file.read(4096);
    const qsizetype close = line.lastIndexOf(')');
    if (close < 0) return false;
    const QList<QByteArray> fields = line.mid(close + 2).split(' ');
    // state ppid pgrp ...
    if (fields.size() < 3 || fields[0].isEmpty()) return false;
    state = fields[0][0];
    bool ok = false;
    group = fields[2].toLongLong(&ok);
    return ok;
}

} // namespace

bool GroupRuns(qint64 group) {
    if (group <= 0) return false;
    if (::kill(-pid_t(group), 0) != 0 && errno == ESRCH) return false;
    // Something of the group is there: running, or ended and not yet collected.
    const QStringList pids = QDir("/proc").entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& pid : pids) {
        if (pid.isEmpty() || !pid[0].isDigit()) continue;
        char state = 0;
        qint64 of = 0;
        if (ReadStat(pid, state, of) && of == group && state != 'Z' && state != 'X') return true;
    }
    return false;
}

void EndGroup(qint64 group, int graceMs) {
    if (group <= 0 || !GroupRuns(group)) return;
    ::kill(-pid_t(group), SIGTERM);
    QElapsedTimer waited;
    waited.start();
    while (GroupRuns(group)) {
        if (waited.elapsed() >= graceMs) {
            ::kill(-pid_t(group), SIGKILL);
            return;
        }
        QThread::msleep(5);
    }
}
