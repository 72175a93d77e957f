#pragma once

#include <QString>

class QFont;
struct ThemeColors;

namespace Ui {
class DDevicePage;
}

// The device page's look: its longer style sheet rules, made from the current theme, and the colours
// and fonts of its own widgets.
namespace devicepagestyle {

// The frame of the maker's link under the device list.
QString linkFrame(const ThemeColors &c);

// The device list's thin vertical scroll bar.
QString listScrollBar(const ThemeColors &c);

// The profile row: the list of profiles and the edit that renames one.
QString profileList(const ThemeColors &c);
QString profileName(const ThemeColors &c);

// The profile row's Reset button.
QString resetButton(const ThemeColors &c);

// The colours and fonts of the page's own frames, labels and profile row (`bold` and `normal` are
// the theme's two fonts); the device list's scroll bar follows once the list is laid out.
void applyTo(Ui::DDevicePage &ui, const ThemeColors &c, const QFont &bold, const QFont &normal);

} // namespace devicepagestyle
