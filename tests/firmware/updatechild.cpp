// A child process for the firmware tests: the main window with the keyboards of TIDELUMEN_SIMULATE.
// It starts the update of the keyboard whose model key is its argument from the user's firmware
// check, prints "writing" once part of the image has gone to the boot loader, and then runs on
// until it is killed. With a second argument "signals" it takes the termination signals as the
// program does, and prints each warning box it shows ("box: ...") and the end of the update
// ("update ended").
#include "ddevicepage.h"
#include "dmainwidget.h"
#include "dupdatefirmwaredia.h"
#include "firmwareupgradebackend.h"
#include "hiddevicemanager.h"
#include "simkeyboard.h"
#include "simulatedbackend.h"
#include "terminationsignals.h"
#include "updatefirmwareinfoitem.h"
#include "usercheck.h"
#include "windowclicks.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <cstdio>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    usercheck::install(usercheck::OnFinding::Exit);
    QCoreApplication::setApplicationName(QStringLiteral("tidelumen"));
    if (argc < 2)
        return 2;
    const QString model = QString::fromLatin1(argv[1]);
    const int keyboards = qEnvironmentVariable("TIDELUMEN_SIMULATE").split(QLatin1Char(',')).size();

    DMainWidget window;
    window.resize(1280, 760);
    window.show();
    const bool takeSignals = argc > 2 && QByteArray(argv[2]) == "signals";
    TerminationSignals terminationSignals;
    if (takeSignals) {
        QObject::connect(&terminationSignals, &TerminationSignals::sigTerminationRequested, &window,
                         &DMainWidget::onTerminationRequested);
        QObject::connect(window.upgradeBackend(), &FirmwareUpgradeBackend::sigUpgradeSucceeded, &window, [] {
            std::printf("update ended\n");
            std::fflush(stdout);
        });
        // What the user reads: every warning box, once, as it appears.
        auto *watch = new QTimer(&window);
        QObject::connect(watch, &QTimer::timeout, &window, [&window] {
            for (QMessageBox *box :
                 window.findChildren<QMessageBox *>(QStringLiteral("firmwareUpdateRunningBox"))) {
                if (box->isVisible() && !box->property("printed").toBool()) {
                    box->setProperty("printed", true);
                    std::printf("box: %s\n",
                                qUtf8Printable(box->text().replace(QLatin1Char('\n'), QLatin1Char(' '))));
                    std::fflush(stdout);
                }
            }
        });
        watch->start(20);
    }
    auto *page = window.findChild<DDevicePage *>();
    if (!page ||
        !QTest::qWaitFor([&] { return page->linkMapCopy().size() == keyboards; }, testenv::kMustHappenMs))
        return 3;
    // Slow enough to be caught in the middle of the write.
    for (const std::shared_ptr<SimKeyboard> &kb :
         HidDeviceManager::instance().simulatedBackend()->keyboards())
        kb->setReplyDelay(std::chrono::milliseconds(1));

    // The user's check from the settings dialog, once the offer made at a first start is closed.
    if (!closeUpdateDialog(window) || !checkFirmwareInSettings(window))
        return 4;
    if (!QTest::qWaitFor([&] { return window.updateDialog() != nullptr; }, testenv::kMustHappenMs))
        return 4;
    DUpdateFirmwareDia *dialog = window.updateDialog();
    QSignalSpy progress(dialog, &DUpdateFirmwareDia::sigUpgradeProgress);
    UpdateFirmwareInfoItem *row = nullptr;
    for (UpdateFirmwareInfoItem *r : dialog->rows()) {
        if (r->hidName() == model)
            row = r;
    }
    if (!row)
        return 5;
    QTest::mouseClick(row->findChild<QPushButton *>(QStringLiteral("pushButton_Update")), Qt::LeftButton);
    if (!QTest::qWaitFor([&] { return !progress.isEmpty() && progress.last().first().toInt() >= 20; },
                         2 * testenv::kMustHappenMs))
        return 6;
    std::printf("writing\n");
    std::fflush(stdout);
    return app.exec();
}
