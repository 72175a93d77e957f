// Pictures of the option, command, Default and Disable pages in the host's colours, with a
// selected key and a checked button, for people to look at; each must show its page, whole and
// readable.
#include "dcustomkeyspage.h"
#include "ddatamanager.h"
#include "dkeyfunctionpage.h"
#include "keyassign_fixture.h"
#include "keyfunctionitem.h"
#include "testenv.h"
#include "themeshots.h"
#include "userclick.h"

#include <QToolButton>

namespace {

class FunctionPageShots : public ThemeShotTest
{
};

TEST_P(FunctionPageShots, EachPageWithAStoredItem)
{
    DDataManager *dm = DDataManager::getInstance();
    dm->setMagneticKeyboard(true);
    dm->setHidDeviceType(4);
    ProfileFolder folder;
    const keyfunctionitem::Target layer{folder.defaultLayer, "2"};
    const struct
    {
        const char *typeButton;
        const char *name;
        int type;
        int playMode;
        const char *value;
        QStringList shown; // the page's title and the stored item, as the page shows them
    } pages[] = {
        {"toolButton_Shortcuts", "page-shortcuts", 9, 1, "5", {"Shortcuts", "Copy"}},
        {"toolButton_Multimedia", "page-multimedia", 3, 1, "11", {"Multimedia", "Mute"}},
        {"toolButton_Mouse", "page-mouse", 4, 1, "3", {"Mouse Key", "Mouse Right"}},
        {"toolButton_KeyConfigFunction", "page-keyconfig", 19, 0, "0", {"Key Config"}},
        {"toolButton_KBLightAbout", "page-keyboardlight", 26, 1, "0", {"Keyboard Light"}},
        {"toolButton_SideLightAbout", "page-sidelight", 34, 0, "2", {"Atmosphere Light"}},
        {"toolButton_Default", "page-default", 1, 1, "3", {"Default"}},
        {"toolButton_Disable", "page-disable", 5, 1, "-1", {"Disable"}},
    };
    for (const auto &p : pages) {
        SCOPED_TRACE(p.name);
        DCustomKeysPage host;
        folder.publishTo(host);
        host.resize(1000, 300);
        ASSERT_TRUE(keyfunctionitem::save(layer, 4, QStringLiteral("A"), p.type, 1, p.playMode, p.value));
        dm->setCurrentKey(4, QStringLiteral("A"));
        host.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&host, testenv::kMustHappenMs));
        ASSERT_TRUE(clickShown(host.findChild<QToolButton *>(QLatin1String(p.typeButton))));
        saveCheckedShot(host, p.name, ThemeColors::toColor(theme.DeviceRightBgColor), p.shown);
    }
    dm->resetCurrentKey();
    dm->setMagneticKeyboard(false);
    dm->setHidDeviceType(1);
}

INSTANTIATE_TEST_SUITE_P(Themes, FunctionPageShots,
                         testing::Values(ThemeCase{0, "black"}, ThemeCase{1, "light"}), themeCaseName);

} // namespace
