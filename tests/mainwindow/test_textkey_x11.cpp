// A text key in the main window as the program starts, on a real X server whose keyboard layout is
// not the US one: the user gives a key a text on the key tab, and when the simulated keyboard
// reports the key, the text arrives in the window that has the focus, pasted with the Ctrl and V
// of the layout in use (on a layout without a V, the key where a US keyboard has it).
#include "dcustomkeyspage.h"
#include "ddatamanager.h"
#include "ddevicepage.h"
#include "dmainwidget.h"
#include "hiddevicemanager.h"
#include "hidreport.h"
#include "keyboardbutcustom.h"
#include "shownkeys.h"
#include "simulatedwindow.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QProcess>
#include <QScopeGuard>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

constexpr int kKeyA = 0x04;

// Sets the X server's keyboard layout as a user's desktop would; false when setxkbmap fails.
bool setLayout(const char *layout, const char *variant = "")
{
    return QProcess::execute(QStringLiteral("setxkbmap"),
                             {QStringLiteral("-layout"), QLatin1String(layout), QStringLiteral("-variant"),
                              QLatin1String(variant), QStringLiteral("-option"), QString()}) == 0;
}

TEST(MainWindowTextKey, TheTextArrivesInTheFocusedWindowOnANonUsLayout)
{
    const struct
    {
        const char *layout;
        const char *variant;
    } layouts[] = {{"fr", ""}, {"us", "dvorak"}, {"ru", ""}}; // ru: no Latin v at all
    // The X server is shared with the tests that follow.
    const auto usLayoutAgain = qScopeGuard([] { setLayout("us"); });
    {
        SimulatedMainWindow sim("TL87");
        // On this first start the program offers the firmware update by itself, a few seconds after
        // the listing; the user meets it before turning to other windows, or it comes up over the
        // window they type in and takes the paste.
        ASSERT_TRUE(sim.open());
        DDevicePage *page = sim.page;
        DDataManager *dm = DDataManager::getInstance();
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return !page->layerFilePath().isEmpty(); }, testenv::kMustHappenMs));
        auto *keys = page->findChild<DCustomKeysPage *>();
        ASSERT_NE(keys, nullptr);

        // A gets a text on the key tab.
        const QString text = QStringLiteral("Seen at eight, vivid volts");
        ASSERT_TRUE(clickShown(shownkeys::map().value(kKeyA)));
        ASSERT_EQ(dm->currentKeyCode(), kKeyA);
        ASSERT_TRUE(clickShown(named<QToolButton>(keys, "toolButton_Text")));
        auto *textPage = named<QWidget>(keys, "DKeyWithTextPage");
        ASSERT_NE(textPage, nullptr);
        auto *editor = named<QTextEdit>(textPage, "textEdit_keyText");
        ASSERT_TRUE(QTest::qWaitFor([editor] { return editor->isVisible(); }, testenv::kMustHappenMs));
        editor->setFocus();
        QTest::keyClicks(editor, text);
        ASSERT_EQ(editor->toPlainText(), text);
        ASSERT_TRUE(clickShown(named<QAbstractButton>(textPage, "pushButton_OK")));

        // The user works in another window, on a layout whose Ctrl and V are not where a US
        // keyboard has them, and presses the key.
        QLineEdit target;
        target.show();
        target.activateWindow();
        target.setFocus();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&target, testenv::kMustHappenMs));
        for (const auto &l : layouts) {
            SCOPED_TRACE(std::string(l.layout) + " " + l.variant);
            ASSERT_TRUE(setLayout(l.layout, l.variant));
            QGuiApplication::sync(); // the windows take the new key map from the server's notice
            target.clear();
            HidReport report = hidproto::makeReport(hidproto::in::PcFunctionKey);
            report[9] = uint8_t(kKeyA);
            report[10] = 1;
            HidDeviceManager::instance().simulatedBackend()->keyboards().first()->send(report);
            EXPECT_TRUE(QTest::qWaitFor([&] { return target.text() == text; }, testenv::kMustHappenMs))
                << "arrived: " << target.text().toStdString() << "; active window: "
                << (QApplication::activeWindow() ? QApplication::activeWindow()->metaObject()->className()
                                                 : "none");
        }
    }
}

} // namespace
