#pragma once

#include <QString>

struct ThemeColors;

// The macro editor's style sheet rules, made from the current theme.
namespace macropagestyle {

// Line edits on a panel of the given background.
QString lineEditRules(const ThemeColors &t, const QString &background);
// The insert and modify buttons.
QString buttonRules(const ThemeColors &t);
// A framed panel of the given background.
QString panel(const char *selector, const QString &background, const ThemeColors &t);
QString textColour(const char *selector, const QString &colour);

} // namespace macropagestyle
