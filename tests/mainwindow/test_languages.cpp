// The program's window on a simulated keyboard, switched from language to language through the
// settings dialog the way a user does it: every visible text must follow the switch, fit its widget
// in the theme font and be drawable, and Arabic must turn the layout right to left and back.
#include "dappllication.h"
#include "dcustomkeyspage.h"
#include "ddatamanager.h"
#include "ddevicepage.h"
#include "dmacrolistitem.h"
#include "dmacropage.h"
#include "dmainwidget.h"
#include "dsettingsdia.h"
#include "dupdatefirmwaredia.h"
#include "keyboardbutcustom.h"
#include "qtlinguist.h"
#include "shownkeys.h"
#include "simulatedwindow.h"
#include "testenv.h"
#include "textfit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QLineEdit>
#include <QMetaEnum>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QSettings>
#include <QStandardPaths>
#include <QStyle>
#include <QTest>
#include <QToolButton>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

// The texts of one catalogue: every translation, and each source's translation.
struct Catalogue
{
    QSet<QString> translations;
    QSet<QString> sources;
};

Catalogue readCatalogue(const QString &path)
{
    Catalogue c;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot read " << path.toStdString();
        return c;
    }
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("source"))
            c.sources << xml.readElementText();
        else if (xml.name() == QLatin1String("translation"))
            c.translations << xml.readElementText();
    }
    EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
    return c;
}

QString languageKey(int language)
{
    return QLatin1String(QMetaEnum::fromType<QtLinguist::Language>().valueToKey(language));
}

// Texts that must not be seen while `language` is shown: every English source and every other
// language's translation, unless the language itself uses the same text somewhere.
QSet<QString> foreignTexts(int language)
{
    static QHash<int, Catalogue> catalogues;
    if (catalogues.isEmpty()) {
        for (int l = QtLinguist::Zh_SM; l <= QtLinguist::Czech; ++l)
            catalogues.insert(l, readCatalogue(QStringLiteral(TL_CATALOGUE_DIR "/") + languageKey(l) +
                                               QStringLiteral(".ts")));
    }
    QSet<QString> foreign;
    for (auto it = catalogues.cbegin(); it != catalogues.cend(); ++it)
        foreign += it->sources + it->translations;
    foreign -= catalogues.value(language).translations;
    foreign.remove(QString());
    return foreign;
}

// Every problem with the texts shown in `root`'s window, one line each.
QStringList textProblems(QWidget *root, int language)
{
    const QSet<QString> foreign = foreignTexts(language);
    QList<textfit::ShownText> shown;
    textfit::collect(root, &shown);
    QStringList problems;
    for (const textfit::ShownText &t : qAsConst(shown)) {
        if (foreign.contains(t.text) || foreign.contains(textfit::plain(t.text)))
            problems << QStringLiteral("%1 %2 \"%3\": not in this language")
                            .arg(t.what, textfit::describe(t.widget), t.text);
        problems << textfit::fitProblems(t);
    }
    return problems + textfit::overlaps(shown) + textfit::layoutOverlaps(root) + textfit::paneOverflows(root);
}

// Lets the layouts finish: a text that changes its height asks its parents again, one round each.
void settle()
{
    for (int round = 0; round < 10; ++round) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

struct LanguageCase
{
    int language;
    const char *entry;
};

void PrintTo(const LanguageCase &c, std::ostream *os)
{
    *os << languageKey(c.language).toStdString();
}

std::string caseName(const testing::TestParamInfo<LanguageCase> &info)
{
    return QStringLiteral("%1_%2").arg(info.index).arg(languageKey(info.param.language)).toStdString();
}

// One window for the whole table, so that each language is reached from the one before it.
class LanguageSwitch : public testing::TestWithParam<LanguageCase>
{
public:
    static void SetUpTestSuite()
    {
        // Where an installed program finds its catalogues; read when the translator is created.
        const QString installed = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                                  QStringLiteral("/tidelumen/translation");
        QDir().mkpath(installed);
        for (const QString &qm : QDir(QStringLiteral(TL_TRANSLATION_DIR)).entryList({QStringLiteral("*.qm")}))
            QFile::copy(QStringLiteral(TL_TRANSLATION_DIR "/") + qm, installed + QLatin1Char('/') + qm);
        QSettings(DDataManager::getInstance()->userConfigFile(), QSettings::IniFormat)
            .setValue(QStringLiteral("Language/selectLanguageIndex"), int(QtLinguist::English));
        s_simulated = new SimulatedMainWindow("TL68HE");
        s_window = &s_simulated->window();
        s_window->show();
        DDevicePage *page = nullptr;
        std::shared_ptr<SimOnboardMemory> memory;
        s_ready = waitForSimulatedKeyboard(*s_window, &page, &memory);
        s_page = page;
        // The keyboard's firmware is older than the one we ship: the update dialog opens by itself
        // and stays open through every language.
        s_ready = s_ready && QTest::qWaitFor([] { return s_window->findChild<DUpdateFirmwareDia *>(); },
                                             testenv::kMustHappenMs);
    }
    static void TearDownTestSuite()
    {
        s_window = nullptr;
        delete s_simulated;
        s_simulated = nullptr;
    }

protected:
    void SetUp() override
    {
        ASSERT_TRUE(s_ready) << "the simulated keyboard or its firmware update offer never appeared";
    }

    // A picture of the window is kept beside the other test pictures when it has a problem, and of
    // the main views always.
    static QStringList problemsIn(QWidget *root, const QString &name, bool picture = true)
    {
        QStringList out;
        for (const QString &p : textProblems(root, GetParam().language))
            out << name + QStringLiteral(": ") + p;
        if (picture || !out.isEmpty())
            root->grab().save(QStringLiteral(TL_SHOT_DIR "/language-%1-%2.png")
                                  .arg(languageKey(GetParam().language), name));
        return out;
    }

    static SimulatedMainWindow *s_simulated;
    static DMainWidget *s_window;
    static DDevicePage *s_page;
    static bool s_ready;
};

SimulatedMainWindow *LanguageSwitch::s_simulated = nullptr;
DMainWidget *LanguageSwitch::s_window = nullptr;
DDevicePage *LanguageSwitch::s_page = nullptr;
bool LanguageSwitch::s_ready = false;

TEST_P(LanguageSwitch, EveryTextFollowsAndFits)
{
    const LanguageCase &c = GetParam();
    ASSERT_NE(DAppllication::instance(), nullptr);
    QStringList problems;

    // The settings dialog, opened with the gear, changes the language at once.
    s_window->findChild<QPushButton *>(QStringLiteral("pushButton_Setting"))->click();
    QPointer<DSettingsDia> settings = s_window->findChild<DSettingsDia *>();
    ASSERT_NE(settings, nullptr);
    auto *list = settings->findChild<QComboBox *>(QStringLiteral("comboBox_Language"));
    const int entry = list->findText(QString::fromUtf8(c.entry));
    ASSERT_GE(entry, 0) << c.entry;
    list->setCurrentIndex(entry);
    settle();
    const Qt::LayoutDirection direction =
        c.language == QtLinguist::Arabic ? Qt::RightToLeft : Qt::LeftToRight;
    EXPECT_EQ(QApplication::layoutDirection(), direction);
    EXPECT_EQ(s_window->layoutDirection(), direction);
    EXPECT_EQ(settings->layoutDirection(), direction);
    problems << problemsIn(settings, "settings");
    settings->findChild<QPushButton *>(QStringLiteral("pushButton_About"))->click();
    settle();
    problems << problemsIn(settings, "about");
    settings->findChild<QPushButton *>(QStringLiteral("pushButton_Close"))->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(settings.isNull());

    // The window on each of its pages, at the smallest size it opens in.
    s_window->resize(1280, 715);
    settle();
    EXPECT_EQ(s_window->size(), QSize(1280, 715));
    for (const char *tab : {"toolButton_CustomKey", "toolButton_LightConfig", "toolButton_Performance",
                            "toolButton_TriggerSetting"}) {
        auto *button = s_page->findChild<QToolButton *>(QLatin1String(tab));
        if (!button || !button->isVisible())
            continue;
        button->click();
        settle();
        problems << problemsIn(s_window, QLatin1String(tab));
    }
    // The trigger tab with each of its modes chosen: quick trigger with one travel, then with
    // separate travels for press and release; then back.
    for (const char *mode : {"checkBox_QuickTrigger", "checkBox_SecondarySensitivity"}) {
        auto *box = s_page->findChild<QCheckBox *>(QLatin1String(mode));
        ASSERT_TRUE(box && box->isVisible() && !box->isChecked()) << mode;
        QTest::mouseClick(
            box, Qt::LeftButton, {},
            QStyle::visualPos(box->layoutDirection(), box->rect(), QPoint(8, box->height() / 2)));
        settle();
        ASSERT_TRUE(box->isChecked()) << mode;
        problems << problemsIn(s_window, QLatin1String(mode));
    }
    auto *quick = s_page->findChild<QCheckBox *>(QStringLiteral("checkBox_QuickTrigger"));
    QTest::mouseClick(
        quick, Qt::LeftButton, {},
        QStyle::visualPos(quick->layoutDirection(), quick->rect(), QPoint(8, quick->height() / 2)));
    settle();
    EXPECT_FALSE(quick->isChecked());
    s_page->findChild<QToolButton *>(QStringLiteral("toolButton_CustomKey"))->click();

    // Every function page of the key assignment, for a chosen key.
    const auto keyButtons = shownkeys::map();
    ASSERT_FALSE(keyButtons.isEmpty());
    keyboardButCustom *shownKey = nullptr;
    for (keyboardButCustom *key : keyButtons) {
        if (key->isVisible() && key->isRemappable() && key->keyCode() == 4) {
            shownKey = key;
            break;
        }
    }
    ASSERT_NE(shownKey, nullptr);
    shownKey->click();
    ASSERT_NE(DDataManager::getInstance()->currentKeyCode(), -1) << "no key chosen: the pages would not open";
    auto *keys = s_page->findChild<DCustomKeysPage *>();
    ASSERT_NE(keys, nullptr);
    for (QToolButton *function :
         keys->findChildren<QToolButton *>(QRegularExpression(QStringLiteral("^toolButton_")))) {
        if (!function->isVisible())
            continue;
        function->click();
        settle();
        problems << problemsIn(s_window, function->objectName(), false);
    }

    keys->findChild<QToolButton *>(QStringLiteral("toolButton_Default"))->click();

    // The firmware update offer stays open while the language changes.
    if (auto *update = s_window->findChild<DUpdateFirmwareDia *>()) {
        EXPECT_TRUE(update->isVisible());
        problems << problemsIn(update, "firmware-update");
    }

    // The macro editor, opened afresh in the new language.
    QTest::mouseClick(s_page->findChild<QToolButton *>(QStringLiteral("toolButton_MacroDialog")),
                      Qt::LeftButton);
    QPointer<DMacroPage> macros = s_window->findChild<DMacroPage *>();
    ASSERT_NE(macros, nullptr);
    // The editor loads its list a moment after it opens, and that changes its layout: the texts are
    // checked as the user reads them, once the list shows its macros or the empty page (looked at
    // before, a cut text went unseen).
    QWidget *empty = macros->findChild<QWidget *>(QStringLiteral("page_isEmpty"));
    ASSERT_NE(empty, nullptr);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            const QList<DMacroListItem *> rows = macros->findChildren<DMacroListItem *>();
            return empty->isVisible() || std::any_of(rows.cbegin(), rows.cend(),
                                                     [](DMacroListItem *row) { return row->isVisible(); });
        },
        testenv::kMustHappenMs))
        << "the macro editor never showed its list";
    settle();
    problems << problemsIn(macros, "macro-editor");
    macros->findChild<QAbstractButton *>(QStringLiteral("pushButton_Close"))->click();
    EXPECT_TRUE(QTest::qWaitFor([&] { return macros.isNull(); }, testenv::kMustHappenMs));

    EXPECT_TRUE(problems.isEmpty()) << problems.join(QLatin1Char('\n')).toStdString();
}

// In list order, so that each language is reached from a different one (English is stored first).
INSTANTIATE_TEST_SUITE_P(
    Languages, LanguageSwitch,
    testing::Values(
        LanguageCase{QtLinguist::Zh_SM, "简体中文"}, LanguageCase{QtLinguist::English, "English"},
        LanguageCase{QtLinguist::Zh_TR, "繁體中文"}, LanguageCase{QtLinguist::Korean, "한국어"},
        LanguageCase{QtLinguist::Russian, "Русский"}, LanguageCase{QtLinguist::Japanese, "日本語"},
        LanguageCase{QtLinguist::Spanish, "Español"}, LanguageCase{QtLinguist::Portugal, "Português"},
        LanguageCase{QtLinguist::German, "Deutsch"}, LanguageCase{QtLinguist::Italian, "Italiano"},
        LanguageCase{QtLinguist::Polish, "Polski"}, LanguageCase{QtLinguist::French, "Français"},
        LanguageCase{QtLinguist::Arabic, "العربية"}, LanguageCase{QtLinguist::Ukrainian, "Українська"},
        LanguageCase{QtLinguist::Czech, "Čeština"},
        // and back to left to right
        LanguageCase{QtLinguist::German, "Deutsch"}),
    caseName);

} // namespace
