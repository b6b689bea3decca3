#include "uColor.h"

#include <QApplication>
#include <array>

QPalette::ColorRole SystemColorRole(int index) {
    // Indexed by the system colour number of the old desktop's colour scheme.
    static constexpr std::array<QPalette::ColorRole, 25> roles = {
        QPalette::Button,          // 0 scroll bar
        QPalette::Dark,            // 1 desktop
        QPalette::Highlight,       // 2 active caption
        QPalette::Mid,             // 3 inactive caption
        QPalette::Window,          // 4 menu
        QPalette::Base,            // 5 window
        QPalette::Shadow,          // 6 window frame
        QPalette::WindowText,      // 7 menu text
        QPalette::WindowText,      // 8 window text
        QPalette::HighlightedText, // 9 caption text
        QPalette::Window,          // 10 active border
        QPalette::Window,          // 11 inactive border
        QPalette::Dark,            // 12 application workspace
        QPalette::Highlight,       // 13 highlight
        QPalette::HighlightedText, // 14 highlighted text
        QPalette::Window,          // 15 button face: the background of every form
        QPalette::Dark,            // 16 button shadow
        QPalette::PlaceholderText, // 17 grey text
        QPalette::ButtonText,      // 18 button text
        QPalette::WindowText,      // 19 inactive caption text
        QPalette::Light,           // 20 button highlight
        QPalette::Shadow,          // 21 dark 3-D shadow
        QPalette::Midlight,        // 22 3-D light
        QPalette::ToolTipText,     // 23 tool-tip text
        QPalette::ToolTipBase,     // 24 tool-tip background
    };
    if (index < 0 || index >= int(roles.size())) return QPalette::Window;
    return roles[size_t(index)];
}

QColor ColorToQColor(TColor c, const QPalette& palette) {
    if (IsSystemColor(c))
        return palette.color(QPalette::Active, SystemColorRole(int(uint32_t(c) & 0xFFFFu)));
    const uint32_t v = uint32_t(c);
    return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
}

QColor ColorToQColor(TColor c) {
    return ColorToQColor(c, QApplication::palette());
}
