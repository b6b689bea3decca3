/*
 * Remembers where a window stood, and on request how large it was, and which control had the
 * focus. The constructor puts an event filter on the window: the first show event leads to
 * Restore, and a hide the program itself caused leads to Save. Both open the same settings group
 * anew each time, so no stored value is cached between them. PlaceBeside stands apart, as plain
 * arithmetic on rectangles.
 */
#include "PlacementStore.h"

#include <QEvent>
#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QSettings>
#include <QWidget>
#include <algorithm>
#include <memory>

namespace {
const char* const KeyLeft = "Left";
const char* const KeyTop = "Top";
const char* const KeyActiveControl = "ActiveControl";
const char* const KeyWidth = "Width";
const char* const KeyHeight = "Height";

// Part of a window that must lie on a screen for the user to see and drag it.
constexpr int MinVisible = 32;
} // namespace

// Without a parent the caller owns the result; the methods here hold it in a unique_ptr.
QSettings* NewPlacementSettings(QObject* parent) {
    return new QSettings(QSettings::NativeFormat, QSettings::UserScope, "Hollowfen", "Games",
                         parent);
}

TPlacementStore::TPlacementStore(QWidget* window, const QString& section)
    : QObject(window), FWindow(window), FSection(section) {
    window->installEventFilter(this);
}

void TPlacementStore::Save() {
    std::unique_ptr<QSettings> s(NewPlacementSettings());
    s->beginGroup(FSection);
    // The client area's place: pos() is the frame's, which a window not yet
    // mapped does not know, so moving there put the window a title bar higher
    // at every start.
    // Full screen or maximised, the place and size to come back to.
    const bool filling = FWindow->isFullScreen() || FWindow->isMaximized();
    const QRect normal = filling && FWindow->normalGeometry().isValid() ? FWindow->normalGeometry()
                                                                        : FWindow->geometry();
    const QPoint pos = normal.topLeft();
    s->setValue(KeyLeft, pos.x());
    s->setValue(KeyTop, pos.y());
    if (KeepSize) {
        const QSize size = normal.size();
        if (size.isValid() && !size.isEmpty()) {
            s->setValue(KeyWidth, size.width());
            s->setValue(KeyHeight, size.height());
        }
    }
    QWidget* focus = FWindow->focusWidget();
    // An empty name replaces the earlier one when nothing inside the window has the focus, and
    // Restore then leaves the focus alone.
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
    // A missing or unreadable coordinate fails toInt, so half a position counts as none.
    if (!okX || !okY) return std::nullopt;
    return QPoint(x, y);
}

// A window smaller than MinVisible must be visible in full: one 20 pixels wide needs 20, not 32.
// The isEmpty test refuses a frame of zero size, whose needs would be 0.
bool TPlacementStore::IsOnSomeScreen(const QRect& frame) {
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
    QSize size = FWindow->size();
    if (KeepSize) {
        std::unique_ptr<QSettings> s(NewPlacementSettings());
        s->beginGroup(FSection);
        bool okW = false, okH = false;
        const QSize stored(s->value(KeyWidth).toInt(&okW), s->value(KeyHeight).toInt(&okH));
        // The minimum may have grown since the save: 300x200 stored with a minimum of 400x150
        // gives 400x200.
        if (okW && okH && stored.width() > 0 && stored.height() > 0)
            size = stored.expandedTo(FWindow->minimumSize());
    }
    // The frame's borders are added to the new size for the test: a 510x530 frame around 500x500,
    // with 600x400 stored, is tested as 610x430.
    if (!pos ||
        !IsOnSomeScreen(QRect(*pos, FWindow->frameGeometry().size() - FWindow->size() + size)))
        return false;
    FWindow->setGeometry(QRect(*pos, size));

    std::unique_ptr<QSettings> s(NewPlacementSettings());
    s->beginGroup(FSection);
    const QString name = s->value(KeyActiveControl).toString();
    if (!name.isEmpty())
        if (auto* control = FWindow->findChild<QWidget*>(name))
            if (control->focusPolicy() != Qt::NoFocus) control->setFocus();
    return true;
}

// QRect::right() is the last pixel inside, hence the + 1. On a screen 1920 wide starting at 0, an
// owner at 1000 and 800 wide gives x = 1800; a window of 300 would end at 2100, so it goes left,
// to 700.
QPoint PlaceBeside(const QRect& owner, QSize size, const QRect& screen) {
    int x = owner.right() + 1;
    if (x + size.width() > screen.right() + 1) {
        x = owner.left() - size.width();
        if (x < screen.left()) x = screen.right() + 1 - size.width();
    }
    x = std::max(x, screen.left());
    // The inner max keeps clamp's upper bound from falling below its lower one when the window is
    // taller than the screen; it then starts at the screen's top.
    const int y = std::clamp(owner.top(), screen.top(),
                             std::max(screen.top(), screen.bottom() + 1 - size.height()));
    return {x, y};
}

bool TPlacementStore::eventFilter(QObject* watched, QEvent* event) {
    if (watched == FWindow) {
        switch (event->type()) {
        case QEvent::Show:
            // Only the first opening takes the stored place; later showings
            // keep wherever the user left the window.
            if (!FRestored) {
                FRestored = true;
                if (!Restore() && DefaultPosition) FWindow->move(DefaultPosition());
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
    // The event is only observed here, and still reaches the window.
    return QObject::eventFilter(watched, event);
}
