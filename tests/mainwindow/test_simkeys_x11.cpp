// Keys pressed on a simulated keyboard while the program runs (TIDELUMEN_SIMULATE_EVENTS), on the
// X server the test runs on: a text key typed into the user's focused window.
#include "donboarddownload.h"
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
        const ProgramRun run =
            start({QStringLiteral("text-key"), text}, QStringLiteral("TL87"), repeatedTaps());
        qunsetenv("TL_SHOT_FILE");
        ASSERT_EQ(run.value("scenario"), "done") << run.dump();
        ASSERT_EQ(run.value("verdict"), DOnboardDownload::successText()) << run.dump();
        EXPECT_EQ(run.value("typed"), text) << run.dump();
    }
}
