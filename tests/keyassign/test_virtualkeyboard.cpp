// The virtual-keyboard window: what it loads and publishes, and what its clicks report.
#include "ddatamanager.h"
#include "dsoftkeyboardpage.h"
#include "dvirtualkeyboardtool.h"
#include "keylooks.h"
#include "softkeyboardbutcustom.h"
#include "testenv.h"

#include <QCoreApplication>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>
#include <gtest/gtest.h>

#include <cstdlib>

namespace {

SoftKeyboardButCustom *key(const QWidget &tool, int dec)
{
    return tool.findChild<SoftKeyboardButCustom *>(QStringLiteral("softKey_%1").arg(dec));
}

// Stands in for a language file: every text comes back marked, so a re-translated text shows.
class MarkingTranslator : public QTranslator
{
public:
    QString translate(const char *, const char *sourceText, const char * = nullptr, int = -1) const override
    {
        return QStringLiteral("<%1>").arg(QString::fromUtf8(sourceText));
    }
    bool isEmpty() const override { return false; }
};

TEST(VirtualKeyboard, BuildsTheFormAndLoadsTheUsKeyboard)
{
    DDataManager::getInstance()->setKeyNameMap({});
    DVirtualKeyboardTool tool(0);
    EXPECT_EQ(tool.objectName(), QStringLiteral("DVirtualKeyboardTool"));
    EXPECT_EQ(tool.size(), QSize(1000, 350));
    auto *title = tool.findChild<QLabel *>(QStringLiteral("label"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text(), QStringLiteral("Virtual Keyboard"));
    auto *frame = tool.findChild<QWidget *>(QStringLiteral("frame_SoftKeyboard"));
    ASSERT_NE(frame, nullptr);
    auto *page = frame->findChild<DSoftKeyboardPage *>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->parentWidget(), frame);
    EXPECT_EQ(page->mode(), 0);
    EXPECT_EQ(page->findChildren<SoftKeyboardButCustom *>().size(), 112);
    EXPECT_EQ(DDataManager::getInstance()->keyNameMap().size(), 112);
}

class VirtualKeyboardClick : public testing::TestWithParam<int>
{
};

TEST_P(VirtualKeyboardClick, EveryClickReportsTheBareUsageOnce)
{
    for (int mode : {0, 1}) {
        DVirtualKeyboardTool tool(mode);
        tool.setCombinationActive(true);
        tool.show();
        QSignalSpy clicked(&tool, &DVirtualKeyboardTool::sigSoftKeyboardClicked_VirtualKB);
        SoftKeyboardButCustom *b = key(tool, GetParam());
        ASSERT_NE(b, nullptr);
        QTest::mouseClick(b, Qt::LeftButton);
        ASSERT_EQ(clicked.count(), 1) << "mode " << mode;
        EXPECT_EQ(clicked.at(0).size(), 1);
        EXPECT_EQ(clicked.at(0).at(0).toInt(), GetParam());
    }
}

// Fn, Enter, keypad Enter, a letter, a modifier, and two keys with own virtual-key codes.
INSTANTIATE_TEST_SUITE_P(VirtualKeyboard, VirtualKeyboardClick,
                         testing::Values(-10, 40, 88, 4, 224, 145, 137));

TEST(VirtualKeyboard, PassesHoldingOnToItsKeyboard)
{
    DVirtualKeyboardTool tool(1);
    tool.show();
    tool.setCombinationActive(true);
    QTest::mouseClick(key(tool, 224), Qt::LeftButton);
    EXPECT_TRUE(key(tool, 224)->isSelected());
    tool.clearSelection();
    EXPECT_FALSE(key(tool, 224)->isSelected());

    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(key(tool, 4), &enter);
    tool.releaseKey(4);
    const keylooks::Looks looks = keylooks::of(*key(tool, 4));
    EXPECT_EQ(keylooks::name(looks.bottom), keylooks::name(looks.fill)) << "still underlined";
}

TEST(VirtualKeyboard, RetranslateChangesTheTitleButNotTheKeys)
{
    DVirtualKeyboardTool tool(0);
    MarkingTranslator translator;
    QCoreApplication::installTranslator(&translator);
    tool.retranslate();
    QCoreApplication::removeTranslator(&translator);

    EXPECT_EQ(tool.findChild<QLabel *>(QStringLiteral("label"))->text(),
              QStringLiteral("<Virtual Keyboard>"));
    EXPECT_EQ(key(tool, 145)->text(), QStringLiteral("한자"));
    EXPECT_EQ(key(tool, 145)->keyCharacter(), QStringLiteral("한자"));
}

TEST(VirtualKeyboard, SpecialKeysTakeTheLanguageOfLoading)
{
    MarkingTranslator translator;
    QCoreApplication::installTranslator(&translator);
    DVirtualKeyboardTool tool(0);
    QCoreApplication::removeTranslator(&translator);

    EXPECT_EQ(key(tool, 144)->text(), QStringLiteral("<한/영>"));
    EXPECT_EQ(DDataManager::getInstance()->keyNameMap().value(144), QStringLiteral("<한/영>"));
    EXPECT_EQ(DDataManager::getInstance()->keyNameMap().value(4), QStringLiteral("A"));
}

TEST(VirtualKeyboard, TwoPanelsPublishTheSameMaps)
{
    DDataManager *data = DDataManager::getInstance();
    DVirtualKeyboardTool remap(0);
    const QMap<int, QString> names = data->keyNameMap();
    const QMap<int, int> vkToHid = data->vkToHidMap();
    data->setKeyNameMap({});
    data->setVkToHidMap({});
    DVirtualKeyboardTool combination(1);
    EXPECT_EQ(data->keyNameMap(), names);
    EXPECT_EQ(data->vkToHidMap(), vkToHid);
}

// The theme as the user sees it on the pop-up: a title that reads on the fill and stands out as a
// title, the line under it and the keys' faces.
TEST(VirtualKeyboard, ApplyThemeColoursTitleLineAndKeys)
{
    DDataManager *data = DDataManager::getInstance();
    data->loadTheme(1);
    const ThemeColors c = data->getThemeColors();
    DVirtualKeyboardTool tool(0);
    tool.applyTheme();
    tool.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tool, testenv::kMustHappenMs));

    // The highlight colour of this theme is too dark on the pop-up's fill: the title keeps its hue
    // at a lightness that reads there.
    const QColor title = ThemeColors::readableOn(ThemeColors::toColor(c.TextCheckedColor),
                                                 ThemeColors::toColor(c.AllBgColor), 4.5);
    EXPECT_NE(title, ThemeColors::toColor(c.TextCheckedColor));
    EXPECT_NEAR(title.hslHue(), ThemeColors::toColor(c.TextCheckedColor).hslHue(), 2);
    const QImage titleShot = keylooks::shotOf(*tool.findChild<QLabel *>(QStringLiteral("label")));
    const contrastcheck::Reading titleRead = contrastcheck::read(titleShot, titleShot.rect());
    EXPECT_TRUE(contrastcheck::liesBetween(titleRead.text, titleRead.background, title.rgb()))
        << contrastcheck::describe(titleRead).toStdString() << ", drawn in " << keylooks::name(title.rgb());
    EXPECT_GE(contrastcheck::contrast(title.rgb(), titleRead.background), contrastcheck::kText);
    const QImage keyShot = keylooks::shotOf(*key(tool, 4));
    EXPECT_GT(contrastcheck::inkHeight(titleShot, titleShot.rect()),
              contrastcheck::inkHeight(keyShot, keyShot.rect().adjusted(3, 3, -3, -3)))
        << "the title's letters are no taller than a key's";

    // The line under the title: the theme's border colour, half see-through over the fill.
    const QImage lineShot = keylooks::shotOf(*tool.findChild<QWidget *>(QStringLiteral("frame_255")));
    const QColor border = ThemeColors::toColor(c.DeviceBorderColor);
    const QColor under = lineShot.pixelColor(lineShot.width() / 2, lineShot.height() - 3);
    auto blend = [&](int b, int u) { return (b * border.alpha() + u * (255 - border.alpha())) / 255; };
    const QColor expected(blend(border.red(), under.red()), blend(border.green(), under.green()),
                          blend(border.blue(), under.blue()));
    for (int fromBottom : {1, 2}) {
        const QColor seen = lineShot.pixelColor(lineShot.width() / 2, lineShot.height() - fromBottom);
        EXPECT_LE(std::abs(seen.red() - expected.red()) + std::abs(seen.green() - expected.green()) +
                      std::abs(seen.blue() - expected.blue()),
                  6)
            << "row " << fromBottom << " from the bottom: " << keylooks::name(seen.rgb()) << ", expected "
            << keylooks::name(expected.rgb());
    }

    EXPECT_EQ(keylooks::name(keylooks::of(*key(tool, 4)).fill),
              keylooks::name(ThemeColors::toColor(c.DeviceSoftkeyboardButColor).rgb()));
    data->loadTheme(0);
}

} // namespace
