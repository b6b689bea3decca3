#include "CloseOnSignal.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>
#include <utility>

namespace {

// A signal handler may only write to a descriptor; the event loop reads the
// other end and runs the program's handler on the main thread.
int Pipe[2] = {-1, -1};
std::function<void()> End;
bool Armed = false;

void Notify(int) {
    const char byte = 1;
    [[maybe_unused]] const ssize_t n = ::write(Pipe[0], &byte, 1);
}

} // namespace

void OnTerminationSignals(std::function<void()> end) {
    End = std::move(end);
    Armed = true;
    if (Pipe[0] >= 0) return;
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, Pipe) != 0) return;
    auto* notifier =
        new QSocketNotifier(Pipe[1], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [] {
        char byte;
        [[maybe_unused]] const ssize_t n = ::read(Pipe[1], &byte, 1);
        if (!Armed) return;
        Armed = false;
        if (End) End();
    });
    struct sigaction action = {};
    action.sa_handler = Notify;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : {SIGTERM, SIGINT, SIGHUP})
        ::sigaction(signal, &action, nullptr);
}
