// Room around the settings dialog's texts in the languages with the longest ones: a button's text
// and the About page's copyright and licence lines keep a gap to the frame around them, so that no
// letter touches a border (Russian's page buttons, Arabic's licence line); so do the profile menu's
// entries. In every language, each button's text keeps room to the ground it is drawn on (the
// checked layer's name on its filled ground), and a scroll box that holds more than it shows at the
// window's opening size shows its bar.
#include "dcustomkeyspage.h"
#include "ddevicepage.h"
#include "dmacrolistitem.h"
#include "dmacropage.h"
#include "dprofilemenutoolwidget.h"
#include "dsettingsdia.h"
#include "keyboardbutcustom.h"
#include "languagechoice.h"
#include "shownkeys.h"
#include "simulatedwindow.h"
#include "textfit.h"
#include "windowclicks.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTextLayout>
#include <QToolButton>

#include <algorithm>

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

// Lets the layouts finish: a text that changes its height asks its parents again, one round each.
void settleLayouts()
{
    for (int round = 0; round < 10; ++round) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

// Some pages theme their scroll bars a moment (200 ms) after they are shown; a bar that still shows
// no handle after this long never will.
constexpr int kBarThemedMs = 5000;

// What `root`'s window shows the user, once its pages have themed their scroll bars (until then the
// problems are read again).
QStringList roomProblems(QWidget *root, const QString &where)
{
    QStringList problems;
    const auto read = [&] {
        const QImage shot = root->grab().toImage();
        problems = textfit::groundGapProblems(root, shot) + textfit::unmarkedScrolls(root, shot);
        return problems.isEmpty();
    };
    // What is still wrong after the wait is the problem.
    if (!read())
        static_cast<void>(QTest::qWaitFor(read, kBarThemedMs));
    for (QString &p : problems)
        p.prepend(where + QStringLiteral(": "));
    return problems;
}

// Every language of the list, each page of the window at its opening size: the key page with each
// function of a chosen key, the light, performance and trigger pages, the settings dialog's pages,
// the firmware offer and the macro editor. (The language walk keeps the firmware offer open over a
// dimmed window; here the window is seen as the user works in it.)
TEST(TextRoom, ButtonTextsKeepRoomToTheirGroundAndFullScrollBoxesShowTheirBarInEveryLanguage)
{
    installCatalogues();
    SimulatedMainWindow sim("TL68HE");
    ASSERT_TRUE(sim.open());
    DMainWidget &window = sim.window();
    ASSERT_TRUE(closeUpdateDialog(window));
    window.resize(1280, 715);
    settleLayouts();
    ASSERT_EQ(window.size(), QSize(1280, 715));
    auto *page = window.findChild<DDevicePage *>();
    ASSERT_NE(page, nullptr);

    DSettingsDia *settings = nullptr;
    ASSERT_TRUE(showGeneralSettings(window, &settings));
    QStringList languages;
    auto *list = settings->findChild<QComboBox *>(QStringLiteral("comboBox_Language"));
    for (int i = 0; i < list->count(); ++i)
        languages << list->itemText(i);
    ASSERT_TRUE(clickShown(settings->findChild<QPushButton *>(QStringLiteral("pushButton_Close"))));
    ASSERT_GE(languages.size(), 15);

    QStringList problems;
    for (const QString &language : qAsConst(languages)) {
        SCOPED_TRACE(language.toStdString());
        // The user closes what the program offers by itself meanwhile (the firmware offer), and
        // picks the language in the settings dialog's list.
        ASSERT_TRUE(closeUpdateDialog(window));
        ASSERT_TRUE(showGeneralSettings(window, &settings));
        list = settings->findChild<QComboBox *>(QStringLiteral("comboBox_Language"));
        list->setCurrentIndex(list->findText(language));
        settleLayouts();
        problems << roomProblems(settings, language + QStringLiteral(" settings"));
        ASSERT_TRUE(clickShown(settings->findChild<QPushButton *>(QStringLiteral("pushButton_About"))));
        problems << roomProblems(settings, language + QStringLiteral(" about"));
        // The firmware offer the settings' check opens.
        ASSERT_TRUE(checkFirmwareInSettings(window));
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return window.updateDialog() && window.updateDialog()->isVisible(); },
                            testenv::kMustHappenMs));
        settleLayouts();
        problems << roomProblems(window.updateDialog(), language + QStringLiteral(" firmware update"));
        ASSERT_TRUE(closeUpdateDialog(window));
        settings = openSettings(window);
        if (settings) {
            ASSERT_TRUE(clickShown(settings->findChild<QPushButton *>(QStringLiteral("pushButton_Close"))));
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return openSettings(window) == nullptr; }, testenv::kMustHappenMs));

        for (const char *tab : {"toolButton_LightConfig", "toolButton_Performance",
                                "toolButton_TriggerSetting", "toolButton_CustomKey"}) {
            auto *button = page->findChild<QToolButton *>(QLatin1String(tab));
            if (!button || !button->isVisible())
                continue;
            ASSERT_TRUE(clickShown(button));
            settleLayouts();
            problems << roomProblems(&window, language + QLatin1Char(' ') + QLatin1String(tab));
        }

        // Each function a chosen key can take.
        keyboardButCustom *key = nullptr;
        for (keyboardButCustom *shown : shownkeys::map()) {
            if (shown->isVisible() && shown->isRemappable() && shown->keyCode() == 4)
                key = shown;
        }
        ASSERT_NE(key, nullptr);
        ASSERT_TRUE(clickShown(key));
        auto *keys = page->findChild<DCustomKeysPage *>();
        ASSERT_NE(keys, nullptr);
        for (QToolButton *function :
             keys->findChildren<QToolButton *>(QRegularExpression(QStringLiteral("^toolButton_")))) {
            if (!function->isVisible())
                continue;
            ASSERT_TRUE(clickShown(function));
            settleLayouts();
            problems << roomProblems(&window, language + QLatin1Char(' ') + function->objectName());
        }
        ASSERT_TRUE(clickShown(keys->findChild<QToolButton *>(QStringLiteral("toolButton_Default"))));

        // The macro editor, once it shows its list or its empty page.
        ASSERT_TRUE(clickShown(page->findChild<QToolButton *>(QStringLiteral("toolButton_MacroDialog"))));
        QPointer<DMacroPage> macros = window.findChild<DMacroPage *>();
        ASSERT_NE(macros, nullptr);
        QWidget *empty = macros->findChild<QWidget *>(QStringLiteral("page_isEmpty"));
        ASSERT_NE(empty, nullptr);
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                const QList<DMacroListItem *> rows = macros->findChildren<DMacroListItem *>();
                return empty->isVisible() || std::any_of(rows.cbegin(), rows.cend(), [](DMacroListItem *row) {
                           return row->isVisible();
                       });
            },
            testenv::kMustHappenMs));
        settleLayouts();
        problems << roomProblems(macros, language + QStringLiteral(" macro editor"));
        ASSERT_TRUE(clickShown(macros->findChild<QAbstractButton *>(QStringLiteral("pushButton_Close"))));
        ASSERT_TRUE(QTest::qWaitFor([&] { return macros.isNull(); }, testenv::kMustHappenMs));
    }
    ASSERT_TRUE(closeUpdateDialog(window));
    ASSERT_TRUE(showGeneralSettings(window, &settings));
    list = settings->findChild<QComboBox *>(QStringLiteral("comboBox_Language"));
    list->setCurrentIndex(list->findText(QStringLiteral("English")));
    ASSERT_TRUE(clickShown(settings->findChild<QPushButton *>(QStringLiteral("pushButton_Close"))));
    EXPECT_TRUE(problems.isEmpty()) << problems.join(QLatin1Char('\n')).toStdString();
}

} // namespace
