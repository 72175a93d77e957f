// Simulated keyboards plugged in and pulled out while the program runs reach the device page the
// way system device events do: through the hot-plug monitor and the main window.
#include "ddevicekeyboardlink.h"
#include "ddevicepage.h"
#include "devicepageprobe.h"
#include "modelcatalogue.h"
#include "simkeyboard.h"
#include "simulatedwindow.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

TEST(MainWindowSimulatedHotPlug, PlugAndUnplugReachTheDevicePage)
{
    {
        SimulatedMainWindow simulated("TL87");
        DMainWidget &window = simulated.window();
        auto *page = window.findChild<DDevicePage *>();
        ASSERT_NE(page, nullptr);
        SimulatedBackend *sim = simulated.backend();
        ASSERT_NE(sim, nullptr);
        ASSERT_TRUE(QTest::qWaitFor([&] { return page->linkMapCopy().size() == 1; }, testenv::kMustHappenMs));

        const ModelInfo *model = ModelCatalogue::instance().find(QStringLiteral("TL104"));
        ASSERT_NE(model, nullptr);
        std::shared_ptr<SimKeyboard> added = sim->addKeyboard(*model, LinkType::Cable);
        EXPECT_TRUE(QTest::qWaitFor([&] { return page->linkMapCopy().size() == 2; }, testenv::kMustHappenMs));
        EXPECT_TRUE(page->linkMapCopy().contains(QString::fromLatin1(added->path())));

        QSignalSpy over(page, &DDevicePage::sigIntoOrRemoveHidOver);
        const std::shared_ptr<SimKeyboard> first = sim->keyboards().first();
        const QString shown = QString::fromLatin1(first->path());
        ASSERT_NE(devicepage::currentLink(*page), nullptr);
        EXPECT_EQ(QString::fromUtf8(devicepage::currentLink(*page)->deviceRecord().hidPath), shown);
        first->unplug();
        EXPECT_TRUE(QTest::qWaitFor([&] { return over.size() == 1; }, testenv::kMustHappenMs));
        EXPECT_EQ(page->linkMapCopy().keys(), QStringList{QString::fromLatin1(added->path())});
        ASSERT_NE(devicepage::currentLink(*page), nullptr) << "the remaining keyboard is shown";
        EXPECT_EQ(QString::fromUtf8(devicepage::currentLink(*page)->deviceRecord().hidPath),
                  QString::fromLatin1(added->path()));
        window.grab().save(QStringLiteral(TL_SHOT_DIR "/hotplug-after-unplug.png"));

        // Plugged in again, the keyboard comes back under a new path, with its card and link.
        first->plug();
        EXPECT_TRUE(QTest::qWaitFor([&] { return page->linkMapCopy().size() == 2; }, testenv::kMustHappenMs))
            << over.size();
        EXPECT_EQ(page->linkMapCopy().size(), 2);
        EXPECT_TRUE(page->linkMapCopy().contains(QString::fromLatin1(first->path())));
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return devicepage::card(*page, QString::fromLatin1(first->path())) != nullptr; },
            testenv::kMustHappenMs))
            << "the keyboard's card is back";
        window.grab().save(QStringLiteral(TL_SHOT_DIR "/hotplug-after-replug.png"));
    }
}

TEST(MainWindowSimulatedHotPlug, KeyboardsChangingTogetherAllReachTheDevicePage)
{
    {
        SimulatedMainWindow simulated("TL87");
        DMainWidget &window = simulated.window();
        auto *page = window.findChild<DDevicePage *>();
        ASSERT_NE(page, nullptr);
        SimulatedBackend *sim = simulated.backend();
        ASSERT_NE(sim, nullptr);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !page->linkMapCopy().isEmpty(); }, testenv::kMustHappenMs));
        const ModelInfo *model = ModelCatalogue::instance().find(QStringLiteral("TL104"));
        ASSERT_NE(model, nullptr);

        // Changes within a few milliseconds reach the window as one notification of each kind.
        struct Case
        {
            const char *name;
            int unplug;
            int plug;
        };
        const Case cases[] = {
            {"two plugged", 0, 2},
            {"three plugged", 0, 3},
            {"one plugged while another is removed", 1, 1},
            {"two removed while one is plugged", 2, 1},
        };
        std::vector<std::shared_ptr<SimKeyboard>> added;
        for (const Case &c : cases) {
            SCOPED_TRACE(c.name);
            QStringList expected = page->linkMapCopy().keys();
            for (int i = 0; i < c.unplug; ++i) {
                std::shared_ptr<SimKeyboard> kb = added.back();
                added.pop_back();
                expected.removeAll(QString::fromLatin1(kb->path()));
                kb->unplug();
            }
            for (int i = 0; i < c.plug; ++i) {
                added.push_back(sim->addKeyboard(*model, LinkType::Cable));
                expected << QString::fromLatin1(added.back()->path());
            }
            expected.sort();
            EXPECT_TRUE(QTest::qWaitFor([&] { return page->linkMapCopy().keys() == expected; },
                                        testenv::kMustHappenMs))
                << page->linkMapCopy().keys().join(' ').toStdString();
            EXPECT_EQ(page->deviceRecordMapCopy().keys(), expected);
            ASSERT_NE(devicepage::currentLink(*page), nullptr);
        }
    }
}
