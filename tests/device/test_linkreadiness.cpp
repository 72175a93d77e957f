// The wait for a newly opened link on its own: simulated keyboards that answer or keep silent, and a
// host whose keyboard-to-link map the test changes while the wait runs.
#include "ddevicekeyboardlink.h"
#include "linkfixture.h"
#include "linkreadiness.h"

#include <QMap>
#include <QPointer>
#include <QTimer>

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
        // A keyboard that keeps silent is given a short wait unless something ends it sooner; a
        // wait that missed the change would run its full length and still answer wrongly.
        const int ms = c.meanwhile == Meanwhile::Nothing && c.silent ? 300 : 5000;
        QTimer::singleShot(50, [&] {
            switch (c.meanwhile) {
            case Meanwhile::Nothing:
                break;
            case Meanwhile::Replaced:
                host.links.insert(path, nullptr);
                break;
            case Meanwhile::Removed:
                host.links.remove(path);
                break;
            case Meanwhile::LinkDeleted:
                host.links.remove(path);
                delete guard.data();
                break;
            }
        });
        EXPECT_EQ(readiness.waitForReady(link, path, ms), c.expectedResult);
        EXPECT_EQ(guard && guard->isReady(), c.expectedReady);
        // The change is made before the next case, whichever way the wait ended.
        QTest::qWait(100);
    }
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

TEST(LinkReadinessRule, ALateAnswerSetsUpOnlyTheShownKeyboardsMissingProfiles)
{
    struct Case
    {
        bool wasSilent, shown, profileLoaded, viewBusy, setUp;
    };
    const Case cases[] = {
        {true, true, false, false, true},
        {false, true, false, false, false}, // answered within a wait: that wait set it up
        {true, false, false, false, false}, // another keyboard: set up when it is chosen
        {true, true, true, false, false},   // already loaded
        {true, true, false, true, false},   // a view build in progress does it
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.wasSilent << c.shown << c.profileLoaded << c.viewBusy);
        EXPECT_EQ(LinkReadiness::setUpOnLateAnswer(c.wasSilent, c.shown, c.profileLoaded, c.viewBusy),
                  c.setUp);
    }
}

} // namespace
