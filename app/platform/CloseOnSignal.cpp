#include "CloseOnSignal.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSocketNotifier>
#include <QWidget>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// A signal handler may only write to a descriptor; the event loop reads the
// other end and does the closing on the main thread.
int Pipe[2] = {-1, -1};

void Notify(int) {
    const char byte = 1;
    [[maybe_unused]] const ssize_t n = ::write(Pipe[0], &byte, 1);
}

} // namespace

void CloseOnTerminationSignals(QWidget* window) {
    if (Pipe[0] >= 0 || ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, Pipe) != 0) return;
    auto* notifier =
        new QSocketNotifier(Pipe[1], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier,
                     [target = QPointer<QWidget>(window), notifier] {
                         char byte;
                         [[maybe_unused]] const ssize_t n = ::read(Pipe[1], &byte, 1);
                         notifier->setEnabled(false);
                         if (!target || target->close()) QCoreApplication::quit();
                     });
    struct sigaction action = {};
    action.sa_handler = Notify;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : {SIGTERM, SIGINT, SIGHUP})
        ::sigaction(signal, &action, nullptr);
}
