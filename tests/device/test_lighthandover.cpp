// The lighting hand-over on its own: a light engine with a few keys, a profile file in a temporary
// folder, and a host that records what the hand-over asks of the window.
#include "colorinfodata.h"
#include "cquelmoxml.h"
#include "customlightitem.h"
#include "fixedtext.h"
#include "keyboardbutcustom.h"
#include "lightdealmain.h"
#include "lighthandover.h"
#include "profileoperations.h"
#include "xmlstore.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

class RecordingHost : public LightHandover::Host
{
public:
    int shownTab() const override { return tab; }
    void clearKeySelection() override { calls << QStringLiteral("clear"); }
    void setDragPainting(bool on) override { calls << QStringLiteral("paint %1").arg(on); }
    void setKeysHoverHighlight(bool on) override { calls << QStringLiteral("hover %1").arg(on); }
    QList<keyboardButCustom *> selectedKeys() const override { return selected; }
    void setInteractiveLight(bool on) override { calls << QStringLiteral("interactive %1").arg(on); }
    int chosenCustomScheme() const override { return scheme; }
    void resendCustomScheme() override { calls << QStringLiteral("resend"); }
    void showKeyboardLight(int hidType, int ledType) override
    {
        calls << QStringLiteral("light %1 %2").arg(hidType).arg(ledType);
    }
    void showCustomScheme(int hidType, int ledType, int index) override
    {
        calls << QStringLiteral("scheme %1 %2 %3").arg(hidType).arg(ledType).arg(index);
    }
    const char *profilePath() const override { return path.constData(); }
    int profileIndex() const override { return 1; }

    int tab = 1;
    int scheme = 2;
    QByteArray path;
    QList<keyboardButCustom *> selected;
    QStringList calls;
};

colorInfoData lightOf(int hidType, int ledType, QColor colour = Qt::black)
{
    colorInfoData data{};
    data.hidType = hidType;
    data.ledType = ledType;
    data.color1Red = colour.red();
    data.color1Green = colour.green();
    data.color1Blue = colour.blue();
    return data;
}

class LightHandoverTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        host.path = QFile::encodeName(dir.filePath(QStringLiteral("layer.xml")));
        ASSERT_TRUE(CQuelmoXML_CreateXMLFile(host.path.constData()));
        ASSERT_TRUE(ProfileOperations::create(host.path.constData(), 1, "Profile1",
                                              {false, 68, QStringLiteral("TL68HE")}));
        // Keys at the matrix's corners and one inside it.
        for (auto [row, column] : {std::pair{0, 0}, {2, 5}, {5, 21}}) {
            auto key = std::make_unique<keyboardButCustom>();
            key->setIndex(row, column);
            engine.keyGrid[row][column] = key.get();
            keys.push_back(std::move(key));
        }
    }
    void TearDown() override { XmlStore::instance().clearCache(); }

    QList<CustomLightItem> stored(const char *scheme) const
    {
        QList<CustomLightItem> items;
        // A scheme the profile does not hold reads as none.
        static_cast<void>(
            CQuelmoXML_ProFileCustomLightInfoSelectAll(host.path.constData(), "1", scheme, &items));
        return items;
    }
    static QColor colourOf(const keyboardButCustom &key) { return key.customLightColor(); }

    QTemporaryDir dir;
    RecordingHost host;
    std::vector<std::unique_ptr<keyboardButCustom>> keys;
    lightDealMain engine;
    LightHandover lighting{&host, &engine};
};

// What a light type chosen on the tab does to the view: painting only for the custom light, the
// painted selection dropped on leaving it, the trigger tab's selection left alone, and the key tab
// told whether presses light keys.
TEST_F(LightHandoverTest, ChosenKeyboardTypeSetsPaintingAndSelection)
{
    struct Case
    {
        const char *name;
        int tab;
        int before;
        int chosen;
        const char *calls;
    };
    const Case cases[] = {
        {"into custom", 1, 3, 10, "interactive 0, paint 1, hover 1"},
        {"out of custom", 1, 10, 8, "interactive 1, clear, paint 0, hover 0"},
        {"between effects", 1, 3, 7, "interactive 1, paint 0, hover 0"},
        {"custom kept", 1, 10, 10, "interactive 0, paint 1, hover 1"},
        {"on the trigger tab", 4, 10, 3, "interactive 0"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        host.tab = c.tab;
        host.calls.clear();
        lighting.setKeyboardLightType(c.before);
        lighting.keyboardTypeChosen(c.chosen, lightOf(0, c.chosen));
        EXPECT_EQ(host.calls.join(QStringLiteral(", ")).toStdString(), c.calls);
        EXPECT_EQ(lighting.keyboardLightType(), c.chosen);
        EXPECT_EQ(lighting.painting(), c.chosen == LightHandover::kCustomLightType);
    }
}

// A light the keyboard changed by itself: the tab shows it; a change of the keys' light ends
// painting except on the trigger tab; the key tab keeps its hover highlight.
TEST_F(LightHandoverTest, LightReportedByKeyboardReachesTabsAndView)
{
    struct Case
    {
        const char *name;
        int tab;
        int hidType;
        int ledType;
        int scheme; // -1: a light type, else a custom scheme
        const char *calls;
    };
    const Case cases[] = {
        {"keys, lighting tab", 1, 0, 6, -1, "light 0 6, clear, paint 0, hover 0, interactive 1"},
        {"keys, trigger tab", 4, 0, 2, -1, "light 0 2, interactive 0"},
        {"keys, key tab", 0, 0, 2, -1, "light 0 2, clear, paint 0, hover 0, interactive 0, hover 1"},
        {"side strip", 1, 1, 3, -1, "light 1 3"},
        {"custom scheme", 1, 0, 10, 3, "clear, paint 1, hover 1, scheme 0 10 3"},
        {"custom scheme, trigger tab", 4, 0, 10, 3, "scheme 0 10 3"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        host.tab = c.tab;
        host.calls.clear();
        if (c.scheme < 0)
            lighting.keyboardReportedLight(c.hidType, c.ledType);
        else
            lighting.keyboardReportedScheme(c.hidType, c.ledType, c.scheme);
        EXPECT_EQ(host.calls.join(QStringLiteral(", ")).toStdString(), c.calls);
    }
}

// Painting stores the scheme's coloured keys (not the dark ones) in the profile, and choosing the
// scheme again brings exactly those colours back.
TEST_F(LightHandoverTest, PaintedSchemeIsStoredAndShownAgain)
{
    const QColor colour(10, 200, 30);
    host.selected = {keys[0].get(), keys[2].get()};
    lighting.paintSelectedKeys(lightOf(0, 10, colour));
    EXPECT_TRUE(host.calls.contains(QStringLiteral("resend")));

    const QList<CustomLightItem> items = stored("2");
    ASSERT_EQ(items.size(), 2);
    for (const CustomLightItem &item : items) {
        EXPECT_TRUE((item.indexX == 0 && item.indexY == 0) || (item.indexX == 5 && item.indexY == 21));
        EXPECT_EQ(QColor(item.colorR, item.colorG, item.colorB), colour);
    }

    // Another scheme shows dark keys; the painted one brings its colours back.
    lighting.showScheme(1, QStringLiteral("1"));
    for (const auto &key : keys)
        EXPECT_EQ(colourOf(*key), QColor(Qt::black));
    lighting.showScheme(2, QStringLiteral("2"));
    EXPECT_EQ(colourOf(*keys[0]), colour);
    EXPECT_EQ(colourOf(*keys[1]), QColor(Qt::black));
    EXPECT_EQ(colourOf(*keys[2]), colour);
}

// A stored scheme comes from a file that may be damaged: positions outside the key matrix are
// skipped and colours kept within range.
TEST_F(LightHandoverTest, DamagedStoredSchemeTouchesOnlyKeysInsideTheMatrix)
{
    QList<CustomLightItem> items;
    for (auto [row, column, red] : {std::tuple{6, 0, 1}, {-1, 3, 2}, {2, 22, 3}, {0, -1, 4}, {2, 5, 300}}) {
        CustomLightItem item{};
        fixedtext::copy(item.keyCode, QByteArray("4"));
        item.indexX = row;
        item.indexY = column;
        item.colorR = red;
        item.colorG = -20;
        item.colorB = 7;
        items.append(item);
    }
    ASSERT_TRUE(CQuelmoXML_ReplaceProFileCustomLightDataInfo(host.path.constData(), "1", "3", items));

    lighting.showScheme(3, QStringLiteral("3"));
    EXPECT_EQ(colourOf(*keys[0]), QColor(Qt::black));
    EXPECT_EQ(colourOf(*keys[1]), QColor(255, 0, 7));
    EXPECT_EQ(colourOf(*keys[2]), QColor(Qt::black));
}

// Nothing is written without a chosen scheme; a write that fails is told to the user.
TEST_F(LightHandoverTest, SchemeSaveNeedsAChosenSchemeAndReportsAFailure)
{
    QSignalSpy notices(&lighting, &LightHandover::sigNotice);
    keys[1]->setCustomLightColor(QColor(1, 2, 3));

    host.scheme = -1;
    lighting.saveScheme();
    EXPECT_TRUE(stored("-1").isEmpty());
    EXPECT_EQ(notices.count(), 0);

    host.path = QFile::encodeName(dir.filePath(QStringLiteral("missing/layer.xml")));
    host.scheme = 2;
    lighting.saveScheme();
    ASSERT_EQ(notices.count(), 1);
    EXPECT_FALSE(notices.at(0).at(0).toString().isEmpty());
}

} // namespace
