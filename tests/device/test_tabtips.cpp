// The tips over the tab buttons on their own: a row of six buttons in a window, the pointer
// entering and leaving them.
#include "arrowwidget.h"
#include "tabtips.h"
#include "testenv.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QTest>
#include <QToolButton>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>

namespace {

class TabTipsTest : public testing::Test
{
protected:
    void SetUp() override
    {
        auto *row = new QHBoxLayout(&window);
        for (int i = 0; i < 6; ++i) {
            auto *b = new QToolButton(&window);
            b->setFixedSize(40 + 10 * i, 30);
            row->addWidget(b);
            buttons << b;
        }
        window.move(200, 300);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, testenv::kMustHappenMs));
        tips = std::make_unique<TabTips>(buttons);
    }

    void pointer(QWidget *button, QEvent::Type type)
    {
        QEvent event(type);
        QCoreApplication::sendEvent(button, &event);
    }
    // The tip pop-ups on screen.
    static QList<ArrowWidget *> shownTips()
    {
        QList<ArrowWidget *> out;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *tip = qobject_cast<ArrowWidget *>(w); tip && tip->isVisible())
                out << tip;
        return out;
    }
    static QString textOf(ArrowWidget *tip)
    {
        QString text;
        for (QLabel *label : tip->findChildren<QLabel *>())
            text += label->text();
        return text;
    }

    QWidget window;
    QList<QToolButton *> buttons;
    std::unique_ptr<TabTips> tips;
};

TEST_F(TabTipsTest, EnteringAButtonShowsItsTipUnderItAndLeavingHidesIt)
{
    const char *const texts[] = {"Key Custom",  "Light Setting",   "Macro",
                                 "Performance", "Trigger Setting", "Senior Keys"};
    EXPECT_TRUE(shownTips().isEmpty()) << "nothing before the first hover";
    ArrowWidget *first = nullptr;
    for (int i = 0; i < buttons.size(); ++i) {
        SCOPED_TRACE(texts[i]);
        QToolButton *button = buttons.at(i);
        pointer(button, QEvent::Enter);
        const QList<ArrowWidget *> shown = shownTips();
        ASSERT_EQ(shown.size(), 1);
        if (!first)
            first = shown.first();
        EXPECT_EQ(shown.first(), first) << "one pop-up, reused";
        EXPECT_EQ(textOf(first), QLatin1String(texts[i]));
        // The arrow points at the middle of the button from just above its top.
        EXPECT_EQ(first->pos(), button->mapToGlobal(QPoint(button->width() / 2, 0)) - QPoint(38, 74));
        pointer(button, QEvent::Leave);
        EXPECT_TRUE(shownTips().isEmpty());
    }
}

TEST_F(TabTipsTest, TextsNameTheButtonsAndOtherWidgetsGetNoTip)
{
    const QList<QPair<QToolButton *, QString>> named = tips->tabTips();
    ASSERT_EQ(named.size(), buttons.size());
    for (int i = 0; i < named.size(); ++i)
        EXPECT_EQ(named.at(i).first, buttons.at(i));
    EXPECT_EQ(named.first().second, QStringLiteral("Key Custom"));

    // A leave before any tip was shown, and a widget the tips do not watch, show nothing.
    pointer(buttons.first(), QEvent::Leave);
    QToolButton other(&window);
    other.installEventFilter(tips.get());
    pointer(&other, QEvent::Enter);
    EXPECT_TRUE(shownTips().isEmpty());
}

} // namespace
