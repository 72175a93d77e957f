#pragma once

#include <QByteArray>
#include <QSettings>
#include <QString>

// The settings files of the user's folders (UserConfig/QuelmoConfig.ini, the firmware journal) hold
// plain values only: numbers, flags and text. They are read and written in QSettings' INI layout
// by a format of our own, which never decodes a serialised Qt value ("@Variant(...)",
// "@ByteArray(...)" and the like): Qt's own INI reader would build whatever such a value claims,
// and one claiming 2^31 entries ends the program at every start. A file holding one is damaged.
namespace plainsettings {

// The format to open such a file with: QSettings(path, plainsettings::format()).
QSettings::Format format();

// Reads INI text into `map` ("Group/key" -> a string, or a string list for a value with commas).
// False with the reason (untranslated, for the log) on a serialised value or a line that is no
// setting; `map` then holds what came before it.
bool parse(const QByteArray &text, QSettings::SettingsMap *map, QString *why);

// The INI text of `map`, as Qt's INI format writes plain values (ASCII, non-ASCII characters as
// \x escapes), so that the file reads the same by either.
QByteArray write(const QSettings::SettingsMap &map);

// Whether the settings file at `path` can be used: read through the reader for files from outside
// (a regular file of settings size, never waiting) and parsed as above. False with the reason
// (naming the file, translated where the reader gives it) when it cannot; true for a missing file.
bool check(const QString &path, QString *why);

} // namespace plainsettings
