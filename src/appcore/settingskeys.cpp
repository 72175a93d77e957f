#include "settingskeys.h"

#include <QSettings>

#include <algorithm>
#include <iterator>

namespace settingskeys {

namespace {

// clang-format off
const Entry kEntries[] = {
    {Key::Language,        "Language/selectLanguageIndex",    Type::Number, 1, 15, nullptr, false},
    {Key::Theme,           "Theme/selectThemeIndex",          Type::Number, 0, 4,  "0",     false},
    {Key::BackgroundImage, "ThemeBgImage/BgImageIsUsing",     Type::Flag,   0, 0,  "false", false},
    {Key::SeenVersion,     "oldVersion/VersionInfo",          Type::Text,   0, 0,  "",      false},
    {Key::AutoStart,       "AutoStart/isAutoStart",           Type::Flag,   0, 0,  "false", false},
    {Key::MinimizeToTray,  "MinimizeToTray/isMinimizeToTray", Type::Flag,   0, 0,  "false", false},
    {Key::CloseToTray,     "CloseToTray/isCloseToTray",       Type::Flag,   0, 0,  "false", false},
    {Key::NoTrayNoticeShown, "CloseToTray/noTrayNoticeShown", Type::Flag,   0, 0,  "false", false},

    {Key::UserConfigAllowed,        "MyselfConfig/userConfig",             Type::Flag, 0, 0, "false",       true},
    {Key::LightSynchronize,         "LightSynchronize/isSynchronize",      Type::Flag, 0, 0, "false",       true},
    {Key::UseLocalFont,             "UseLocalFont/useFontStatus",          Type::Flag, 0, 0, "false",       true},
    {Key::CompanyName,              "CompanyName/ComName",                 Type::Text, 0, 0, "CompanyName", true},
    {Key::Copyright,                "Copyright/CopyrightStr",              Type::Text, 0, 0, "Copyright",   true},
    {Key::CompanyLink,              "CompanyLink/ComLink",                 Type::Text, 0, 0, "",          true},
    {Key::CompanyLinkShown,         "CompanyLinkFrame/showStatus",         Type::Flag, 0, 0, "false",       true},
    {Key::MainPageCompanyLinkShown, "MainPageCompanyLinkFrame/showStatus", Type::Flag, 0, 0, "false",       true},
};
// clang-format on

// A value as the file holds it: QSettings gives a list for a value with a comma, and numbers
// and flags written by the program come back as text.
bool textOf(const QVariant &stored, QString *text)
{
    if (stored.type() == QVariant::StringList || stored.type() == QVariant::List)
        return false;
    if (!stored.canConvert<QString>())
        return false;
    *text = stored.toString();
    return true;
}

QVariant typed(const Entry &e, const QString &text)
{
    switch (e.type) {
    case Type::Flag:
        return text == QLatin1String("true");
    case Type::Number:
        return text.toInt();
    case Type::Text:
        return text;
    }
    return {};
}

} // namespace

const Entry &entry(Key key)
{
    const auto it = std::find_if(std::begin(kEntries), std::end(kEntries),
                                 [key](const Entry &e) { return e.key == key; });
    Q_ASSERT(it != std::end(kEntries));
    return *it;
}

QString name(Key key)
{
    return QLatin1String(entry(key).name);
}

QList<Key> userKeys()
{
    QList<Key> keys;
    for (const Entry &e : kEntries)
        if (!e.builtIn)
            keys << e.key;
    return keys;
}

bool isValid(Key key, const QVariant &stored)
{
    const Entry &e = entry(key);
    QString text;
    if (!stored.isValid() || !textOf(stored, &text))
        return false;
    switch (e.type) {
    case Type::Flag:
        return text == QLatin1String("true") || text == QLatin1String("false");
    case Type::Number: {
        bool ok = false;
        const int n = text.toInt(&ok);
        return ok && n >= e.minimum && n <= e.maximum;
    }
    case Type::Text:
        return true;
    }
    return false;
}

QVariant defaultValue(Key key)
{
    const Entry &e = entry(key);
    return e.fallback ? typed(e, QLatin1String(e.fallback)) : QVariant();
}

QVariant value(const QSettings &settings, Key key)
{
    const QVariant stored = settings.value(name(key));
    if (!isValid(key, stored))
        return defaultValue(key);
    return typed(entry(key), stored.toString());
}

bool holds(const QSettings &settings, Key key)
{
    return isValid(key, settings.value(name(key)));
}

void setValue(QSettings &settings, Key key, const QVariant &value)
{
    settings.setValue(name(key), value);
}

QString userFile(const QString &folder)
{
    return folder + QStringLiteral("/QuelmoConfig.ini");
}

std::unique_ptr<QSettings> builtIn()
{
    auto settings = std::make_unique<QSettings>(QStringLiteral(":/images/configDir/QuelmoDefaultConfig.ini"),
                                                QSettings::IniFormat);
    settings->setIniCodec("UTF_8");
    return settings;
}

Check check(const QSettings &user)
{
    Check out;
    QStringList known;
    for (const Key key : userKeys()) {
        known << name(key);
        if (user.contains(name(key)) && !isValid(key, user.value(name(key))))
            out.unreadable << name(key);
    }
    for (const QString &key : user.allKeys())
        if (!known.contains(key))
            out.unknown << key;
    return out;
}

} // namespace settingskeys
