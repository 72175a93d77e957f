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

#include <QAbstractButton>
#include <QComboBox>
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
        ASSERT_TRUE(clickShown(named<QAbstractButton>(page, "toolButton_SeniorKey")));
        auto *dialog = window.findChild<DSeniorKeysPage *>();
        ASSERT_NE(dialog, nullptr);
        QWidget *overlay = window.findChild<QWidget *>(QStringLiteral("widget"), Qt::FindDirectChildrenOnly);
        ASSERT_NE(overlay, nullptr);
        EXPECT_TRUE(overlay->isVisible());
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                auto *picker = dialog->findChild<DAllKeysShowPage *>();
                return picker && picker->isVisible();
            },
            testenv::kMustHappenMs));
        QList<SeniorKeyInfoStu> before;
        ASSERT_TRUE(SeniorKeyStore::current().readAll(&before));
        ASSERT_TRUE(before.isEmpty());
        dialog->grab().save(QStringLiteral(TL_SHOT_DIR "/advancedkeys-dialog-from-tab-row.png"));

        // A DKS key: A on its first slot, acting at the first travel point.
        ASSERT_TRUE(clickShown(named<QAbstractButton>(dialog, "pushButton_NewCreate")));
        ASSERT_TRUE(dialog->hasSelection());
        clickTile(dialog, 4);
        auto *grid = dialog->findChild<DDksShowWidget *>();
        ASSERT_NE(grid, nullptr);
        const QPoint crossing = grid->crossingCenter(0, 0);
        QMouseEvent hover(QEvent::MouseMove, QPointF(crossing), QPointF(grid->mapToGlobal(crossing)),
                          Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(grid, &hover);
        ASSERT_TRUE(grid->isVisible());
        QTest::mouseClick(grid, Qt::LeftButton, Qt::NoModifier, crossing);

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
            ASSERT_TRUE(clickShown(shownkeys::map().value(usage)));
            ASSERT_EQ(DDataManager::getInstance()->currentKeyCode(), usage);
            ASSERT_TRUE(clickShown(named<QToolButton>(keys, "toolButton_SeniorKeys")));
            auto *list = named<QComboBox>(keys, "comboBox_SeniorKeys");
            ASSERT_NE(list, nullptr);
            ASSERT_TRUE(pickShown(list, list->findData(QString::number(record))));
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
