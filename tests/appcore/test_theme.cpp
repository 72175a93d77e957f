#include "ddatamanager.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

struct ThemeCase
{
    int index;
    const char *textDefault;
    const char *allTheme;
    const char *mainBg; // background image off: alpha dropped
};

class ThemeTable : public testing::TestWithParam<ThemeCase>
{
};

TEST_P(ThemeTable, LoadsItsColoursWithDotsTurnedIntoCommas)
{
    const ThemeCase &c = GetParam();
    DDataManager dm;
    dm.setBgImageUsing(false);
    dm.loadTheme(c.index);
    const ThemeColors t = dm.getThemeColors();
    EXPECT_EQ(t.TextDefaultColor, c.textDefault);
    EXPECT_EQ(t.AllThemeColor, c.allTheme);
    EXPECT_EQ(t.MainWidgetBgColor, c.mainBg);
    EXPECT_EQ(t.TextFont, "Microsoft YaHei");
    for (int i = 0; i < ThemeColors::kColorCount; ++i)
        EXPECT_TRUE(ThemeColors::toColor(t.entry(i)).isValid()) << ThemeColors::entryName(i);
}

INSTANTIATE_TEST_SUITE_P(Themes, ThemeTable,
                         testing::Values(ThemeCase{0, "205,205,205", "255,143,31", "34,34,58"},
                                         ThemeCase{1, "97,97,97", "255,143,31", "240,240,240"},
                                         ThemeCase{2, "26,26,26", "0,128,255", "100,149,237"},
                                         ThemeCase{3, "71,43,71", "235,0,235", "255,80,255"},
                                         // The embedded "Other" theme carries Black's values.
                                         ThemeCase{4, "205,205,205", "255,143,31", "34,34,58"},
                                         // Out of range: Black.
                                         ThemeCase{5, "205,205,205", "255,143,31", "34,34,58"},
                                         ThemeCase{-1, "205,205,205", "255,143,31", "34,34,58"}));

TEST(Theme, BackgroundImageKeepsTheAlphaComponent)
{
    DDataManager dm;
    dm.setBgImageUsing(false);
    dm.loadTheme(0);
    EXPECT_EQ(dm.getThemeColors().DeviceBorderColor, "52,52,86");
    dm.setBgImageUsing(true);
    dm.loadTheme(0);
    EXPECT_EQ(dm.getThemeColors().DeviceBorderColor, "52,52,86,128");
}

TEST(Theme, ColourStringRule)
{
    DDataManager dm;
    dm.setBgImageUsing(false);
    const struct
    {
        const char *in;
        const char *out;
    } rows[] = {
        {"1,2,3", "1,2,3"}, {"1,2,3,4", "1,2,3"}, {"1,2,3,4,5", "1,2,3,4,5"}, {"", ""}, {"red", "red"}};
    for (const auto &r : rows)
        EXPECT_EQ(dm.themeColorString(r.in), r.out) << r.in;
    dm.setBgImageUsing(true);
    EXPECT_EQ(dm.themeColorString("1,2,3,4"), "1,2,3,4");
}

TEST(Theme, FontsByKind)
{
    DDataManager dm;
    dm.setUseLocalFont(true);
    dm.loadTheme(0);
    EXPECT_EQ(dm.getFont(0).weight(), 75);
    EXPECT_EQ(dm.getFont(0).pointSize(), 10);
    EXPECT_EQ(dm.getFont(1).weight(), 50);
    EXPECT_EQ(dm.getFont(7).family(), "Microsoft YaHei");
    EXPECT_EQ(dm.getFont(7).weight(), dm.getFont(-1).weight());
    dm.setUseLocalFont(false);
    EXPECT_EQ(dm.getFont(0), dm.getFont(7)) << "without the local font every kind is the default font";
}

TEST(Theme, UserOtherThemeFileBesideTheExecutable)
{
    QTemporaryDir dir;
    DDataManager dm;
    dm.setApplicationDirPath(dir.path());
    EXPECT_EQ(DDataManager::themeFilePath(4, true, dir.path()),
              dir.path() + "/configDir/OtherThemeConfig.ini");
    EXPECT_EQ(DDataManager::themeFilePath(4, false, dir.path()), ":/images/StyleQss/OtherThemeConfig.ini");

    // A user file with a missing key and a five-component colour.
    QDir().mkpath(dir.path() + "/configDir");
    QFile f(dir.path() + "/configDir/OtherThemeConfig.ini");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[ThemeColor]\nTextDefaultColor=1.2.3.4.5\nTextFont=DejaVu Sans\n");
    f.close();
    const QString path = DDataManager::themeFilePath(4, true, dir.path());
    EXPECT_TRUE(QFile::exists(path));
}

} // namespace

// Every theme colour text becomes a colour Qt's style-sheet parser reads, with or without alpha.
TEST(Theme, StyleSheetColourTexts)
{
    struct Case
    {
        const char *components;
        int alpha; // -1: the colour's own
        const char *css;
    };
    const Case cases[] = {
        {"255,143,31", -1, "rgb(255,143,31)"},
        {"52,52,86,128", -1, "rgba(52,52,86,128)"},
        {"52, 52, 86, 255", -1, "rgb(52,52,86)"},
        {"255,143,31", 0, "rgba(255,143,31,0)"},
        {"255,143,31", 255, "rgb(255,143,31)"},
        {"52,52,86,128", 255, "rgb(52,52,86)"},
        {"", -1, "transparent"},
        {"1,2,3,4,5", -1, "transparent"},
        {"300,0,0", -1, "transparent"},
        {"", 0, "transparent"},
    };
    for (const Case &c : cases) {
        const QString css = c.alpha < 0 ? ThemeColors::css(QString::fromLatin1(c.components))
                                        : ThemeColors::css(QString::fromLatin1(c.components), c.alpha);
        EXPECT_EQ(css.toStdString(), c.css) << c.components << " alpha " << c.alpha;
        // What Qt reads back is the colour itself.
        if (css != QLatin1String("transparent")) {
            QColor expected = ThemeColors::toColor(QString::fromLatin1(c.components));
            if (c.alpha >= 0)
                expected.setAlpha(c.alpha);
            QLabel probe;
            probe.setStyleSheet(QStringLiteral("QLabel{color: %1;}").arg(css));
            probe.ensurePolished();
            EXPECT_EQ(probe.palette().color(QPalette::WindowText), expected) << c.components;
        }
    }
}

// A font weight written into a style sheet through ThemeColors comes back as that weight: Qt reads
// a number there as a CSS weight, so the QFont number itself (75 for bold) would be drawn thin.
TEST(Theme, StyleSheetFontWeights)
{
    for (const QFont::Weight weight : {QFont::Light, QFont::Normal, QFont::Medium, QFont::DemiBold,
                                       QFont::Bold, QFont::ExtraBold, QFont::Black}) {
        for (const QString &sheet :
             {QStringLiteral("QLabel{font-weight: %1;}").arg(ThemeColors::cssWeight(weight)),
              QStringLiteral("QLabel{%1}")
                  .arg(ThemeColors::cssFont(weight, 10, QStringLiteral("DejaVu Sans")))}) {
            QLabel probe(QStringLiteral("text"));
            probe.setStyleSheet(sheet);
            probe.ensurePolished();
            EXPECT_EQ(probe.font().weight(), int(weight)) << sheet.toStdString();
        }
    }
    QLabel sized;
    sized.setStyleSheet(ThemeColors::cssFont(QFont::Bold, 7, QStringLiteral("DejaVu Sans")));
    sized.ensurePolished();
    EXPECT_EQ(sized.font().pointSize(), 7);
    EXPECT_EQ(sized.font().family(), QStringLiteral("DejaVu Sans"));
}

namespace {

double contrastOf(const QColor &a, const QColor &b)
{
    auto luminance = [](const QColor &c) {
        auto channel = [](double s) { return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace

// A fixed colour made readable on a background keeps its hue and saturation, reaches the ratio by
// the smallest change of lightness, and is left alone when it already reads.
TEST(Theme, ReadableColourKeepsItsHue)
{
    const QColor red(255, 50, 0);
    const struct
    {
        QColor background;
        bool darker;
    } cases[] = {
        {QColor(34, 34, 58), false},   // dark dialog: lighter
        {QColor(240, 240, 240), true}, // light dialog: darker
        {QColor(100, 149, 237), true}, // mid blue: only darker reaches it
        {QColor(255, 100, 255), true},
    };
    for (const auto &c : cases) {
        const QColor made = ThemeColors::readableOn(red, c.background, 4.5);
        EXPECT_GE(contrastOf(made, c.background), 4.5) << c.background.name().toStdString();
        // Whole-number channels move the hue by a degree or two at most.
        EXPECT_NEAR(made.toHsl().hslHue(), red.toHsl().hslHue(), 2) << c.background.name().toStdString();
        EXPECT_EQ(made.toHsl().lightness() < red.toHsl().lightness(), c.darker)
            << c.background.name().toStdString();
        // Not much further than needed: a few steps less would not do.
        const int back = c.darker ? 3 : -3;
        const QColor less = QColor::fromHsl(made.toHsl().hslHue(), made.toHsl().hslSaturation(),
                                            made.toHsl().lightness() + back);
        EXPECT_LT(contrastOf(less, c.background), 4.5) << c.background.name().toStdString();
    }
    EXPECT_EQ(ThemeColors::readableOn(QColor(20, 20, 20), QColor(240, 240, 240), 4.5), QColor(20, 20, 20));
    // Out of reach: the end of the scale that comes closest.
    const QColor grey = ThemeColors::readableOn(QColor(128, 128, 128), QColor(128, 128, 128), 30);
    EXPECT_EQ(grey, QColor(0, 0, 0));
}
