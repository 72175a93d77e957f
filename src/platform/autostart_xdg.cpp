#include "autostart.h"

#include "outsidefile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace autostart {

QString entryPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/autostart/tidelumen.desktop");
}

QString quoteExec(const QString &path)
{
    QString out;
    out.reserve(path.size() + 2);
    for (const QChar c : path) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
            out += QLatin1Char('\\');
        if (c == QLatin1Char('%'))
            out += QLatin1Char('%');
        out += c;
    }
    // Inside a desktop-entry string value the backslash is escaped once more.
    out.replace(QLatin1String("\\"), QLatin1String("\\\\"));
    return QLatin1Char('"') + out + QLatin1Char('"');
}

QString escapeString(const QString &value)
{
    QString out;
    out.reserve(value.size());
    for (const QChar c : value) {
        switch (c.unicode()) {
        case '\\':
            out += QLatin1String("\\\\");
            break;
        case '\n':
            out += QLatin1String("\\n");
            break;
        case '\t':
            out += QLatin1String("\\t");
            break;
        case '\r':
            out += QLatin1String("\\r");
            break;
        default:
            out += c;
        }
    }
    // A leading space would be dropped by the reader.
    if (out.startsWith(QLatin1Char(' ')))
        out.replace(0, 1, QLatin1String("\\s"));
    return out;
}

QString entryText()
{
    const QString program = executablePath();
    return QStringLiteral("[Desktop Entry]\nType=Application\nName=Tidelumen\nTryExec=%1\nExec=%2 --AutoUp\n"
                          "X-GNOME-Autostart-enabled=true\n")
        .arg(escapeString(program), quoteExec(program));
}

QString executablePath()
{
    const QString appImage = qEnvironmentVariable("APPIMAGE");
    return appImage.isEmpty() ? QCoreApplication::applicationFilePath() : appImage;
}

bool runsFromBuildTree()
{
    // CMake puts the program at the top of its build folder, beside CMakeCache.txt; <prefix>/bin
    // and an AppImage hold no such file.
    return qEnvironmentVariableIsEmpty("APPIMAGE") &&
           QFileInfo::exists(QCoreApplication::applicationDirPath() + QStringLiteral("/CMakeCache.txt"));
}

namespace {

QString unescapeString(const QString &value)
{
    QString out;
    out.reserve(value.size());
    for (int i = 0; i < value.size(); ++i) {
        const QChar c = value.at(i);
        if (c != QLatin1Char('\\') || i + 1 == value.size()) {
            out += c;
            continue;
        }
        switch (value.at(++i).unicode()) {
        case 's':
            out += QLatin1Char(' ');
            break;
        case 'n':
            out += QLatin1Char('\n');
            break;
        case 't':
            out += QLatin1Char('\t');
            break;
        case 'r':
            out += QLatin1Char('\r');
            break;
        default:
            out += value.at(i);
        }
    }
    return out;
}

// The value of `key` in the entry's [Desktop Entry] group; null when absent.
QString entryValue(const QByteArray &text, const QString &key)
{
    bool inGroup = false;
    for (const QByteArray &raw : text.split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            inGroup = line == QLatin1String("[Desktop Entry]");
            continue;
        }
        const int eq = line.indexOf(QLatin1Char('='));
        if (inGroup && eq > 0 && line.left(eq).trimmed() == key)
            return unescapeString(line.mid(eq + 1).trimmed());
    }
    return QString();
}

QByteArray entryBytes()
{
    // An entry is a few lines; a larger file, or one that is no file, is taken as none of ours.
    QByteArray text;
    QString why;
    return outsidefile::readRegular(QFile::encodeName(entryPath()), 64 * 1024, &text, &why) ==
                   outsidefile::ReadFailure::None
               ? text
               : QByteArray();
}

} // namespace

QString entryProgram()
{
    return entryValue(entryBytes(), QStringLiteral("TryExec"));
}

namespace {

// Switched off in the session's own settings, which keep the file.
bool switchedOff(const QByteArray &text)
{
    return entryValue(text, QStringLiteral("Hidden")) == QLatin1String("true") ||
           entryValue(text, QStringLiteral("X-GNOME-Autostart-enabled")) == QLatin1String("false");
}

} // namespace

bool isEnabled()
{
    if (!QFileInfo::exists(entryPath()))
        return false;
    const QByteArray text = entryBytes();
    if (switchedOff(text))
        return false;
    // The session skips an entry whose TryExec program is gone.
    const QString program = entryValue(text, QStringLiteral("TryExec"));
    if (program.isEmpty())
        return true;
    const QFileInfo info(program.contains(QLatin1Char('/')) ? program
                                                            : QStandardPaths::findExecutable(program));
    return info.isFile() && info.isExecutable();
}

bool claimEntry(QString *error)
{
    if (!QFileInfo::exists(entryPath()))
        return false;
    // One the user switched off in the session's settings stays off.
    const QByteArray text = entryBytes();
    if (switchedOff(text) || entryValue(text, QStringLiteral("TryExec")) == executablePath())
        return false;
    return setEnabled(true, error);
}

bool setEnabled(bool enabled, QString *error)
{
    const QString path = entryPath();
    if (!enabled) {
        if (!QFileInfo::exists(path) || QFile::remove(path))
            return true;
        if (error)
            *error = QStringLiteral("cannot remove %1").arg(path);
        return false;
    }
    if (!QDir().mkpath(QFileInfo(path).path())) {
        if (error)
            *error = QStringLiteral("cannot create %1").arg(QFileInfo(path).path());
        return false;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    // Nothing is left on a failed write (a full disk): the entry is replaced whole or not at all.
    const QByteArray text = entryText().toUtf8();
    if (file.write(text) != text.size() || !file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

} // namespace autostart
