// The remap page on a real X server: a key typed on the keyboard (injected through XTest) while
// the page's pop-up is open becomes the selected key's new function, and the pop-up stays on the
// screen wherever the page lies.
#include "arrowwidget.h"
#include "dchangekeypage.h"
#include "keyassign_fixture.h"
#include "keyfunctionitem.h"
#include "testenv.h"
#include "windowshookinterface.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QTest>

#include <functional>
#include <gtest/gtest.h>
#include <memory>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

namespace {

constexpr unsigned kXKeyReturn = 28 + 8;
constexpr int kKeyCode = 5;
constexpr int kUsageEnter = 40;

bool waitUntil(const std::function<bool()> &done, int ms = testenv::kMustHappenMs)
{
    return QTest::qWaitFor(done, ms);
}

QByteArray storedValue()
{
    KeyOperateInfo info{};
    if (!keyfunctionitem::read(keyfunctionitem::lightPressTarget(), kKeyCode, info))
        return {};
    return QByteArray(info.value);
}

TEST(RemapPageX11, AKeyPressedWhileThePopupIsOpenBecomesTheTarget)
{
    Display *dpy = XOpenDisplay(nullptr);
    ASSERT_NE(dpy, nullptr) << "no X server: run under Xvfb";
    resetKeySelection();
    ProfileFolder folder;
    auto host = std::make_unique<DCustomKeysPage>();
    folder.publishTo(*host);
    host->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(host.get(), testenv::kMustHappenMs));
    host->activateWindow();

    DDataManager::getInstance()->setCurrentKey(kKeyCode, QStringLiteral("B"));
    ASSERT_TRUE(clickTypeButton(*host, DCustomKeysPage::TabRemapKey));
    auto *remap = host->findChild<DChangeKeyPage *>(QStringLiteral("DChangeKeyPage"));
    ASSERT_NE(remap, nullptr);
    auto *field = remap->findChild<QLineEdit *>(QStringLiteral("lineEdit_changForKey"));
    auto *popup = remap->findChild<ArrowWidget *>();
    ASSERT_TRUE(waitUntil([&] { return field->isVisible(); }));

    QTest::mouseClick(field, Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return popup->isVisible(); })) << "the click opens the pop-up";
    EXPECT_EQ(host->hookMode(), WindowsHookInterface::kModeRemapCapture);

    XTestFakeKeyEvent(dpy, kXKeyReturn, True, CurrentTime);
    XTestFakeKeyEvent(dpy, kXKeyReturn, False, CurrentTime);
    XSync(dpy, False);
    EXPECT_TRUE(waitUntil([] { return storedValue() == QByteArray::number(kUsageEnter); }))
        << "stored: " << storedValue().constData();
    EXPECT_EQ(field->text(), DDataManager::getInstance()->keyNameMap().value(kUsageEnter));
    EXPECT_TRUE(popup->isVisible()) << "the pop-up stays open for the next key";

    // Closing the pop-up frees the keyboard for other programs: the user clicks the page beside it.
    ASSERT_TRUE(waitUntil([&] { return popup->isActiveWindow(); })) << "the pop-up never became active";
    QPoint beside(-1, -1);
    for (const QPoint &corner :
         {host->rect().topLeft() + QPoint(5, 5), host->rect().bottomLeft() + QPoint(5, -5),
          host->rect().bottomRight() - QPoint(5, 5), host->rect().topRight() + QPoint(-5, 5)}) {
        if (!popup->geometry().contains(host->mapToGlobal(corner))) {
            beside = corner;
            break;
        }
    }
    ASSERT_NE(beside, QPoint(-1, -1)) << "the pop-up covers the whole page";
    QTest::mouseClick(host.get(), Qt::LeftButton, {}, beside);
    ASSERT_TRUE(waitUntil([&] { return !popup->isVisible(); })) << "the pop-up stayed open";
    const int status =
        XGrabKeyboard(dpy, DefaultRootWindow(dpy), False, GrabModeAsync, GrabModeAsync, CurrentTime);
    EXPECT_EQ(status, GrabSuccess);
    if (status == GrabSuccess)
        XUngrabKeyboard(dpy, CurrentTime);
    host.reset();
    XCloseDisplay(dpy);
}

// Where the page lies on the screen: its field's centre as a share of the screen's width.
struct EdgeCase
{
    const char *name;
    double fieldAt;
};

class RemapPopupOnScreen : public testing::TestWithParam<EdgeCase>
{
};

TEST_P(RemapPopupOnScreen, StaysOnTheScreenMovedOnlyAsFarAsNeededWithItsArrowOnTheField)
{
    resetKeySelection();
    ProfileFolder folder;
    auto host = std::make_unique<DCustomKeysPage>();
    folder.publishTo(*host);
    host->setWindowFlags(Qt::FramelessWindowHint);
    host->resize(900, 400);
    DDataManager::getInstance()->setCurrentKey(kKeyCode, QStringLiteral("B"));
    host->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(host.get(), testenv::kMustHappenMs));
    ASSERT_TRUE(clickTypeButton(*host, DCustomKeysPage::TabRemapKey));
    auto *field = host->findChild<QLineEdit *>(QStringLiteral("lineEdit_changForKey"));
    auto *popup = host->findChild<ArrowWidget *>(QStringLiteral("keyCapturePopup"));
    ASSERT_NE(field, nullptr);
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(waitUntil([&] { return field->isVisible(); }));

    // The page moved so that the field's centre lies where the case puts it, low on the screen.
    const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
    const QPoint fieldCentre = field->mapTo(host.get(), QPoint(field->width() / 2, field->height()));
    const int wantedX = room.left() + int(room.width() * GetParam().fieldAt);
    host->move(wantedX - fieldCentre.x(), room.bottom() - host->height());
    ASSERT_TRUE(waitUntil([&] { return host->pos().x() == wantedX - fieldCentre.x(); }))
        << "the page did not move: " << host->pos().x() << " for " << wantedX - fieldCentre.x();
    host->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(host.get(), testenv::kMustHappenMs));

    QTest::mouseClick(field, Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return popup->isVisible(); }));
    ASSERT_TRUE(waitUntil([&] { return room.contains(popup->geometry()); }))
        << "pop-up at " << popup->geometry().x() << "," << popup->geometry().y() << " " << popup->width()
        << "x" << popup->height() << ", screen " << room.width() << "x" << room.height();

    // Moved only as far as needed: where it fits it sits where it asked to be, else at the edge.
    const QPoint anchor = field->mapToGlobal(QPoint(field->width() / 2, field->height()));
    const QRect asked(anchor - QPoint(357, 375), popup->size());
    ASSERT_EQ(asked.right() > room.right(), GetParam().fieldAt > 0.9)
        << "the page lies elsewhere than the case";
    ASSERT_EQ(asked.left() < room.left(), GetParam().fieldAt < 0.1)
        << "the page lies elsewhere than the case";
    if (asked.right() > room.right())
        EXPECT_EQ(popup->geometry().right(), room.right());
    else if (asked.left() < room.left())
        EXPECT_EQ(popup->geometry().left(), room.left());
    else
        EXPECT_EQ(popup->geometry().left(), asked.left());
    // The arrow's tip still points at the field.
    EXPECT_TRUE(
        popup->shapePath().contains(QPointF(anchor.x() - popup->geometry().left(), popup->height() - 5)))
        << "the arrow does not point at the field";

    popup->hide();
    emit popup->sigArrowWidgetHide();
}

INSTANTIATE_TEST_SUITE_P(Edges, RemapPopupOnScreen,
                         testing::Values(EdgeCase{"RightEdge", 0.95}, EdgeCase{"Middle", 0.5},
                                         EdgeCase{"LeftEdge", 0.05}),
                         [](const testing::TestParamInfo<EdgeCase> &edge) { return edge.param.name; });

} // namespace
