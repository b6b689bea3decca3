#pragma once
// Ends the program when the process is asked to end (SIGTERM, SIGINT,
// SIGHUP: a session closing, `kill`, Ctrl+C in a terminal). Nobody may be
// there to answer a question, and a SIGKILL may follow within seconds: the
// handler the program gives keeps what must not be lost, without asking, and
// quits.
#include <functional>

// Runs `end` on the main thread, from the event loop (a modal window's
// too), at the first of those signals; later ones are ignored. Calling it
// again replaces the handler and arms it anew.
void OnTerminationSignals(std::function<void()> end);
