// The device page opening keyboards: enumeration at start-up, links and their thread indexes,
// the view build with its tool row, profile files, waits that outlive their keyboard, and the
// lighting coordination on the built view.
#include "cbnotice.h"
#include "cquelmoxml.h"
#include "customlightitem.h"
#include "dcustomlightlistitem.h"
#include "ddatamanager.h"
#include "ddevicekeyboardlink.h"
#include "ddevicelistitem.h"
#include "ddevicepage.h"
#include "devicepageprobe.h"
#include "dlightsconfigpage.h"
#include "dragshowarea.h"
#include "hiddevicejoinframe.h"
#include "hidreport.h"
#include "keyboardbutcustom.h"
#include "lightdealmain.h"
#include "linkfixture.h"
#include "mainhidinterface.h"
#include "shownkeys.h"
#include "testenv.h"
#include "userclick.h"

#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPointer>
#include <QSet>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QThread>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <functional>

#include <sys/resource.h>
#include <sys/stat.h>

namespace {

// Hands every event of `watched` to `seen` while it lives.
class EventWatch : public QObject
{
public:
    EventWatch(QObject *watched, std::function<void(QEvent *)> seen) : m_seen(std::move(seen))
    {
        watched->installEventFilter(this);
    }
    bool eventFilter(QObject *, QEvent *event) override
    {
        m_seen(event);
        return false;
    }

private:
    std::function<void(QEvent *)> m_seen;
};

// CPU time of the calling thread, in milliseconds.
double threadCpuMs()
{
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000.0 +
           (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1000.0;
}

// The GUI thread's CPU time when the page wrote in its log that it gave up on a silent keyboard,
// -1 until then; the log goes on to the handler before.
double g_cpuAtGiveUp = -1;
QtMessageHandler g_logBefore = nullptr;
void noteGiveUp(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message.contains(QLatin1String("did not answer within")) &&
        QThread::currentThread() == QCoreApplication::instance()->thread())
        g_cpuAtGiveUp = threadCpuMs();
    if (g_logBefore)
        g_logBefore(type, context, message);
}

} // namespace

class OpeningPageTest : public SimFixture
{
protected:
    void SetUp() override
    {
        SimFixture::SetUp();
        DDataManager *dm = DDataManager::getInstance();
        dm->loadTheme(0);
        for (const char *model : {"TL68HE", "TL87", "TL104"})
            QDir(dm->userConfigPath() + "/" + model).removeRecursively();
    }
    // The program starts with what is plugged in now: the page lists and opens the keyboards from
    // a timer shortly after it is built, and this returns once that has finished (the listing
    // always makes at least one card per catalogue model).
    void startPage()
    {
        names.reset();
        firmwareChecks.reset();
        page.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        page = std::make_unique<DDevicePage>();
        page->resize(1280, 700);
        names = std::make_unique<QSignalSpy>(page.get(), &DDevicePage::sigReturnHidLikeName);
        firmwareChecks =
            std::make_unique<QSignalSpy>(page.get(), &DDevicePage::sigHaveCheckUpgradeFirmwareNUC);
        page->show();
        ASSERT_TRUE(QTest::qWaitFor([this] { return !cards().isEmpty() && !firmwareChecks->isEmpty(); },
                                    testenv::kMustHappenMs))
            << "the device page never listed its cards";
    }
    void TearDown() override
    {
        names.reset();
        firmwareChecks.reset();
        page.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        SimFixture::TearDown();
    }

    // What the page shows, found the way a user finds it.
    template <class T = QWidget> T *form(const char *name) const
    {
        T *w = page->findChild<T *>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    QWidget *shownPage() const { return form<QStackedWidget>("stackedWidget_Device")->currentWidget(); }
    QMap<QString, DDeviceKeyboardLink *> links() const { return page->linkMapCopy(); }
    QList<DDeviceListItem *> cards() const { return devicepage::cardsInListOrder(*page); }
    DDeviceListItem *card(const QString &key) const { return devicepage::card(*page, key); }
    QMap<QString, hidStructInfoAll> attached() const { return page->deviceRecordMapCopy(); }
    DDeviceKeyboardLink *current() const { return devicepage::currentLink(*page); }
    // The I/O thread index of the keyboard link at `path`.
    int threadIndexOf(const QString &path) const
    {
        DDeviceKeyboardLink *link = links().value(path);
        return link && link->hidInterface() ? link->hidInterface()->threadIndex() : -1;
    }
    QString profileFile() const { return page->layerFilePath(); }
    int profileIndex() const { return DDataManager::getInstance()->profileIndex(); }
    QString noticeText() const
    {
        return page->findChild<CbNotice *>(QString(), Qt::FindDirectChildrenOnly)->text();
    }
    lightDealMain *engine() const { return page->lightEngineObject(); }
    hidDeviceJoinFrame *view() const { return page->findChild<hidDeviceJoinFrame *>(); }
    dragShowArea *drag() const { return page->findChild<dragShowArea *>(); }

    QStringList profileFilesOf(const char *model) const
    {
        QStringList out;
        QDir dir(DDataManager::getInstance()->userConfigPath() + "/" + model);
        for (const QString &sub : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            for (const QString &f : QDir(dir.filePath(sub)).entryList(QDir::Files))
                out << sub + "/" + f;
        for (const QString &f : dir.entryList(QDir::Files))
            out << f; // a file straight in the model folder would be a fault
        return out;
    }

    bool shown(QWidget *w) const { return !w->isHidden(); }
    // The user clicks the card for a device path or, offline, a model, once the list shows it (a
    // listing replaces the cards of the one before).
    ::testing::AssertionResult clickCard(const QString &key) const
    {
        if (!QTest::qWaitFor([&] { return card(key) && testui::shownToUser(card(key)); },
                             testenv::kMustHappenMs))
            return ::testing::AssertionFailure() << "no card shown for " << key.toStdString() << ": "
                                                 << testui::describe(card(key)).toStdString();
        return clickShown(card(key));
    }

    // The user drags a band over the whole keyboard view.
    ::testing::AssertionResult dragBandOverAllKeys() const { return dragBandOver(drag()); }
    // The user types a colour into the lighting tab's red, green and blue fields. Each field is
    // emptied first, so it counts as typed even where it already held the value.
    ::testing::AssertionResult typeColour(const QColor &colour) const
    {
        page->activateWindow();
        if (!QTest::qWaitForWindowActive(page.get(), testenv::kMustHappenMs))
            return ::testing::AssertionFailure() << "the page never became the active window";
        const std::pair<const char *, int> fields[] = {
            {"lineEdit_R", colour.red()}, {"lineEdit_G", colour.green()}, {"lineEdit_B", colour.blue()}};
        for (const auto &field : fields) {
            auto *edit = page->findChild<QLineEdit *>(QLatin1String(field.first));
            ::testing::AssertionResult ok = clickShown(edit);
            if (!ok)
                return ok;
            QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(edit, Qt::Key_Backspace);
            QTest::keyClicks(edit, QString::number(field.second));
            if (edit->text() != QString::number(field.second))
                return ::testing::AssertionFailure()
                       << field.first << " took \"" << edit->text().toStdString() << "\"";
        }
        return ::testing::AssertionSuccess();
    }
    // The keyboard tells, unasked, that it now shows its custom scheme in `slot` (as after its own
    // light key); returns once the page's link has taken it.
    ::testing::AssertionResult keyboardChoosesScheme(SimKeyboard &kb, int slot) const
    {
        DDeviceKeyboardLink *link = current();
        if (!link)
            return ::testing::AssertionFailure() << "no keyboard shown";
        QSignalSpy taken(link, &DDeviceKeyboardLink::sigCustomLight_ConfigHaveChanged_HidSend0x09);
        HidReport report = hidproto::makeReport(hidproto::in::CustomScheme);
        report[hidproto::kSubByte] = static_cast<uint8_t>(slot);
        kb.send(report);
        if (!taken.wait(testenv::kMustHappenMs))
            return ::testing::AssertionFailure() << "the page never took the keyboard's scheme";
        return ::testing::AssertionSuccess();
    }

    std::unique_ptr<DDevicePage> page;
    std::unique_ptr<QSignalSpy> names;
    std::unique_ptr<QSignalSpy> firmwareChecks;
};

TEST_F(OpeningPageTest, NoKeyboardShowsTheTipPage)
{
    ASSERT_NO_FATAL_FAILURE(startPage());
    EXPECT_EQ(shownPage(), form("page_TipShow"));
    EXPECT_EQ(cards().size(), 3); // one offline card per catalogue model, keyed by model
    EXPECT_NE(card("TL87"), nullptr);
    EXPECT_TRUE(links().isEmpty());
    ASSERT_EQ(names->size(), 1);
    EXPECT_EQ(names->at(0), (QVariantList{"HID", "RGB"}));
    EXPECT_EQ(firmwareChecks->size(), 1);
}

TEST_F(OpeningPageTest, FirstCabledKeyboardIsShownWithItsProfile)
{
    auto magnetic = addKeyboard("TL68HE");
    auto plain = addKeyboard("TL87");
    ASSERT_NO_FATAL_FAILURE(startPage());

    EXPECT_EQ(shownPage(), form("page_HaveDevice"));
    EXPECT_EQ(cards().size(), 3);
    EXPECT_EQ(links().size(), 2);
    const QString path = QString::fromLatin1(magnetic->path());
    EXPECT_EQ((QSet<int>{threadIndexOf(path), threadIndexOf(QString::fromLatin1(plain->path()))}),
              (QSet<int>{1, 2}));
    ASSERT_EQ(current(), links().value(path));
    EXPECT_TRUE(current()->isReady());
    ASSERT_GE(names->size(), 1);
    EXPECT_EQ(names->at(0), (QVariantList{"Tidelumen TL68HE", "Magnetic 68"}));
    EXPECT_EQ(firmwareChecks->size(), 1);

    // Its own folder, three files (magnetic), the Default file in use with Profile1.
    const QString sn = current()->currentSN();
    EXPECT_EQ(profileFilesOf("TL68HE"),
              (QStringList{sn + "/appProfile_Default.xml", sn + "/appProfile_FN.xml",
                           sn + "/appProfile_Magnetic.xml"}));
    EXPECT_TRUE(profileFile().endsWith("TL68HE/" + sn + "/appProfile_Default.xml"));
    EXPECT_EQ(profileIndex(), 1);
    EXPECT_EQ(form<QComboBox>("comboBox_profileList")->currentText(), "Profile1");
    EXPECT_TRUE(profileFilesOf("TL87").isEmpty()); // not shown, so not prepared
    EXPECT_TRUE(engine()->isEffectThreadsRunning());
    EXPECT_TRUE(engine()->isPreviewEnabled());
    EXPECT_EQ(engine()->keyGrid[2][2], shownkeys::list().value(2 * 22 + 2));
}

TEST_F(OpeningPageTest, ReceiverOnlyOpensALinkButShowsNoView)
{
    auto kb = addKeyboard("TL104", LinkType::Receiver);
    ASSERT_NO_FATAL_FAILURE(startPage());
    const QString path = QString::fromLatin1(kb->path());
    EXPECT_EQ(shownPage(), form("page_TipShow"));
    EXPECT_TRUE(links().contains(path));
    ASSERT_NE(card(path), nullptr);
    EXPECT_NE(card(path)->isOnline(), 1) << "the receiver's keyboard is not reachable yet";
    EXPECT_EQ(current(), nullptr);
    EXPECT_EQ(names->last(), (QVariantList{"HID", "RGB"}));
    EXPECT_EQ(attached().value(path).online, 0);
}

TEST_F(OpeningPageTest, TwoKeyboardsOfOneModelShowTheFirstAndHaveNoOfflineCard)
{
    auto first = addKeyboard("TL87");
    addKeyboard("TL87");
    ASSERT_NO_FATAL_FAILURE(startPage());
    EXPECT_EQ(cards().size(), 4); // two TL87 cards, TL68HE and TL104 offline
    EXPECT_EQ(card("TL87"), nullptr);
    EXPECT_EQ(current(), links().value(QString::fromLatin1(first->path())));
}

TEST_F(OpeningPageTest, ThreadIndexesAreNeverReusedAndAReplacedLinkIsClosed)
{
    auto kb = addKeyboard("TL87");
    const hidStructInfoAll record = recordFor(*kb);
    ASSERT_NO_FATAL_FAILURE(startPage());
    const QString path = QString::fromLatin1(kb->path());
    QPointer<DDeviceKeyboardLink> firstLink = links().value(path);
    EXPECT_EQ(threadIndexOf(path), 1);
    // Opening a keyboard that has a link already: no control or device event of a running page
    // asks for that in a way the test could time, so the opening is asked for here.
    bool opened = false;
    page->openKeyboardLink(record, [&] { opened = true; });
    EXPECT_EQ(threadIndexOf(path), 2);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(firstLink.isNull());
    EXPECT_EQ(links().size(), 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return opened; }, testenv::kMustHappenMs));
    EXPECT_TRUE(links().first()->isActive());
    // A keyboard plugged in later, as the hot-plug monitor reports it.
    auto other = addKeyboard("TL104");
    page->onHidDeviceConnectChanging(DDevicePage::kHotPlugArrival, QString::fromLatin1(other->path()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return threadIndexOf(QString::fromLatin1(other->path())) != -1; },
                                testenv::kMustHappenMs));
    EXPECT_EQ(threadIndexOf(QString::fromLatin1(other->path())), 3);
}

TEST_F(OpeningPageTest, SilentKeyboardCostsOneWaitAndWritesNoProfile)
{
    ASSERT_NO_FATAL_FAILURE(startPage());
    auto kb = addKeyboard("TL87");
    kb->setSilent(true);
    // While the profile step waits for the keyboard, the page greys out its profile row.
    QWidget *profileRow = page->findChild<QWidget *>(QStringLiteral("frame_Profile"));
    ASSERT_NE(profileRow, nullptr);
    ASSERT_TRUE(profileRow->isEnabled());
    int profileWaits = 0;
    EventWatch greyedOut(profileRow, [&](QEvent *event) {
        if (event->type() == QEvent::EnabledChange && !profileRow->isEnabled())
            ++profileWaits;
    });
    QElapsedTimer t;
    t.start();
    // A keyboard arriving makes the page list again; the listing is called here to time it alone.
    // It lists and opens the keyboard's link, and returns to the event loop for the wait.
    firmwareChecks->clear();
    g_cpuAtGiveUp = -1;
    g_logBefore = qInstallMessageHandler(noteGiveUp);
    page->onLoadDeviceList();
    const double cpuAtWait = threadCpuMs();
    const bool listed = QTest::qWaitFor([&] { return !firmwareChecks->isEmpty(); }, testenv::kMustHappenMs);
    qInstallMessageHandler(g_logBefore);
    ASSERT_TRUE(listed);
    EXPECT_GE(t.elapsed(), DDevicePage::kLinkReadyWaitMs);
    // The profile step did not wait a second time for a keyboard that already kept silent.
    EXPECT_EQ(profileWaits, 0);
    EXPECT_TRUE(profileRow->isEnabled());
    // The thread slept through the wait instead of looking for events all the time. Only the wait
    // is measured: the listing before it and the view built after it take what a loaded machine
    // gives them.
    ASSERT_GE(g_cpuAtGiveUp, 0) << "the page did not say that it gave up on the keyboard";
    EXPECT_LT(g_cpuAtGiveUp - cpuAtWait, DDevicePage::kLinkReadyWaitMs / 2.0);
    EXPECT_TRUE(profileFile().isEmpty());
    EXPECT_TRUE(profileFilesOf("TL87").isEmpty());
    EXPECT_FALSE(QDir(DDataManager::getInstance()->userConfigPath() + "/TL87").exists());
    EXPECT_EQ(noticeText(), "Device not responding, please reconnect");

    // Nothing is left half-built: once the keyboard answers, its view and profiles follow.
    kb->setSilent(false);
    hidStructInfoAll record = recordFor(*kb);
    fixedtext::copy(record.deviceClass, "keyboard");
    // Its card counts as the shown one, so a press on it brings nothing: the opening is asked for.
    page->openKeyboardLink(record, [&] { page->setUpKeyboardView(record); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return !profileFile().isEmpty(); }, testenv::kMustHappenMs));
    EXPECT_EQ(shownPage(), form("page_HaveDevice"));
    EXPECT_TRUE(profileFile().endsWith("appProfile_Default.xml"));
}

// The program ends while the start-up listing still waits for the first keyboard: the keyboards
// after it get no link, and nothing is shown.
TEST_F(OpeningPageTest, LinksClosedDuringTheListingStayClosed)
{
    auto first = addKeyboard("TL87");
    auto second = addKeyboard("TL104");
    first->setSilent(true);
    names.reset();
    firmwareChecks.reset();
    page = std::make_unique<DDevicePage>();
    firmwareChecks = std::make_unique<QSignalSpy>(page.get(), &DDevicePage::sigHaveCheckUpgradeFirmwareNUC);
    page->show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return links().size() == 1; }, testenv::kMustHappenMs));
    page->closeAllLinks();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !firmwareChecks->isEmpty(); }, testenv::kMustHappenMs));
    EXPECT_TRUE(links().isEmpty());
    EXPECT_EQ(current(), nullptr);
    EXPECT_EQ(shownPage(), form("page_TipShow"));
}

TEST_F(OpeningPageTest, SecondConnectionCreatesNothingAndReadsTheIndexBack)
{
    auto kb = addKeyboard("TL87");
    ASSERT_NO_FATAL_FAILURE(startPage());
    const QString sn = current()->currentSN();
    const QStringList files = profileFilesOf("TL87");
    ASSERT_EQ(files.size(), 2);
    const QByteArray def = QFile::encodeName(profileFile());
    ASSERT_TRUE(CQuelmoXML_CreateProFileXmlParentNode(def.constData(), "2", "Games", 0));
    ASSERT_TRUE(CQuelmoXML_ModifyXMLFileProfileIndex(def.constData(), 2));

    // The program starts again with the same keyboard.
    ASSERT_NO_FATAL_FAILURE(startPage());
    EXPECT_EQ(current()->currentSN(), sn);
    EXPECT_EQ(profileFilesOf("TL87"), files);
    ProfileNodeList nodes;
    ASSERT_TRUE(CQuelmoXML_SelectProFileAllNodes(def.constData(), &nodes));
    EXPECT_EQ(nodes.size(), 2u);
    EXPECT_EQ(profileIndex(), 2);
    EXPECT_EQ(form<QComboBox>("comboBox_profileList")->currentText(), "Games");
    EXPECT_EQ(form<QComboBox>("comboBox_profileList")->count(), 2);
}

// Opening a keyboard again whose light the profile holds already rewrites none of its profile
// files: each write is a sync to disk on the way to the first keyboard view.
TEST_F(OpeningPageTest, ReopeningAnUnchangedKeyboardLeavesItsProfileFilesAlone)
{
    auto kb = addKeyboard("TL104");
    ASSERT_NO_FATAL_FAILURE(startPage());
    // The last write of a first opening: the keyboard's sleep times, asked for once the view is
    // built, reach its profile.
    const SimKeyboardState held = kb->state();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            int light = 0, minutes = 0;
            return CQuelmoXML_GetProFileIntoSleepTimeInfo(QFile::encodeName(profileFile()).constData(),
                                                          QByteArray::number(profileIndex()).constData(),
                                                          &light, &minutes) &&
                   light == held.lightSleepSeconds && minutes == held.keyboardSleepSeconds / 60;
        },
        testenv::kMustHappenMs))
        << "the keyboard's sleep times never reached its profile";
    const QStringList files = profileFilesOf("TL104");
    ASSERT_FALSE(files.isEmpty());
    const QString folder = DDataManager::getInstance()->userConfigPath() + "/TL104/";
    auto stamps = [&] {
        QStringList out;
        for (const QString &f : files) {
            struct stat st
            {
            };
            EXPECT_EQ(::stat(QFile::encodeName(folder + f).constData(), &st), 0) << f.toStdString();
            out << QStringLiteral("%1 %2 %3").arg(f).arg(st.st_ino).arg(st.st_mtim.tv_nsec);
        }
        return out;
    };
    const QStringList before = stamps();

    // The program starts again with the same keyboard, its light as it was.
    kb->clearLog();
    ASSERT_NO_FATAL_FAILURE(startPage());
    ASSERT_TRUE(QTest::qWaitFor([&] { return current() != nullptr; }, testenv::kMustHappenMs));
    // Once the page has asked for the sleep times, the last answer of the opening is on its way.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            const QVector<HidReport> received = kb->received();
            return std::any_of(received.cbegin(), received.cend(), [](const HidReport &r) {
                return r[hidproto::kCmdByte] == hidproto::out::Settings && r[hidproto::kSubByte] == 2;
            });
        },
        testenv::kMustHappenMs))
        << "the page never asked for the sleep times";
    QTest::qWait(300); // a rewrite, were there one, would come with that answer: none may
    EXPECT_EQ(stamps(), before);
}

TEST_F(OpeningPageTest, ToolRowFollowsTheDeviceType)
{
    struct Case
    {
        const char *model;
        bool trigger, statusFrames;
        int tabWidth, fill;
    };
    QMap<QString, std::shared_ptr<SimKeyboard>> keyboards;
    for (const char *model : {"TL68HE", "TL87", "TL104"})
        keyboards.insert(QString::fromLatin1(model), addKeyboard(model));
    ASSERT_NO_FATAL_FAILURE(startPage());
    for (const Case &c : {Case{"TL68HE", true, false, 250, 60}, Case{"TL87", false, false, 200, 20},
                          Case{"TL104", false, true, 200, 20}}) {
        SCOPED_TRACE(c.model);
        // The user clicks the keyboard's card.
        const QString path = QString::fromLatin1(keyboards.value(c.model)->path());
        ASSERT_TRUE(clickCard(path));
        ASSERT_TRUE(QTest::qWaitFor([&] { return current() && current() == links().value(path); },
                                    testenv::kMustHappenMs));
        EXPECT_EQ(shown(form("toolButton_TriggerSetting")), c.trigger);
        EXPECT_EQ(shown(form("frame_Status")), c.statusFrames);
        EXPECT_EQ(shown(form("frame_Charging")), c.statusFrames);
        EXPECT_EQ(shown(form("frame_Battery")), c.statusFrames);
        EXPECT_EQ(shown(form("toolButton_SeniorKey")), c.trigger)
            << "advanced keys on magnetic keyboards only";
        EXPECT_EQ(form("frame_TabButtons")->minimumWidth(), c.tabWidth);
        EXPECT_EQ(form("frame_FillSpace")->minimumWidth(), c.fill);
        EXPECT_EQ(DDataManager::getInstance()->isMagneticKeyboard(), c.trigger);
        EXPECT_EQ(profileFilesOf(c.model).size(), c.trigger ? 3 : 2);
    }
}

TEST_F(OpeningPageTest, OfflineAndCurrentCardPresses)
{
    auto kb = addKeyboard("TL87");
    ASSERT_NO_FATAL_FAILURE(startPage());
    ASSERT_NE(card("TL104"), nullptr);
    // Offline cards are hidden, so no user presses one; the page still answers such a press.
    hidStructInfoAll off{};
    fixedtext::copy(off.modelKey, "TL104");
    page->onHidItemMouseClicked(off);
    EXPECT_EQ(noticeText(), "The device is offline");

    DDeviceKeyboardLink *before = current();
    ASSERT_TRUE(clickCard(QString::fromLatin1(kb->path())));
    EXPECT_EQ(noticeText(), "The device has been turned on");
    EXPECT_EQ(current(), before);
}

TEST_F(OpeningPageTest, LightChoicesSwitchPaintingAndTheSchemeIsSavedWithoutBlackKeys)
{
    auto kb = addKeyboard("TL87");
    ASSERT_NO_FATAL_FAILURE(startPage());
    ASSERT_NE(view(), nullptr);
    ASSERT_TRUE(clickShown(form("toolButton_LightConfig")));
    ASSERT_TRUE(clickShown(form("toolButton_CustomLed")));
    EXPECT_TRUE(drag()->isActive());

    ASSERT_TRUE(dragBandOverAllKeys());
    ASSERT_FALSE(view()->dragSelectedKeys().isEmpty());
    ASSERT_TRUE(clickShown(form("toolButton_Wave")));
    EXPECT_FALSE(drag()->isActive());
    EXPECT_TRUE(view()->dragSelectedKeys().isEmpty());

    // The keyboard switches to the scheme in its first slot by itself: painting comes on.
    ASSERT_TRUE(keyboardChoosesScheme(*kb, 0));
    EXPECT_TRUE(QTest::qWaitFor([&] { return drag()->isActive(); }, testenv::kMustHappenMs));
    ASSERT_EQ(page->findChild<DLightsConfigPage *>()->currentCustomLightIndex(), 0);

    // Paint the whole board black, then three keys, which are what the scheme stores.
    ASSERT_TRUE(dragBandOverAllKeys());
    ASSERT_TRUE(typeColour(QColor(0, 0, 0)));
    QTest::mouseClick(drag(), Qt::RightButton, {}, QPoint(2, 2)); // clears the selection
    ASSERT_TRUE(view()->dragSelectedKeys().isEmpty());
    keyboardButCustom *const *row = engine()->keyGrid[2];
    for (int col : {1, 2, 3})
        ASSERT_TRUE(clickKey(row[col]));
    ASSERT_EQ(view()->dragSelectedKeys().size(), 3);
    ASSERT_TRUE(typeColour(QColor(10, 20, 30)));
    QList<CustomLightItem> items;
    const QByteArray path = QFile::encodeName(profileFile());
    const QByteArray scheme =
        QByteArray::number(page->findChild<DLightsConfigPage *>()->currentCustomLightIndex());
    ASSERT_TRUE(
        CQuelmoXML_ProFileCustomLightInfoSelectAll(path.constData(), "1", scheme.constData(), &items));
    ASSERT_EQ(items.size(), 3);
    for (const CustomLightItem &item : items) {
        EXPECT_EQ(item.indexX, 2);
        EXPECT_EQ(item.transparentNum, 128);
        EXPECT_EQ(std::make_tuple(item.colorR, item.colorG, item.colorB), std::make_tuple(10, 20, 30));
    }

    // Choosing the default "WASD+Arrows" scheme paints exactly its keys.
    DCustomLightListItem *wasd = nullptr;
    for (DCustomLightListItem *r : page->findChildren<DCustomLightListItem *>())
        if (r->customLightName() == QLatin1String("WASD+Arrows"))
            wasd = r;
    ASSERT_TRUE(clickShown(wasd));
    int lit = 0;
    for (auto &r : engine()->keyGrid)
        for (keyboardButCustom *b : r)
            if (b && b->customLightColor() != QColor(0, 0, 0))
                ++lit;
    EXPECT_EQ(lit, 8);
}

// Only a magnetic keyboard has the trigger tab, whose key selection is its own.
TEST_F(OpeningPageTest, KeyboardSchemeSwitchKeepsTheTriggerTabSelection)
{
    auto kb = addKeyboard("TL68HE");
    ASSERT_NO_FATAL_FAILURE(startPage());
    ASSERT_NE(view(), nullptr);
    ASSERT_TRUE(clickShown(form("toolButton_TriggerSetting")));
    ASSERT_TRUE(dragBandOverAllKeys());
    const int triggerSelection = view()->dragSelectedKeys().size();
    ASSERT_GT(triggerSelection, 0);
    ASSERT_TRUE(keyboardChoosesScheme(*kb, 0));
    EXPECT_EQ(view()->dragSelectedKeys().size(), triggerSelection) << "the trigger tab's selection stays";

    ASSERT_TRUE(clickShown(form("toolButton_LightConfig")));
    ASSERT_TRUE(keyboardChoosesScheme(*kb, 0));
    EXPECT_TRUE(QTest::qWaitFor([&] { return drag()->isActive(); }, testenv::kMustHappenMs));
    EXPECT_EQ(page->findChild<DLightsConfigPage *>()->currentCustomLightIndex(), 0);
}
