#pragma once
// Keeps a window's placement in the user's settings: restores the position
// when the window first opens, saves it when the window closes or hides.

#include <QObject>
#include <QPoint>
#include <QSize>
#include <QString>
#include <functional>
#include <optional>

class QRect;
class QSettings;
class QWidget;

class TPlacementStore : public QObject {
    Q_OBJECT
public:
    // Watches `window`, storing its placement in the group `section` of the
    // per-user settings (organisation "Hollowfen", application "Games").
    TPlacementStore(QWidget* window, const QString& section);

    // Writes the window's position (the top left of its client area, which
    // Restore puts back exactly, frame or not) and focused control now.
    void Save();
    // Moves the window to the stored position and focuses the stored control,
    // when a stored position exists and would leave the window on a screen.
    // Returns whether a position was applied.
    bool Restore();

    // The window's size is kept too (a window the user can resize); a full
    // screen window keeps the size it has when not full screen.
    bool KeepSize = false;

    // The stored position, if any.
    std::optional<QPoint> StoredPosition() const;

    // Whether a window at `frame` can be seen and grabbed on some screen.
    static bool IsOnSomeScreen(const QRect& frame);

    QString Section() const { return FSection; }

    // Where the window opens the first time when no position is stored (or the
    // stored one is off every screen); empty: where it was put.
    std::function<QPoint()> DefaultPosition;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* FWindow;
    QString FSection;
    bool FRestored = false;
};

// The top left of a window of `size` beside `owner` (both frames) within
// `screen`: right of it when it fits there, else left of it, else against
// the screen's right edge; at the owner's top, kept on the screen.
QPoint PlaceBeside(const QRect& owner, QSize size, const QRect& screen);

// The per-user settings store that holds window placements.
QSettings* NewPlacementSettings(QObject* parent = nullptr);
