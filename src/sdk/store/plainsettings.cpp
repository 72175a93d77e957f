#include "plainsettings.h"

#include "outsidefile.h"

#include <QFileInfo>
#include <QStringList>
#include <QTextCodec>

namespace plainsettings {

namespace {

int hexValue(QChar c)
{
    const ushort u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return -1;
}

// A key as the file spells it: %XX and %UXXXX for characters outside a name's, '\' for '/'.
QString unescapedKey(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\\')) {
            out += QLatin1Char('/');
            continue;
        }
        if (c == QLatin1Char('%')) {
            const bool wide = i + 1 < text.size() && text.at(i + 1) == QLatin1Char('U');
            const int digits = wide ? 4 : 2;
            const int start = i + (wide ? 2 : 1);
            int value = 0;
            bool ok = start + digits <= text.size();
            for (int d = 0; ok && d < digits; ++d) {
                const int v = hexValue(text.at(start + d));
                ok = v >= 0;
                value = value * 16 + v;
            }
            if (ok) {
                out += QChar(static_cast<ushort>(value));
                i = start + digits - 1;
                continue;
            }
        }
        out += c;
    }
    return out;
}

// A value as the file spells it: quoted parts, C escapes (\x and octal numbers included), and
// commas outside quotes between the items of a list. Blanks around an item are not part of it.
QStringList unescapedValues(const QString &text)
{
    QStringList items;
    QString item;
    bool quoted = false;
    bool anyQuoted = false; // blanks inside quotes stay
    int keptLength = 0;     // the item's length up to its last character that is no outer blank
    auto endItem = [&] {
        item.truncate(keptLength);
        items << item;
        item.clear();
        keptLength = 0;
        anyQuoted = false;
    };
    for (int i = 0; i < text.size(); ++i) {
        QChar c = text.at(i);
        if (c == QLatin1Char('"')) {
            quoted = !quoted;
            anyQuoted = true;
            keptLength = item.size();
            continue;
        }
        if (!quoted && c == QLatin1Char(',')) {
            endItem();
            continue;
        }
        if (!quoted && (c == QLatin1Char(' ') || c == QLatin1Char('\t'))) {
            if (!item.isEmpty() || anyQuoted)
                item += c;
            continue;
        }
        if (c == QLatin1Char('\\') && i + 1 < text.size()) {
            c = text.at(++i);
            const ushort u = c.unicode();
            switch (u) {
            case 'a':
                item += QChar(7);
                break;
            case 'b':
                item += QChar(8);
                break;
            case 'f':
                item += QChar(12);
                break;
            case 'n':
                item += QChar(10);
                break;
            case 'r':
                item += QChar(13);
                break;
            case 't':
                item += QChar(9);
                break;
            case 'v':
                item += QChar(11);
                break;
            case 'x': {
                uint value = 0;
                while (i + 1 < text.size() && hexValue(text.at(i + 1)) >= 0)
                    value = (value * 16 + static_cast<uint>(hexValue(text.at(++i)))) & 0xFFFFu;
                item += QChar(static_cast<ushort>(value));
                break;
            }
            default:
                if (u >= '0' && u <= '7') {
                    uint value = u - '0';
                    while (i + 1 < text.size() && text.at(i + 1) >= QLatin1Char('0') &&
                           text.at(i + 1) <= QLatin1Char('7'))
                        value = (value * 8 + (text.at(++i).unicode() - '0')) & 0xFFFFu;
                    item += QChar(static_cast<ushort>(value));
                } else {
                    item += c; // \" \' \\ \? \; \, \= and the like stand for the character
                }
                break;
            }
            keptLength = item.size();
            continue;
        }
        item += c;
        keptLength = item.size();
    }
    endItem();
    return items;
}

bool needsQuotes(const QString &text)
{
    if (text.isEmpty())
        return false;
    if (text.front().isSpace() || text.back().isSpace())
        return true;
    for (const QChar c : text) {
        if (c == QLatin1Char(';') || c == QLatin1Char(',') || c == QLatin1Char('='))
            return true;
    }
    return false;
}

QByteArray escapedValue(QString text)
{
    if (text.startsWith(QLatin1Char('@')))
        text.prepend(QLatin1Char('@'));
    QByteArray out;
    bool escapeNextDigit = false;
    for (const QChar c : qAsConst(text)) {
        const ushort u = c.unicode();
        if (escapeNextDigit && hexValue(c) >= 0) {
            out += "\\x" + QByteArray::number(u, 16);
            continue;
        }
        escapeNextDigit = false;
        switch (u) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (u < 0x20 || u >= 0x7f) {
                out += "\\x" + QByteArray::number(u, 16);
                escapeNextDigit = true;
            } else {
                out += static_cast<char>(u);
            }
        }
    }
    return needsQuotes(text) ? '"' + out + '"' : out;
}

QByteArray escapedKey(const QString &key)
{
    QByteArray out;
    for (const QChar c : key) {
        const ushort u = c.unicode();
        if (u == '/') {
            out += '\\';
        } else if ((u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '_' ||
                   u == '-' || u == '.' || u == ' ') {
            out += static_cast<char>(u);
        } else if (u <= 0xff) {
            out += '%' + QByteArray::number(u, 16).rightJustified(2, '0').toUpper();
        } else {
            out += "%U" + QByteArray::number(u, 16).rightJustified(4, '0').toUpper();
        }
    }
    return out;
}

QString valueText(const QVariant &value, bool *ok)
{
    *ok = true;
    switch (static_cast<int>(value.type())) {
    case QVariant::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QVariant::Invalid:
        return QString();
    default:
        *ok = value.canConvert<QString>();
        return value.toString();
    }
}

bool readDevice(QIODevice &device, QSettings::SettingsMap &map)
{
    const qint64 limit = outsidefile::maxBytes(outsidefile::Kind::SettingsFile);
    const QByteArray text = device.read(limit + 1);
    if (text.size() > limit)
        return false;
    QString why;
    return parse(text, &map, &why);
}

bool writeDevice(QIODevice &device, const QSettings::SettingsMap &map)
{
    const QByteArray text = write(map);
    return device.write(text) == text.size();
}

} // namespace

QSettings::Format format()
{
    static const QSettings::Format registered =
        QSettings::registerFormat(QStringLiteral("ini"), readDevice, writeDevice);
    return registered;
}

bool parse(const QByteArray &bytes, QSettings::SettingsMap *map, QString *why)
{
    auto refuse = [&](int line, const QString &reason) {
        if (why)
            *why = QStringLiteral("line %1: %2").arg(line).arg(reason);
        return false;
    };
    if (bytes.contains('\0'))
        return refuse(1 + bytes.left(bytes.indexOf('\0')).count('\n'), QStringLiteral("NUL bytes: no text"));
    // Qt writes these files in ASCII; a file written by hand may be UTF-8, else it is Latin-1.
    QTextCodec::ConverterState state;
    QString text = QTextCodec::codecForName("UTF-8")->toUnicode(bytes.constData(), bytes.size(), &state);
    if (state.invalidChars > 0)
        text = QString::fromLatin1(bytes.constData(), bytes.size());
    QString group;
    const QVector<QStringRef> lines = text.splitRef(QLatin1Char('\n'));
    for (int n = 0; n < lines.size(); ++n) {
        const QString line = lines.at(n).trimmed().toString();
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')) || line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1Char('['))) {
            if (!line.endsWith(QLatin1Char(']')))
                return refuse(n + 1, QStringLiteral("a group name without its ']'"));
            group = unescapedKey(line.mid(1, line.size() - 2).trimmed());
            if (group.compare(QLatin1String("General"), Qt::CaseInsensitive) == 0)
                group.clear();
            continue;
        }
        const int equals = line.indexOf(QLatin1Char('='));
        if (equals <= 0)
            return refuse(n + 1, QStringLiteral("no setting (no \"name=value\")"));
        const QString key = unescapedKey(line.left(equals).trimmed());
        QStringList values = unescapedValues(line.mid(equals + 1).trimmed());
        for (QString &value : values) {
            if (!value.startsWith(QLatin1Char('@')))
                continue;
            if (!value.startsWith(QLatin1String("@@")))
                return refuse(n + 1, QStringLiteral("a serialised value (%1), which no setting of ours is")
                                         .arg(value.left(value.indexOf(QLatin1Char('(')) + 1)));
            value.remove(0, 1);
        }
        const QString fullKey = group.isEmpty() ? key : group + QLatin1Char('/') + key;
        if (values.size() == 1)
            map->insert(fullKey, values.first());
        else
            map->insert(fullKey, values);
    }
    return true;
}

QByteArray write(const QSettings::SettingsMap &map)
{
    // Keys without a group go under [General], as Qt writes them; the rest by their first part.
    QMap<QString, QByteArray> groups;
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        const int slash = it.key().indexOf(QLatin1Char('/'));
        const QString group = slash < 0 ? QStringLiteral("General") : it.key().left(slash);
        const QString key = slash < 0 ? it.key() : it.key().mid(slash + 1);
        QByteArray text;
        bool ok = true;
        if (it.value().type() == QVariant::StringList) {
            QList<QByteArray> items;
            for (const QString &item : it.value().toStringList())
                items << escapedValue(item);
            text = items.join(", ");
        } else {
            text = escapedValue(valueText(it.value(), &ok));
        }
        if (!ok)
            continue; // no plain value: never written, as it could not be read back
        groups[group] += escapedKey(key) + '=' + text + '\n';
    }
    QByteArray out;
    for (auto it = groups.cbegin(); it != groups.cend(); ++it) {
        if (!out.isEmpty())
            out += '\n';
        out += '[' + (it.key() == QLatin1String("General") ? QByteArray("General") : escapedKey(it.key())) +
               "]\n";
        out += it.value();
    }
    return out;
}

bool check(const QString &path, QString *why)
{
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return true;
    QByteArray text;
    if (!outsidefile::read(path, outsidefile::Kind::SettingsFile, &text, why))
        return false;
    QSettings::SettingsMap map;
    QString reason;
    if (parse(text, &map, &reason))
        return true;
    if (why)
        *why = QStringLiteral("%1: %2").arg(info.fileName(), reason);
    return false;
}

} // namespace plainsettings
