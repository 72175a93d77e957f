#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>

class QSettings;

// Every key of the program's settings, with its type, its default and the values it may hold: the
// user's file (UserConfig/QuelmoConfig.ini), which the program reads and writes, and the built-in
// defaults file, which it only reads. Readers and writers go through this table, so that a value a
// damaged or hand-edited file holds is never taken for a setting.
namespace settingskeys {

enum class Key
{
    // The user's file.
    Language,          // interface language (QtLinguist::Language); none: the system's
    Theme,             // colour theme, 0 (dark) to 4 (the user's own)
    BackgroundImage,   // themes drawn over a picture
    SeenVersion,       // the program version of the last start
    AutoStart,         // start at login
    MinimizeToTray,    // minimising hides the window to the tray icon
    CloseToTray,       // closing hides the window to the tray icon
    NoTrayNoticeShown, // the user was told once that closing without a tray keeps the program running
                       // The built-in defaults.
    UserConfigAllowed, // the user's own theme is offered
    LightSynchronize,
    UseLocalFont,
    CompanyName,
    Copyright,
    CompanyLink,
    CompanyLinkShown,         // on the About page
    MainPageCompanyLinkShown, // under the device list
};

enum class Type
{
    Flag,   // "true" or "false"
    Number, // a whole number from minimum to maximum
    Text
};

struct Entry
{
    Key key;
    const char *name; // "Group/key" as the file holds it
    Type type;
    int minimum;
    int maximum;
    const char *fallback; // the default as the file would hold it; null: none
    bool builtIn;         // in the built-in defaults file rather than the user's
};

const Entry &entry(Key key);
QString name(Key key);

// The entries of the user's file, in table order.
QList<Key> userKeys();

// Whether `stored` (as QSettings read it from a file) is a value `key` may hold.
bool isValid(Key key, const QVariant &stored);

// The key's default, typed: a bool, an int, a string, or an invalid variant for a key without one.
QVariant defaultValue(Key key);

// The value `settings` holds for `key`, typed; the default when it holds none or one the key may
// not hold.
QVariant value(const QSettings &settings, Key key);
// Whether `settings` holds a value for `key` that the key may hold.
bool holds(const QSettings &settings, Key key);
void setValue(QSettings &settings, Key key, const QVariant &value);

// The user's settings file in `folder` (the UserConfig folder).
QString userFile(const QString &folder);
// The built-in defaults, read as UTF-8.
std::unique_ptr<QSettings> builtIn();

// What a user's file holds that is no setting: keys of the table with a value they may not hold,
// and keys the table does not know ("Group/key" each).
struct Check
{
    QStringList unreadable;
    QStringList unknown;
    bool clean() const { return unreadable.isEmpty() && unknown.isEmpty(); }
};
Check check(const QSettings &user);

} // namespace settingskeys
