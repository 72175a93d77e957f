// The settings files of the user's folders are read and written by a format of our own that holds
// plain values only: it reads what Qt's INI format writes of them, Qt reads what it writes, and a
// serialised Qt value, which Qt would build whatever its size, is refused as damage.
#include "plainsettings.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QSettings::SettingsMap kPlain = {
    {QStringLiteral("Language/selectLanguageIndex"), 3},
    {QStringLiteral("AutoStart/isAutoStart"), true},
    {QStringLiteral("CloseToTray/isCloseToTray"), false},
    {QStringLiteral("oldVersion/VersionInfo"), QStringLiteral("1.2.3 (build 7)")},
    {QStringLiteral("Text/withComma"), QStringLiteral("a, b; c = d")},
    {QStringLiteral("Text/quotesAndBackslash"), QStringLiteral("say \"hi\" \\ there")},
    {QStringLiteral("Text/leadingAt"), QStringLiteral("@Variant(not one)")},
    {QStringLiteral("Text/unicode"), QStringLiteral("Grüße 鍵盤 3f")},
    {QStringLiteral("Text/controls"), QStringLiteral("line\nnext\ttab")},
    {QStringLiteral("Text/blanks"), QStringLiteral("  padded  ")},
    {QStringLiteral("Text/empty"), QString()},
    {QStringLiteral("rootKey"), QStringLiteral("at the top")},
};

QString asText(const QVariant &v)
{
    return v.type() == QVariant::Bool ? (v.toBool() ? QStringLiteral("true") : QStringLiteral("false"))
                                      : v.toString();
}

// What Qt's INI format writes of plain values reads back the same, and the other way round.
TEST(PlainSettings, ReadsWhatQtWritesAndQtReadsWhatItWrites)
{
    QTemporaryDir dir;
    const QString byQt = dir.filePath(QStringLiteral("qt.ini"));
    {
        QSettings qt(byQt, QSettings::IniFormat);
        for (auto it = kPlain.cbegin(); it != kPlain.cend(); ++it)
            qt.setValue(it.key(), it.value());
    }
    const QString byUs = dir.filePath(QStringLiteral("ours.ini"));
    {
        QSettings ours(byUs, plainsettings::format());
        for (auto it = kPlain.cbegin(); it != kPlain.cend(); ++it)
            ours.setValue(it.key(), it.value());
        ours.sync();
        EXPECT_EQ(ours.status(), QSettings::NoError);
    }
    const QSettings readByUs(byQt, plainsettings::format());
    const QSettings readByQt(byUs, QSettings::IniFormat);
    const QSettings readBack(byUs, plainsettings::format());
    EXPECT_EQ(readByUs.status(), QSettings::NoError);
    for (auto it = kPlain.cbegin(); it != kPlain.cend(); ++it) {
        SCOPED_TRACE(it.key().toStdString());
        EXPECT_EQ(readByUs.value(it.key()).toString(), asText(it.value()));
        EXPECT_EQ(readByQt.value(it.key()).toString(), asText(it.value()));
        EXPECT_EQ(readBack.value(it.key()).toString(), asText(it.value()));
    }
    EXPECT_TRUE(plainsettings::check(byQt, nullptr));
    EXPECT_TRUE(plainsettings::check(dir.filePath(QStringLiteral("missing.ini")), nullptr));
}

// A serialised value, however it is spelled, or text that is no settings file, is damage: nothing
// of it is decoded, and the reason names the line.
TEST(PlainSettings, RefusesSerialisedValuesAndWhatIsNoSettingsFile)
{
    const struct
    {
        const char *name;
        QByteArray text;
        const char *reason;
    } rows[] = {
        // As raw bytes the value holds NULs, which no settings file does: refused for those first.
        {"a variant claiming 2^31 entries",
         QByteArray("[Language]\nselectLanguageIndex=@Variant(\0\0\0\t\x7f\xff\xff\xff)\n", 50),
         "line 2: NUL bytes"},
        {"the same, escaped as a file holds it",
         "[Language]\nselectLanguageIndex=@Variant(\\0\\0\\0\\t\\x7f\\xff\\xff\\xff)\n",
         "line 2: a serialised value (@Variant()"},
        {"a byte array", "[Theme]\nselectThemeIndex=@ByteArray(abc)\n",
         "line 2: a serialised value (@ByteArray()"},
        {"a rectangle", "[A]\nb=@Rect(0 0 100000 100000)\n", "line 2: a serialised value (@Rect()"},
        {"quoted", "[A]\nb=\"@Variant(\\0\\0\\0\\t)\"\n", "line 2: a serialised value (@Variant()"},
        {"spelled with an escape", "[A]\nb=\\x40Variant(\\0\\0\\0\\t)\n",
         "line 2: a serialised value (@Variant()"},
        {"in a list", "[A]\nb=one, @Size(1 2)\n", "line 2: a serialised value (@Size()"},
        {"NUL bytes", QByteArray(64, '\0'), "NUL bytes"},
        {"binary", QByteArray(512, '\0') + QByteArray(512, '\xff'), "NUL bytes"},
        {"a NUL after a setting", QByteArray("[A]\nb=1\n\0", 9), "line 3: NUL bytes"},
        {"no setting", "[A]\nthis line says nothing\n", "line 2: no setting"},
        {"a group not closed", "[A\nb=1\n", "line 1: a group name without its ']'"},
    };
    QTemporaryDir dir;
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        QSettings::SettingsMap map;
        QString why;
        EXPECT_FALSE(plainsettings::parse(r.text, &map, &why));
        EXPECT_TRUE(why.contains(QLatin1String(r.reason))) << why.toStdString();
        for (const QVariant &v : map)
            EXPECT_TRUE(v.type() == QVariant::String || v.type() == QVariant::StringList);

        const QString file = dir.filePath(QStringLiteral("QuelmoConfig.ini"));
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(r.text);
        f.close();
        QString told;
        EXPECT_FALSE(plainsettings::check(file, &told));
        EXPECT_TRUE(told.startsWith(QStringLiteral("QuelmoConfig.ini: "))) << told.toStdString();
        const QSettings opened(file, plainsettings::format());
        EXPECT_EQ(opened.status(), QSettings::FormatError);
    }
}

// An escaped '@' is a plain text starting with '@', as Qt writes one; comments and blank lines
// are no settings and no damage.
TEST(PlainSettings, KeepsPlainTextsThatLookAlike)
{
    QSettings::SettingsMap map;
    QString why;
    ASSERT_TRUE(plainsettings::parse(
        "; written by hand\n\n[General]\ntop=1\n[A]\nat=@@home\nkey%20x=\"a,b\"\nlist=a, b\n", &map, &why))
        << why.toStdString();
    EXPECT_EQ(map.value(QStringLiteral("top")).toString(), QStringLiteral("1"));
    EXPECT_EQ(map.value(QStringLiteral("A/at")).toString(), QStringLiteral("@home"));
    EXPECT_EQ(map.value(QStringLiteral("A/key x")).toString(), QStringLiteral("a,b"));
    EXPECT_EQ(map.value(QStringLiteral("A/list")).toStringList(), (QStringList{"a", "b"}));
}

} // namespace
