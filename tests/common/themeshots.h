#pragma once
// Pictures of widgets in each theme, written under the build folder (TL_SHOT_DIR) for people to
// look at. A picture that comes out in fewer than three colours counts as blank and fails; a checked
// picture must also show what a user comes for: its page's texts, each whole and readable.
#include "contrastcheck.h"
#include "ddatamanager.h"
#include "textfit.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QSet>
#include <QStringList>
#include <QWidget>
#include <gtest/gtest.h>
#include <string>

struct ThemeCase
{
    int index;
    const char *name;
};

inline std::string themeCaseName(const testing::TestParamInfo<ThemeCase> &caseInfo)
{
    return caseInfo.param.name;
}

class ThemeShotTest : public testing::TestWithParam<ThemeCase>
{
protected:
    void SetUp() override
    {
        DDataManager::getInstance()->loadTheme(GetParam().index);
        theme = DDataManager::getInstance()->getThemeColors();
        ASSERT_TRUE(QDir().mkpath(QStringLiteral(TL_SHOT_DIR)));
    }
    void TearDown() override { DDataManager::getInstance()->loadTheme(0); }

    // Shows `w`, grabs it over `background` (pop-ups are translucent), writes "<name>-<theme>.png"
    // and returns the picture.
    QImage saveShot(QWidget &w, const char *name, const QColor &background) const
    {
        w.show();
        QCoreApplication::processEvents();
        const QPixmap grabbed = w.grab();
        QImage image(grabbed.size(), QImage::Format_ARGB32);
        image.fill(background);
        QPainter(&image).drawPixmap(0, 0, grabbed);
        QSet<QRgb> colours;
        for (int y = 0; y < image.height(); y += 2)
            for (int x = 0; x < image.width(); x += 2)
                colours.insert(image.pixel(x, y));
        EXPECT_GT(colours.size(), 2) << name << " rendered blank";
        const QString file =
            QStringLiteral(TL_SHOT_DIR "/%1-%2.png").arg(QLatin1String(name), QLatin1String(GetParam().name));
        EXPECT_TRUE(image.save(file)) << file.toStdString();
        return image;
    }

    // A text a widget paints itself (no label holds it), in the widget's font and `colour`.
    struct PaintedText
    {
        QWidget *widget;
        QString text;
        QColor colour;
    };

    // The picture saved, then checked for what a user sees in it: each of `expected` is shown whole,
    // and every text shown fits its room, lies over no other and is readable on what is drawn
    // behind it; so is each of `painted`, within its widget.
    void saveCheckedShot(QWidget &w, const char *name, const QColor &background, const QStringList &expected,
                         const QList<PaintedText> &painted = {}) const
    {
        const QImage image = saveShot(w, name, background);
        QList<textfit::ShownText> shown;
        textfit::collect(&w, &shown);
        QStringList problems;
        for (const textfit::ShownText &t : qAsConst(shown))
            problems << textfit::fitProblems(t);
        problems << textfit::overlaps(shown) << textfit::layoutOverlaps(&w) << textfit::paneOverflows(&w);
        for (const PaintedText &p : painted) {
            const QRect need =
                QFontMetrics(p.widget->font())
                    .boundingRect(p.widget->rect(), Qt::AlignCenter | Qt::TextWordWrap, p.text);
            if (!p.widget->isVisible() || !p.widget->rect().contains(need) ||
                textfit::cutWidth(p.widget) > 1) {
                problems << QStringLiteral("painted %1 \"%2\": needs %3x%4, shown %5x%6 of %7x%8")
                                .arg(textfit::describe(p.widget), p.text)
                                .arg(need.width())
                                .arg(need.height())
                                .arg(p.widget->width() - textfit::cutWidth(p.widget))
                                .arg(p.widget->isVisible() ? p.widget->height() : 0)
                                .arg(p.widget->width())
                                .arg(p.widget->height());
                continue;
            }
            const QRect area(p.widget->mapTo(&w, need.topLeft()), need.size());
            const contrastcheck::Reading r = contrastcheck::readText(image, area, p.colour.rgb());
            if (r.ratio < contrastcheck::kText)
                problems << QStringLiteral("painted %1 \"%2\": %3")
                                .arg(textfit::describe(p.widget), p.text, contrastcheck::describe(r));
        }
        QStringList seen;
        for (const textfit::ShownText &t : qAsConst(shown)) {
            // A marquee's text moves through its box: not whole at every moment, but readable.
            const bool moving = t.what == QLatin1String("moving text");
            if ((t.room < 0 && !moving) || t.text.trimmed().isEmpty())
                continue;
            if (!moving)
                seen << textfit::plain(t.text);
            // A disabled control may be drawn faint on purpose.
            if (!t.widget->isEnabled())
                continue;
            // Only the part its parents leave in sight is read (a key scrolled out of its pane is not).
            const QRect seen = t.widget->visibleRegion().boundingRect();
            if (seen.width() < 4 || seen.height() < 4 || seen.height() * 2 < t.widget->height())
                continue;
            const QRect area(t.widget->mapTo(&w, seen.topLeft()), seen.size());
            const contrastcheck::Reading r = contrastcheck::readText(
                image, area, t.widget->palette().color(t.widget->foregroundRole()).rgb());
            if (r.ratio < contrastcheck::kText)
                problems << QStringLiteral("%1 %2 \"%3\": %4")
                                .arg(t.what, textfit::describe(t.widget), t.text, contrastcheck::describe(r));
        }
        for (const QString &text : expected) {
            if (!seen.contains(text))
                problems << QStringLiteral("\"%1\" is not shown").arg(text);
        }
        EXPECT_TRUE(problems.isEmpty()) << name << ":\n"
                                        << problems.join(QLatin1Char('\n')).toStdString()
                                        << "\nshown: " << seen.join(QStringLiteral(" | ")).toStdString();
    }

    ThemeColors theme;
};
