// Texts that reach the translator from constants or from code rather than from forms: the
// permission notice and the "no key" of the key pages, in every language.
#include "cquelmohid.h"
#include "dcustomkeyspage.h"
#include "dcustomlightlistitem.h"
#include "dmainwidget.h"
#include "languagechoice.h"
#include "magneticreports.h"
#include "qtlinguist.h"
#include "simulatedwindow.h"
#include "testenv.h"

#include <QAction>
#include <QCheckBox>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMetaEnum>
#include <QPushButton>
#include <QTest>
#include <QTranslator>

#include <gtest/gtest.h>

namespace {

TEST(UntranslatedTexts, EveryCatalogueTranslatesThePermissionNoticeAndTheMissingKey)
{
    const struct
    {
        const char *context;
        const char *source;
    } texts[] = {
        {"QObject", quelmosdk::kPermissionNotice},
        {"DCustomKeysPage", "NULL"},
        {"DResetDefaultPage", "NULL"},
        {"DKeyDisablePage", "NULL"},
        {"DDevicePage", magneticreport::singleKeyStatusTip(0)},
        {"DDevicePage", magneticreport::singleKeyStatusTip(1)},
        {"DDevicePage", magneticreport::singleKeyStatusTip(2)},
        {"DCustomLightListItem", "Alphabets"},
        {"DCustomLightListItem", "WASD+Arrows"},
        {"DCustomLightListItem", "Custom %1"},
    };
    const QMetaEnum languages = QMetaEnum::fromType<QtLinguist::Language>();
    for (int language = QtLinguist::Zh_SM; language <= QtLinguist::Czech; ++language) {
        if (language == QtLinguist::English)
            continue;
        const QString key = QLatin1String(languages.valueToKey(language));
        SCOPED_TRACE(key.toStdString());
        QTranslator translator;
        ASSERT_TRUE(translator.load(QStringLiteral(TL_TRANSLATION_DIR "/") + key + QStringLiteral(".qm")));
        for (const auto &t : texts) {
            const QString shown = translator.translate(t.context, t.source);
            EXPECT_FALSE(shown.isEmpty()) << t.context << ": " << t.source << " is not in the catalogue";
            EXPECT_NE(shown, QLatin1String(t.source))
                << t.context << ": " << t.source << " is left in English";
        }
    }
}

// The schemes a new profile starts with are stored under English names: the list shows a name still
// equal to its scheme's default in the chosen language, and a name the user typed as typed.
TEST(UntranslatedTexts, DefaultSchemeNamesFollowTheLanguageAndTypedNamesStay)
{
    const struct
    {
        const char *index;
        const char *stored;
        const char *german; // nullptr: shown as stored
    } cases[] = {
        {"0", "Alphabets", "Buchstaben"}, {"1", "WASD+Arrows", "WASD+Pfeiltasten"},
        {"2", "Custom 3", "Eigenes 3"},   {"4", "Custom 5", "Eigenes 5"},
        {"3", "Custom 3", nullptr},  // not this scheme's default
        {"1", "Alphabets", nullptr}, // nor this one's
        {"0", "Meine Tasten", nullptr},   {"2", "custom 3", nullptr},
    };
    std::vector<std::unique_ptr<DCustomLightListItem>> rows;
    for (const auto &c : cases) {
        rows.push_back(std::make_unique<DCustomLightListItem>());
        rows.back()->setCustomLightInfo(QLatin1String(c.index), QString::fromUtf8(c.stored),
                                        QStringLiteral("UnUsing"), -1);
    }
    const auto shown = [](DCustomLightListItem &row) {
        return row.findChild<QLabel *>(QStringLiteral("label_CustomItemName"))->text();
    };
    QTranslator german;
    ASSERT_TRUE(german.load(QStringLiteral(TL_TRANSLATION_DIR "/German.qm")));
    QCoreApplication::installTranslator(&german);
    QCoreApplication::processEvents(); // the language change reaches the rows
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto &c = cases[i];
        EXPECT_EQ(shown(*rows[i]), QString::fromUtf8(c.german ? c.german : c.stored))
            << c.index << " " << c.stored;
        EXPECT_EQ(rows[i]->customLightName(), QString::fromUtf8(c.stored)) << "the stored name is kept";
    }
    QCoreApplication::removeTranslator(&german);
    QCoreApplication::processEvents();
    for (std::size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(shown(*rows[i]), QString::fromUtf8(cases[i].stored)) << "back in English";
}

TEST(UntranslatedTexts, TheKeyPageSaysNoKeyInTheChosenLanguage)
{
    installCatalogues();
    {
        SimulatedMainWindow sim("TL68HE");
        DMainWidget &window = sim.window();
        window.show();
        DDevicePage *page = nullptr;
        std::shared_ptr<SimOnboardMemory> memory;
        ASSERT_TRUE(waitForSimulatedKeyboard(window, &page, &memory));
        auto *keys = page->findChild<DCustomKeysPage *>();
        ASSERT_NE(keys, nullptr);
        auto *label = keys->findChild<QLabel *>(QStringLiteral("label_KeyChar"));
        ASSERT_NE(label, nullptr);
        ASSERT_TRUE(label->isVisible());

        chooseLanguage(window, QStringLiteral("English"));
        EXPECT_EQ(label->text(), DCustomKeysPage::tr("NULL"));
        for (const char *entry : {"Deutsch", "Français"}) {
            chooseLanguage(window, QString::fromUtf8(entry));
            EXPECT_EQ(label->text(), DCustomKeysPage::tr("NULL")) << entry;
            EXPECT_NE(label->text(), QStringLiteral("NULL")) << entry;
        }
        chooseLanguage(window, QStringLiteral("English"));
        EXPECT_EQ(label->text(), DCustomKeysPage::tr("NULL"));
    }
}

// In English, the settings say what they do, and the tray menu reads as a Linux desktop's menus do:
// a plain word with one letter underlined (Alt with it chooses the entry), no letter in brackets.
TEST(EnglishTexts, TheSettingsAndTheTrayMenuSayWhatTheyDo)
{
    installCatalogues();
    SimulatedMainWindow sim("TL87");
    DMainWidget &window = sim.window();
    window.show();
    chooseLanguage(window, QStringLiteral("English"));

    ASSERT_TRUE(clickShown(window.findChild<QPushButton *>(QStringLiteral("pushButton_Setting"))));
    auto *settings = window.findChild<DSettingsDia *>();
    ASSERT_NE(settings, nullptr);
    const struct
    {
        const char *box;
        const char *text;
    } boxes[] = {
        {"checkBox_AutoStart", "Start when I log in, minimized to the tray"},
        {"checkBox_Close", "Minimize to the tray when the window is closed"},
    };
    for (const auto &b : boxes) {
        auto *box = settings->findChild<QCheckBox *>(QLatin1String(b.box));
        ASSERT_NE(box, nullptr) << b.box;
        EXPECT_TRUE(box->isVisible()) << b.box;
        EXPECT_EQ(box->text(), QLatin1String(b.text));
    }
    ASSERT_TRUE(clickShown(settings->findChild<QPushButton *>(QStringLiteral("pushButton_Close"))));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // The menu the tray icon opens on a right click.
    auto *menu = window.findChild<QMenu *>(QStringLiteral("menu_Tray"));
    ASSERT_NE(menu, nullptr);
    menu->popup(window.geometry().center());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(menu, testenv::kMustHappenMs));
    const struct
    {
        const char *action;
        const char *text;
        const char *alt;
    } entries[] = {
        {"action_Minimize", "&Minimize", "Alt+M"},
        {"action_Maximize", "Ma&ximize", "Alt+X"},
        {"action_Revert", "&Restore", "Alt+R"},
        {"action_Quit", "&Quit", "Alt+Q"},
    };
    for (const auto &e : entries) {
        auto *action = window.findChild<QAction *>(QLatin1String(e.action));
        ASSERT_NE(action, nullptr) << e.action;
        EXPECT_TRUE(menu->actions().contains(action)) << e.action;
        EXPECT_EQ(action->text(), QLatin1String(e.text));
        EXPECT_EQ(QKeySequence::mnemonic(action->text()), QKeySequence(QLatin1String(e.alt))) << e.action;
    }
    menu->hide();
}

} // namespace
