// Windows with rounded or pointed outlines under a window manager that composites nothing (openbox
// alone): what lies outside a window's outline must show what is beneath it, as the screen shows
// it, not a black rectangle. The screen's pixels are read around the dialogs' corners and around
// the profile menu's bubble.
#include "arrowwidget.h"
#include "dmacropage.h"
#include "dmainwidget.h"
#include "dsettingsdia.h"
#include "simulatedwindow.h"
#include "testenv.h"
#include "windowclicks.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainterPath>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>

namespace {

QImage screenArea(const QRect &r)
{
    QCoreApplication::processEvents();
    QGuiApplication::sync();
    QCoreApplication::processEvents();
    return QGuiApplication::primaryScreen()->grabWindow(0, r.x(), r.y(), r.width(), r.height()).toImage();
}

bool near(QRgb a, QRgb b)
{
    return qAbs(qRed(a) - qRed(b)) <= 8 && qAbs(qGreen(a) - qGreen(b)) <= 8 && qAbs(qBlue(a) - qBlue(b)) <= 8;
}

QString rgb(QRgb c)
{
    return QStringLiteral("(%1,%2,%3)").arg(qRed(c)).arg(qGreen(c)).arg(qBlue(c));
}

// The pixels of `popup`'s window that lie outside `outline` (window coordinates) but within
// `band` pixels of its edge must be what `beneath` draws there (the main window renders itself,
// its dimming included); one line per pixel that is not.
QStringList uncoveredPixels(QWidget *popup, const QPainterPath &outline, QWidget *beneath, int band)
{
    const QRect frame = popup->geometry();
    const QImage shown = screenArea(frame);
    const QImage under = beneath->grab().toImage();
    QStringList wrong;
    for (int y = 0; y < frame.height(); ++y) {
        for (int x = 0; x < frame.width(); ++x) {
            const bool inBand =
                x < band || y < band || x >= frame.width() - band || y >= frame.height() - band;
            if (!inBand || outline.intersects(QRectF(x - 0.5, y - 0.5, 2, 2)))
                continue;
            const QPoint at = beneath->mapFromGlobal(frame.topLeft() + QPoint(x, y));
            if (!under.rect().contains(at))
                continue;
            if (!near(shown.pixel(x, y), under.pixel(at)) && wrong.size() < 5)
                wrong << QStringLiteral("(%1,%2) shows %3 over %4")
                             .arg(x)
                             .arg(y)
                             .arg(rgb(shown.pixel(x, y)), rgb(under.pixel(at)));
        }
    }
    return wrong;
}

QPainterPath roundedOutline(const QWidget *w, qreal radius)
{
    QPainterPath path;
    path.addRoundedRect(QRectF(w->rect()), radius, radius);
    return path;
}

TEST(WithoutCompositor, PopupsAndDialogsShowWhatIsBeneathOutsideTheirOutline)
{
    SimulatedMainWindow sim("TL68HE");
    DMainWidget &window = sim.window();
    window.move(60, 60);
    ASSERT_TRUE(sim.open());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, testenv::kMustHappenMs));
    ASSERT_TRUE(closeUpdateDialog(window));

    // The profile menu's bubble: a rounded box with an arrow, in a band of its own.
    ASSERT_TRUE(clickShown(sim.page->findChild<QPushButton *>(QStringLiteral("pushButton_ProfileOperate"))));
    ArrowWidget *menu = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            for (ArrowWidget *bubble : window.findChildren<ArrowWidget *>())
                menu = bubble->isVisible() ? bubble : menu;
            return menu != nullptr;
        },
        testenv::kMustHappenMs));
    // Read once the screen has come to rest: the window manager places and the window dims a moment
    // after a pop-up or dialog is first exposed.
    QStringList wrong;
    const auto settled = [&](const std::function<QStringList()> &look) {
        return QTest::qWaitFor([&] { return (wrong = look()).isEmpty(); }, testenv::kMustHappenMs);
    };
    settled([&] { return uncoveredPixels(menu, menu->shapePath(), &window, 12); });
    EXPECT_TRUE(wrong.isEmpty()) << "profile menu: " << wrong.join(QLatin1String("; ")).toStdString();
    menu->hide();

    // The macro editor and the settings dialog: rounded corners over the dimmed window.
    ASSERT_TRUE(clickShown(sim.page->findChild<QToolButton *>(QStringLiteral("toolButton_MacroDialog"))));
    QPointer<DMacroPage> editor = window.findChild<DMacroPage *>();
    ASSERT_FALSE(editor.isNull());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(editor.data(), testenv::kMustHappenMs));
    settled([&] { return uncoveredPixels(editor, roundedOutline(editor, 14), &window, 3); });
    EXPECT_TRUE(wrong.isEmpty()) << "macro editor: " << wrong.join(QLatin1String("; ")).toStdString();
    ASSERT_TRUE(clickShown(editor->findChild<QAbstractButton *>(QStringLiteral("pushButton_Close"))));
    ASSERT_TRUE(QTest::qWaitFor([&] { return editor.isNull(); }, testenv::kMustHappenMs));

    DSettingsDia *settings = nullptr;
    ASSERT_TRUE(showGeneralSettings(window, &settings));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(settings, testenv::kMustHappenMs));
    settled([&] { return uncoveredPixels(settings, roundedOutline(settings, 14), &window, 3); });
    EXPECT_TRUE(wrong.isEmpty()) << "settings: " << wrong.join(QLatin1String("; ")).toStdString();
}

} // namespace
