// The check of what a test does that no user could (usercheck.h): a change of a control's state
// made by the test's own code fails where the control is hidden, disabled or in a window never
// shown, and only there; the program's own changes (building or loading a page, answering a
// change) never do.
#include "dresetdefaultpage.h"
#include "testenv.h"
#include "usercheck.h"
#include "userclick.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <cstdio>
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

using ::testing::HasSubstr;

namespace {

// A shown window with one control of each kind the check watches.
class Controls : public ::testing::Test
{
public:
    void SetUp() override
    {
        window.setObjectName(QStringLiteral("window"));
        auto *layout = new QVBoxLayout(&window);
        box = new QCheckBox(QStringLiteral("box"));
        box->setObjectName(QStringLiteral("box"));
        combo = new QComboBox;
        combo->setObjectName(QStringLiteral("combo"));
        combo->addItems({QStringLiteral("one"), QStringLiteral("two")});
        slider = new QSlider(Qt::Horizontal);
        slider->setObjectName(QStringLiteral("slider"));
        spin = new QSpinBox;
        spin->setObjectName(QStringLiteral("spin"));
        tool = new QToolButton;
        tool->setObjectName(QStringLiteral("tool"));
        action = new QAction(QStringLiteral("act"), &window);
        action->setObjectName(QStringLiteral("act"));
        tool->setDefaultAction(action);
        edit = new QLineEdit;
        edit->setObjectName(QStringLiteral("edit"));
        tabs = new QTabWidget;
        tabs->setObjectName(QStringLiteral("tabs"));
        tabs->addTab(new QWidget, QStringLiteral("a"));
        tabs->addTab(new QWidget, QStringLiteral("b"));
        stack = new QStackedWidget;
        stack->setObjectName(QStringLiteral("stack"));
        stack->addWidget(new QWidget);
        stack->addWidget(new QWidget);
        choices = new QWidget;
        choices->setObjectName(QStringLiteral("choices"));
        auto *choiceLayout = new QVBoxLayout(choices);
        group = new QButtonGroup(&window);
        for (int id : {1, 2}) {
            auto *radio = new QRadioButton(QString::number(id));
            choiceLayout->addWidget(radio);
            group->addButton(radio, id);
        }
        for (QWidget *w :
             std::initializer_list<QWidget *>{box, combo, slider, spin, tool, edit, tabs, stack, choices})
            layout->addWidget(w);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, testenv::kMustHappenMs));
        usercheck::take();
    }

    QWidget window;
    QCheckBox *box = nullptr;
    QComboBox *combo = nullptr;
    QSlider *slider = nullptr;
    QSpinBox *spin = nullptr;
    QToolButton *tool = nullptr;
    QAction *action = nullptr;
    QLineEdit *edit = nullptr;
    QTabWidget *tabs = nullptr;
    QStackedWidget *stack = nullptr;
    QWidget *choices = nullptr;
    QButtonGroup *group = nullptr;
};

struct Change
{
    const char *name;
    std::function<QWidget *(Controls &)> control; // the control put out of the user's reach
    std::function<void(Controls &)> change;
    const char *signal;
};

const Change kChanges[] = {
    {"setChecked", [](Controls &c) { return c.box; }, [](Controls &c) { c.box->setChecked(true); },
     "toggled"},
    {"setCurrentIndex", [](Controls &c) { return c.combo; }, [](Controls &c) { c.combo->setCurrentIndex(1); },
     "currentIndexChanged"},
    {"slider setValue", [](Controls &c) { return c.slider; }, [](Controls &c) { c.slider->setValue(5); },
     "valueChanged"},
    {"spin box setValue", [](Controls &c) { return c.spin; }, [](Controls &c) { c.spin->setValue(5); },
     "valueChanged"},
    {"trigger", [](Controls &c) { return c.tool; }, [](Controls &c) { c.action->trigger(); }, "triggered"},
    {"queued invokeMethod", [](Controls &c) { return c.combo; },
     [](Controls &c) {
         QMetaObject::invokeMethod(c.combo, "setCurrentIndex", Qt::QueuedConnection,
                                   Q_ARG(int, 1 - c.combo->currentIndex()));
         QCoreApplication::sendPostedEvents(c.combo, QEvent::MetaCall);
     },
     "currentIndexChanged"},
    {"key on a combo box", [](Controls &c) { return c.combo; },
     [](Controls &c) { QTest::keyClick(c.combo, Qt::Key_Down); }, "typed where no user can"},
    {"wheel on a slider", [](Controls &c) { return c.slider; },
     [](Controls &c) {
         const QPoint at = c.slider->rect().center();
         QWheelEvent wheel(at, c.slider->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                           Qt::NoModifier, Qt::NoScrollPhase, false);
         QApplication::sendEvent(c.slider, &wheel);
     },
     "turned the wheel where no user can"},
    {"tab widget setCurrentIndex", [](Controls &c) { return c.tabs; },
     [](Controls &c) { c.tabs->setCurrentIndex(1 - c.tabs->currentIndex()); }, "currentChanged"},
    {"stacked widget setCurrentIndex", [](Controls &c) { return c.stack; },
     [](Controls &c) { c.stack->setCurrentIndex(1 - c.stack->currentIndex()); }, "currentChanged"},
    {"line edit setText", [](Controls &c) { return c.edit; },
     [](Controls &c) { c.edit->setText(c.edit->text() + QStringLiteral("x")); }, "textChanged"},
    {"emit activated", [](Controls &c) { return c.combo; }, [](Controls &c) { emit c.combo->activated(1); },
     "activated"},
    {"emit a button group's idClicked", [](Controls &c) { return c.choices; },
     [](Controls &c) { emit c.group->idClicked(2); }, "idClicked"},
};

} // namespace

TEST_F(Controls, AChangeByTheTestOfAHiddenOrDisabledControlIsFoundAndOfAUsableOneNot)
{
    for (const Change &c : kChanges) {
        SCOPED_TRACE(c.name);
        QWidget *control = c.control(*this);
        // Hidden: found, with the control and the signal named.
        control->hide();
        c.change(*this);
        const QString hidden = usercheck::take();
        if (qEnvironmentVariableIsSet("TL_USERCHECK_SHOW"))
            std::fprintf(stderr, "%s: %s\n", c.name, qPrintable(hidden));
        EXPECT_THAT(hidden.toStdString(), HasSubstr("where no user can: "));
        EXPECT_THAT(hidden.toStdString(), HasSubstr(control->objectName().toStdString()));
        EXPECT_THAT(hidden.toStdString(), HasSubstr(c.signal));
        control->show();
    }
    // Disabled: found. Shown and enabled: a test may set what a user could set.
    box->setEnabled(false);
    box->setChecked(false);
    EXPECT_THAT(usercheck::take().toStdString(), HasSubstr("it is disabled (toggled"));
    box->setEnabled(true);
    box->setChecked(true);
    combo->setCurrentIndex(0);
    slider->setValue(7);
    spin->setValue(7);
    action->trigger();
    edit->setText(QStringLiteral("shown"));
    tabs->setCurrentIndex(1 - tabs->currentIndex());
    stack->setCurrentIndex(1 - stack->currentIndex());
    QTest::keyClick(combo, Qt::Key_Down);
    emit group->idClicked(1);
    EXPECT_EQ(usercheck::take(), QString());
}

TEST_F(Controls, AChangeInAWindowNeverShownOrFromTheTestsTimerIsFound)
{
    QWidget never;
    auto *box2 = new QCheckBox(&never);
    box2->setObjectName(QStringLiteral("box2"));
    box2->setChecked(true);
    EXPECT_THAT(usercheck::take().toStdString(), HasSubstr("its window is not shown (toggled"));

    // The test's own code, run later by the event loop.
    combo->hide();
    QTimer::singleShot(0, combo, [this] { combo->setCurrentIndex(1); });
    ASSERT_TRUE(QTest::qWaitFor([this] { return combo->currentIndex() == 1; }, testenv::kMustHappenMs));
    EXPECT_THAT(usercheck::take().toStdString(), HasSubstr("\"combo\""));
}

TEST_F(Controls, WhatAChangeASlotMakesOfItIsNotTheTests)
{
    // Qt's own slot, wired like a program's: a user's change of the shown box changes the hidden
    // one; that answer is not the test's doing.
    auto *hiddenBox = new QCheckBox(&window);
    hiddenBox->hide();
    QObject::connect(box, &QAbstractButton::toggled, hiddenBox, &QAbstractButton::setChecked);
    box->setChecked(true);
    EXPECT_TRUE(hiddenBox->isChecked());
    EXPECT_EQ(usercheck::take(), QString());
}

TEST_F(Controls, AnEntryClickedInAShownMenuIsTheUsers)
{
    // The menu closes before its entry's action runs: the click on the shown menu is what counts.
    QMenu menu;
    menu.addAction(action);
    menu.popup(window.geometry().center());
    ASSERT_TRUE(testui::usable(&menu));
    QSignalSpy triggered(action, &QAction::triggered);
    const QPoint at = menu.actionGeometry(action).center();
    QTest::mouseMove(&menu, at);
    QTest::mouseClick(&menu, Qt::LeftButton, {}, at);
    EXPECT_EQ(triggered.count(), 1);
    EXPECT_FALSE(menu.isVisible());
    EXPECT_EQ(usercheck::take(), QString());
}

TEST(UserCheck, TheProgramBuildingOrLoadingAHiddenPageIsNotTheTests)
{
    // The page checks its light press choice while it is built, in no shown window.
    DResetDefaultPage page;
    auto *light = page.findChild<QRadioButton *>(QStringLiteral("radioButton_LightPress"));
    auto *heavy = page.findChild<QRadioButton *>(QStringLiteral("radioButton_HeavyPress"));
    ASSERT_NE(light, nullptr);
    ASSERT_NE(heavy, nullptr);
    EXPECT_TRUE(light->isChecked());
    EXPECT_EQ(usercheck::take(), QString());

    // The user picks the heavy press; the page, hidden again, loads a key and checks light press.
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page, testenv::kMustHappenMs));
    ASSERT_TRUE(clickShown(heavy));
    ASSERT_TRUE(heavy->isChecked());
    page.hide();
    QSignalSpy toggled(light, &QAbstractButton::toggled);
    page.loadCurrentKeyInfo();
    EXPECT_EQ(toggled.count(), 1);
    EXPECT_EQ(usercheck::take(), QString());
}

// Run on its own by ctest (with --gtest_also_run_disabled_tests), which expects it to fail with
// the check's text: the test main itself refuses a hidden control's state changed by code.
TEST(UserCheck, DISABLED_AHiddenControlCheckedByCodeFailsTheTest)
{
    QWidget window;
    auto *box = new QCheckBox(&window);
    box->setObjectName(QStringLiteral("hiddenBox"));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, testenv::kMustHappenMs));
    box->hide();
    box->setChecked(true);
}
