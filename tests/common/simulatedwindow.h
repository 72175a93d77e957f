#pragma once
// The program's main window on the keyboards TIDELUMEN_SIMULATE names, as the program starts.
#include "dcustomkeyspage.h"
#include "ddatamanager.h"
#include "ddevicekeyboardlink.h"
#include "ddevicepage.h"
#include "devicepageprobe.h"
#include "dmainwidget.h"
#include "donboarddownload.h"
#include "hiddevicemanager.h"
#include "simdownloadhandlers.h"
#include "simkeyboard.h"
#include "simulatedbackend.h"
#include "userclick.h"
#include "windowclicks.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

// Waits until `window`'s device page has opened its keyboard; the keyboard's onboard memory then
// comes back in `memory`. False when the page, the link or the keyboard never appeared.
inline bool waitForSimulatedKeyboard(DMainWidget &window, DDevicePage **page,
                                     std::shared_ptr<SimOnboardMemory> *memory)
{
    *page = window.findChild<DDevicePage *>();
    if (!*page)
        return false;
    DDevicePage &p = **page;
    if (!QTest::qWaitFor([&] { return devicepage::currentLink(p) && devicepage::currentLink(p)->isReady(); },
                         testenv::kMustHappenMs))
        return false;
    SimulatedBackend *sim = HidDeviceManager::instance().simulatedBackend();
    if (!sim || sim->keyboards().size() != 1)
        return false;
    *memory = sim->onboardMemory(*sim->keyboards().first());
    return *memory != nullptr;
}

// The child of `parent` named `name`; a test failure when there is none.
template <typename T> T *named(QObject *parent, const char *name)
{
    T *found = parent->findChild<T *>(QLatin1String(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

// The user clicks Download on the key tab and waits for the download to end; fails with the
// download's message when it did not end well.
inline ::testing::AssertionResult downloadFromKeyTab(DDevicePage *page)
{
    auto *keys = page->findChild<DCustomKeysPage *>();
    if (!keys)
        return ::testing::AssertionFailure() << "no key tab";
    ::testing::AssertionResult clicked =
        clickShown(keys->findChild<QAbstractButton *>(QStringLiteral("pushButton_Download")));
    if (!clicked)
        return clicked;
    auto *download = page->findChild<DOnboardDownload *>();
    if (!download)
        return ::testing::AssertionFailure() << "no download started";
    QSignalSpy finished(download, &DOnboardDownload::sigDownloadFinished);
    if (!finished.wait(testenv::kMustHappenMs) && finished.isEmpty())
        return ::testing::AssertionFailure() << "the download did not end";
    if (!finished.first().at(0).toBool())
        return ::testing::AssertionFailure() << finished.first().at(1).toString().toStdString();
    return ::testing::AssertionSuccess();
}

// The program's main window over the simulated keyboards `models` names (as TIDELUMEN_SIMULATE
// does), built as the program builds it at start. The environment, the keyboard back end and the
// folder the keyboard pictures come from are as they were once it goes.
class SimulatedMainWindow
{
public:
    // `pictureDir`, when given, is where the program finds the keyboard pictures.
    explicit SimulatedMainWindow(const char *models, const QString &pictureDir = QString())
    {
        qputenv("TIDELUMEN_SIMULATE", models);
        HidDeviceManager::instance().setBackend(nullptr);
        m_appDirWas = DDataManager::getInstance()->applicationDirPath();
        if (!pictureDir.isEmpty())
            DDataManager::getInstance()->setApplicationDirPath(pictureDir);
    }
    ~SimulatedMainWindow()
    {
        if (m_window && !::testing::Test::HasFailure())
            expectOwnOfferMet(*m_window);
        m_window.reset();
        HidDeviceManager::instance().setBackend(nullptr);
        DDataManager::getInstance()->setApplicationDirPath(m_appDirWas);
        qunsetenv("TIDELUMEN_SIMULATE");
    }
    SimulatedMainWindow(const SimulatedMainWindow &) = delete;
    SimulatedMainWindow &operator=(const SimulatedMainWindow &) = delete;

    // The window, built on first use: it starts the keyboard back end, and lists and opens the
    // keyboards once the event loop runs.
    DMainWidget &window()
    {
        if (!m_window)
            m_window = std::make_unique<DMainWidget>();
        return *m_window;
    }
    SimulatedBackend *backend() const { return HidDeviceManager::instance().simulatedBackend(); }

    // Shows the window and waits until its device page has opened the one keyboard; `page` and
    // `memory` (the keyboard's onboard memory) are then set. On a first start of a new version the
    // program then offers the firmware update by itself: the user waits for it and closes it.
    ::testing::AssertionResult open()
    {
        window().show();
        if (!waitForSimulatedKeyboard(window(), &page, &memory))
            return ::testing::AssertionFailure() << "the simulated keyboard did not open";
        // An offer waiting behind another dialog (a notice of the start) is the test's to meet.
        if (!waitForOwnFirmwareCheck(window()))
            return ::testing::AssertionFailure() << "the program's own firmware check did not end";
        if (window().updateDialog() && window().updateDialog()->isVisible())
            return closeUpdateDialog(window());
        return ::testing::AssertionSuccess();
    }

    DDevicePage *page = nullptr;
    std::shared_ptr<SimOnboardMemory> memory;

private:
    // On a real X server, the update offer a first start makes by itself takes the focus and covers
    // the window when it comes up. A test whose keyboard opened must meet it (open() does, as a
    // user would): left pending, it comes up in the middle of the test's steps on a slower
    // machine, where keys and pastes then go to the offer.
    static void expectOwnOfferMet(DMainWidget &window)
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            return;
        auto *page = window.findChild<DDevicePage *>();
        FirmwareUpgradeController *check = window.firmwareController();
        if (!page || !check || page->linkMapCopy().isEmpty())
            return;
        const bool offerOpen = window.updateDialog() && window.updateDialog()->isVisible();
        EXPECT_FALSE(check->automaticCheckPending() || offerOpen)
            << "the program's own firmware offer was never met (it was "
            << (offerOpen ? "open" : "still to come")
            << " at the end): on a slower machine it comes up over the test's steps; open() waits for "
               "it and closes it";
    }

    std::unique_ptr<DMainWidget> m_window;
    QString m_appDirWas;
};
