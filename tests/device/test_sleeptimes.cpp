// Sleep times on their own: a link to a simulated keyboard, its profile file in a temporary folder.
#include "cquelmoxml.h"
#include "ddevicekeyboardlink.h"
#include "linkfixture.h"
#include "sleeptimes.h"
#include "testenv.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

class SleepTimesTest : public SimFixture
{
protected:
    void SetUp() override
    {
        SimFixture::SetUp();
        ASSERT_TRUE(dir.isValid());
        profile = dir.filePath(QStringLiteral("appProfile_Default.xml")).toUtf8();
        ASSERT_TRUE(CQuelmoXML_CreateXMLFile(profile.constData()));
        ASSERT_TRUE(CQuelmoXML_CreateProFileXmlParentNode(profile.constData(), "1", "Profile1", 0));
        ASSERT_TRUE(CQuelmoXML_SetProFileIntoSleepTimeInfo(profile.constData(), "1", 30, 5));

        kb = addKeyboard("TL68HE");
        ASSERT_TRUE(kb);
        link = new DDeviceKeyboardLink;
        link->setProfileXmlPath(QString::fromUtf8(profile));
        link->setProfileIndex(1);
        link->openDevice(1, recordFor(*kb));
        ASSERT_TRUE(waitFor([&] { return link->isReady(); }));
        shown = link;
        QObject::connect(link, &DDeviceKeyboardLink::sigSleepTimeSetSuccessful, &sleep,
                         &SleepTimes::acknowledged);
    }
    void TearDown() override
    {
        delete link.data();
        SimFixture::TearDown();
    }

    QPair<int, int> stored() const
    {
        int light = -1, minutes = -1;
        EXPECT_TRUE(CQuelmoXML_GetProFileIntoSleepTimeInfo(profile.constData(), "1", &light, &minutes));
        return {light, minutes};
    }
    void acknowledge(bool on)
    {
        kb->update([on](SimKeyboardState &s) {
            s.acknowledgeSleepTimes = on;
            s.keyboardSleepSeconds = 0;
        });
    }

    QTemporaryDir dir;
    QByteArray profile;
    std::shared_ptr<SimKeyboard> kb;
    QPointer<DDeviceKeyboardLink> link;
    DDeviceKeyboardLink *shown = nullptr;
    SleepTimes sleep{[this] { return shown; }};
    QSignalSpy notices{&sleep, &SleepTimes::sigNotice};
};

// Times are stored (in minutes for the keyboard) only when they pass the checks and the keyboard
// acknowledges them; the user is told either way.
TEST_F(SleepTimesTest, StoredOnlyWhenAcceptedAndAcknowledged)
{
    struct Case
    {
        int light, keyboard;
        bool acknowledge;
        const char *notice;
        QPair<int, int> stored;
    };
    const Case cases[] = {
        {200, 299, true, "Keyboard enters sleep time is too short", {30, 5}},
        {60, 600, false, "Sleep time set failed", {30, 5}},
        {60, 600, true, "Sleep time has been set", {60, 10}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.notice);
        acknowledge(c.acknowledge);
        notices.clear();
        sleep.apply(c.light, c.keyboard, 0);
        ASSERT_TRUE(waitFor([&] { return !sleep.isWaiting(); }, testenv::kMustHappenMs));
        ASSERT_EQ(notices.count(), 1);
        EXPECT_EQ(notices.at(0).at(0).toString(), QString::fromLatin1(c.notice));
        EXPECT_EQ(stored(), c.stored);
    }
}

// Other events run during the wait: a keyboard switched or removed meanwhile gets nothing stored,
// and the user is told nothing about a keyboard no longer shown.
TEST_F(SleepTimesTest, KeyboardSwitchedOrRemovedDuringTheWaitStoresNothing)
{
    struct Case
    {
        const char *name;
        bool removeLink;
    };
    for (const Case &c : {Case{"switched", false}, Case{"removed", true}}) {
        SCOPED_TRACE(c.name);
        acknowledge(false);
        notices.clear();
        QTimer::singleShot(100, [&] {
            shown = nullptr;
            if (c.removeLink)
                delete link.data();
            else
                emit link->sigSleepTimeSetSuccessful(); // a late answer of the keyboard shown before
        });
        sleep.apply(60, 600, 0);
        ASSERT_TRUE(waitFor([&] { return !sleep.isWaiting(); }, testenv::kMustHappenMs));
        EXPECT_EQ(stored(), (QPair<int, int>{30, 5}));
        EXPECT_EQ(notices.count(), 0);
        shown = link;
    }
    EXPECT_TRUE(link.isNull());
}

} // namespace
