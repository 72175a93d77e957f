#pragma once
// Every page and dialog of the program as a user opens them, in the theme that is current when the
// main window is built: the main window on the simulated keyboards TIDELUMEN_SIMULATE names (the
// first a magnetic one with advanced keys), with three profiles, three macros and a DKS, an MT and a
// TGL key made on the way as the user makes them, so that every list has a choice; each key type page with
// the virtual keyboard, the lighting, trigger and performance tabs, the macro editor, the advanced-keys
// dialog, the settings dialog with its language list and About page, the firmware information, the firmware
// update while it runs, and the tray menu. Each view is handed to a visitor once it is shown and drawn, and
// then every list it holds opened (each combo box with a choice), every pane that holds more than it shows
// scrolled to its end, and every menu its controls open.
#include "arrowwidget.h"
#include "cbnotice.h"
#include "dallkeysshowpage.h"
#include "ddatamanager.h"
#include "ddevicepage.h"
#include "devicepageprobe.h"
#include "dfirwareinfoitem.h"
#include "dfirwareinfoshow.h"
#include "dmacropage.h"
#include "dmainwidget.h"
#include "dseniorkeyspage.h"
#include "dsettingsdia.h"
#include "dupdatefirmwaredia.h"
#include "hiddevicemanager.h"
#include "keyboardbutcustom.h"
#include "lightdealmain.h"
#include "shownkeys.h"
#include "sidelightbuttoncustom.h"
#include "simkeyboard.h"
#include "simulatedbackend.h"
#include "testenv.h"
#include "updatefirmwareinfoitem.h"
#include "windowclicks.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRegion>
#include <QScreen>
#include <QScrollBar>
#include <QSet>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>

namespace themedviews {

// `where` names the view; `shown` is the window or pop-up that shows it.
using Visit = std::function<void(const QString &where, QWidget *shown)>;

// A click where the user can click: false, without clicking, on a hidden or disabled control.
inline bool clickVisible(QWidget *parent, const char *name)
{
    auto *button = parent ? parent->findChild<QAbstractButton *>(QLatin1String(name)) : nullptr;
    if (!button || !QTest::qWaitFor([button] { return button->isVisible(); }, testenv::kMustHappenMs) ||
        !button->isEnabled()) {
        ADD_FAILURE() << name << " cannot be clicked";
        return false;
    }
    QTest::mouseClick(button, Qt::LeftButton);
    return true;
}

// What the walk has opened already: each combo box's list and each pane is looked into once, in
// the first view that shows it.
inline QSet<QString> &opened()
{
    static QSet<QString> seen;
    return seen;
}

inline QString pathOf(const QWidget *w)
{
    QStringList path;
    for (const QObject *o = w; o; o = o->parent())
        path.prepend(o->objectName().isEmpty() ? QLatin1String(o->metaObject()->className())
                                               : o->objectName());
    return path.join(QLatin1Char('/'));
}

inline void settled(const Visit &visit, const QString &where, QWidget *shown);

// What the screen shows of `shown`: on an X server the screen's own pixels, offscreen the widget's
// rendering.
inline QImage onScreen(QWidget *shown)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return shown->grab().toImage();
    QApplication::sync();
    const QPoint at = shown->mapToGlobal(QPoint(0, 0));
    return shown->screen()->grabWindow(0, at.x(), at.y(), shown->width(), shown->height()).toImage();
}

// True when every scroll bar shown in `window` is drawn under a sheet that gives it the theme's look
// (pages set theirs from a timer a moment after they are themed).
inline bool scrollBarsThemed(const QWidget &window)
{
    if (qApp->styleSheet().contains(QLatin1String("QScrollBar")))
        return true;
    for (const QScrollBar *bar : window.findChildren<QScrollBar *>()) {
        if (!bar->isVisible() || bar->window() != &window)
            continue;
        bool themed = false;
        for (const QWidget *w = bar; w && !themed; w = w->parentWidget())
            themed = w->styleSheet().contains(QLatin1String("QScrollBar"));
        if (!themed)
            return false;
    }
    return true;
}

// What keeps moving in the window of `shown` for as long as it is open, in `shown`'s coordinates:
// while the lighting tab previews an animated effect, the key caps and side-light segments it
// lights change with every frame of the effect; the text field that has the focus blinks its
// cursor.
inline QRegion movingParts(QWidget *shown)
{
    QRegion moving;
    const QPoint origin = shown->mapToGlobal(QPoint(0, 0));
    const auto add = [&](QWidget *part, QRect area) {
        if (part && part->isVisible() && part->window() == shown->window())
            moving += area.translated(part->mapToGlobal(QPoint(0, 0)) - origin);
    };
    for (DDevicePage *page : shown->window()->findChildren<DDevicePage *>()) {
        lightDealMain *engine = page->lightEngineObject();
        if (!engine || !engine->isPreviewTicking())
            continue;
        for (const auto &row : engine->keyGrid) {
            for (keyboardButCustom *key : row) {
                if (key && key->paintedOnCanvas())
                    add(key, key->rect());
            }
        }
        for (sideLightButtonCustom *segment : engine->sideButtons) {
            if (segment && segment->paintedOnCanvas())
                add(segment, segment->rect());
        }
    }
    QWidget *typing = QApplication::focusWidget();
    if (typing && typing->testAttribute(Qt::WA_InputMethodEnabled)) {
        // The cursor as the field reports it, with a margin for its width; a field that scrolls
        // reports it in its viewport.
        const QRect cursor = typing->inputMethodQuery(Qt::ImCursorRectangle).toRect().adjusted(-3, -2, 3, 2);
        add(typing, cursor);
        if (auto *pane = qobject_cast<QAbstractScrollArea *>(typing))
            add(typing, cursor.translated(pane->viewport()->pos()));
    }
    return moving & shown->rect();
}

// Waits until the window of `shown` is exposed and what the screen shows of `shown` is the same in
// two looks one event-loop turn apart, with every scroll bar shown in its window in the theme's look
// at the second: an opening animation has ended, the sheets pages set from timers are in (a bar a
// late layout shows is waited for too) and the last paint is out. What moves for as long as the view
// is open (a light effect the keyboard picture plays, a blinking text cursor) never comes to rest:
// the user reads the view around it, and so is the view compared, with those parts left out of
// both looks.
inline bool steady(QWidget *shown)
{
    if (!QTest::qWaitForWindowExposed(shown->window(), testenv::kMustHappenMs))
        return false;
    QImage last;
    return QTest::qWaitFor(
        [&] {
            const bool themed = scrollBarsThemed(*shown->window());
            QImage now = onScreen(shown);
            const QRegion moving = movingParts(shown);
            if (!now.isNull() && !moving.isEmpty()) {
                QPainter blank(&now);
                blank.setClipRegion(moving);
                blank.fillRect(now.rect(), Qt::black);
            }
            const bool same = themed && !now.isNull() && now == last;
            last = now;
            return same;
        },
        testenv::kMustHappenMs);
}

// Every combo box of the view with a choice to make (two entries or more), opened with the mouse:
// the list is handed on once for each stretch of entries scrolled into it, so that every entry is
// looked at on its row.
inline void comboLists(const Visit &visit, const QString &where, QWidget *shown)
{
    for (QComboBox *combo : shown->window()->findChildren<QComboBox *>()) {
        if (!combo->isVisible() || !combo->isEnabled() || combo->count() < 2 ||
            opened().contains(pathOf(combo)))
            continue;
        opened().insert(pathOf(combo));
        const QString name = where + QStringLiteral(": list ") + combo->objectName();
        QTest::mouseClick(combo, Qt::LeftButton);
        QAbstractItemView *list = combo->view();
        if (!QTest::qWaitFor([list] { return list->isVisible(); }, testenv::kMustHappenMs)) {
            ADD_FAILURE() << name.toStdString() << " did not open";
            continue;
        }
        // The list is read once its opening animation has ended and it stands still on the screen.
        if (!steady(list->window()))
            ADD_FAILURE() << name.toStdString() << " did not come to rest";
        QAbstractItemModel *model = list->model();
        int row = 0;
        while (row < combo->count()) {
            list->scrollTo(model->index(row, combo->modelColumn(), combo->rootModelIndex()),
                           QAbstractItemView::PositionAtTop);
            QCoreApplication::processEvents();
            visit(row == 0 ? name : name + QStringLiteral(" from entry %1").arg(row + 1), list->window());
            // The next stretch starts at the first entry not wholly in sight.
            int next = row + 1;
            while (next < combo->count()) {
                const QRect r =
                    list->visualRect(model->index(next, combo->modelColumn(), combo->rootModelIndex()));
                if (r.top() < 0 || r.bottom() > list->viewport()->height())
                    break;
                ++next;
            }
            row = next;
        }
        combo->hidePopup();
        EXPECT_TRUE(QTest::qWaitFor([list] { return !list->isVisible(); }, testenv::kMustHappenMs))
            << name.toStdString() << " did not close";
    }
}

// Every pane of the view that holds more than it shows, scrolled to its far end and handed on.
inline void scrolledPanes(const Visit &visit, const QString &where, QWidget *shown)
{
    for (QAbstractScrollArea *pane : shown->window()->findChildren<QAbstractScrollArea *>()) {
        QScrollBar *down = pane->verticalScrollBar();
        QScrollBar *across = pane->horizontalScrollBar();
        if (!pane->isVisible() || pane->window() != shown->window() || opened().contains(pathOf(pane)) ||
            (down->maximum() <= down->minimum() && across->maximum() <= across->minimum()))
            continue;
        opened().insert(pathOf(pane));
        const int downWas = down->value(), acrossWas = across->value();
        down->setValue(down->maximum());
        across->setValue(across->isRightToLeft() ? across->minimum() : across->maximum());
        QCoreApplication::processEvents();
        settled(visit, where + QStringLiteral(": ") + pane->objectName() + QStringLiteral(" scrolled"),
                shown);
        down->setValue(downWas);
        across->setValue(acrossWas);
    }
}

// Every menu a shown control of the view opens (the profile row's and each macro row's "…"),
// opened with the mouse, handed on, and closed with Escape as the user closes it.
inline void menus(const Visit &visit, const QString &where, QWidget *shown)
{
    for (QPushButton *button : shown->window()->findChildren<QPushButton *>()) {
        if (!button->objectName().endsWith(QLatin1String("Operate")) || !button->isVisible() ||
            !button->isEnabled() || button->window() != shown->window() || opened().contains(pathOf(button)))
            continue;
        opened().insert(pathOf(button));
        const QString name = where + QStringLiteral(": menu ") + button->objectName();
        // The menu is the pop-up the click shows.
        QSet<QWidget *> shownBefore;
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (top->isVisible())
                shownBefore.insert(top);
        }
        QTest::mouseClick(button, Qt::LeftButton);
        ArrowWidget *menu = nullptr;
        const bool open = QTest::qWaitFor(
            [&] {
                for (QWidget *top : QApplication::topLevelWidgets()) {
                    auto *candidate = qobject_cast<ArrowWidget *>(top);
                    if (candidate && candidate->isVisible() && !shownBefore.contains(candidate)) {
                        menu = candidate;
                        return true;
                    }
                }
                return false;
            },
            testenv::kMustHappenMs);
        if (!open) {
            ADD_FAILURE() << name.toStdString() << " did not open";
            continue;
        }
        settled(visit, name, menu);
        QTest::keyClick(menu, Qt::Key_Escape);
        if (!QTest::qWaitFor([menu] { return !menu->isVisible(); }, testenv::kMustHappenMs))
            ADD_FAILURE() << name.toStdString() << " did not close on Escape";
    }
}

// Lets the view settle (layouts, deferred theming) before it is handed on.
inline void settled(const Visit &visit, const QString &where, QWidget *shown)
{
    // Some pages give their scroll bars their sheet a moment after being themed: the view is
    // read once every scroll bar it shows has it and nothing on the screen moves any more.
    if (!steady(shown))
        ADD_FAILURE() << where.toStdString() << " did not come to rest with themed scroll bars";
    // A passing toast covers what lies under it; the user reads the page once it has gone.
    (void)QTest::qWaitFor(
        [shown] {
            for (CbNotice *toast : shown->window()->findChildren<CbNotice *>()) {
                if (toast->isVisible())
                    return false;
            }
            return true;
        },
        10000);
    visit(where, shown);
}

// The view handed on, then what it opens: its lists and its scrolled panes.
inline void show(const Visit &visit, const QString &where, QWidget *shown)
{
    settled(visit, where, shown);
    scrolledPanes(visit, where, shown);
    comboLists(visit, where, shown);
    menus(visit, where, shown);
}

inline void keyPages(DMainWidget &window, DDevicePage &page, const Visit &visit)
{
    ASSERT_TRUE(clickVisible(&page, "toolButton_CustomKey"));
    // The key being given a function: C.
    constexpr int kKeyC = 0x06;
    auto *key = shownkeys::map().value(kKeyC);
    ASSERT_NE(key, nullptr);
    ASSERT_TRUE(key->isVisible());
    QTest::mouseClick(key, Qt::LeftButton);
    static const char *const types[] = {
        "toolButton_Default",        "toolButton_RemapKey",       "toolButton_SeniorKeys",
        "toolButton_CombinationKey", "toolButton_Macro",          "toolButton_Mouse",
        "toolButton_Text",           "toolButton_Disable",        "toolButton_Multimedia",
        "toolButton_Shortcuts",      "toolButton_SwitchProfile",  "toolButton_OpenApp",
        "toolButton_KBLightAbout",   "toolButton_SideLightAbout", "toolButton_KeyConfigFunction"};
    int opened = 0;
    for (const char *type : types) {
        auto *button = page.findChild<QToolButton *>(QLatin1String(type));
        if (!button || !button->isVisible())
            continue; // this keyboard has no such type
        ++opened;
        QTest::mouseClick(button, Qt::LeftButton);
        show(visit, QStringLiteral("key page %1").arg(QLatin1String(type).mid(11)), &window);
        if (qstrcmp(type, "toolButton_RemapKey") != 0)
            continue;
        // A click on the remap field opens the virtual keyboard.
        auto *field = page.findChild<QLineEdit *>(QStringLiteral("lineEdit_changForKey"));
        ASSERT_TRUE(field && field->isVisible());
        window.activateWindow();
        QTest::mouseClick(field, Qt::LeftButton);
        QWidget *popup = page.findChild<QWidget *>(QStringLiteral("keyCapturePopup"));
        ASSERT_NE(popup, nullptr);
        ASSERT_TRUE(QTest::qWaitFor([popup] { return popup->isVisible(); }, testenv::kMustHappenMs))
            << "the virtual keyboard did not open";
        show(visit, QStringLiteral("virtual keyboard"), popup);
        popup->hide();
    }
    EXPECT_GE(opened, 10) << "key type buttons shown";
}

inline void tabs(DMainWidget &window, DDevicePage &page, const Visit &visit)
{
    for (const char *tab :
         {"toolButton_LightConfig", "toolButton_TriggerSetting", "toolButton_Performance"}) {
        ASSERT_TRUE(clickVisible(&page, tab));
        show(visit, QLatin1String(tab).mid(11), &window);
    }
}

inline void macroEditor(DMainWidget &window, DDevicePage &page, const Visit &visit)
{
    ASSERT_TRUE(clickVisible(&page, "toolButton_MacroDialog"));
    QPointer<DMacroPage> macros = window.findChild<DMacroPage *>();
    ASSERT_FALSE(macros.isNull());
    // Three macros in the list, made as the user makes them: the key page's macro list has a choice.
    for (int made = 0; made < 3; ++made)
        ASSERT_TRUE(clickVisible(macros, "pushButton_Add"));
    show(visit, QStringLiteral("macro editor"), macros->window());
    ASSERT_TRUE(clickVisible(macros, "pushButton_Close"));
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return macros.isNull() || !macros->isVisible(); }, testenv::kMustHappenMs));
}

inline void advancedKeys(DMainWidget &window, DDevicePage &page, const Visit &visit)
{
    ASSERT_TRUE(clickVisible(&page, "toolButton_SeniorKey"));
    QPointer<DSeniorKeysPage> senior = window.findChild<DSeniorKeysPage *>();
    ASSERT_FALSE(senior.isNull());
    // The key picker is built after the dialog opens; the user looks at it once it is there.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            auto *picker = senior->findChild<DAllKeysShowPage *>();
            return picker && picker->isVisible();
        },
        testenv::kMustHappenMs));
    show(visit, QStringLiteral("advanced keys"), senior->window());
    ASSERT_TRUE(clickVisible(senior, "radioButton_DKS"));
    ASSERT_TRUE(clickVisible(senior, "pushButton_NewCreate"));
    show(visit, QStringLiteral("advanced keys, a new DKS key"), senior->window());
    // One of each other kind, so that the key page's advanced-key list has a choice of kinds.
    for (const char *kind : {"radioButton_MT", "radioButton_TGL"}) {
        ASSERT_TRUE(clickVisible(senior, kind));
        ASSERT_TRUE(clickVisible(senior, "pushButton_NewCreate"));
        show(visit, QStringLiteral("advanced keys, a new %1 key").arg(QLatin1String(kind).mid(12)),
             senior->window());
    }
    ASSERT_TRUE(clickVisible(senior, "pushButton_Close"));
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return senior.isNull() || !senior->isVisible(); }, testenv::kMustHappenMs));
}

// Profiles made through the profile row's menu as the user makes them, until the keyboard has three:
// the profile lists (the device page's and the key page's Switch Profile) have a choice.
inline void profiles(DDevicePage &page)
{
    auto *combo = page.findChild<QComboBox *>(QStringLiteral("comboBox_profileList"));
    ASSERT_NE(combo, nullptr);
    while (combo->count() < 3) {
        const int before = combo->count();
        ASSERT_TRUE(clickVisible(&page, "pushButton_ProfileOperate"));
        QLabel *create = nullptr;
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                create = page.findChild<QLabel *>(QStringLiteral("label_CreateNew"));
                return create && create->isVisible();
            },
            testenv::kMustHappenMs))
            << "the profile menu did not open";
        QTest::mouseClick(create, Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([&] { return combo->count() == before + 1; }, testenv::kMustHappenMs))
            << "no profile was made";
    }
}

inline void settingsAndFirmware(DMainWidget &window, const Visit &visit)
{
    ASSERT_TRUE(clickVisible(&window, "pushButton_Setting"));
    QPointer<DSettingsDia> settings = window.findChild<DSettingsDia *>();
    ASSERT_FALSE(settings.isNull());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(settings.data(), testenv::kMustHappenMs));
    show(visit, QStringLiteral("settings"), settings->window());

    auto *languages = settings->findChild<QComboBox *>(QStringLiteral("comboBox_Language"));
    ASSERT_TRUE(languages && languages->isVisible());
    QTest::mouseClick(languages, Qt::LeftButton);
    QAbstractItemView *list = languages->view();
    ASSERT_TRUE(QTest::qWaitFor([list] { return list->isVisible(); }, testenv::kMustHappenMs));
    show(visit, QStringLiteral("language list"), list->window());
    languages->hidePopup();

    ASSERT_TRUE(clickVisible(settings, "pushButton_About"));
    show(visit, QStringLiteral("about"), settings->window());
    auto *logo = settings->findChild<QWidget *>(QStringLiteral("frame_LogoSet"));
    ASSERT_TRUE(logo && logo->isVisible());
    bool infoSeen = false;
    // The information dialog is looked at and closed once it lists the keyboards (it reads them a
    // moment after it opens).
    QTimer look;
    look.setInterval(20);
    QDeadlineTimer deadline(testenv::kMustHappenMs);
    QObject::connect(&look, &QTimer::timeout, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        auto *info = qobject_cast<DFirwareInfoShow *>(modal);
        const bool listed = info && !info->findChildren<DFirwareInfoItem *>().isEmpty();
        if (!listed && !deadline.hasExpired())
            return;
        look.stop();
        if (info) {
            infoSeen = true;
            EXPECT_TRUE(listed) << "the firmware information lists no keyboard";
            show(visit, QStringLiteral("firmware information"), info);
        }
        if (modal)
            modal->close();
    });
    look.start();
    QTest::mouseDClick(logo, Qt::LeftButton);
    // The dialog opens without waiting; it is looked at and closed from the event loop.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !look.isActive(); }, 2 * testenv::kMustHappenMs));
    look.stop();
    EXPECT_TRUE(infoSeen) << "the firmware information did not open";

    // The firmware update, looked at while it runs (a keyboard that answers slowly).
    ASSERT_TRUE(clickVisible(settings, "pushButton_General"));
    if (!window.updateDialog()) {
        ASSERT_TRUE(clickVisible(settings, "pushButton_UpgradeCheck"));
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.updateDialog() != nullptr; }, testenv::kMustHappenMs));
    QPointer<DUpdateFirmwareDia> update = window.updateDialog();
    ASSERT_FALSE(update->rows().isEmpty());
    SimulatedBackend *sim = HidDeviceManager::instance().simulatedBackend();
    ASSERT_TRUE(sim && !sim->keyboards().isEmpty());
    for (const auto &kb : sim->keyboards())
        kb->setReplyDelay(std::chrono::milliseconds(1));
    UpdateFirmwareInfoItem *row = update->rows().first();
    auto *bar = row->findChild<QProgressBar *>();
    ASSERT_NE(bar, nullptr);
    QTest::mouseClick(row->findChild<QPushButton *>(QStringLiteral("pushButton_Update")), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([bar] { return bar->value() >= 30; }, testenv::kMustHappenMs))
        << "the update did not start";
    visit(QStringLiteral("firmware update"), update->window());
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return update->notice()->text() == QLatin1String("Update successful"); },
                        testenv::kMustHappenMs));
    ASSERT_TRUE(clickVisible(update, "pushButton_Close"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.updateDialog() == nullptr; }, testenv::kMustHappenMs));
    ASSERT_TRUE(clickVisible(settings, "pushButton_Close"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return settings.isNull(); }, testenv::kMustHappenMs));
}

// The tray menu as the tray icon opens it (there is no tray host here: it is opened where the
// icon would be).
inline void trayMenu(DMainWidget &window, const Visit &visit)
{
    auto *menu = window.findChild<QMenu *>(QStringLiteral("menu_Tray"));
    ASSERT_NE(menu, nullptr);
    menu->popup(window.geometry().center());
    ASSERT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }, testenv::kMustHappenMs));
    show(visit, QStringLiteral("tray menu"), menu);
    menu->hide();
}

// Builds the main window and walks every view. The caller has chosen the theme and the keyboard.
inline void walk(const Visit &visit)
{
    DDataManager *dm = DDataManager::getInstance();
    dm->setBgImageUsing(false);
    HidDeviceManager::instance().setBackend(nullptr);
    {
        DMainWidget window;
        window.resize(1400, 860);
        window.show();
        window.activateWindow();
        auto *page = window.findChild<DDevicePage *>();
        ASSERT_NE(page, nullptr);
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return devicepage::currentLink(*page) && devicepage::currentLink(*page)->isReady(); },
            testenv::kMustHappenMs));
        // A first start of a new version offers the firmware update by itself, a few seconds after
        // the keyboards are listed, over the dimmed window: the user waits for the program's own
        // check and closes its offer (the update is looked at from the settings), so that it does
        // not come up over a page of the walk.
        ASSERT_TRUE(closeUpdateDialog(window));
        opened().clear();
        show(visit, QStringLiteral("main window"), &window);
        // Profiles, macros and advanced keys first: the key pages list them.
        profiles(*page);
        macroEditor(window, *page, visit);
        advancedKeys(window, *page, visit);
        keyPages(window, *page, visit);
        tabs(window, *page, visit);
        trayMenu(window, visit);
        settingsAndFirmware(window, visit);
    }
    HidDeviceManager::instance().setBackend(nullptr);
}

} // namespace themedviews
