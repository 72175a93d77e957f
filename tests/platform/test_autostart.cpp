#include "autostart.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <gtest/gtest.h>

namespace {

TEST(Autostart, ExecQuotingFollowsTheDesktopEntryRules)
{
    const struct
    {
        const char *path;
        const char *quoted;
    } rows[] = {
        {"/usr/bin/tidelumen", "\"/usr/bin/tidelumen\""},
        {"/opt/my apps/tidelumen", "\"/opt/my apps/tidelumen\""},
        {"/opt/100%/t", "\"/opt/100%%/t\""},
        {"/opt/$HOME/t", "\"/opt/\\\\$HOME/t\""},
        {"/opt/a\"b/t", "\"/opt/a\\\\\"b/t\""},
        {"/opt/a\\b/t", "\"/opt/a\\\\\\\\b/t\""},
    };
    for (const auto &r : rows)
        EXPECT_EQ(autostart::quoteExec(r.path), r.quoted) << r.path;
}

TEST(Autostart, StringValuesFollowTheDesktopEntryRules)
{
    const struct
    {
        const char *value;
        const char *escaped;
    } rows[] = {
        {"/usr/bin/tidelumen", "/usr/bin/tidelumen"},
        {"/opt/my apps/tidelumen", "/opt/my apps/tidelumen"},
        {"/opt/a\\b/t", "/opt/a\\\\b/t"},
        {"/opt/a\nb", "/opt/a\\nb"},
        {" lead", "\\slead"},
    };
    for (const auto &r : rows)
        EXPECT_EQ(autostart::escapeString(r.value), r.escaped) << r.value;
}

TEST(Autostart, EntryIsWrittenAndRemoved)
{
    ASSERT_TRUE(autostart::setEnabled(false));
    EXPECT_FALSE(autostart::isEnabled());
    QString error;
    ASSERT_TRUE(autostart::setEnabled(true, &error)) << error.toStdString();
    EXPECT_TRUE(autostart::isEnabled());
    EXPECT_TRUE(autostart::entryPath().endsWith("/autostart/tidelumen.desktop"));

    QFile f(autostart::entryPath());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(f.readAll());
    EXPECT_TRUE(text.startsWith("[Desktop Entry]\n"));
    EXPECT_TRUE(text.contains("Exec=\"" + autostart::executablePath() + "\" --AutoUp\n"));
    EXPECT_TRUE(text.contains("Type=Application\n"));
    EXPECT_TRUE(text.contains("\nName=Tidelumen\n"));
    // A session skips an entry whose program is gone (the package removed, the entry left behind).
    EXPECT_TRUE(text.contains("\nTryExec=" + autostart::escapeString(autostart::executablePath()) + "\n"));
    EXPECT_EQ(text, autostart::entryText());

    const QString validator = QStandardPaths::findExecutable("desktop-file-validate");
    if (!validator.isEmpty()) {
        QProcess check;
        check.setProcessChannelMode(QProcess::MergedChannels);
        check.start(validator, {autostart::entryPath()});
        ASSERT_TRUE(check.waitForFinished(60000));
        EXPECT_EQ(check.exitCode(), 0) << check.readAll().toStdString();
    }

    ASSERT_TRUE(autostart::setEnabled(false));
    EXPECT_FALSE(QFile::exists(autostart::entryPath()));
}

// Whether the session starts the program reads the entry itself; claiming rewrites only an entry
// that names another program.
TEST(Autostart, EnabledMeansTheSessionWillStartTheProgram)
{
    const struct
    {
        const char *what;
        const char *text; // null: no entry
        bool enabled;
        bool claimed;
    } rows[] = {
        {"no entry", nullptr, false, false},
        {"another program that is gone",
         "[Desktop Entry]\nType=Application\nTryExec=/nonexistent/tidelumen\nExec=/nonexistent/tidelumen\n",
         false, true},
        {"another program that is there", "[Desktop Entry]\nType=Application\nTryExec=/bin/true\nExec=true\n",
         true, true},
        {"a path with an escaped space",
         "[Desktop Entry]\nType=Application\nTryExec=\\s/nonexistent\nExec=x\n", false, true},
        {"hidden", "[Desktop Entry]\nType=Application\nTryExec=/bin/true\nExec=true\nHidden=true\n", false,
         false},
        {"switched off for GNOME",
         "[Desktop Entry]\nType=Application\nExec=true\nX-GNOME-Autostart-enabled=false\n", false, false},
        {"TryExec in another group only",
         "[Desktop Entry]\nType=Application\nExec=true\n[Desktop Action x]\nTryExec=/nonexistent\n", true,
         true},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.what);
        ASSERT_TRUE(autostart::setEnabled(false));
        if (r.text) {
            QDir().mkpath(QFileInfo(autostart::entryPath()).path());
            QFile f(autostart::entryPath());
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(r.text);
        }
        EXPECT_EQ(autostart::isEnabled(), r.enabled);
        EXPECT_EQ(autostart::claimEntry(), r.claimed);
        EXPECT_EQ(QFile::exists(autostart::entryPath()), r.text != nullptr);
        if (r.claimed) {
            EXPECT_EQ(autostart::entryProgram(), autostart::executablePath());
            EXPECT_TRUE(autostart::isEnabled());
        }
    }
    // The entry of this program is left as it is.
    ASSERT_TRUE(autostart::setEnabled(true));
    EXPECT_FALSE(autostart::claimEntry());
    ASSERT_TRUE(autostart::setEnabled(false));
}

} // namespace
