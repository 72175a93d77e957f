#include "tabstops.h"
#include "testenv.h"

#include <QApplication>
#include <QButtonGroup>
#include <QHBoxLayout>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// A row of checkable tabs in one exclusive group, as the device page's tab row is made.
struct TabRow
{
    TabRow()
    {
        auto *layout = new QHBoxLayout(&window);
        for (int i = 0; i < 4; ++i) {
            auto *b = new QToolButton(&window);
            b->setCheckable(true);
            b->setText(QStringLiteral("Tab %1").arg(i));
            b->setFocusPolicy(Qt::StrongFocus);
            layout->addWidget(b);
            group.addButton(b, i);
        }
    }
    // Shows the row with the first tab open, as a user opens it.
    void show()
    {
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, testenv::kMustHappenMs));
        QTest::mouseClick(group.button(0), Qt::LeftButton);
        ASSERT_TRUE(group.button(0)->isChecked());
    }
    QWidget window;
    QButtonGroup group;
};

// Qt leaves only the checked button of an exclusive group in the Tab chain; a kept group keeps
// every button there, whichever is checked or focused, also after a click and one added later.
TEST(TabStops, EveryButtonOfAKeptGroupStaysATabStop)
{
    TabRow row;
    keepEveryButtonATabStop(&row.group);
    row.show();
    auto allTabStops = [&] {
        for (QAbstractButton *b : row.group.buttons()) {
            if (!(b->focusPolicy() & Qt::TabFocus))
                return false;
        }
        return true;
    };
    EXPECT_TRUE(QTest::qWaitFor(allTabStops, testenv::kMustHappenMs));

    QTest::mouseClick(row.group.button(2), Qt::LeftButton);
    ASSERT_TRUE(row.group.button(2)->isChecked());
    EXPECT_TRUE(QTest::qWaitFor(allTabStops, testenv::kMustHappenMs)) << "after a click on another tab";

    row.group.button(1)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(row.group.button(1), Qt::Key_Space);
    ASSERT_TRUE(row.group.button(1)->isChecked());
    EXPECT_TRUE(QTest::qWaitFor(allTabStops, testenv::kMustHappenMs))
        << "after the focus moved and another tab was checked";

    auto *later = new QToolButton(&row.window);
    later->setCheckable(true);
    row.window.layout()->addWidget(later);
    later->show();
    row.group.addButton(later, 4);
    keepEveryButtonATabStop(&row.group);
    QTest::mouseClick(later, Qt::LeftButton);
    ASSERT_TRUE(later->isChecked());
    EXPECT_TRUE(QTest::qWaitFor(allTabStops, testenv::kMustHappenMs)) << "with a button added later";
}

// Without it, Qt takes the unchecked buttons out of the Tab chain: the fault the keeper is for.
TEST(TabStops, WithoutTheKeeperQtHidesTheUncheckedButtons)
{
    TabRow row;
    row.show();
    QTest::mouseClick(row.group.button(1), Qt::LeftButton);
    row.group.button(1)->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    EXPECT_FALSE(row.group.button(2)->focusPolicy() & Qt::TabFocus);
}

} // namespace
