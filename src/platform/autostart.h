#pragma once

#include <QString>

// Start at login: an XDG autostart entry "<config>/autostart/tidelumen.desktop" that starts the
// program with "--AutoUp". Its TryExec names the program, so a session skips the entry once the
// program is gone (the entry lives in the user's folder, which removing the package leaves alone).
namespace autostart {

QString entryPath();

// Desktop-entry quoting of an executable path for the Exec key.
QString quoteExec(const QString &path);

// The program to start: $APPIMAGE when set, else the running executable.
QString executablePath();

// Desktop-entry escaping of a string value (TryExec, Name).
QString escapeString(const QString &value);

// Whether the program runs from the folder CMake built it in (a developer's build, scripts/run.sh)
// rather than from an install prefix or an AppImage: such a program does not register itself at
// login on its first start.
bool runsFromBuildTree();

// The entry's whole text. The first start and the settings dialog both write it through
// setEnabled, so the entry has one form whoever writes it.
QString entryText();

// Writes (atomically) or removes the entry. False with `error` set when that fails.
bool setEnabled(bool enabled, QString *error = nullptr);
// Whether the session starts the program at login: the entry is there, not hidden, and the
// program its TryExec names is there to run.
bool isEnabled();
// The program the entry names (its TryExec, unescaped); empty without an entry.
QString entryProgram();
// Start-up, with start at login on: an entry written by another copy of the program (a build in
// a clone, the installed one) is written anew for this one, so that the entry always names the
// program last started. True when it was rewritten.
bool claimEntry(QString *error = nullptr);

} // namespace autostart
