// The wait for a newly opened link on its own: simulated keyboards that answer or keep silent, and a
// host whose keyboard-to-link map the test changes while the wait runs.
#include "ddevicekeyboardlink.h"
#include "linkfixture.h"
#include "linkreadiness.h"
#include "testenv.h"

#include <QMap>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

class MapHost : public LinkReadiness::Host
{
public:
    bool servesKeyboard(DDeviceKeyboardLink *link, const QString &path) const override
    {
        return link && links.value(path) == link;
    }
    QMap<QString, DDeviceKeyboardLink *> links;
};

class LinkReadinessTest : public SimFixture
{
protected:
    void TearDown() override
    {
        for (const QPointer<DDeviceKeyboardLink> &link : made)
            delete link.data();
        SimFixture::TearDown();
    }

    // A link opened on a fresh keyboard and registered with the host under the keyboard's path.
    DDeviceKeyboardLink *open(bool silent, QString *path)
    {
        auto kb = addKeyboard("TL87");
        if (!kb)
            return nullptr;
        kb->setSilent(silent);
        *path = kb->path();
        auto *link = new DDeviceKeyboardLink;
        made << link;
        host.links.insert(*path, link);
        link->openDevice(static_cast<int>(made.size()), recordFor(*kb));
        return link;
    }

    MapHost host;
    LinkReadiness readiness{&host};
    QList<QPointer<DDeviceKeyboardLink>> made;
};

// What happens to the keyboard while the page waits for its link.
enum class Meanwhile
{
    Nothing,
    Replaced,
    Removed,
    LinkDeleted
};

struct WaitCase
{
    const char *name;
    bool silent;
    Meanwhile meanwhile;
    bool expectedResult; // the keyboard is still the link's
    bool expectedReady;
};

TEST_F(LinkReadinessTest, WaitEndsWithWhetherTheKeyboardIsStillTheLinks)
{
    const WaitCase cases[] = {
        {"answering keyboard", false, Meanwhile::Nothing, true, true},
        {"silent keyboard: given up on, still its link", true, Meanwhile::Nothing, true, false},
        {"replaced by a new link while waiting", true, Meanwhile::Replaced, false, false},
        {"unplugged while waiting", true, Meanwhile::Removed, false, false},
        {"link closed and deleted while waiting", true, Meanwhile::LinkDeleted, false, false},
    };
    for (const WaitCase &c : cases) {
        SCOPED_TRACE(c.name);
        QString path;
        DDeviceKeyboardLink *link = open(c.silent, &path);
        ASSERT_TRUE(link);
        QPointer<DDeviceKeyboardLink> guard(link);
        // A keyboard that keeps silent is given a short wait; any other wait must end on the
        // change itself, long before its deadline.
        const int ms = c.meanwhile == Meanwhile::Nothing && c.silent ? 300 : 10 * testenv::kMustHappenMs;
        QTimer::singleShot(50, [&] {
            switch (c.meanwhile) {
            case Meanwhile::Nothing:
                break;
            case Meanwhile::Replaced:
                host.links.insert(path, nullptr);
                readiness.forget(guard);
                break;
            case Meanwhile::Removed:
                host.links.remove(path);
                readiness.forget(guard);
                break;
            case Meanwhile::LinkDeleted:
                host.links.remove(path);
                delete guard.data();
                break;
            }
        });
        QList<bool> answers;
        QObject context;
        readiness.whenReady(link, path, ms, &context, [&](bool current) { answers << current; });
        EXPECT_TRUE(answers.isEmpty()) << "the answer comes from the event loop";
        ASSERT_TRUE(QTest::qWaitFor([&] { return !answers.isEmpty(); }, testenv::kMustHappenMs));
        EXPECT_EQ(answers, QList<bool>{c.expectedResult});
        EXPECT_EQ(guard && guard->isReady(), c.expectedReady);
        // The change is made before the next case, whichever way the wait ended.
        QTest::qWait(100);
        EXPECT_EQ(answers.size(), 1) << "one answer per wait";
    }
}

// A wait whose caller is gone ends without calling it.
TEST_F(LinkReadinessTest, AWaitForAGoneCallerCallsNothing)
{
    QString path;
    DDeviceKeyboardLink *link = open(false, &path);
    ASSERT_TRUE(link);
    bool called = false;
    auto context = std::make_unique<QObject>();
    readiness.whenReady(link, path, testenv::kMustHappenMs, context.get(), [&](bool) { called = true; });
    context.reset();
    ASSERT_TRUE(QTest::qWaitFor([&] { return link->isReady(); }, testenv::kMustHappenMs));
    // Events run for a call that must not come: an absence has no event.
    QTest::qWait(50);
    EXPECT_FALSE(called);
}

TEST_F(LinkReadinessTest, ALinkIsSilentOnceAndForgottenOnce)
{
    QString path;
    DDeviceKeyboardLink *link = open(true, &path);
    ASSERT_TRUE(link);
    EXPECT_FALSE(readiness.forget(link));
    readiness.markSilent(link);
    readiness.markSilent(link);
    EXPECT_TRUE(readiness.isSilent(link));
    // Marked twice, one forget is enough: a late answer after a receiver reconnect is not lost.
    EXPECT_TRUE(readiness.forget(link));
    EXPECT_FALSE(readiness.isSilent(link));
    EXPECT_FALSE(readiness.forget(link));
}

TEST(LinkReadinessRule, ALateAnswerSetsUpOnlyWhatTheShownKeyboardMissed)
{
    using Late = LinkReadiness::LateAnswer;
    struct Case
    {
        bool wasSilent, shown, profileLoaded, preparing;
        Late setUp;
    };
    const Case cases[] = {
        {true, true, false, false, Late::Profiles},
        {true, true, true, false, Late::LightTypes}, // loaded from its serial number alone
        {false, true, false, false, Late::Nothing},  // answered within a wait: that wait set it up
        {false, true, true, false, Late::Nothing},
        {true, false, false, false, Late::Nothing}, // another keyboard: set up when it is chosen
        {true, false, true, false, Late::Nothing},
        {true, true, false, true, Late::Nothing}, // a preparation waiting for the link does it
        {true, true, true, true, Late::Nothing},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.wasSilent << c.shown << c.profileLoaded << c.preparing);
        EXPECT_EQ(LinkReadiness::setUpOnLateAnswer(c.wasSilent, c.shown, c.profileLoaded, c.preparing),
                  c.setUp);
    }
}

} // namespace
