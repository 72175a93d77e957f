#pragma once
// Clicks the way a user clicks: only on a control shown in a shown window, and enabled. Each helper
// fails the test, naming the control, where a user could not click; the test main fails a test
// that clicks a hidden control some other way.
#include "testenv.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace testui {

// True when a user can see the control: it, every parent and its window are shown.
inline bool shownToUser(const QWidget *control)
{
    return control && control->isVisible() && control->window()->isVisible();
}

// The control by class and name, where it lies and, when hidden or disabled, why.
inline QString describe(const QWidget *control)
{
    if (!control)
        return QStringLiteral("no such control");
    QString text = QString::fromLatin1(control->metaObject()->className());
    if (!control->objectName().isEmpty())
        text += QStringLiteral(" \"%1\"").arg(control->objectName());
    const QWidget *window = control->window();
    if (window != control)
        text += QStringLiteral(" in %1 \"%2\"")
                    .arg(QString::fromLatin1(window->metaObject()->className()), window->objectName());
    if (!window->isVisible()) {
        text += QStringLiteral(": its window is not shown");
    } else if (!control->isVisible()) {
        const QWidget *hidden = control;
        while (!hidden->isHidden() && hidden->parentWidget())
            hidden = hidden->parentWidget();
        text += hidden == control
                    ? QStringLiteral(": it is hidden")
                    : QStringLiteral(": %1 \"%2\" around it is hidden")
                          .arg(QString::fromLatin1(hidden->metaObject()->className()), hidden->objectName());
    } else if (!control->isEnabled()) {
        text += QStringLiteral(": it is disabled");
    }
    return text;
}

// Waits, as a user waits for a control to appear, until the control is shown; then it must be
// enabled too.
inline ::testing::AssertionResult usable(QWidget *control)
{
    if (!control)
        return ::testing::AssertionFailure() << "no such control";
    const QPointer<QWidget> guard(control);
    const bool shown =
        QTest::qWaitFor([&guard] { return !guard || shownToUser(guard); }, testenv::kMustHappenMs);
    if (!guard)
        return ::testing::AssertionFailure() << "the control went while the test waited for it";
    if (!shown || !control->isEnabled())
        return ::testing::AssertionFailure() << describe(control).toStdString();
    return ::testing::AssertionSuccess();
}

// Where a user clicks the control: a check box or radio button only takes a press on its box and
// text, which need not reach the middle of a widget wider than they are.
inline QPoint clickPoint(QWidget *control)
{
    auto *check = qobject_cast<QCheckBox *>(control);
    auto *radio = qobject_cast<QRadioButton *>(control);
    if (!check && !radio)
        return control->rect().center();
    auto *button = static_cast<QAbstractButton *>(control);
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    const QRect area = button->style()->subElementRect(
        check ? QStyle::SE_CheckBoxClickRect : QStyle::SE_RadioButtonClickRect, &option, button);
    return area.isValid() ? area.intersected(button->rect()).center() : control->rect().center();
}

} // namespace testui

// A left click on the control where the user clicks it (its middle, or a box and its text);
// fails without clicking where the control is not usable.
inline ::testing::AssertionResult clickShown(QWidget *control)
{
    ::testing::AssertionResult ok = testui::usable(control);
    if (ok)
        QTest::mouseClick(control, Qt::LeftButton, {}, testui::clickPoint(control));
    return ok;
}

// The user clicks into the field, selects what it holds and types `text` over it: one key event for
// each character, carrying it (QTest's own typing takes Latin-1 only), so the field's limits and
// validator take what they would take from a keyboard.
inline ::testing::AssertionResult typeOver(QLineEdit *field, const QString &text)
{
    ::testing::AssertionResult ok = clickShown(field);
    if (!ok)
        return ok;
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_Delete);
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(field, &press);
        QApplication::sendEvent(field, &release);
    }
    return ok;
}

// A left click where the user sees `target`: on whatever lies on top of its middle in its window.
inline ::testing::AssertionResult clickKey(QWidget *target)
{
    ::testing::AssertionResult ok = testui::usable(target);
    if (!ok)
        return ok;
    QWidget *window = target->window();
    const QPoint at = target->mapTo(window, target->rect().center());
    QWidget *top = window->childAt(at);
    if (!top)
        return ::testing::AssertionFailure() << "nothing shown at " << testui::describe(target).toStdString();
    // The pointer comes to the key before it presses.
    const QPoint local = top->mapFrom(window, at);
    QMouseEvent hover(QEvent::MouseMove, QPointF(local), QPointF(top->mapToGlobal(local)), Qt::NoButton,
                      Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(top, &hover);
    QTest::mouseClick(top, Qt::LeftButton, {}, local);
    return ok;
}

// The user opens the combo box's list and clicks the entry in row `row`; the list closes.
inline ::testing::AssertionResult pickShown(QComboBox *combo, int row)
{
    ::testing::AssertionResult ok = testui::usable(combo);
    if (!ok)
        return ok;
    if (row < 0 || row >= combo->count())
        return ::testing::AssertionFailure() << "no entry " << row << " of " << combo->count();
    combo->showPopup();
    QAbstractItemView *list = combo->view();
    if (!QTest::qWaitFor([list] { return list->isVisible(); }, testenv::kMustHappenMs))
        return ::testing::AssertionFailure() << "the list did not open";
    // A release right after the list opened counts as the end of the opening click.
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    const QPoint at = list->visualRect(combo->model()->index(row, combo->modelColumn())).center();
    QTest::mouseMove(list->viewport(), at);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    if (!QTest::qWaitFor([list] { return !list->isVisible(); }, testenv::kMustHappenMs))
        return ::testing::AssertionFailure() << "the list stayed open";
    return ok;
}

// The user drags a band with the left button from the widget's top left to its bottom right corner.
inline ::testing::AssertionResult dragBandOver(QWidget *area)
{
    ::testing::AssertionResult ok = testui::usable(area);
    if (ok) {
        QTest::mousePress(area, Qt::LeftButton, {}, QPoint(2, 2));
        QTest::mouseMove(area, QPoint(area->width() / 2, area->height() / 2));
        QTest::mouseRelease(area, Qt::LeftButton, {}, QPoint(area->width() - 3, area->height() - 3));
    }
    return ok;
}
