/*
 * Remembers a window's position and focused control between runs, as three values in one group of
 * the per-user settings. An event filter on the window drives it: the first Show event calls
 * Restore, and a Hide event that does not come from the window system calls Save. Restore applies
 * a stored position only if enough of the window would land on a present screen.
 */
#include "PlacementStore.h"

#include <QEvent>
#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QSettings>
#include <QWidget>
#include <memory>

namespace {
const char* const KeyLeft = "Left";
const char* const KeyTop = "Top";
const char* const KeyActiveControl = "ActiveControl";

// Part of a window that must lie on a screen for the user to see and drag it.
constexpr int MinVisible = 32;
} // namespace

QSettings* NewPlacementSettings(QObject* parent) {
    return new QSettings(QSettings::NativeFormat, QSettings::UserScope, "Hollowfen", "Games",
                         parent);
}

// The window is also the QObject parent, so it deletes the store along with itself.
TPlacementStore::TPlacementStore(QWidget* window, const QString& section)
    : QObject(window), FWindow(window), FSection(section) {
    window->installEventFilter(this);
}

void TPlacementStore::Save() {
    std::unique_ptr<QSettings> s(NewPlacementSettings());
    s->beginGroup(FSection);
    const QPoint pos = FWindow->pos();
    s->setValue(KeyLeft, pos.x());
    s->setValue(KeyTop, pos.y());
    QWidget* focus = FWindow->focusWidget();
    // An empty name, from no focused child or an unnamed one, makes Restore leave the focus alone.
    s->setValue(KeyActiveControl,
                focus && FWindow->isAncestorOf(focus) ? focus->objectName() : QString());
    s->endGroup();
    s->sync();
}

std::optional<QPoint> TPlacementStore::StoredPosition() const {
    std::unique_ptr<QSettings> s(NewPlacementSettings());
    s->beginGroup(FSection);
    bool okX = false, okY = false;
    const int x = s->value(KeyLeft).toInt(&okX);
    const int y = s->value(KeyTop).toInt(&okY);
    // A missing or non-numeric coordinate gives no position at all, rather than one with 0 filled
    // in.
    if (!okX || !okY) return std::nullopt;
    return QPoint(x, y);
}

bool TPlacementStore::IsOnSomeScreen(const QRect& frame) {
    // A window smaller than MinVisible must show its whole size: one 200 wide needs 32 pixels
    // visible, one 10 wide needs 10.
    const int needW = std::min(MinVisible, frame.width());
    const int needH = std::min(MinVisible, frame.height());
    for (QScreen* screen : QGuiApplication::screens()) {
        const QRect visible = screen->availableGeometry().intersected(frame);
        if (visible.width() >= needW && visible.height() >= needH && !visible.isEmpty())
            return true;
    }
    return false;
}

bool TPlacementStore::Restore() {
    const std::optional<QPoint> pos = StoredPosition();
    if (!pos || !IsOnSomeScreen(QRect(*pos, FWindow->frameGeometry().size()))) return false;
    FWindow->move(*pos);

    std::unique_ptr<QSettings> s(NewPlacementSettings());
    s->beginGroup(FSection);
    const QString name = s->value(KeyActiveControl).toString();
    if (!name.isEmpty())
        if (auto* control = FWindow->findChild<QWidget*>(name))
            if (control->focusPolicy() != Qt::NoFocus) control->setFocus();
    return true;
}

bool TPlacementStore::eventFilter(QObject* watched, QEvent* event) {
    if (watched == FWindow) {
        switch (event->type()) {
        case QEvent::Show:
            // Only the first opening takes the stored place; later showings
            // keep wherever the user left the window.
            if (!FRestored) {
                // Set before Restore runs, so a position that was refused is not tried again at
                // the next showing.
                FRestored = true;
                Restore();
            }
            break;
        case QEvent::Hide:
            if (!event->spontaneous()) // not for minimising
                Save();
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}
