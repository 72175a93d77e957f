// Texts that reach the translator from constants or from code rather than from forms: the
// permission notice and the "no key" of the key pages, in every language.
#include "cquelmohid.h"
#include "dcustomkeyspage.h"
#include "dmainwidget.h"
#include "languagechoice.h"
#include "qtlinguist.h"
#include "simulatedwindow.h"

#include <QLabel>
#include <QMetaEnum>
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
        EXPECT_EQ(label->text(), QStringLiteral("NULL"));
        for (const char *entry : {"Deutsch", "Français"}) {
            chooseLanguage(window, QString::fromUtf8(entry));
            EXPECT_EQ(label->text(), DCustomKeysPage::tr("NULL")) << entry;
            EXPECT_NE(label->text(), QStringLiteral("NULL")) << entry;
        }
        chooseLanguage(window, QStringLiteral("English"));
        EXPECT_EQ(label->text(), QStringLiteral("NULL"));
    }
}

} // namespace
