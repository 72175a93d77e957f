// Room around the settings dialog's texts in the languages with the longest ones: a button's text
// and the About page's copyright and licence lines keep a gap to the frame around them, so that no
// letter touches a border (Russian's page buttons, Arabic's licence line).
#include "dsettingsdia.h"
#include "languagechoice.h"
#include "simulatedwindow.h"
#include "windowclicks.h"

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
        const QRect frame = label->parentWidget()->rect();
        const QRect text = drawnText(label);
        if (text.left() - frame.left() < kRoom || frame.right() - text.right() < kRoom)
            problems << QStringLiteral("%1: text %2..%3 in a frame %4..%5")
                            .arg(QLatin1String(name))
                            .arg(text.left())
                            .arg(text.right())
                            .arg(frame.left())
                            .arg(frame.right());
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

} // namespace
