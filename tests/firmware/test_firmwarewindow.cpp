// The firmware check as the program runs it: the main window with simulated keyboards that report
// V1.00.00, against the embedded images (V1.00.10).
#include "cbnotice.h"
#include "ddatamanager.h"
#include "ddevicelistitem.h"
#include "ddevicepage.h"
#include "dfirwareinfoitem.h"
#include "dfirwareinfoshow.h"
#include "dmainwidget.h"
#include "dsettingsdia.h"
#include "dupdatefirmwaredia.h"
#include "firmwareupgradebackend.h"
#include "firmwareupgradecontroller.h"
#include "hiddevicemanager.h"
#include "simbootloader.h"
#include "simkeyboard.h"
#include "simulatedbackend.h"
#include "simulatedwindow.h"
#include "testenv.h"
#include "updatefirmwareinfoitem.h"
#include "userclick.h"
#include "windowclicks.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <signal.h>

TEST(FirmwareCheckInTheProgram, OffersTheEmbeddedImagesToTheSimulatedKeyboards)
{
    {
        SimulatedMainWindow sim("TL68HE,TL87");
        DMainWidget &window = sim.window();
        window.resize(1280, 760);
        window.show();
        FirmwareUpgradeController *firmware = window.firmwareController();
        ASSERT_NE(firmware, nullptr);
        EXPECT_FALSE(window.hasUpgradeLibrary()) << "no chip-vendor plugin is installed here";
        QSignalSpy open(firmware, &FirmwareUpgradeController::sigOpenUpdateDialog);
        auto *page = window.findChild<DDevicePage *>();
        ASSERT_NE(page, nullptr);
        ASSERT_TRUE(QTest::qWaitFor([&] { return page->linkMapCopy().size() == 2; }, testenv::kMustHappenMs));

        // First start in a fresh home: the version counts as changed, so the automatic check runs
        // after the list has loaded and asks for the update dialog.
        ASSERT_TRUE(QTest::qWaitFor([&] { return open.size() == 1; }, testenv::kMustHappenMs));
        EXPECT_EQ(firmware->userInitiated(), 0);
        EXPECT_EQ(firmware->upgradeableList().size(), 2);

        QSignalSpy nothing(&window, &DMainWidget::sigNoUpgradeableDevices);
        ASSERT_TRUE(closeUpdateDialog(window));
        ASSERT_TRUE(checkFirmwareInSettings(window));
        EXPECT_EQ(open.size(), 2) << "the user's check opens at once";
        EXPECT_EQ(nothing.size(), 0);
        EXPECT_EQ(firmware->userInitiated(), 1);
        const QList<hidStructInfoAll> offered = firmware->upgradeableList();
        ASSERT_EQ(offered.size(), 2);
        QStringList models;
        for (const hidStructInfoAll &r : offered) {
            models << QString::fromUtf8(r.modelKey);
            EXPECT_STREQ(r.firmwareVersion, "V1.00.00");
            EXPECT_STREQ(r.newFirmwareVersion, "V1.00.10");
        }
        models.sort();
        EXPECT_EQ(models, (QStringList{QStringLiteral("TL68HE"), QStringLiteral("TL87")}));

        // The firmware-information dialog lists both keyboards.
        QPointer<DFirwareInfoShow> info = new DFirwareInfoShow(&window);
        info->show();
        ASSERT_TRUE(QTest::qWaitFor([&] { return info->findChildren<DFirwareInfoItem *>().size() == 2; },
                                    testenv::kMustHappenMs));
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                for (DFirwareInfoItem *item : info->findChildren<DFirwareInfoItem *>())
                    if (!item->isVisible())
                        return false;
                return true;
            },
            testenv::kMustHappenMs));
        info->grab().save(QStringLiteral(TL_SHOT_DIR "/firmware-info.png"));
        info->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(info.isNull());

        // Updated keyboards (plugged in again with the new firmware) are offered nothing.
        ASSERT_NE(sim.backend(), nullptr);
        for (const std::shared_ptr<SimKeyboard> &kb : sim.backend()->keyboards()) {
            kb->setFirmwareVersion(QStringLiteral("V1.00.10"), QString());
            const QString oldPath = QString::fromLatin1(kb->path());
            kb->unplug();
            ASSERT_TRUE(QTest::qWaitFor([&] { return !page->linkMapCopy().contains(oldPath); },
                                        testenv::kMustHappenMs));
            kb->plug();
            ASSERT_TRUE(
                QTest::qWaitFor([&] { return page->linkMapCopy().contains(QString::fromLatin1(kb->path())); },
                                testenv::kMustHappenMs));
        }
        ASSERT_TRUE(closeUpdateDialog(window));
        ASSERT_TRUE(checkFirmwareInSettings(window));
        EXPECT_EQ(nothing.size(), 1);
        EXPECT_EQ(open.size(), 2);
        EXPECT_TRUE(firmware->upgradeableList().isEmpty());
    }
}

TEST(FirmwareUpdateInTheProgram, UpdatesASimulatedKeyboardFromTheSettingsCheck)
{
    {
        SimulatedMainWindow simulated("TL68HE");
        DMainWidget &window = simulated.window();
        window.resize(1280, 760);
        window.show();
        auto *page = window.findChild<DDevicePage *>();
        ASSERT_NE(page, nullptr);
        ASSERT_TRUE(QTest::qWaitFor([&] { return page->linkMapCopy().size() == 1; }, testenv::kMustHappenMs));
        SimulatedBackend *sim = simulated.backend();
        ASSERT_NE(sim, nullptr);
        std::shared_ptr<SimKeyboard> kb = sim->keyboards().first();
        std::shared_ptr<SimBootLoader> boot = sim->bootLoader(*kb);

        // The user's check opens the dialog.
        ASSERT_TRUE(closeUpdateDialog(window));
        ASSERT_TRUE(checkFirmwareInSettings(window));
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return window.updateDialog() != nullptr; }, testenv::kMustHappenMs));
        QPointer<DUpdateFirmwareDia> dialog = window.updateDialog();
        ASSERT_EQ(dialog->rows().size(), 1);
        UpdateFirmwareInfoItem *row = dialog->rows().first();
        QSignalSpy progress(dialog.data(), &DUpdateFirmwareDia::sigUpgradeProgress);
        // Slow enough for a picture of the running update.
        kb->setReplyDelay(std::chrono::milliseconds(1));
        QTest::mouseClick(row->findChild<QPushButton *>(QStringLiteral("pushButton_Update")), Qt::LeftButton);
        EXPECT_TRUE(window.upgradeBackend()->isBusy());
        // Quitting while the update runs is refused with the warning.
        ASSERT_TRUE(quitFromTrayMenu(window));
        EXPECT_TRUE(window.isVisible());
        auto *refusal = window.findChild<QMessageBox *>(QStringLiteral("firmwareUpdateRunningBox"));
        ASSERT_NE(refusal, nullptr);
        EXPECT_EQ(refusal->text(), DUpdateFirmwareDia::warningText());
        refusal->close();

        ASSERT_TRUE(
            QTest::qWaitFor([&] { return !progress.isEmpty() && progress.last().first().toInt() >= 30; },
                            testenv::kMustHappenMs));
        dialog->grab().save(QStringLiteral(TL_SHOT_DIR "/firmware-update-running.png"));
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return dialog->notice()->text() == QLatin1String("Update successful"); },
                            testenv::kMustHappenMs));
        EXPECT_EQ(row->findChild<QStackedWidget *>(QStringLiteral("stackedWidget"))->currentIndex(), 1);
        QList<int> shown;
        for (const QList<QVariant> &p : progress)
            shown << p.first().toInt();
        for (int i = 1; i < shown.size(); ++i)
            EXPECT_GT(shown[i], shown[i - 1]);
        EXPECT_EQ(shown.last(), 100);
        // The picture shows the row's finished page, waited for above.
        dialog->grab().save(QStringLiteral(TL_SHOT_DIR "/firmware-update-done.png"));

        // The boot loader got the embedded image, and the keyboard is back with its version.
        QFile embedded(QStringLiteral(":/images/UpdateFirmwareFile/TL68HE.bin"));
        ASSERT_TRUE(embedded.open(QIODevice::ReadOnly));
        EXPECT_EQ(boot->receivedImage(), embedded.readAll());
        EXPECT_EQ(boot->switchCount(), 1);
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                return page->linkMapCopy().contains(QString::fromLatin1(kb->path())) && !kb->inBootLoader();
            },
            testenv::kMustHappenMs));
        EXPECT_EQ(kb->firmwareVersion(), QStringLiteral("V1.00.10"));

        dialog->findChild<QPushButton *>(QStringLiteral("pushButton_Close"))->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(dialog.isNull());
        QSignalSpy nothing(&window, &DMainWidget::sigNoUpgradeableDevices);
        // The keyboard comes back with its new version a little later: the user checks again
        // until nothing is offered.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                if (window.updateDialog())
                    (void)closeUpdateDialog(window);
                return checkFirmwareInSettings(window) && nothing.size() > 0;
            },
            testenv::kMustHappenMs));
    }
}

namespace {

DDeviceListItem *cardOf(DMainWidget &window, const char *modelKey)
{
    for (DDeviceListItem *card : window.findChildren<DDeviceListItem *>()) {
        if (card->isVisible() && card->isOnline() == 1 &&
            qstrcmp(card->deviceRecord().modelKey, modelKey) == 0)
            return card;
    }
    return nullptr;
}

QString shownProductName(DMainWidget &window)
{
    auto *label = window.findChild<QLabel *>(QStringLiteral("label_ProductName"));
    return label ? label->text() : QString();
}

} // namespace

// The user looks at the second of two keyboards and updates it from the settings dialog: when it is
// back with the new firmware it is the keyboard shown again, and the update row and the firmware
// information the settings dialog opens say so.
TEST(FirmwareUpdateInTheProgram, TheUpdatedKeyboardComesBackAsTheShownOneWithItsNewVersion)
{
    {
        SimulatedMainWindow simulated("TL68HE,TL87");
        DMainWidget &window = simulated.window();
        window.resize(1280, 760);
        window.show();
        auto *page = window.findChild<DDevicePage *>();
        ASSERT_NE(page, nullptr);
        ASSERT_TRUE(QTest::qWaitFor([&] { return page->linkMapCopy().size() == 2; }, testenv::kMustHappenMs));
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return cardOf(window, "TL87") != nullptr; }, testenv::kMustHappenMs));
        ASSERT_TRUE(QTest::qWaitFor([&] { return shownProductName(window) == "Tidelumen TL68HE"; },
                                    testenv::kMustHappenMs));
        // A first start offers the update by itself a moment after the list has loaded: dismissed,
        // so that the update under test is the user's own.
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return window.updateDialog() != nullptr; }, testenv::kMustHappenMs));
        ASSERT_TRUE(
            clickShown(window.updateDialog()->findChild<QPushButton *>(QStringLiteral("pushButton_Close"))));
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return window.updateDialog() == nullptr; }, testenv::kMustHappenMs));

        DDeviceListItem *second = cardOf(window, "TL87");
        ASSERT_TRUE(clickShown(second));
        ASSERT_TRUE(QTest::qWaitFor([&] { return shownProductName(window) == "Tidelumen TL87"; },
                                    testenv::kMustHappenMs));
        ASSERT_TRUE(second->isSelected());

        // Settings, then its firmware check.
        ASSERT_TRUE(clickShown(window.findChild<QPushButton *>(QStringLiteral("pushButton_Setting"))));
        QPointer<DSettingsDia> settings = window.findChild<DSettingsDia *>();
        ASSERT_FALSE(settings.isNull());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(settings.data(), testenv::kMustHappenMs));
        ASSERT_TRUE(
            clickShown(settings->findChild<QPushButton *>(QStringLiteral("pushButton_UpgradeCheck"))));
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return window.updateDialog() != nullptr; }, testenv::kMustHappenMs));
        QPointer<DUpdateFirmwareDia> dialog = window.updateDialog();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.data(), testenv::kMustHappenMs));
        UpdateFirmwareInfoItem *row = nullptr;
        for (UpdateFirmwareInfoItem *r : dialog->rows()) {
            if (r->hidName() == QLatin1String("TL87"))
                row = r;
        }
        ASSERT_NE(row, nullptr);
        auto *oldVersion = row->findChild<QLabel *>(QStringLiteral("label_OldVer"));
        EXPECT_EQ(oldVersion->text(), QStringLiteral("V1.00.00"));
        ASSERT_TRUE(clickShown(row->findChild<QPushButton *>(QStringLiteral("pushButton_Update"))));
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return dialog->notice()->text() == QLatin1String("Update successful"); },
                            testenv::kMustHappenMs));

        std::shared_ptr<SimKeyboard> kb;
        for (const std::shared_ptr<SimKeyboard> &k : simulated.backend()->keyboards()) {
            if (k->model().key == QLatin1String("TL87"))
                kb = k;
        }
        ASSERT_TRUE(kb);
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                return !kb->inBootLoader() && page->linkMapCopy().contains(QString::fromLatin1(kb->path()));
            },
            testenv::kMustHappenMs));
        // The keyboard is back under a new path: it is the one shown, its card the selected one.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                DDeviceListItem *card = cardOf(window, "TL87");
                return card && card->isSelected() && shownProductName(window) == "Tidelumen TL87";
            },
            testenv::kMustHappenMs))
            << shownProductName(window).toStdString();
        EXPECT_FALSE(cardOf(window, "TL68HE")->isSelected());
        EXPECT_EQ(oldVersion->text(), QStringLiteral("V1.00.10"));
        // The pictures show the keyboard back and ready.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return devicepage::currentLink(*page) && devicepage::currentLink(*page)->isReady(); },
            testenv::kMustHappenMs));
        window.grab().save(QStringLiteral(TL_SHOT_DIR "/firmware-two-keyboards-window.png"));
        dialog->grab().save(QStringLiteral(TL_SHOT_DIR "/firmware-two-keyboards-dialog.png"));
        ASSERT_TRUE(clickShown(dialog->findChild<QPushButton *>(QStringLiteral("pushButton_Close"))));
        ASSERT_TRUE(QTest::qWaitFor([&] { return dialog.isNull(); }, testenv::kMustHappenMs));

        // The firmware information (a double click on the settings dialog's logo) names the new
        // version for that keyboard.
        ASSERT_FALSE(settings.isNull());
        auto *logo = settings->findChild<QWidget *>(QStringLiteral("frame_LogoSet"));
        ASSERT_NE(logo, nullptr);
        ASSERT_TRUE(logo->isVisible());
        // The information opens over the settings without a wait of its own.
        QTest::mouseDClick(logo, Qt::LeftButton);
        QWidget *info = nullptr;
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                for (QWidget *w : QApplication::topLevelWidgets()) {
                    if (w->isVisible() && qstrcmp(w->metaObject()->className(), "DFirwareInfoShow") == 0)
                        info = w;
                }
                return info != nullptr;
            },
            testenv::kMustHappenMs));
        QStringList lines;
        const bool rowsFilled = QTest::qWaitFor(
            [&] { return info->findChildren<DFirwareInfoItem *>().size() == 2; }, testenv::kMustHappenMs);
        for (DFirwareInfoItem *item : info->findChildren<DFirwareInfoItem *>()) {
            QStringList texts;
            for (QLabel *l : item->findChildren<QLabel *>())
                texts << l->text();
            lines << texts.join(QLatin1Char(' '));
        }
        info->close();
        ASSERT_TRUE(rowsFilled) << lines.join(" | ").toStdString();
        const QStringList tl87 = lines.filter(QStringLiteral("TL87"));
        ASSERT_EQ(tl87.size(), 1) << lines.join(" | ").toStdString();
        EXPECT_TRUE(tl87.first().contains(QStringLiteral("V1.00.10"))) << tl87.first().toStdString();
        ASSERT_TRUE(clickShown(settings->findChild<QPushButton *>(QStringLiteral("pushButton_Close"))));
    }
}

// The program is killed while it writes the second keyboard's firmware: the keyboard stays in its
// boot loader. At the next start the update dialog offers that keyboard with its model's image, and
// writing it brings the keyboard back; the killed process left no scratch folder behind.
TEST(FirmwareUpdateInTheProgram, AKeyboardLeftInItsBootLoaderIsOfferedAfterARestartAndComesBack)
{
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    const QString state = scratch.filePath(QStringLiteral("keyboards"));
    const QString childTemp = scratch.filePath(QStringLiteral("tmp"));
    ASSERT_TRUE(QDir().mkpath(state));
    ASSERT_TRUE(QDir().mkpath(childTemp));

    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TIDELUMEN_SIMULATE"), QStringLiteral("TL68HE,TL87"));
    env.insert(QStringLiteral("TIDELUMEN_SIMULATE_STATE"), state);
    env.insert(QStringLiteral("TMPDIR"), childTemp);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QStringLiteral(TL_UPDATE_CHILD), {QStringLiteral("TL87")});
    ASSERT_TRUE(child.waitForStarted(testenv::kMustHappenMs));
    QByteArray said;
    QElapsedTimer clock;
    clock.start();
    while (!said.contains("writing") && child.state() == QProcess::Running && clock.elapsed() < 120000) {
        child.waitForReadyRead(500);
        said += child.readAllStandardOutput();
    }
    ASSERT_TRUE(said.contains("writing")) << "child ended with " << child.exitCode();
    const qint64 childPid = child.processId();
    child.kill();
    ASSERT_TRUE(child.waitForFinished(testenv::kMustHappenMs));
    ASSERT_TRUE(QFile::exists(state + QStringLiteral("/TL87.bootloader")));
    const QString firmwareFolder = DDataManager::getInstance()->appDataPath() + QStringLiteral("/firmware");
    const QStringList leftByChild =
        QDir(firmwareFolder)
            .entryList({QStringLiteral("*-%1-*").arg(childPid)}, QDir::AllEntries | QDir::NoDotAndDotDot);
    EXPECT_EQ(leftByChild.size(), 1) << "the killed process's staged image";

    qputenv("TIDELUMEN_SIMULATE_STATE", QFile::encodeName(state));
    {
        SimulatedMainWindow simulated("TL68HE,TL87");
        DMainWidget &window = simulated.window();
        window.resize(1280, 760);
        window.show();
        auto *page = window.findChild<DDevicePage *>();
        ASSERT_NE(page, nullptr);
        SimulatedBackend *sim = simulated.backend();
        ASSERT_NE(sim, nullptr);
        std::shared_ptr<SimKeyboard> stuck;
        for (const std::shared_ptr<SimKeyboard> &k : sim->keyboards()) {
            if (k->model().key == QLatin1String("TL87"))
                stuck = k;
        }
        ASSERT_TRUE(stuck);
        EXPECT_TRUE(stuck->inBootLoader());

        // Nothing in the scratch places names the killed process any more.
        EXPECT_TRUE(QDir(childTemp).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty())
            << QDir(childTemp).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).join(' ').toStdString();
        EXPECT_TRUE(
            QDir(firmwareFolder)
                .entryList({QStringLiteral("*-%1-*").arg(childPid)}, QDir::AllEntries | QDir::NoDotAndDotDot)
                .isEmpty());

        // The dialog comes by itself, with a row for the keyboard in its boot loader.
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return window.updateDialog() != nullptr; }, testenv::kMustHappenMs));
        QPointer<DUpdateFirmwareDia> dialog = window.updateDialog();
        UpdateFirmwareInfoItem *row = nullptr;
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                for (UpdateFirmwareInfoItem *r : dialog->rows()) {
                    if (r->hidName() == QLatin1String("TL87"))
                        row = r;
                }
                return row != nullptr;
            },
            testenv::kMustHappenMs));
        EXPECT_EQ(row->findChild<QLabel *>(QStringLiteral("label_NewVer"))->text(),
                  QStringLiteral("V1.00.10"));
        auto *update = row->findChild<QPushButton *>(QStringLiteral("pushButton_Update"));
        ASSERT_TRUE(clickShown(update));
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return dialog->notice()->text() == QLatin1String("Update successful"); },
                            testenv::kMustHappenMs))
            << dialog->notice()->text().toStdString();

        QFile embedded(QStringLiteral(":/images/UpdateFirmwareFile/TL87.bin"));
        ASSERT_TRUE(embedded.open(QIODevice::ReadOnly));
        EXPECT_EQ(sim->bootLoader(*stuck)->receivedImage(), embedded.readAll());
        // It is back as a keyboard with its card; it was not the keyboard shown (the boot loader
        // was none), so the one shown stays.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                return !stuck->inBootLoader() &&
                       page->linkMapCopy().contains(QString::fromLatin1(stuck->path())) &&
                       cardOf(window, "TL87");
            },
            testenv::kMustHappenMs));
        EXPECT_TRUE(cardOf(window, "TL68HE")->isSelected());
        EXPECT_EQ(stuck->firmwareVersion(), QStringLiteral("V1.00.10"));
        EXPECT_FALSE(QFile::exists(state + QStringLiteral("/TL87.bootloader")));
        ASSERT_TRUE(clickShown(dialog->findChild<QPushButton *>(QStringLiteral("pushButton_Close"))));
    }
    qunsetenv("TIDELUMEN_SIMULATE_STATE");
}

// Logout, `systemctl --user stop` or Ctrl+C while a keyboard's firmware is written: the program
// says it will close once the update has ended, keeps the request, and ends by itself (exit 0)
// right after the update has succeeded, with no second signal needed.
TEST(FirmwareUpdateInTheProgram, ATerminationSignalDuringAnUpdateEndsTheProgramOnceTheUpdateHasEnded)
{
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(signal);
        QTemporaryDir scratch;
        ASSERT_TRUE(scratch.isValid());
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("TIDELUMEN_SIMULATE"), QStringLiteral("TL87"));
        env.insert(QStringLiteral("TIDELUMEN_SIMULATE_STATE"), scratch.path());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QStringLiteral(TL_UPDATE_CHILD), {QStringLiteral("TL87"), QStringLiteral("signals")});
        ASSERT_TRUE(child.waitForStarted(testenv::kMustHappenMs));
        QByteArray said;
        const auto waitFor = [&](const QByteArray &line) {
            QElapsedTimer clock;
            clock.start();
            while (!said.contains(line) && child.state() == QProcess::Running && clock.elapsed() < 120000) {
                child.waitForReadyRead(200);
                said += child.readAllStandardOutput();
            }
            said += child.readAllStandardOutput();
            return said.contains(line);
        };
        ASSERT_TRUE(waitFor("writing")) << said.toStdString();
        ::kill(static_cast<pid_t>(child.processId()), signal);
        const QByteArray box = "box: " + DUpdateFirmwareDia::warningText().toUtf8() +
                               " Tidelumen will close once the update has ended.";
        EXPECT_TRUE(waitFor(box)) << said.toStdString();
        EXPECT_TRUE(waitFor("update ended")) << said.toStdString();
        // No second signal: the program ends by itself.
        const bool ended = child.waitForFinished(60000);
        if (!ended) {
            child.kill();
            child.waitForFinished();
        }
        EXPECT_TRUE(ended) << "still running after the update\n" << said.toStdString();
        EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(child.exitCode(), 0);
    }
}

// The keyboard is unplugged in the middle of the write and the update fails; plugged in again it is
// still in its boot loader, and the open dialog offers it as such until the update completes.
TEST(FirmwareUpdateInTheProgram, AKeyboardPluggedInAgainInItsBootLoaderAfterAFailedUpdateIsOffered)
{
    {
        SimulatedMainWindow simulated("TL68HE");
        DMainWidget &window = simulated.window();
        window.resize(1280, 760);
        window.show();
        auto *page = window.findChild<DDevicePage *>();
        ASSERT_TRUE(QTest::qWaitFor([&] { return page->linkMapCopy().size() == 1; }, testenv::kMustHappenMs));
        SimulatedBackend *sim = simulated.backend();
        std::shared_ptr<SimKeyboard> kb = sim->keyboards().first();
        std::shared_ptr<SimBootLoader> boot = sim->bootLoader(*kb);
        SimBootLoader::Faults unplugged;
        unplugged.dropAtChunk = 40;
        unplugged.comeBackAfterDrop = std::chrono::milliseconds(-1);
        boot->setFaults(unplugged);
        // The wait for a boot loader that never comes again is the program's own: the first one must
        // come up within it too, and on a loaded machine 2 s and then 6 s were not enough. The update
        // fails about that long after the cable is pulled, well within the wait for its failure below.
        window.upgradeBackend()->setTiming({15000, 200});

        ASSERT_TRUE(closeUpdateDialog(window));
        ASSERT_TRUE(checkFirmwareInSettings(window));
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return window.updateDialog() != nullptr; }, testenv::kMustHappenMs));
        QPointer<DUpdateFirmwareDia> dialog = window.updateDialog();
        ASSERT_EQ(dialog->rows().size(), 1);
        ASSERT_TRUE(clickShown(
            dialog->rows().first()->findChild<QPushButton *>(QStringLiteral("pushButton_Update"))));
        // Failed once the boot loader has not come again through every retry.
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return dialog->notice()->text() == QLatin1String("Update failed"); },
                            2 * testenv::kMustHappenMs));
        ASSERT_FALSE(kb->isPlugged());

        boot->appearUnrequested();
        UpdateFirmwareInfoItem *row = nullptr;
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                row = nullptr;
                for (UpdateFirmwareInfoItem *r : dialog->rows()) {
                    if (r->hidPath() == QString::fromLatin1(kb->path()))
                        row = r;
                }
                return row && row->isVisible();
            },
            testenv::kMustHappenMs));
        EXPECT_TRUE(kb->inBootLoader());
        ASSERT_TRUE(clickShown(row->findChild<QPushButton *>(QStringLiteral("pushButton_Update"))));
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return dialog->notice()->text() == QLatin1String("Update successful"); },
                            testenv::kMustHappenMs));
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                return !kb->inBootLoader() && page->linkMapCopy().contains(QString::fromLatin1(kb->path()));
            },
            testenv::kMustHappenMs));
        EXPECT_EQ(kb->firmwareVersion(), QStringLiteral("V1.00.10"));
        ASSERT_TRUE(clickShown(dialog->findChild<QPushButton *>(QStringLiteral("pushButton_Close"))));
    }
}

namespace {

std::shared_ptr<SimKeyboard> simulated(const char *modelKey, LinkType link = LinkType::Cable)
{
    for (const std::shared_ptr<SimKeyboard> &k :
         HidDeviceManager::instance().simulatedBackend()->keyboards()) {
        if (k->model().key == QLatin1String(modelKey) && k->linkType() == link)
            return k;
    }
    return nullptr;
}

UpdateFirmwareInfoItem *rowOf(DUpdateFirmwareDia *dialog, const char *modelKey)
{
    for (UpdateFirmwareInfoItem *r : dialog->rows()) {
        if (r->hidName() == QLatin1String(modelKey))
            return r;
    }
    return nullptr;
}

// The main window with the keyboards TIDELUMEN_SIMULATE names, all listed, and the update offer a
// first start opens by itself.
struct OfferWindow
{
    explicit OfferWindow(const char *keyboards, int listed)
        : simulation(keyboards), window(&simulation.window())
    {
        window->resize(1280, 760);
        window->show();
        page = window->findChild<DDevicePage *>();
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return page->linkMapCopy().size() == listed; }, testenv::kMustHappenMs));
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return window->updateDialog() != nullptr; }, testenv::kMustHappenMs));
        dialog = window->updateDialog();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog.data(), testenv::kMustHappenMs));
    }
    SimulatedMainWindow simulation;
    DMainWidget *window;
    DDevicePage *page = nullptr;
    QPointer<DUpdateFirmwareDia> dialog;
};

} // namespace

// A keyboard unplugged while the offer is open: its row says so and offers no Update; plugged in
// again, the row offers the update again and it works.
TEST(FirmwareUpdateInTheProgram, TheOfferMarksAnUnpluggedKeyboardAndTakesItBack)
{
    OfferWindow offer("TL68HE,TL87", 2);
    ASSERT_FALSE(offer.dialog.isNull());
    UpdateFirmwareInfoItem *row = rowOf(offer.dialog, "TL87");
    ASSERT_NE(row, nullptr);
    auto *update = row->findChild<QPushButton *>(QStringLiteral("pushButton_Update"));
    ASSERT_TRUE(update->isEnabled());
    const std::shared_ptr<SimKeyboard> kb = simulated("TL87");

    kb->unplug();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !update->isEnabled(); }, testenv::kMustHappenMs));
    EXPECT_EQ(update->text(), QStringLiteral("Disconnected"));
    EXPECT_TRUE(update->isVisible());
    EXPECT_TRUE(rowOf(offer.dialog, "TL68HE")
                    ->findChild<QPushButton *>(QStringLiteral("pushButton_Update"))
                    ->isEnabled());
    offer.dialog->grab().save(QStringLiteral(TL_SHOT_DIR "/firmware-offer-gone-row.png"));
    QTest::mouseClick(update, Qt::LeftButton); // nothing happens on a disabled button
    EXPECT_TRUE(offer.dialog->notice()->text().isEmpty() || !offer.dialog->notice()->isVisible());

    kb->plug();
    ASSERT_TRUE(QTest::qWaitFor([&] { return update->isEnabled(); }, testenv::kMustHappenMs));
    EXPECT_EQ(update->text(), QStringLiteral("Update"));
    EXPECT_EQ(row->hidPath(), QString::fromLatin1(kb->path()));
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return offer.page->linkMapCopy().contains(QString::fromLatin1(kb->path())); },
                        testenv::kMustHappenMs));
    QTest::mouseClick(update, Qt::LeftButton);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return offer.dialog->notice()->text() == QLatin1String("Update successful"); },
                        2 * testenv::kMustHappenMs))
        << offer.dialog->notice()->text().toStdString();
}

// Which keyboard is shown after an update from the offer: the updated one only when it was the shown
// one, behind its receiver as on its cable; and a keyboard of that model plugged in later (also
// after an update it never came back from) does not take the view.
TEST(FirmwareUpdateInTheProgram, AnUpdatedKeyboardIsShownAgainOnlyWhenItWasShown)
{
    struct Case
    {
        const char *name;
        const char *keyboards;
        const char *updated;
        LinkType link;
        bool showUpdated;      // the user looks at the updated keyboard when pressing Update
        bool neverBack;        // unplugged on its way into its boot loader: the update fails
        const char *shownThen; // the model shown at the end
    };
    const Case cases[] = {
        {"the updated keyboard was shown", "TL68HE,TL87", "TL87", LinkType::Cable, true, false, "TL87"},
        {"another cabled keyboard was shown", "TL68HE,TL87", "TL87", LinkType::Cable, false, false, "TL68HE"},
        {"a receiver keyboard was shown and updated", "TL87,TL104:receiver", "TL104", LinkType::Receiver,
         true, false, "TL104"},
        {"a receiver keyboard was updated while another was shown", "TL87,TL104:receiver", "TL104",
         LinkType::Receiver, false, false, "TL87"},
        {"the keyboard never came back", "TL68HE,TL87", "TL87", LinkType::Cable, true, true, "TL68HE"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        OfferWindow offer(c.keyboards, 2);
        ASSERT_FALSE(offer.dialog.isNull());
        const QString updatedName = QStringLiteral("Tidelumen ") + QLatin1String(c.updated);
        const QString otherModel = QLatin1String(qstrcmp(c.updated, "TL87") == 0 ? "TL68HE" : "TL87");
        // The user closes the offer, picks the keyboard to look at, and opens the check again.
        clickShown(offer.dialog->findChild<QPushButton *>(QStringLiteral("pushButton_Close")));
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return offer.window->updateDialog() == nullptr; }, testenv::kMustHappenMs));
        const QString lookAt = c.showUpdated ? QLatin1String(c.updated) : otherModel;
        DDeviceListItem *card = nullptr;
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return (card = cardOf(*offer.window, lookAt.toLatin1().constData())); },
                            testenv::kMustHappenMs));
        QTest::mouseClick(card, Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return shownProductName(*offer.window) == QStringLiteral("Tidelumen ") + lookAt; },
            testenv::kMustHappenMs));
        ASSERT_TRUE(checkFirmwareInSettings(*offer.window));
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return offer.window->updateDialog() != nullptr; }, testenv::kMustHappenMs));
        QPointer<DUpdateFirmwareDia> dialog = offer.window->updateDialog();
        UpdateFirmwareInfoItem *row = rowOf(dialog, c.updated);
        ASSERT_NE(row, nullptr);
        const std::shared_ptr<SimKeyboard> kb = simulated(c.updated, c.link);
        ASSERT_TRUE(kb);
        const std::shared_ptr<SimBootLoader> loader =
            HidDeviceManager::instance().simulatedBackend()->bootLoader(*kb);
        const int switches = loader->switchCount();
        // The keyboard takes its time to restart, longer than anything here waits: the cable is
        // pulled on its way, however long the click took.
        if (c.neverBack)
            loader->setDelays(SimBootLoader::Ms(10 * testenv::kMustHappenMs), SimBootLoader::Ms(300));
        clickShown(row->findChild<QPushButton *>(QStringLiteral("pushButton_Update")));
        if (c.neverBack) {
            ASSERT_TRUE(
                QTest::qWaitFor([&] { return loader->switchCount() > switches; }, testenv::kMustHappenMs));
            kb->unplug(); // the cable pulled before the keyboard restarts
            ASSERT_TRUE(
                QTest::qWaitFor([&] { return dialog->notice()->text() == QLatin1String("Update failed"); },
                                3 * testenv::kMustHappenMs));
        } else {
            ASSERT_TRUE(QTest::qWaitFor(
                [&] { return dialog->notice()->text() == QLatin1String("Update successful"); },
                2 * testenv::kMustHappenMs));
            ASSERT_TRUE(QTest::qWaitFor(
                [&] {
                    return !kb->inBootLoader() &&
                           offer.page->linkMapCopy().contains(QString::fromLatin1(kb->path()));
                },
                testenv::kMustHappenMs));
        }
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return shownProductName(*offer.window) == QStringLiteral("Tidelumen ") + c.shownThen; },
            testenv::kMustHappenMs))
            << shownProductName(*offer.window).toStdString();

        // Later the keyboard is plugged in (again): the one shown stays.
        const QString shownBefore = shownProductName(*offer.window);
        if (kb->isPlugged())
            kb->unplug();
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return !offer.page->linkMapCopy().contains(QString::fromLatin1(kb->path())); },
            testenv::kMustHappenMs));
        const QString shownWithout = shownProductName(*offer.window);
        kb->plug();
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return offer.page->linkMapCopy().contains(QString::fromLatin1(kb->path())); },
            testenv::kMustHappenMs));
        // A switch to the keyboard plugged in would have come by now; none must come.
        QTest::qWait(300);
        EXPECT_EQ(shownProductName(*offer.window), shownWithout)
            << "before the unplug: " << shownBefore.toStdString();
        EXPECT_NE(shownWithout, updatedName);
    }
}

// A first start after an upgrade with a damaged settings file: the settings notice and the firmware
// offer both open by themselves, one after another. The offer waits until the user has dismissed the
// notice; before, it opened over the notice, which then lay unread under it.
TEST(FirmwareCheckInTheProgram, StartUpNoticesOpenOneAfterAnotherEachSeen)
{
    DDataManager *data = DDataManager::getInstance();
    {
        QFile garbage(data->userConfigFile());
        ASSERT_TRUE(garbage.open(QIODevice::WriteOnly | QIODevice::Truncate));
        garbage.write("\x01\x02 not settings at all\n");
    }
    data->inspectUserSettings();
    ASSERT_TRUE(data->isVersionChanged());
    {
        SimulatedMainWindow simulated("TL87");
        DMainWidget &window = simulated.window();
        window.resize(1280, 760);
        window.show();
        QSignalSpy asked(window.firmwareController(), &FirmwareUpgradeController::sigOpenUpdateDialog);
        QPointer<QMessageBox> notice;
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                notice = window.findChild<QMessageBox *>(QStringLiteral("settingsFileDamagedBox"));
                return notice && notice->isVisible();
            },
            testenv::kMustHappenMs))
            << "the settings notice did not open";
        // The automatic check has asked for the offer while the notice is up.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !asked.isEmpty(); }, testenv::kMustHappenMs));
        QCoreApplication::processEvents();
        ASSERT_TRUE(notice && notice->isVisible()) << "the notice went by itself";
        EXPECT_TRUE(window.updateDialog() == nullptr || !window.updateDialog()->isVisible())
            << "the offer opened over the notice";
        EXPECT_EQ(QApplication::activeModalWidget(), notice.data());

        ASSERT_TRUE(clickShown(notice->button(QMessageBox::Ok)));
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return window.updateDialog() != nullptr && window.updateDialog()->isVisible(); },
            testenv::kMustHappenMs))
            << "the offer did not follow the notice";
        EXPECT_EQ(window.updateDialog()->rows().size(), 1);
        ASSERT_TRUE(closeUpdateDialog(window));
    }
}
