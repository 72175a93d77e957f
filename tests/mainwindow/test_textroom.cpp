// Room around the settings dialog's texts in the languages with the longest ones: a button's text
// and the About page's copyright and licence lines keep a gap to the frame around them, so that no
// letter touches a border (Russian's page buttons, Arabic's licence line); so do the profile menu's
// entries.
#include "dprofilemenutoolwidget.h"
#include "dsettingsdia.h"
#include "languagechoice.h"
#include "simulatedwindow.h"
#include "windowclicks.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTextLayout>

#include <gtest/gtest.h>

namespace {

constexpr int kRoom = 6; // the least gap a text keeps to its frame, each side

// Where a label draws its (wrapped) text, in its parent's coordinates.
QRect drawnText(const QLabel *label)
{
    const QRect box = label->contentsRect();
    const int flags = int(QStyle::visualAlignment(label->layoutDirection(), label->alignment())) |
                      (label->wordWrap() ? Qt::TextWordWrap : 0);
    return label->fontMetrics().boundingRect(box, flags, label->text()).translated(label->pos());
}

// How a label's text stands too close to the frame around it (its parent), or nothing.
QString tooClose(const QLabel *label)
{
    const QRect frame = label->parentWidget()->rect();
    const QRect text = drawnText(label);
    if (text.left() - frame.left() >= kRoom && frame.right() - text.right() >= kRoom)
        return QString();
    return QStringLiteral("%1 \"%2\": text %3..%4 in a frame %5..%6")
        .arg(label->objectName(), label->text())
        .arg(text.left())
        .arg(text.right())
        .arg(frame.left())
        .arg(frame.right());
}

QStringList crowded(DSettingsDia *settings)
{
    QStringList problems;
    for (auto *button : settings->findChildren<QPushButton *>()) {
        if (!button->isVisible() || button->text().isEmpty())
            continue;
        const int text = button->fontMetrics().horizontalAdvance(button->text());
        if (text + 2 * kRoom > button->width())
            problems << QStringLiteral("%1 \"%2\": %3 px of text in %4 px")
                            .arg(button->objectName(), button->text())
                            .arg(text)
                            .arg(button->width());
    }
    for (const char *name : {"label_Copyright", "label_Licence"}) {
        auto *label = settings->findChild<QLabel *>(QLatin1String(name));
        if (!label || !label->isVisible())
            continue;
        const QString close = tooClose(label);
        if (!close.isEmpty())
            problems << close;
    }
    return problems;
}

TEST(TextRoom, SettingsTextsKeepAGapToTheirFramesInRussianAndArabic)
{
    installCatalogues();
    SimulatedMainWindow sim("TL68HE");
    ASSERT_TRUE(sim.open());
    DMainWidget &window = sim.window();
    ASSERT_TRUE(closeUpdateDialog(window));
    for (const char *language : {"Русский", "العربية"}) {
        SCOPED_TRACE(language);
        chooseLanguage(window, QString::fromUtf8(language));
        DSettingsDia *settings = nullptr;
        ASSERT_TRUE(showGeneralSettings(window, &settings));
        QStringList problems = crowded(settings);
        ASSERT_TRUE(clickShown(settings->findChild<QPushButton *>(QStringLiteral("pushButton_About"))));
        problems << crowded(settings);
        EXPECT_TRUE(problems.isEmpty()) << problems.join(QLatin1Char('\n')).toStdString();
        ASSERT_TRUE(clickShown(settings->findChild<QPushButton *>(QStringLiteral("pushButton_Close"))));
        ASSERT_TRUE(QTest::qWaitFor([&] { return window.findChildren<DSettingsDia *>().isEmpty(); },
                                    testenv::kMustHappenMs));
    }
    chooseLanguage(window, QStringLiteral("English"));
}

// The profile menu, opened with its button after each change of language, in languages with long
// entries: it speaks the language chosen, and each entry keeps the gap to the menu's frame
// (Russian's "Переименовать" touched it).
TEST(TextRoom, TheProfileMenuKeepsAGapAroundItsEntries)
{
    installCatalogues();
    SimulatedMainWindow sim("TL68HE");
    ASSERT_TRUE(sim.open());
    DMainWidget &window = sim.window();
    ASSERT_TRUE(closeUpdateDialog(window));
    for (const char *language : {"English", "Русский", "Deutsch", "Українська"}) {
        SCOPED_TRACE(language);
        chooseLanguage(window, QString::fromUtf8(language));
        ASSERT_TRUE(
            clickShown(window.findChild<QAbstractButton *>(QStringLiteral("pushButton_ProfileOperate"))));
        auto *menu = window.findChild<DProfileMenuToolWidget *>();
        ASSERT_NE(menu, nullptr);
        ASSERT_TRUE(QTest::qWaitFor([&] { return menu->isVisible(); }, testenv::kMustHappenMs));
        // The menu is made at its first opening, and speaks the language chosen since.
        auto *create = menu->findChild<QLabel *>(QStringLiteral("label_CreateNew"));
        ASSERT_NE(create, nullptr);
        EXPECT_EQ(create->text(), QCoreApplication::translate("DProfileMenuToolWidget", "Create"));
        QStringList problems;
        for (auto *entry : menu->findChildren<QLabel *>()) {
            if (!entry->isVisible() || entry->text().isEmpty())
                continue;
            const QString close = tooClose(entry);
            if (!close.isEmpty())
                problems << close;
        }
        EXPECT_TRUE(problems.isEmpty()) << problems.join(QLatin1Char('\n')).toStdString();
        QTest::keyClick(menu->window(), Qt::Key_Escape);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !menu->isVisible(); }, testenv::kMustHappenMs));
    }
    chooseLanguage(window, QStringLiteral("English"));
}

} // namespace
