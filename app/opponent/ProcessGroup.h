#pragma once
// The outside engine's processes in a group of their own. An engine may be a
// shell script that runs the real program without exec, or start helpers of
// its own: ending the one process the game started would leave those
// running. Ending the group ends them all.

#include <QProcess>

// Makes the process, once started, the leader of a new group (set in the
// child before the program runs; the group's id is the process's id).
void StartOwnGroup(QProcess& process);
// Confirms the group from the parent's side as well, so that it exists by
// the time the game may end it. Call right after a successful start.
void ConfirmOwnGroup(qint64 leader);
// Whether a process of the group still runs (one that has ended and waits
// for its parent to collect it does not count).
bool GroupRuns(qint64 group);
// Asks every process of the group to end (SIGTERM) and kills those still
// running after graceMs (SIGKILL). Waits at most graceMs.
void EndGroup(qint64 group, int graceMs);
