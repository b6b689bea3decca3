#pragma once
// Keeps a window's placement in the user's settings: restores the position
// when the window first opens, saves it when the window closes or hides.

#include <QObject>
#include <QPoint>
#include <QString>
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

    // Writes the window's position and focused control now.
    void Save();
    // Moves the window to the stored position and focuses the stored control,
    // when a stored position exists and would leave the window on a screen.
    // Returns whether a position was applied.
    bool Restore();

    // The stored position, if any.
    std::optional<QPoint> StoredPosition() const;

    // Whether a window at `frame` can be seen and grabbed on some screen.
    static bool IsOnSomeScreen(const QRect& frame);

    QString Section() const { return FSection; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* FWindow;
    QString FSection;
    bool FRestored = false;
};

// The per-user settings store that holds window placements.
QSettings* NewPlacementSettings(QObject* parent = nullptr);
