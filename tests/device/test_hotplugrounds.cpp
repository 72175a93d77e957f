// Hot-plug rounds and the choice of the keyboard shown next, on their own: a scripted enumeration
// in place of the system's, and a host that holds the attached keyboards and records what it is told.
#include "fixedtext.h"
#include "hotplug.h"

#include <gtest/gtest.h>

namespace {

hidStructInfoAll keyboard(const char *path, int linkType, int online = 1)
{
    hidStructInfoAll r{};
    fixedtext::copy(r.hidPath, std::string_view(path));
    fixedtext::copy(r.modelKey, std::string_view("TL68HE"));
    r.linkType = linkType;
    r.online = online;
    return r;
}

HotPlug::Records records(std::initializer_list<hidStructInfoAll> list)
{
    HotPlug::Records out;
    for (const hidStructInfoAll &r : list)
        out.insert(QString::fromUtf8(r.hidPath), r);
    return out;
}

TEST(HotPlugRules, TheNextKeyboardIsTheFirstCabledOrReachableOne)
{
    struct Case
    {
        const char *what;
        HotPlug::Records attached;
        QMap<QString, int> dongles;
        QString next;
    };
    const QMap<QString, int> asleep{{QStringLiteral("/dev/hidraw1"), 1}};
    const Case cases[] = {
        {"none attached", {}, {}, QString()},
        {"one cable", records({keyboard("/dev/hidraw3", 0)}), {}, QStringLiteral("/dev/hidraw3")},
        {"receiver whose keyboard sleeps is passed over",
         records({keyboard("/dev/hidraw1", 1), keyboard("/dev/hidraw2", 0)}), asleep,
         QStringLiteral("/dev/hidraw2")},
        {"only a sleeping receiver", records({keyboard("/dev/hidraw1", 1)}), asleep, QString()},
        {"receiver with an answering keyboard",
         records({keyboard("/dev/hidraw1", 1)}),
         {},
         QStringLiteral("/dev/hidraw1")},
        {"path order decides",
         records({keyboard("/dev/hidraw5", 0), keyboard("/dev/hidraw4", 0)}),
         {},
         QStringLiteral("/dev/hidraw4")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(HotPlug::nextKeyboard(c.attached, c.dongles), c.next);
    }
}

TEST(HotPlugRules, AnArrivalIsShownWhenExpectedBackOrWhenNothingElseIs)
{
    struct Case
    {
        const char *what;
        hidStructInfoAll record;
        bool returning;
        int attached;
        bool shown;
        bool expected;
    };
    const Case cases[] = {
        {"first cable", keyboard("a", 0), false, 1, false, true},
        {"cable beside a shown keyboard", keyboard("a", 0), false, 2, true, false},
        {"cable when nothing is shown", keyboard("a", 0), false, 3, false, true},
        {"receiver is never shown on arrival", keyboard("a", 1, 0), false, 1, false, false},
        {"returning and reachable", keyboard("a", 1, 1), true, 2, true, true},
        {"returning receiver not yet answering", keyboard("a", 1, 0), true, 2, true, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(HotPlug::showsArrival(c.record, c.returning, c.attached, c.shown), c.expected);
    }
}

class RecordingPlugHost : public HotPlug::Host
{
public:
    HotPlug::Records attachedKeyboards() const override { return attached; }
    void keyboardArrived(const QString &path, const hidStructInfoAll &record) override
    {
        events << QStringLiteral("+") + path + (record.online ? QString() : QStringLiteral(" offline"));
        attached.insert(path, record);
        if (duringArrival)
            std::exchange(duringArrival, nullptr)();
    }
    void keyboardLeft(const QString &path) override
    {
        events << QStringLiteral("-") + path;
        attached.remove(path);
    }
    void roundDone(int code) override { events << QStringLiteral("done %1").arg(code); }

    HotPlug::Records attached;
    QStringList events;
    std::function<void()> duringArrival;
};

class HotPlugRounds : public testing::Test
{
protected:
    HotPlug::Records system;
    RecordingPlugHost host;
    HotPlug plug{&host, [this] { return system; }};
};

TEST_F(HotPlugRounds, OneNotificationTakesInEveryNewKeyboardOnlineAndOnlyAfterTheListing)
{
    system = records({keyboard("/dev/hidraw1", 0, 0), keyboard("/dev/hidraw2", 1, 0)});
    plug.notify(HotPlug::kArrival);
    EXPECT_TRUE(host.events.isEmpty()) << "before the start-up listing nothing is handled";
    plug.listingDone();
    EXPECT_EQ(host.events, (QStringList{"+/dev/hidraw1", "done 11", "+/dev/hidraw2", "done 11"}));

    host.events.clear();
    plug.notify(HotPlug::kArrival);
    EXPECT_TRUE(host.events.isEmpty()) << "nothing new: no round";
}

TEST_F(HotPlugRounds, NotificationsWhileBusyAreHandledAfterwardsOnce)
{
    plug.listingDone();
    system = records({keyboard("/dev/hidraw1", 0)});
    // The arrival's link open processes events: a removal and a second arrival come meanwhile. The
    // running arrival rounds take the new keyboard; the kept removal follows, each code once.
    host.duringArrival = [this] {
        system = records({keyboard("/dev/hidraw2", 0)});
        plug.notify(HotPlug::kRemoval);
        plug.notify(HotPlug::kArrival);
        plug.notify(HotPlug::kRemoval);
    };
    plug.notify(HotPlug::kArrival);
    EXPECT_EQ(host.events, (QStringList{"+/dev/hidraw1", "done 11", "+/dev/hidraw2", "done 11",
                                        "-/dev/hidraw1", "done 12"}));
    EXPECT_FALSE(plug.isBusy());

    // Kept while the window says it is busy, handled when it is done.
    host.events.clear();
    system.clear();
    EXPECT_FALSE(plug.setBusy(true));
    plug.notify(HotPlug::kRemoval);
    EXPECT_TRUE(host.events.isEmpty());
    plug.setBusy(false);
    plug.listingDone();
    EXPECT_EQ(host.events, (QStringList{"-/dev/hidraw2", "done 12"}));
}

TEST_F(HotPlugRounds, AKeyboardFoundGoneLeavesWhileStillListedAndIsForgottenOnceUnlisted)
{
    plug.listingDone();
    system = records({keyboard("/dev/hidraw1", 0), keyboard("/dev/hidraw2", 0)});
    plug.notify(HotPlug::kArrival);
    host.events.clear();

    plug.deviceGone(QStringLiteral("/dev/hidraw1"));
    EXPECT_EQ(host.events, (QStringList{"-/dev/hidraw1", "done 12"}));
    plug.notify(HotPlug::kArrival);
    EXPECT_EQ(host.events.size(), 2) << "a gone device still listed does not come back";

    // Once the system no longer lists it, a new device at that path is an arrival again.
    system.remove(QStringLiteral("/dev/hidraw1"));
    plug.notify(HotPlug::kArrival);
    system.insert(QStringLiteral("/dev/hidraw1"), keyboard("/dev/hidraw1", 0));
    plug.notify(HotPlug::kArrival);
    EXPECT_EQ(host.events.last(), QStringLiteral("done 11"));
    EXPECT_TRUE(host.attached.contains(QStringLiteral("/dev/hidraw1")));
}

TEST_F(HotPlugRounds, OnlyTheKeyboardExpectedBackIsTakenAsReturningAndOnce)
{
    struct Case
    {
        const char *what;
        QString model;
        int link;
        bool returning;
    };
    const Case cases[] = {
        {"other model", QStringLiteral("TL87"), 0, false},
        {"same model on another link", QStringLiteral("TL68HE"), 1, false},
        {"the keyboard", QStringLiteral("TL68HE"), 0, true},
        {"again", QStringLiteral("TL68HE"), 0, false},
    };
    plug.expectReturn(QStringLiteral("TL68HE"), 0);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(plug.takeReturning(QStringLiteral("/dev/hidraw1"), c.model, c.link), c.returning);
    }

    // Behind a receiver it is shown once its keyboard answers: that receiver only, once.
    plug.expectReturn(QStringLiteral("TL68HE"), 1);
    ASSERT_TRUE(plug.takeReturning(QStringLiteral("/dev/hidraw7"), QStringLiteral("TL68HE"), 1));
    EXPECT_FALSE(plug.takeReturningReceiver(QStringLiteral("/dev/hidraw8")));
    EXPECT_TRUE(plug.takeReturningReceiver(QStringLiteral("/dev/hidraw7")));
    EXPECT_FALSE(plug.takeReturningReceiver(QStringLiteral("/dev/hidraw7")));

    // A failed update: the keyboard will not come back.
    plug.expectReturn(QStringLiteral("TL68HE"), 0);
    plug.forgetReturn();
    EXPECT_FALSE(plug.takeReturning(QStringLiteral("/dev/hidraw1"), QStringLiteral("TL68HE"), 0));
}

} // namespace
