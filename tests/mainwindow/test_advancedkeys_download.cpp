// Advanced keys from the dialog to the keyboard, the user's way through the main window: made in the
// dialog the tab row opens, given to keys on the key tab, downloaded, and read back from the
// simulated keyboard. Every control is clicked only while it is shown.
#include "dallkeysitemkey.h"
#include "dallkeysshowpage.h"
#include "dcustomkeyspage.h"
#include "ddatamanager.h"
#include "ddevicepage.h"
#include "ddksshowwidget.h"
#include "dmainwidget.h"
#include "donboarddownload.h"
#include "downloadframes.h"
#include "dseniorkeyeventlistitem.h"
#include "dseniorkeyspage.h"
#include "hiddevicemanager.h"
#include "keyboardbutcustom.h"
#include "keyfunctionitem.h"
#include "seniorkeystore.h"
#include "shownkeys.h"
#include "simulatedwindow.h"
#include "threadlog.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLayout>
#include <QMouseEvent>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

void clickTile(DSeniorKeysPage *dialog, int usage)
{
    for (DAllKeysItemKey *tile : dialog->findChildren<DAllKeysItemKey *>()) {
        if (tile->keyDec() == usage) {
            EXPECT_TRUE(clickShown(tile));
            return;
        }
    }
    ADD_FAILURE() << "no tile for usage " << usage;
}

void clickRow(DSeniorKeysPage *dialog, int index)
{
    for (auto *row : dialog->findChildren<DSeniorKeyEventListItem *>()) {
        if (row->seniorKeyInfoStu().index == index && row->parentWidget()->layout()->indexOf(row) >= 0) {
            EXPECT_TRUE(QTest::qWaitFor([row] { return row->isVisible(); }, testenv::kMustHappenMs))
                << "row " << index;
            // On its name: a click on a key box would choose that slot as well.
            auto *name = row->findChild<QWidget *>(QStringLiteral("label_Type"));
            QTest::mouseClick(name, Qt::LeftButton);
            return;
        }
    }
    ADD_FAILURE() << "no row " << index;
}

// The advanced-keys dialog, opened with the tab row's button, once its key picker shows; null when
// it did not open.
DSeniorKeysPage *openDialog(DMainWidget &window, DDevicePage *page)
{
    if (!clickShown(page->findChild<QAbstractButton *>(QStringLiteral("toolButton_SeniorKey"))))
        return nullptr;
    auto *dialog = window.findChild<DSeniorKeysPage *>();
    const bool shown = dialog && QTest::qWaitFor(
                                     [&] {
                                         auto *picker = dialog->findChild<DAllKeysShowPage *>();
                                         return picker && picker->isVisible();
                                     },
                                     testenv::kMustHappenMs);
    return shown ? dialog : nullptr;
}

// The selected DKS key's first slot gets an action at the first travel point: the user points at
// the grid's crossing and clicks it.
void clickFirstCrossing(DSeniorKeysPage *dialog)
{
    auto *grid = dialog->findChild<DDksShowWidget *>();
    ASSERT_NE(grid, nullptr);
    const QPoint crossing = grid->crossingCenter(0, 0);
    QMouseEvent hover(QEvent::MouseMove, QPointF(crossing), QPointF(grid->mapToGlobal(crossing)),
                      Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(grid, &hover);
    ASSERT_TRUE(grid->isVisible());
    QTest::mouseClick(grid, Qt::LeftButton, Qt::NoModifier, crossing);
}

// On the key tab: a click on the key of `usage` in the keyboard view, on the Senior Keys type, and
// on the advanced key `record` in its list.
void bindKey(DCustomKeysPage *keys, int usage, int record)
{
    ASSERT_TRUE(clickShown(shownkeys::map().value(usage)));
    ASSERT_EQ(DDataManager::getInstance()->currentKeyCode(), usage);
    ASSERT_TRUE(clickShown(named<QToolButton>(keys, "toolButton_SeniorKeys")));
    auto *list = named<QComboBox>(keys, "comboBox_SeniorKeys");
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(pickShown(list, list->findData(QString::number(record))));
}

} // namespace

TEST(MainWindowAdvancedKeys, MadeInTheDialogBoundToKeysAndDownloadedToATL68HE)
{
    SimulatedMainWindow sim("TL68HE");
    ASSERT_TRUE(sim.open());
    DMainWidget &window = sim.window();
    DDevicePage *page = sim.page;
    {
        const std::shared_ptr<SimOnboardMemory> memory = sim.memory;

        // The advanced-keys button of the tab row opens the dialog over the dimmed window.
        auto *dialog = openDialog(window, page);
        ASSERT_NE(dialog, nullptr);
        QWidget *overlay = window.findChild<QWidget *>(QStringLiteral("widget"), Qt::FindDirectChildrenOnly);
        ASSERT_NE(overlay, nullptr);
        EXPECT_TRUE(overlay->isVisible());
        QList<SeniorKeyInfoStu> before;
        ASSERT_TRUE(SeniorKeyStore::current().readAll(&before));
        ASSERT_TRUE(before.isEmpty());
        dialog->grab().save(QStringLiteral(TL_SHOT_DIR "/advancedkeys-dialog-from-tab-row.png"));

        // A DKS key: A on its first slot, acting at the first travel point.
        ASSERT_TRUE(clickShown(named<QAbstractButton>(dialog, "pushButton_NewCreate")));
        ASSERT_TRUE(dialog->hasSelection());
        clickTile(dialog, 4);
        ASSERT_NO_FATAL_FAILURE(clickFirstCrossing(dialog));

        // A mod-tap key: left Ctrl when held, B when clicked, after 300 ms.
        auto *modTap = named<QRadioButton>(dialog, "radioButton_MT");
        ASSERT_TRUE(modTap->isVisible());
        QTest::mouseClick(modTap, Qt::LeftButton);
        ASSERT_TRUE(clickShown(named<QAbstractButton>(dialog, "pushButton_NewCreate")));
        clickRow(dialog, 2);
        clickTile(dialog, 224);
        ASSERT_TRUE(clickShown(named<QToolButton>(dialog, "toolButton_ClickKey")));
        clickTile(dialog, 5);
        auto *slider = named<QSlider>(dialog, "horizontalSlider_HoldDuration");
        ASSERT_TRUE(slider->isVisible());
        slider->setSliderDown(true);
        slider->setValue(30);
        slider->setSliderDown(false);

        QSignalSpy listChanged(DDataManager::getInstance(), &DDataManager::sigSeniorKeysListItemHaveChanged);
        ASSERT_TRUE(clickShown(named<QAbstractButton>(dialog, "pushButton_Close")));
        EXPECT_EQ(listChanged.count(), 1);
        EXPECT_FALSE(overlay->isVisible());

        QList<SeniorKeyInfoStu> records;
        ASSERT_TRUE(SeniorKeyStore::current().readAll(&records));
        ASSERT_EQ(records.size(), 2);
        EXPECT_EQ(records[0].type, SeniorKeyDKS);
        EXPECT_STREQ(records[0].K1, "4");
        EXPECT_EQ(records[0].grid[0], 1);
        EXPECT_EQ(records[1].type, SeniorKeyMT);
        EXPECT_STREQ(records[1].K1, "224");
        EXPECT_STREQ(records[1].K2, "5");
        EXPECT_EQ(records[1].ValueTime, 300);

        // On the key tab, A gets the DKS key and B the mod-tap key: a click on the key in the
        // keyboard view, on the Senior Keys type, and on the advanced key in its list.
        auto *keys = page->findChild<DCustomKeysPage *>();
        ASSERT_NE(keys, nullptr);
        for (const auto &[usage, record] : {std::pair{4, 1}, std::pair{5, 2}}) {
            SCOPED_TRACE(usage);
            ASSERT_NO_FATAL_FAILURE(bindKey(keys, usage, record));
            KeyOperateInfo item{};
            ASSERT_TRUE(keyfunctionitem::read(keyfunctionitem::lightPressTarget(), usage, item));
            EXPECT_STREQ(item.type, "40");
            EXPECT_EQ(QByteArray(item.value), QByteArray::number(record));
        }

        ASSERT_TRUE(downloadFromKeyTab(page));

        // The keyboard holds both records, each as the download packs what the store holds, and
        // the two keys point at them.
        QList<std::array<uint8_t, 58>> bound;
        for (uint8_t layer : {uint8_t(0), uint8_t(2)}) {
            for (const SimKeyAction &key : memory->decodeLayer(layer)) {
                if (key.hasAdvanced)
                    bound << key.advanced;
            }
        }
        ASSERT_EQ(bound.size(), 2);
        for (int i = 0; i < 2; ++i) {
            const HidReport expected = downloadframes::advancedKeyFrame(i, &records[i]);
            std::array<uint8_t, 58> bytes{};
            std::copy(expected.begin() + 6, expected.end(), bytes.begin());
            EXPECT_TRUE(bound.contains(bytes)) << "record " << records[i].index;
        }
        EXPECT_NE(bound[0][0], bound[1][0]) << "one DKS and one mod-tap record";
    }
}

// Advanced keys of each kind made in the dialog, given to A, B and C on the key tab and downloaded
// do what they should when the simulated keyboard's keys are tapped: the dynamic keystroke types A
// at its first travel point, the mod-tap key clicks B when let go at once and holds left Ctrl when
// held, the toggle key holds C on at one tap and lets it go at the next.
TEST(MainWindowAdvancedKeys, EachKindDoesWhatItShouldWhenTheKeyIsTapped)
{
    SimulatedMainWindow sim("TL68HE");
    ASSERT_TRUE(sim.open());
    DMainWidget &window = sim.window();
    DDevicePage *page = sim.page;
    auto *dialog = openDialog(window, page);
    ASSERT_NE(dialog, nullptr);

    // The records made here come after those the store holds already.
    QList<SeniorKeyInfoStu> before;
    ASSERT_TRUE(SeniorKeyStore::current().readAll(&before));
    int first = 1;
    for (const SeniorKeyInfoStu &r : before)
        first = std::max(first, r.index + 1);

    // A DKS key: A at the first travel point.
    ASSERT_TRUE(clickShown(named<QAbstractButton>(dialog, "pushButton_NewCreate")));
    clickRow(dialog, first);
    clickTile(dialog, 4);
    ASSERT_NO_FATAL_FAILURE(clickFirstCrossing(dialog));
    // A mod-tap key: left Ctrl held, B clicked, the hold time left at 150 ms.
    QTest::mouseClick(named<QRadioButton>(dialog, "radioButton_MT"), Qt::LeftButton);
    ASSERT_TRUE(clickShown(named<QAbstractButton>(dialog, "pushButton_NewCreate")));
    clickRow(dialog, first + 1);
    clickTile(dialog, 224);
    ASSERT_TRUE(clickShown(named<QToolButton>(dialog, "toolButton_ClickKey")));
    clickTile(dialog, 5);
    // A toggle key: C.
    QTest::mouseClick(named<QRadioButton>(dialog, "radioButton_TGL"), Qt::LeftButton);
    ASSERT_TRUE(clickShown(named<QAbstractButton>(dialog, "pushButton_NewCreate")));
    clickRow(dialog, first + 2);
    clickTile(dialog, 6);
    ASSERT_TRUE(clickShown(named<QAbstractButton>(dialog, "pushButton_Close")));

    auto *keys = page->findChild<DCustomKeysPage *>();
    ASSERT_NE(keys, nullptr);
    for (const auto &[usage, record] :
         {std::pair{4, first}, std::pair{5, first + 1}, std::pair{6, first + 2}}) {
        SCOPED_TRACE(usage);
        ASSERT_NO_FATAL_FAILURE(bindKey(keys, usage, record));
    }
    ASSERT_TRUE(downloadFromKeyTab(page));

    // What the keyboard's key interface gives the computer.
    ThreadLog<QPair<int, bool>> typed;
    const auto seen = [&] { return typed.all(); };
    sim.backend()->setHostKeys([&](uint8_t usage, bool down) { typed.append({usage, down}); });
    const std::shared_ptr<SimKeyboard> kb = sim.backend()->keyboards().first();
    using Keys = QVector<QPair<int, bool>>;
    // The mod-tap's hold time, as made above: a tap let go at once must reach the keyboard within it.
    constexpr int kHoldMs = 150;
    const struct
    {
        const char *what;
        const char *key;
        bool held; // let go once the first key arrived, else at once
        Keys expected;
    } taps[] = {
        {"DKS", "A", false, {{4, true}, {4, false}}},
        {"mod-tap let go at once", "B", false, {{5, true}, {5, false}}},
        {"mod-tap held", "B", true, {{224, true}, {224, false}}},
        {"toggle on", "C", false, {{6, true}}},
        {"toggle off", "C", false, {{6, false}}},
    };
    for (const auto &tap : taps) {
        SCOPED_TRACE(tap.what);
        // A loaded machine may hold the test between the press and the release for longer than the
        // hold time, and the keyboard then rightly holds: the quick tap on the mod-tap key is made
        // again, as a user would (a toggle is never tapped twice: each tap changes it).
        const bool quick = !tap.held && QLatin1String(tap.key) == QLatin1String("B");
        for (int attempt = 1;; ++attempt) {
            typed.clear();
            QElapsedTimer tapTime;
            tapTime.start();
            ASSERT_TRUE(sim.backend()->pressKey(kb, QLatin1String(tap.key), true));
            if (tap.held) {
                ASSERT_TRUE(QTest::qWaitFor([&] { return !seen().isEmpty(); }, testenv::kMustHappenMs));
            }
            ASSERT_TRUE(sim.backend()->pressKey(kb, QLatin1String(tap.key), false));
            if (!quick || tapTime.elapsed() < kHoldMs || attempt == 10)
                break;
        }
        EXPECT_EQ(seen(), tap.expected);
    }
    sim.backend()->setHostKeys(nullptr);
}
