// The key selection on the keyboard view on its own: a shipped keyboard's view under its selection
// overlay, as the device page stacks them, a recording I/O object in place of the keyboard, and a
// host that says which tab is shown.
#include "ddatamanager.h"
#include "dragshowarea.h"
#include "hiddevicejoinframe.h"
#include "keyboardbutcustom.h"
#include "keydragselection.h"
#include "keyselectframe.h"
#include "magneticreports.h"
#include "recordinghid.h"
#include "testenv.h"
#include "userclick.h"

#include <QSignalSpy>
#include <QStackedLayout>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>

namespace {

class RecordingHost : public KeyDragSelection::Host
{
public:
    int shownTab() const override { return tab; }
    bool paintingKeys() const override { return painting; }
    MainHidInterFace *shownHid() const override { return hid; }
    void triggerSelectionChanged() override { ++selectionChanges; }

    int tab = KeyDragSelection::kTriggerTab;
    bool painting = false;
    MainHidInterFace *hid = nullptr;
    int selectionChanges = 0;
};

QList<magneticreport::KeyPos> positionsOf(const QList<keyboardButCustom *> &keys)
{
    QList<magneticreport::KeyPos> out;
    for (const keyboardButCustom *k : keys)
        out.append({k->indexX(), k->indexY()});
    return out;
}

class KeyDragSelectionTest : public testing::Test
{
protected:
    void SetUp() override
    {
        host.hid = &hid;
        view = new hidDeviceJoinFrame(&window);
        drag = new dragShowArea(&window);
        view->setSelectionOverlay(drag);
        selection.setView(view, drag);
        view->buildKeyboardView(QStringLiteral("TL68HE"));
        auto *stack = new QStackedLayout(&window);
        stack->setStackingMode(QStackedLayout::StackAll);
        stack->setContentsMargins(0, 0, 0, 0);
        stack->addWidget(view);
        stack->addWidget(drag);
        // The selecting tabs' mode: the overlay takes the pointer.
        drag->setActive(true);
        view->showMode(hidDeviceJoinFrame::ViewMode::Selection);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, testenv::kMustHappenMs));
        ASSERT_FALSE(view->keyLayer()->keyButtons().isEmpty());
    }

    // A key of the model: the first of row `row`.
    keyboardButCustom *keyOfRow(int row) const
    {
        for (keyboardButCustom *k : view->keyLayer()->keyButtons())
            if (k->indexX() == row && k->isVisible())
                return k;
        return nullptr;
    }
    // The user clicks the key: the pointer comes to it first, and the overlay takes the click.
    ::testing::AssertionResult clickKey(keyboardButCustom *key) const
    {
        QMouseEvent away(QEvent::MouseMove, QPointF(2, 2), QPointF(drag->mapToGlobal(QPoint(2, 2))),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(drag, &away);
        return ::clickKey(key);
    }

    RecordingHid hid;
    RecordingHost host;
    QWidget window;
    hidDeviceJoinFrame *view = nullptr;
    dragShowArea *drag = nullptr;
    KeyDragSelection selection{&host};
};

TEST_F(KeyDragSelectionTest, BandSelectsOnlyOnTheTriggerTabAndWhilePainting)
{
    const struct
    {
        const char *name;
        int tab;
        bool painting;
        bool selects;
        bool sent;
    } cases[] = {
        {"keys tab", 0, false, false, false},
        {"lighting tab", KeyDragSelection::kLightsTab, false, false, false},
        {"lighting tab, painting", KeyDragSelection::kLightsTab, true, true, false},
        {"performance tab", 2, false, false, false},
        {"keys tab, painting", 0, true, false, false},
        {"trigger tab", KeyDragSelection::kTriggerTab, false, true, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // A right click clears what an earlier case selected, on a tab that selects.
        host.tab = KeyDragSelection::kTriggerTab;
        QTest::mouseClick(drag, Qt::RightButton, {}, QPoint(2, 2));
        ASSERT_TRUE(view->dragSelectedKeys().isEmpty());
        hid.sent.clear();
        host.selectionChanges = 0;

        host.tab = c.tab;
        host.painting = c.painting;
        ASSERT_TRUE(dragBandOver(drag));
        EXPECT_EQ(!view->dragSelectedKeys().isEmpty(), c.selects);
        // Only the trigger tab tells the keyboard, and its tab, what is selected now.
        ASSERT_EQ(hid.sent.size(), c.sent ? 1 : 0);
        EXPECT_EQ(host.selectionChanges, c.sent ? 1 : 0);
        if (c.sent) {
            EXPECT_EQ(hid.sent.first(),
                      magneticreport::calibrationSelection(positionsOf(view->dragSelectedKeys())));
        }
    }

    // On the trigger tab: a click without a drag keeps the selection, a drag along one axis clears
    // it, and the keyboard hears of the empty selection.
    const int selected = view->dragSelectedKeys().size();
    ASSERT_GT(selected, 0);
    QTest::mouseClick(drag, Qt::LeftButton, {}, QPoint(40, 40));
    EXPECT_EQ(view->dragSelectedKeys().size(), selected);
    hid.sent.clear();
    QTest::mousePress(drag, Qt::LeftButton, {}, QPoint(2, 40));
    QTest::mouseMove(drag, QPoint(drag->width() / 2, 40));
    QTest::mouseRelease(drag, Qt::LeftButton, {}, QPoint(drag->width() - 3, 40));
    EXPECT_TRUE(view->dragSelectedKeys().isEmpty());
    ASSERT_EQ(hid.sent.size(), 1);
    EXPECT_EQ(hid.sent.first(), magneticreport::calibrationSelection({}));
}

TEST_F(KeyDragSelectionTest, ClickedKeyTogglesAndAsksForItsTravel)
{
    keyboardButCustom *key = keyOfRow(2);
    ASSERT_NE(key, nullptr);
    QSignalSpy query(DDataManager::getInstance(), &DDataManager::sigQueryDynamicDisplaySensitivityNum);

    ASSERT_TRUE(clickKey(key));
    ASSERT_EQ(view->dragSelectedKeys(), QList<keyboardButCustom *>{key});
    ASSERT_EQ(hid.sent.size(), 1);
    EXPECT_EQ(hid.sent.last(), magneticreport::calibrationSelection({{key->indexX(), key->indexY()}}));
    ASSERT_EQ(query.count(), 1);
    EXPECT_EQ(query.last(), (QVariantList{key->indexX(), key->indexY()}));

    // A second click takes the key out again.
    ASSERT_TRUE(clickKey(key));
    EXPECT_TRUE(view->dragSelectedKeys().isEmpty());
    ASSERT_EQ(hid.sent.size(), 2);
    EXPECT_EQ(hid.sent.last(), magneticreport::calibrationSelection({}));
    EXPECT_EQ(query.count(), 2);

    // While painting on the lighting tab a click marks the key and the keyboard hears nothing.
    host.tab = KeyDragSelection::kLightsTab;
    host.painting = true;
    ASSERT_TRUE(clickKey(key));
    EXPECT_EQ(view->dragSelectedKeys(), QList<keyboardButCustom *>{key});
    EXPECT_EQ(hid.sent.size(), 2);
    EXPECT_EQ(query.count(), 2);
    EXPECT_EQ(host.selectionChanges, 2);
}

TEST_F(KeyDragSelectionTest, WithoutAKeyboardTheTriggerTabStillStartsAgain)
{
    host.hid = nullptr;
    ASSERT_TRUE(dragBandOver(drag));
    EXPECT_FALSE(view->dragSelectedKeys().isEmpty());
    EXPECT_EQ(host.selectionChanges, 1);
    EXPECT_TRUE(hid.sent.isEmpty());

    // A keyboard that refuses the report changes nothing else.
    RecordingHid refusing{false};
    host.hid = &refusing;
    ASSERT_TRUE(dragBandOver(drag));
    EXPECT_EQ(host.selectionChanges, 2);
}

TEST_F(KeyDragSelectionTest, AGoneViewIsLeftAlone)
{
    // The page deletes a view when it builds the next one: an overlay still sending meanwhile
    // reaches no deleted view.
    delete view;
    view = nullptr;
    ASSERT_TRUE(dragBandOver(drag));
    QTest::mouseMove(drag, QPoint(30, 30));
    EXPECT_EQ(host.selectionChanges, 0);
    EXPECT_TRUE(hid.sent.isEmpty());
}

} // namespace
