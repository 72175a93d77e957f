// Window titles as window lists, task switchers and screen readers show them: every window and
// dialog the program opens is named by its own heading, in the language the user chose.
#include "dmacropage.h"
#include "dmainwidget.h"
#include "dseniorkeyeventlistitem.h"
#include "dseniorkeyspage.h"
#include "dsettingsdia.h"
#include "dstrokeconfigview.h"
#include "dupdatefirmwaredia.h"
#include "languagechoice.h"
#include "qtlinguist.h"
#include "simulatedwindow.h"
#include "testenv.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// The label each of our windows shows as its heading.
const char *headingOf(const QWidget *window)
{
    static const struct
    {
        const char *className;
        const char *heading;
    } headings[] = {
        {"DMainWidget", "label_AppName"},      {"DSettingsDia", "label_Title"},
        {"DUpdateFirmwareDia", "label_Title"}, {"DFirwareInfoShow", "label_10"},
        {"DMacroPage", "label_Title"},         {"DSeniorKeysPage", "label_Title"},
        {"DStrokeConfigView", "label"},
    };
    for (const auto &h : headings) {
        if (qstrcmp(window->metaObject()->className(), h.className) == 0)
            return h.heading;
    }
    return nullptr;
}

bool isListedWindow(const QWidget *w)
{
    // Menus, pop-ups and tool tips are not windows a window list names.
    const Qt::WindowType type = w->windowType();
    return w->isVisible() && (type == Qt::Window || type == Qt::Dialog || type == Qt::Tool);
}

class WindowTitles : public testing::Test
{
protected:
    static void SetUpTestSuite() { installCatalogues(); }

    // Checks every shown window; the titles seen are kept by class, per language.
    void checkShownWindows(const char *step)
    {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (!isListedWindow(w))
                continue;
            const QString cls = QLatin1String(w->metaObject()->className());
            const std::string title = w->windowTitle().toStdString();
            SCOPED_TRACE(testing::Message() << step << ": " << cls.toStdString());
            EXPECT_FALSE(title.empty());
            EXPECT_NE(title, cls.toStdString()) << "the class name as title";
            EXPECT_NE(title, w->objectName().toStdString()) << "the object name as title";
            if (const char *heading = headingOf(w)) {
                auto *label = w->findChild<QLabel *>(QLatin1String(heading));
                ASSERT_NE(label, nullptr) << heading;
                EXPECT_EQ(title, label->text().toStdString()) << "the title is not the heading";
            }
            m_seen[cls] = w->windowTitle();
        }
    }

    // Opens every window and dialog the user can reach, checking the titles at each step.
    void walk()
    {
        DMainWidget window;
        window.resize(1280, 760);
        window.show();
        DDevicePage *page = nullptr;
        std::shared_ptr<SimOnboardMemory> memory;
        ASSERT_TRUE(waitForSimulatedKeyboard(window, &page, &memory));
        checkShownWindows("main window");

        // The firmware offer opens by itself at a first start.
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return window.updateDialog() && window.updateDialog()->isVisible(); },
                            testenv::kMustHappenMs));
        checkShownWindows("firmware offer");
        ASSERT_TRUE(
            clickShown(window.updateDialog()->findChild<QPushButton *>(QStringLiteral("pushButton_Close"))));
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return window.updateDialog() == nullptr; }, testenv::kMustHappenMs));

        // The settings dialog, its About page and the firmware information it opens.
        window.findChild<QPushButton *>(QStringLiteral("pushButton_Setting"))->click();
        QPointer<DSettingsDia> settings = window.findChild<DSettingsDia *>();
        ASSERT_FALSE(settings.isNull());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(settings.data(), testenv::kMustHappenMs));
        checkShownWindows("settings");
        auto *about = settings->findChild<QPushButton *>(QStringLiteral("pushButton_About"));
        ASSERT_TRUE(about->isVisible());
        QTest::mouseClick(about, Qt::LeftButton);
        checkShownWindows("about");
        auto *logo = settings->findChild<QWidget *>(QStringLiteral("frame_LogoSet"));
        ASSERT_NE(logo, nullptr);
        ASSERT_TRUE(logo->isVisible());
        bool infoSeen = false;
        QTimer::singleShot(300, [&] {
            QWidget *info = QApplication::activeModalWidget();
            infoSeen = info && qstrcmp(info->metaObject()->className(), "DFirwareInfoShow") == 0;
            checkShownWindows("firmware information");
            if (info)
                info->close();
        });
        QTest::mouseDClick(logo, Qt::LeftButton); // the information dialog opens without waiting
        EXPECT_TRUE(QTest::qWaitFor([&] { return infoSeen; }, testenv::kMustHappenMs));
        // The user's firmware check opens the update dialog over the settings dialog.
        auto *general = settings->findChild<QPushButton *>(QStringLiteral("pushButton_General"));
        QTest::mouseClick(general, Qt::LeftButton);
        auto *check = settings->findChild<QPushButton *>(QStringLiteral("pushButton_UpgradeCheck"));
        ASSERT_TRUE(check->isVisible());
        QTest::mouseClick(check, Qt::LeftButton);
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return window.updateDialog() != nullptr; }, testenv::kMustHappenMs));
        checkShownWindows("firmware update over the settings");
        window.updateDialog()->findChild<QPushButton *>(QStringLiteral("pushButton_Close"))->click();
        settings->findChild<QPushButton *>(QStringLiteral("pushButton_Close"))->click();
        ASSERT_TRUE(QTest::qWaitFor([&] { return settings.isNull(); }, testenv::kMustHappenMs));

        // The macro editor.
        auto *macroButton = page->findChild<QToolButton *>(QStringLiteral("toolButton_MacroDialog"));
        ASSERT_TRUE(macroButton && macroButton->isVisible());
        QTest::mouseClick(macroButton, Qt::LeftButton);
        QPointer<DMacroPage> macros = window.findChild<DMacroPage *>();
        ASSERT_FALSE(macros.isNull());
        checkShownWindows("macro editor");
        macros->findChild<QAbstractButton *>(QStringLiteral("pushButton_Close"))->click();
        ASSERT_TRUE(QTest::qWaitFor([&] { return macros.isNull(); }, testenv::kMustHappenMs));

        // The advanced keys (the device page's button, on this magnetic keyboard), and the travel
        // points of a DKS key made there.
        ASSERT_TRUE(clickShown(page->findChild<QAbstractButton *>(QStringLiteral("toolButton_SeniorKey"))));
        QPointer<DSeniorKeysPage> senior = window.findChild<DSeniorKeysPage *>();
        ASSERT_FALSE(senior.isNull());
        checkShownWindows("advanced keys");
        auto *dks = senior->findChild<QRadioButton *>(QStringLiteral("radioButton_DKS"));
        ASSERT_TRUE(dks && dks->isVisible());
        QTest::mouseClick(dks, Qt::LeftButton);
        auto *create = senior->findChild<QPushButton *>(QStringLiteral("pushButton_NewCreate"));
        ASSERT_TRUE(create && create->isVisible());
        QTest::mouseClick(create, Qt::LeftButton);
        DSeniorKeyEventListItem *row = nullptr;
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                const auto rows = senior->findChildren<DSeniorKeyEventListItem *>();
                row = rows.isEmpty() ? nullptr : rows.last();
                return row && row->isVisible();
            },
            testenv::kMustHappenMs));
        QTest::mouseClick(row, Qt::LeftButton);
        auto *stroke = senior->findChild<QLabel *>(QStringLiteral("label_Stroke04"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return stroke && stroke->isVisible(); }, testenv::kMustHappenMs));
        emit stroke->linkActivated(QStringLiteral("Company|1.5mm|"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return senior->findChild<DStrokeConfigView *>() != nullptr; },
                                    testenv::kMustHappenMs));
        checkShownWindows("DKS travel points");
        senior->findChild<DStrokeConfigView *>()->close();
        senior->findChild<QAbstractButton *>(QStringLiteral("pushButton_Close"))->click();
        ASSERT_TRUE(QTest::qWaitFor([&] { return senior.isNull(); }, testenv::kMustHappenMs));
    }

    // Picks `entry` in the settings dialog's language list, as the user does.
    static void chooseLanguage(const QString &entry)
    {
        DMainWidget window;
        window.show();
        ::chooseLanguage(window, entry);
    }

    QMap<QString, QString> m_seen;
};

TEST_F(WindowTitles, EveryWindowIsNamedByItsHeadingInTheChosenLanguage)
{
    qputenv("TIDELUMEN_SIMULATE", "TL68HE");
    chooseLanguage(QStringLiteral("English"));
    walk();
    const QMap<QString, QString> english = m_seen;
    for (const char *cls : {"DMainWidget", "DSettingsDia", "DFirwareInfoShow", "DUpdateFirmwareDia",
                            "DMacroPage", "DSeniorKeysPage", "DStrokeConfigView"})
        EXPECT_TRUE(english.contains(QLatin1String(cls))) << cls << " was never shown";

    m_seen.clear();
    chooseLanguage(QStringLiteral("Deutsch"));
    walk();
    for (auto it = english.cbegin(); it != english.cend(); ++it) {
        // The main window bears the product's name, which no language changes.
        if (it.key() == QLatin1String("DMainWidget"))
            continue;
        EXPECT_NE(m_seen.value(it.key()), it.value()) << it.key().toStdString() << " keeps its English title";
    }
    chooseLanguage(QStringLiteral("English"));
    qunsetenv("TIDELUMEN_SIMULATE");
}

} // namespace
