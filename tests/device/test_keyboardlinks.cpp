// The keyboard links on their own, over simulated keyboards: opened, replaced on one path, given
// up, all closed, and those still open when the list goes.
#include "ddevicekeyboardlink.h"
#include "keyboardlinks.h"
#include "linkfixture.h"
#include "linkreadiness.h"
#include "mainhidinterface.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>

namespace {

class NoHost : public LinkReadiness::Host
{
public:
    bool servesKeyboard(DDeviceKeyboardLink *, const QString &) const override { return true; }
};

class KeyboardLinksTest : public SimFixture
{
protected:
    void SetUp() override
    {
        SimFixture::SetUp();
        links = std::make_unique<KeyboardLinks>(
            &receiver, &readiness,
            [this](DDeviceKeyboardLink *link) {
                // Connected before it opens: its I/O object exists, its device is not open yet.
                EXPECT_FALSE(link->hidInterface() && link->hidInterface()->isOpen());
                connected << link;
                QObject::connect(link, &DDeviceKeyboardLink::sigDeviceGone, &receiver,
                                 [this](const QString &path) { heardGone << path; });
            },
            &window);
    }
    void TearDown() override
    {
        links.reset();
        SimFixture::TearDown();
    }

    static void deliverDeferredDeletes()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QWidget window;
    QObject receiver;
    NoHost host;
    LinkReadiness readiness{&host};
    QList<DDeviceKeyboardLink *> connected;
    QStringList heardGone;
    std::unique_ptr<KeyboardLinks> links;
};

// A link opened on a path is listed there and open; a second one on the same path replaces it,
// and the first is deleted at once, before the new one's wait, not later from the loop.
TEST_F(KeyboardLinksTest, ALinkOnAPathReplacesTheOneThereAtOnce)
{
    auto kb = addKeyboard("TL68HE");
    ASSERT_TRUE(kb);
    const hidStructInfoAll record = recordFor(*kb);
    const QString path = QString::fromLatin1(kb->path());

    QPointer<DDeviceKeyboardLink> first = links->open(record);
    ASSERT_TRUE(first);
    EXPECT_EQ(connected, QList<DDeviceKeyboardLink *>{first.data()});
    EXPECT_EQ(links->value(path), first);
    EXPECT_EQ(links->pathOf(first), path);
    ASSERT_NE(first->hidInterface(), nullptr);
    EXPECT_TRUE(first->hidInterface()->isOpen());

    DDeviceKeyboardLink *second = links->open(record);
    EXPECT_TRUE(first.isNull());
    EXPECT_EQ(links->all().size(), 1);
    EXPECT_EQ(links->value(path), second);
    EXPECT_TRUE(second->hidInterface()->isOpen());
}

// A link given up is closed at once and deleted from the loop; what it still says reaches no one.
// Closing all empties the list the same way.
TEST_F(KeyboardLinksTest, GivenUpLinksCloseAtOnceAndGoFromTheLoop)
{
    auto a = addKeyboard("TL68HE");
    auto b = addKeyboard("TL87");
    ASSERT_TRUE(a && b);
    QPointer<DDeviceKeyboardLink> linkA = links->open(recordFor(*a));
    QPointer<DDeviceKeyboardLink> linkB = links->open(recordFor(*b));
    ASSERT_EQ(links->all().size(), 2);

    DDeviceKeyboardLink *taken = links->take(QString::fromLatin1(a->path()));
    ASSERT_EQ(taken, linkA);
    links->dispose(taken);
    EXPECT_FALSE(linkA->hidInterface()->isOpen());
    emit linkA->sigDeviceGone(QStringLiteral("/dev/a"));
    EXPECT_TRUE(heardGone.isEmpty());
    ASSERT_FALSE(linkA.isNull());
    deliverDeferredDeletes();
    EXPECT_TRUE(linkA.isNull());
    links->dispose(nullptr);

    links->closeAll();
    EXPECT_TRUE(links->all().isEmpty());
    EXPECT_FALSE(linkB->hidInterface()->isOpen());
    deliverDeferredDeletes();
    EXPECT_TRUE(linkB.isNull());
}

// The links still open when the list goes are deleted with it.
TEST_F(KeyboardLinksTest, LinksStillOpenGoWithTheList)
{
    auto kb = addKeyboard("TL87");
    ASSERT_TRUE(kb);
    QPointer<DDeviceKeyboardLink> link = links->open(recordFor(*kb));
    ASSERT_TRUE(link);
    links.reset();
    EXPECT_TRUE(link.isNull());
}

} // namespace
