#include "ddatamanager.h"

#include "appversion.h"
#include "fixedtext.h"
#include "outsidefile.h"
#include "plainsettings.h"
#include "settingskeys.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QSettings>
#include <QStandardPaths>

#include <algorithm>
#include <cstring>
#include <iterator>

namespace {
Q_LOGGING_CATEGORY(lcSettings, "tidelumen.app.settings")

DDataManager *s_instance = nullptr;

QString backupName(const QString &file)
{
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString backup = file + QStringLiteral(".broken-") + stamp;
    for (int n = 1; QFileInfo::exists(backup); ++n)
        backup = file + QStringLiteral(".broken-") + stamp + QLatin1Char('-') + QString::number(n);
    return backup;
}
} // namespace

DDataManager *DDataManager::getInstance()
{
    if (!s_instance)
        s_instance = new DDataManager(nullptr);
    return s_instance;
}

DDataManager::DDataManager(QObject *parent)
    : QObject(parent), m_profileXmlPath(new char[kPathBufferSize]()),
      m_macroXmlPath(new char[kPathBufferSize]()), m_magneticProfileXmlPath(new char[kPathBufferSize]()),
      m_seniorKeyXmlPath(new char[kPathBufferSize]())
{
    m_keyFunctionDetail = tr("Unknow");
    m_applicationDirPath = QCoreApplication::applicationDirPath();

    m_appDataPath = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(m_appDataPath);
    m_userConfigPath = m_appDataPath + QStringLiteral("/UserConfig");
    QDir().mkpath(m_userConfigPath);
    inspectUserSettings();

    using settingskeys::Key;
    QSettings user(userConfigFile(), plainsettings::format());
    int themeIndex = settingskeys::value(user, Key::Theme).toInt();
    if (!settingskeys::holds(user, Key::Theme))
        settingskeys::setValue(user, Key::Theme, themeIndex);
    m_bgImageIsUsing = settingskeys::value(user, Key::BackgroundImage).toBool();
    if (!settingskeys::holds(user, Key::BackgroundImage))
        settingskeys::setValue(user, Key::BackgroundImage, m_bgImageIsUsing);

    const std::unique_ptr<QSettings> defaults = settingskeys::builtIn();
    m_isUserConfig = settingskeys::value(*defaults, Key::UserConfigAllowed).toBool();
    if (!m_isUserConfig && themeIndex == 4) {
        themeIndex = 0;
        settingskeys::setValue(user, Key::Theme, 0);
    }

    m_useLocalFont = true;
    m_defaultFont = QGuiApplication::font();
    m_defaultFont.setFamily(QStringLiteral("Microsoft YaHei"));
    loadTheme(themeIndex);

    m_appVersion = appversion::text();
    const QString storedVersion = settingskeys::value(user, Key::SeenVersion).toString();
    m_versionChanged = m_appVersion != storedVersion;
    if (m_versionChanged || !settingskeys::holds(user, Key::SeenVersion))
        settingskeys::setValue(user, Key::SeenVersion, m_appVersion);

    m_lightSynchronize = settingskeys::value(*defaults, Key::LightSynchronize).toBool();
    m_deviceListEnabled = true;
    user.sync();
}

DDataManager::~DDataManager() = default;

QString DDataManager::userConfigFile() const
{
    return settingskeys::userFile(m_userConfigPath);
}

QString DDataManager::inspectUserSettings()
{
    m_settingsWereDamaged = false;
    m_damagedSettingsBackup.clear();
    m_unreadableSettings.clear();
    const QString file = userConfigFile();
    const QFileInfo info(file);
    if (!info.exists() && !info.isSymLink())
        return {};
    QString problem;
    QByteArray text;
    // The values of the file that are settings, when the file is ours but holds some that are not.
    QList<QPair<settingskeys::Key, QVariant>> kept;
    if (!outsidefile::read(file, outsidefile::Kind::SettingsFile, &text, &problem)) {
        // A FIFO, a device, a folder or a file larger than any settings file: read by nobody.
    } else if (text.isEmpty()) {
        problem = QStringLiteral("empty");
    } else if (QSettings::SettingsMap map; !plainsettings::parse(text, &map, &problem)) {
        // A serialised value or a line that is no setting: never handed to a reader that decodes it.
    } else {
        // Every start writes some of these keys, so a file of ours holds at least one of them.
        QSettings settings(file, plainsettings::format());
        const QStringList keys = settings.allKeys();
        const QList<settingskeys::Key> ourKeys = settingskeys::userKeys();
        const bool ours = std::any_of(ourKeys.begin(), ourKeys.end(), [&](settingskeys::Key key) {
            return keys.contains(settingskeys::name(key));
        });
        const settingskeys::Check check = settingskeys::check(settings);
        if (settings.status() != QSettings::NoError) {
            problem = QStringLiteral("does not parse");
        } else if (!ours) {
            problem = QStringLiteral("holds no settings of ours");
        } else if (!check.clean()) {
            // The rest is kept; what is no setting is never written back.
            problem = QStringLiteral("unreadable: %1; unknown: %2")
                          .arg(check.unreadable.join(QLatin1Char(' ')), check.unknown.join(QLatin1Char(' ')));
            m_unreadableSettings = check.unreadable;
            for (const settingskeys::Key key : ourKeys)
                if (settingskeys::holds(settings, key))
                    kept.append({key, settingskeys::value(settings, key)});
        }
    }
    if (problem.isEmpty())
        return {};

    m_settingsWereDamaged = true;
    const QString backup = backupName(file);
    if (!QFile::rename(file, backup)) {
        qCWarning(lcSettings, "[Settings] %s is damaged (%s) and could not be moved aside",
                  qUtf8Printable(file), qUtf8Printable(problem));
        return {};
    }
    qCWarning(lcSettings, "[Settings] %s is damaged (%s): moved aside to %s", qUtf8Printable(file),
              qUtf8Printable(problem), qUtf8Printable(backup));
    if (!kept.isEmpty()) {
        QSettings fresh(file, plainsettings::format());
        for (const auto &value : kept)
            settingskeys::setValue(fresh, value.first, value.second);
        fresh.sync();
        if (fresh.status() != QSettings::NoError)
            qCWarning(lcSettings, "[Settings] cannot write the readable settings back to %s",
                      qUtf8Printable(file));
    }
    m_damagedSettingsBackup = backup;
    return backup;
}

QString DDataManager::takeDamagedSettingsBackup()
{
    QString backup;
    backup.swap(m_damagedSettingsBackup);
    return backup;
}

bool DDataManager::storePath(char *buffer, const char *path)
{
    if (!path)
        return false;
    return fixedtext::copyWhole(buffer, kPathBufferSize, std::string_view(path));
}

bool DDataManager::setProfileXmlPath(const char *path)
{
    return storePath(m_profileXmlPath.get(), path);
}
bool DDataManager::setMacroXmlPath(const char *path)
{
    return storePath(m_macroXmlPath.get(), path);
}
bool DDataManager::setMagneticProfileXmlPath(const char *path)
{
    return storePath(m_magneticProfileXmlPath.get(), path);
}
bool DDataManager::setSeniorKeyXmlPath(const char *path)
{
    return storePath(m_seniorKeyXmlPath.get(), path);
}

void DDataManager::copyProfileXmlPath(char *buffer) const
{
    std::memcpy(buffer, m_profileXmlPath.get(), kPathBufferSize);
}
void DDataManager::copyMacroXmlPath(char *buffer) const
{
    std::memcpy(buffer, m_macroXmlPath.get(), kPathBufferSize);
}
void DDataManager::copyMagneticProfileXmlPath(char *buffer) const
{
    std::memcpy(buffer, m_magneticProfileXmlPath.get(), kPathBufferSize);
}
void DDataManager::seniorKeyXmlPath(char *buffer) const
{
    std::memcpy(buffer, m_seniorKeyXmlPath.get(), kPathBufferSize);
}

userstores::Check DDataManager::ensureStoreUsable(const char *path, userstores::Kind kind)
{
    const userstores::Check check = userstores::ensureUsable(path, kind);
    const QString file = QFile::decodeName(path);
    for (const QString &copy : check.copies)
        emit sigStoreFileReset(file, copy);
    if (!check.refusal.isEmpty())
        reportUnreadableStore(file, check.refusal);
    else if (check.usable)
        m_unreadableStores.removeAll(file);
    return check;
}

void DDataManager::reportUnreadableStore(const QString &file, const QString &why)
{
    if (m_unreadableStores.contains(file))
        return;
    m_unreadableStores.append(file);
    emit sigStoreFileUnreadable(file, why);
}

void DDataManager::reportFileNotice(const QString &text)
{
    // Called by name: the text is copied into the event the data manager's thread owns, where a
    // functor would be built on the calling thread and run and freed on the other.
    QMetaObject::invokeMethod(this, "addFileNotice", Qt::QueuedConnection, Q_ARG(QString, text));
}

void DDataManager::addFileNotice(const QString &text)
{
    if (m_fileNotices.contains(text))
        return;
    m_fileNotices.append(text);
    emit sigFileNotice(text);
}

QString DDataManager::keepAside(const QString &file)
{
    const QString backup = backupName(file);
    return QFile::rename(file, backup) ? backup : QString();
}

QString DDataManager::storeRefusal(const char *path)
{
    QString why;
    if (path && *path)
        outsidefile::unreadable(QFile::decodeName(path), &why);
    return why;
}

QString DDataManager::storeNotWrittenText(const QString &file)
{
    return tr("%1 could not be written; the change was not made").arg(QDir::toNativeSeparators(file));
}

void DDataManager::setCurrentKey(int keyCode, const QString &name)
{
    m_currentKeyCode = keyCode;
    m_currentKeyName = name;
    emit sigKeyButtonClickedReturnKeyCodeAndKeyChar(keyCode, name);
}

void DDataManager::resetCurrentKey()
{
    m_currentKeyCode = -1;
    m_currentKeyName.clear();
}

int DDataManager::softKeyboardLayoutCode(const QString &modelName)
{
    Q_UNUSED(modelName)
    return 31;
}

QString DDataManager::themeFilePath(int themeIndex, bool userConfigAllowed, const QString &appDir)
{
    switch (themeIndex) {
    case 1:
        return QStringLiteral(":/images/StyleQss/LightThemeConfig.ini");
    case 2:
        return QStringLiteral(":/images/StyleQss/BlueThemeConfig.ini");
    case 3:
        return QStringLiteral(":/images/StyleQss/PinkThemeConfig.ini");
    case 4:
        return userConfigAllowed ? appDir + QStringLiteral("/configDir/OtherThemeConfig.ini")
                                 : QStringLiteral(":/images/StyleQss/OtherThemeConfig.ini");
    default:
        return QStringLiteral(":/images/StyleQss/BlackThemeConfig.ini");
    }
}

void DDataManager::loadTheme(int themeIndex)
{
    m_themeIndex = (themeIndex >= 0 && themeIndex <= 4) ? themeIndex : 0;
    const QString file = themeFilePath(themeIndex, m_isUserConfig, m_applicationDirPath);
    ThemeColors colours;
    // QSettings on a missing file simply yields no keys, which leaves every entry empty.
    QSettings ini(file, QSettings::IniFormat);
    ini.setIniCodec("UTF_8");
    for (int i = 0; i < ThemeColors::kColorCount; ++i) {
        QString value =
            ini.value(QStringLiteral("ThemeColor/") + QLatin1String(ThemeColors::entryName(i))).toString();
        value.replace(QLatin1Char('.'), QLatin1Char(','));
        colours.entry(i) = themeColorString(value);
    }
    colours.TextFont = ini.value(QStringLiteral("ThemeColor/TextFont")).toString();
    // A scroll bar's handle is a control the user has to find: it stands out from its track by
    // 3:1 whatever the theme file gives (the themes' own handles read 1.2-1.3:1 on their tracks).
    const QColor track = ThemeColors::toColor(colours.AllScrollBgColor);
    for (QString *handle : {&colours.AllScrollBarColorDef, &colours.AllScrollBarColorHover}) {
        const QColor given = ThemeColors::toColor(*handle);
        if (!given.isValid() || !track.isValid())
            continue;
        const QColor shown = ThemeColors::readableOn(given, track, 3.0);
        *handle = QStringLiteral("%1,%2,%3").arg(shown.red()).arg(shown.green()).arg(shown.blue());
        if (given.alpha() < 255)
            *handle += QStringLiteral(",%1").arg(given.alpha());
    }
    m_themeColors = colours;

    m_boldFont = QFont(m_themeColors.TextFont, 10, 75, false);
    m_normalFont = QFont(m_themeColors.TextFont, 10, 50, false);
}

QFont DDataManager::getFont(int kind) const
{
    if (!m_useLocalFont)
        return m_defaultFont;
    switch (kind) {
    case 0:
        return m_boldFont;
    case 1:
        return m_normalFont;
    default:
        return m_defaultFont;
    }
}

QString DDataManager::themeColorString(const QString &colour) const
{
    if (m_bgImageIsUsing)
        return colour;
    if (colour.count(QLatin1Char(',')) == 3)
        return colour.left(colour.lastIndexOf(QLatin1Char(',')));
    return colour;
}

bool DDataManager::setMacroRecordHook(bool start)
{
    emit sigHookRuningStrtusCtrl_MacroRecord(start);
    return m_macroHookResult;
}

void DDataManager::forwardMacroKeyboardEvent(int keyCode, int scCode, int flag, int hookFlag)
{
    emit sigRecviveStreamEX_MacroKeyboard(keyCode, scCode, flag, hookFlag);
}

void DDataManager::forwardMacroMouseEvent(int nCode, quintptr wParam, quintptr lParam)
{
    emit sigRecviveStreamEX_MacroMouse(nCode, wParam, lParam);
}

void DDataManager::backDynamicDisplaySensitivityNum(int indexX, int indexY, int sensitivityNum)
{
    emit sigBackDynamicDisplaySensitivityNum(indexX, indexY, sensitivityNum);
}

void DDataManager::queryDynamicDisplaySensitivityNum(int mode, int indexX, int indexY)
{
    m_sensitivityQueryMode = mode;
    emit sigQueryDynamicDisplaySensitivityNum(indexX, indexY);
}

void DDataManager::backDynamicDisplaySensitivityInfo(int type, int pressNum, int releaseNum,
                                                     int quickTriggerPressNum, int quickTriggerReleaseNum)
{
    if (m_sensitivityQueryMode == 0) {
        emit sigQueryDynamicDisplaySensitivityNum_MouseEnter_BackInfo(type, pressNum, releaseNum);
    } else {
        emit sigQueryDynamicDisplaySensitivityNum_MouseClicked_BackInfo(
            type, pressNum, releaseNum, quickTriggerPressNum, quickTriggerReleaseNum);
    }
}

void DDataManager::magneticKeyboardCalibrationPoint(int x, int y)
{
    emit sigTheMagneticKeyboardCalibrationPoint(x, y);
}

void DDataManager::magneticKeyboardCalibrationStatusBack(int status)
{
    emit sigTheMagneticKeyboardCalibrationStatusBack(status);
}

void DDataManager::allKeysCalibrationStatusBack(int status)
{
    emit sigMagneticKeyboardAllKeysCalibrationStatusBack(status);
}

void DDataManager::seniorKeysListItemHaveChanged()
{
    emit sigSeniorKeysListItemHaveChanged();
}
