// The program as a screen reader reads it: every control that shows only a picture has a name, in
// the language the user chose, on every tab of the main window and in the dialogs it opens.
#include "accessiblenames.h"
#include "dmacropage.h"
#include "dseniorkeyspage.h"
#include "dsettingsdia.h"
#include "languagechoice.h"
#include "simulatedwindow.h"
#include "windowclicks.h"

#include <QPointer>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

class AccessibleNames : public testing::Test
{
protected:
    static void SetUpTestSuite() { installCatalogues(); }

    void check(const char *step)
    {
        QCoreApplication::processEvents();
        const QStringList problems = accessiblenames::unnamedIconControlsOfShownWindows(&m_checked);
        EXPECT_TRUE(problems.isEmpty()) << step << ":\n" << problems.join(QLatin1Char('\n')).toStdString();
    }

    // Every tab of the device page, the settings dialog's pages, the macro editor and the advanced
    // keys, opened as the user opens them.
    void walk(DMainWidget &window, DDevicePage *page)
    {
        ASSERT_TRUE(closeUpdateDialog(window));
        check("main window");
        for (const char *tab : {"toolButton_LightConfig", "toolButton_Performance",
                                "toolButton_TriggerSetting", "toolButton_CustomKey"}) {
            auto *button = page->findChild<QToolButton *>(QLatin1String(tab));
            ASSERT_TRUE(clickShown(button));
            check(tab);
        }

        ASSERT_TRUE(clickShown(window.findChild<QPushButton *>(QStringLiteral("pushButton_Setting"))));
        QPointer<DSettingsDia> settings = window.findChild<DSettingsDia *>();
        ASSERT_FALSE(settings.isNull());
        check("settings");
        ASSERT_TRUE(clickShown(settings->findChild<QPushButton *>(QStringLiteral("pushButton_About"))));
        check("about");
        ASSERT_TRUE(clickShown(settings->findChild<QPushButton *>(QStringLiteral("pushButton_Close"))));
        ASSERT_TRUE(QTest::qWaitFor([&] { return settings.isNull() || !settings->isVisible(); },
                                    testenv::kMustHappenMs));

        ASSERT_TRUE(clickShown(page->findChild<QToolButton *>(QStringLiteral("toolButton_MacroDialog"))));
        QPointer<DMacroPage> macros = window.findChild<DMacroPage *>();
        ASSERT_FALSE(macros.isNull());
        check("macro editor");
        ASSERT_TRUE(clickShown(macros->findChild<QAbstractButton *>(QStringLiteral("pushButton_Close"))));
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return macros.isNull() || !macros->isVisible(); }, testenv::kMustHappenMs));

        ASSERT_TRUE(clickShown(page->findChild<QToolButton *>(QStringLiteral("toolButton_SeniorKey"))));
        QPointer<DSeniorKeysPage> senior = window.findChild<DSeniorKeysPage *>();
        ASSERT_FALSE(senior.isNull());
        check("advanced keys");
        ASSERT_TRUE(clickShown(senior->findChild<QAbstractButton *>(QStringLiteral("pushButton_Close"))));
        ASSERT_TRUE(QTest::qWaitFor([&] { return senior.isNull(); }, testenv::kMustHappenMs));
    }

    int m_checked = 0;
};

TEST_F(AccessibleNames, EveryPictureOnlyControlIsNamedInTheChosenLanguage)
{
    SimulatedMainWindow sim("TL68HE");
    ASSERT_TRUE(sim.open());
    DMainWidget &window = sim.window();
    chooseLanguage(window, QStringLiteral("English"));
    ASSERT_NO_FATAL_FAILURE(walk(window, sim.page));
    EXPECT_GT(m_checked, 30) << "the walk met too few picture-only controls to mean anything";

    // The names follow the language: the tab buttons read as their tips do.
    auto *keysTab = sim.page->findChild<QToolButton *>(QStringLiteral("toolButton_CustomKey"));
    const QString english = accessiblenames::spokenName(keysTab);
    chooseLanguage(window, QStringLiteral("Deutsch"));
    const QString german = accessiblenames::spokenName(keysTab);
    EXPECT_FALSE(german.isEmpty());
    EXPECT_NE(german, english) << "the name stays in English";
    m_checked = 0;
    ASSERT_NO_FATAL_FAILURE(walk(window, sim.page));
    chooseLanguage(window, QStringLiteral("English"));
    EXPECT_EQ(accessiblenames::spokenName(keysTab), english);
}

} // namespace
