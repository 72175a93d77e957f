#pragma once

#include <QString>

struct ThemeColors;

// The device page's longer style sheet rules, made from the current theme.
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

} // namespace devicepagestyle
