#pragma once
// The device page inside a freshly built main window over simulated keyboards, reached and read the
// way a user does: the tab row and the cards clicked, keys clicked on the keyboard view, and what
// the keyboard received read from the simulated keyboard.
#include "cbnotice.h"
#include "ddatamanager.h"
#include "devicepageprobe.h"
#include "dragshowarea.h"
#include "dupdatefirmwaredia.h"
#include "hidreport.h"
#include "keyboardbutcustom.h"
#include "shownkeys.h"
#include "simulatedwindow.h"
#include "userclick.h"
#include "xmlstore.h"

#include <QDir>
#include <QLineEdit>
#include <QMouseEvent>
#include <QStackedWidget>

class PageWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        DDataManager *dm = DDataManager::getInstance();
        dm->loadTheme(0);
        dm->setCalibrationRunning(false);
        // Simulated serial numbers repeat from test to test: so would their profile folders.
        const QDir config(dm->userConfigPath());
        for (const QString &model : config.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            QDir(config.filePath(model)).removeRecursively();
        XmlStore::instance().clearCache();
    }
    void TearDown() override
    {
        sim.reset();
        DDataManager::getInstance()->setCalibrationRunning(false);
    }

    // Builds and shows the main window over `models` (as TIDELUMEN_SIMULATE names them) and waits
    // until the page shows the keyboard at `shown` with its keyboard view.
    void open(const char *models, int shown = 0)
    {
        sim = std::make_unique<SimulatedMainWindow>(models, QStringLiteral(TL_OUTPUT_DIR));
        sim->window().show();
        SimulatedBackend *backend = sim->backend();
        ASSERT_NE(backend, nullptr);
        ASSERT_GT(backend->keyboards().size(), shown);
        kb = backend->keyboards().at(shown);
        page = sim->window().findChild<DDevicePage *>();
        ASSERT_NE(page, nullptr);
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                DDeviceKeyboardLink *link = devicepage::currentLink(*page);
                return link && link->isReady() &&
                       QString::fromUtf8(link->deviceRecord().hidPath) == QString::fromLatin1(kb->path());
            },
            testenv::kMustHappenMs))
            << "the page never showed the keyboard";
        // The keyboard view comes a moment after its tabs.
        ASSERT_TRUE(QTest::qWaitFor([&] { return shownKey(2, 0) != nullptr; }, testenv::kMustHappenMs));
        // A first start of a new version offers a newer firmware by itself, over the dimmed
        // window; the user closes the offer.
        DMainWidget &window = sim->window();
        if (DDataManager::getInstance()->isVersionChanged() &&
            window.isNewerFirmwareAvailable(devicepage::currentLink(*page)->deviceRecord())) {
            ASSERT_TRUE(
                QTest::qWaitFor([&] { return window.updateDialog() != nullptr; }, testenv::kMustHappenMs));
            ASSERT_TRUE(
                clickShown(window.updateDialog()->findChild<QWidget *>(QStringLiteral("pushButton_Close"))));
            ASSERT_TRUE(
                QTest::qWaitFor([&] { return window.updateDialog() == nullptr; }, testenv::kMustHappenMs));
        }
        // A notice shown at the start lies over the top row of keys until it goes.
        ASSERT_TRUE(QTest::qWaitFor([&] { return notice()->isHidden(); }, testenv::kMustHappenMs));
    }

    template <typename T = QWidget> T *child(const char *name) const
    {
        T *found = page->findChild<T *>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    // The user clicks the tab (or any control of the page) named `name`.
    ::testing::AssertionResult click(const char *name) const
    {
        return clickShown(page->findChild<QWidget *>(QLatin1String(name)));
    }
    // The user clicks into the field, selects what it holds and types `text`.
    ::testing::AssertionResult type(const char *name, const QString &text) const
    {
        auto *edit = page->findChild<QLineEdit *>(QLatin1String(name));
        ::testing::AssertionResult ok = clickShown(edit);
        if (ok) {
            QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(edit, text);
            if (edit->text() != text)
                return ::testing::AssertionFailure()
                       << name << " took \"" << edit->text().toStdString() << "\"";
        }
        return ok;
    }
    QString shownTabPage() const
    {
        return child<QStackedWidget>("stackedWidget")->currentWidget()->objectName();
    }
    CbNotice *notice() const { return page->findChild<CbNotice *>(QString(), Qt::FindDirectChildrenOnly); }
    QString toast() const { return notice()->text(); }

    static bool seen(const keyboardButCustom *k) { return shownkeys::seen(k); }
    // The shown key at a matrix position.
    static keyboardButCustom *keyAt(int row, int column) { return shownkeys::at(row, column); }
    // The `n`th key of the keyboard view's `row` that the view shows.
    static keyboardButCustom *shownKey(int row, int n) { return shownkeys::nth(row, n); }
    // The first and last key the view shows in its top and bottom rows, as (row, column).
    static QList<QPoint> cornerKeys()
    {
        int top = -1, bottom = -1;
        for (keyboardButCustom *k : shownkeys::list()) {
            if (!seen(k))
                continue;
            top = top < 0 ? k->indexX() : qMin(top, k->indexX());
            bottom = qMax(bottom, k->indexX());
        }
        QList<QPoint> out;
        for (int row : {top, bottom}) {
            int first = -1, last = -1;
            for (int column = 0; row >= 0 && column < kKeyColumns; ++column) {
                if (keyAt(row, column)) {
                    first = first < 0 ? column : first;
                    last = column;
                }
            }
            if (first >= 0)
                out << QPoint(row, first) << QPoint(row, last);
        }
        return out;
    }
    // The pointer goes to a corner of the keyboard view, away from every key.
    void pointerAway() const
    {
        auto *area = page->findChild<dragShowArea *>();
        QMouseEvent away(QEvent::MouseMove, QPointF(2, 2), QPointF(area->mapToGlobal(QPoint(2, 2))),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(area, &away);
    }
    // The user drags a band over the whole keyboard view.
    ::testing::AssertionResult dragBandOverAllKeys() const
    {
        return dragBandOver(page->findChild<dragShowArea *>());
    }

    // The reports of magnetic-switch item `item` (byte 6) the keyboard received.
    QVector<HidReport> receivedMagnetic(int item) const
    {
        QVector<HidReport> out;
        for (const HidReport &r : kb->received()) {
            if (r[hidproto::kCmdByte] == hidproto::out::Magnetic && r[6] == item)
                out.append(r);
        }
        return out;
    }

    std::unique_ptr<SimulatedMainWindow> sim;
    std::shared_ptr<SimKeyboard> kb;
    DDevicePage *page = nullptr;
};
