// Keys pressed on a simulated keyboard while the program runs (TIDELUMEN_SIMULATE_EVENTS), on the
// X server the test runs on: a text key typed into the user's focused window, a profile-switch key
// switching the profile the window shows, a macro key playing its macro into the focused window,
// media, mouse, light and Win-lock keys doing what the keyboard does.
#include "programrun.h"

#include <QScopeGuard>

#include <gtest/gtest.h>

namespace {

// Sets the X server's keyboard layout as a user's desktop would; false when setxkbmap fails.
bool setLayout(const char *layout)
{
    return QProcess::execute(QStringLiteral("setxkbmap"), {QStringLiteral("-layout"), QLatin1String(layout),
                                                           QStringLiteral("-option"), QString()}) == 0;
}

// Taps of F9 every few seconds: the first ones come while the probe still sets the key up, the
// later ones reach the text key, whenever a loaded machine gets there.
QString repeatedTaps()
{
    QStringList taps;
    for (int second = 4; second <= 160; second += 4)
        taps << QStringLiteral("%1:tap:F9:1").arg(second);
    return taps.join(QLatin1Char(';'));
}

} // namespace

// The user gives F9 a text, downloads, and presses F9 on the keyboard while working in another
// window: the text arrives there, on a US and on a French layout.
TEST_F(SimulatedProgram, ATextKeyPressedOnTheKeyboardTypesItsText)
{
    platform = QStringLiteral("xcb");
    const auto usLayoutAgain = qScopeGuard([] { setLayout("us"); });
    const QString text = QStringLiteral("Quai d'Azur, 42 mots: vif & zwm"); // A, Q, Z, W, M move on fr
    for (const char *layout : {"us", "fr"}) {
        SCOPED_TRACE(layout);
        ASSERT_TRUE(setLayout(layout));
        qputenv("TL_SHOT_FILE", QByteArray(TL_SHOT_DIR "/simulated-text-key-") + layout + ".png");
        const ProgramRun run = start({QStringLiteral("text-key"), text}, QStringLiteral("TL87"));
        qunsetenv("TL_SHOT_FILE");
        ASSERT_EQ(run.value("scenario"), "done") << run.dump();
        ASSERT_EQ(run.value("verdict"), "success") << run.dump();
        EXPECT_EQ(run.value("typed"), text) << run.dump();
    }
}

// The user makes a second profile, gives F9 a switch to it, downloads, and presses F9 on the
// keyboard: the window shows the second profile.
TEST_F(SimulatedProgram, AProfileSwitchKeyPressedOnTheKeyboardSwitchesTheShownProfile)
{
    platform = QStringLiteral("xcb");
    const ProgramRun run = start({QStringLiteral("profile-key")}, QStringLiteral("TL87"), repeatedTaps());
    ASSERT_EQ(run.value("scenario"), "done") << run.dump();
    ASSERT_EQ(run.value("profiles"), "2") << run.dump();
    ASSERT_EQ(run.value("verdict"), "success") << run.dump();
    EXPECT_EQ(run.values("profile shown"), QStringList({"Profile1", "Profile2"})) << run.dump();
}

// The user records a macro in the macro editor, binds F9 to it, downloads, and presses F9 on the
// keyboard while working in another window: the macro's keys arrive there.
TEST_F(SimulatedProgram, AMacroKeyPressedOnTheKeyboardPlaysItsMacro)
{
    platform = QStringLiteral("xcb");
    ASSERT_TRUE(setLayout("us")); // H and I type "hi"
    const ProgramRun run = start({QStringLiteral("macro-key")}, QStringLiteral("TL87"));
    ASSERT_EQ(run.value("scenario"), "done") << run.dump();
    ASSERT_EQ(run.value("verdict"), "success") << run.dump();
    EXPECT_EQ(run.value("typed"), "hi") << run.dump();
}

// The user gives F9 a function of the key tab's multimedia, mouse, light and key-config pages,
// downloads, and taps F9 on the keyboard: media keys and mouse buttons reach the window under the
// pointer, a light key changes the keyboard's light and the lighting tab shows it, a Win-lock key
// locks the keyboard's Windows key and the program learns of it.
TEST_F(SimulatedProgram, MediaMouseLightAndWinLockKeysDoWhatTheyShouldWhenTapped)
{
    platform = QStringLiteral("xcb");
    ASSERT_TRUE(setLayout("us")); // the media keys' symbols
    const struct
    {
        const char *type;
        const char *option;
        QStringList seen;
        const char *brightness; // the keyboard's brightness step before and after
        const char *winLock;
    } rows[] = {
        {"toolButton_Multimedia",
         "radioButton_volAdd",
         {"key XF86AudioRaiseVolume down", "key XF86AudioRaiseVolume up"},
         "4 -> 4",
         "off"},
        {"toolButton_Multimedia",
         "radioButton_Calculator",
         {"key XF86Calculator down", "key XF86Calculator up"},
         "4 -> 4",
         "off"},
        {"toolButton_Mouse", "radioButton_mouseRight", {"button 3 down", "button 3 up"}, "4 -> 4", "off"},
        {"toolButton_Mouse", "radioButton_mouseScrollDown", {"wheel down"}, "4 -> 4", "off"},
        {"toolButton_KBLightAbout", "radioButton_BrightnessDown", {}, "4 -> 3", "off"},
        {"toolButton_KeyConfigFunction", "radioButton_SwitchLoopWin", {}, "4 -> 4", "on"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.option);
        qputenv("TL_SHOT_FILE", QByteArray(TL_SHOT_DIR "/simulated-function-key-") + row.option + ".png");
        const ProgramRun run =
            start({QStringLiteral("function-key"), QLatin1String(row.type), QLatin1String(row.option)},
                  QStringLiteral("TL87"));
        qunsetenv("TL_SHOT_FILE");
        ASSERT_EQ(run.value("scenario"), "done") << run.dump();
        ASSERT_EQ(run.value("verdict"), "success") << run.dump();
        EXPECT_EQ(run.values("seen").join("; ").toStdString(), row.seen.join("; ").toStdString())
            << run.dump();
        EXPECT_EQ(run.value("keyboard brightness").toStdString(), row.brightness) << run.dump();
        EXPECT_EQ(run.value("shown brightness"), run.value("keyboard brightness").section(' ', -1))
            << run.dump();
        EXPECT_EQ(run.value("keyboard win lock").toStdString(), row.winLock) << run.dump();
        EXPECT_EQ(run.value("program win lock").toStdString(), row.winLock) << run.dump();
    }
}
