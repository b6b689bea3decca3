#pragma once
// The toolbar pictures as icons that stay sharp at any scale: each picture
// ships drawn for 1, 1.5, 2 and 3 device pixels per pixel (NAME.png,
// NAME@1.5x.png, ...), and the icon hands the painter the copy drawn for the
// screen's ratio instead of enlarging the small one.
#include <QIcon>
#include <QSize>
#include <QString>

// The size of every toolbar picture, in pixels at a ratio of 1.
inline constexpr QSize ToolbarPictureSize(24, 24);

// The device-pixel ratios the pictures are drawn for, smallest first.
inline constexpr qreal ToolbarPictureScales[] = {1.0, 1.5, 2.0, 3.0};

// The resource name of `picture` ("grey/new") drawn for `scale`:
// ":/toolbar/grey/new.png", ":/toolbar/grey/new@1.5x.png", ...
QString ToolbarPictureFile(const QString& picture, qreal scale);

// A main toolbar button's icon: grey at rest, coloured under the mouse.
QIcon MainToolbarIcon(const QString& name);

// A skin editor toolbar button's icon.
QIcon EditorToolbarIcon(const QString& name);
