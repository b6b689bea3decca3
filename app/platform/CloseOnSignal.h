#pragma once
// Ends the program as its close box would when the process is asked to end
// (SIGTERM, SIGINT, SIGHUP: a session closing, `kill`, Ctrl+C in a terminal):
// the window's own close runs, so what it keeps on closing (the options, the
// window places) is saved instead of lost.
class QWidget;

// Closes `window` at the first of those signals, then quits the event loop.
// Call once, before the loop runs.
void CloseOnTerminationSignals(QWidget* window);
