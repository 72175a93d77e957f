// The program as it starts (its application object, the start-up window and the simulated
// keyboards the environment names, with their scheduled events), plus a probe that does what the
// scenario in the first argument says the way a user would and prints what the user sees, one
// "name: value" line each, then quits through the tray menu.
//
//   receiver          the shown keyboard, its light reports and battery gauge; then the keyboard is
//                     taken out of its receiver's reach and, once the page has let it go, brought back
//   unplug-plug       every change of the shown keyboard and the visible cards while the first
//                     keyboard's cable is pulled once both are listed and one is shown, and put back
//                     once the other is shown
//   download          Download once the keyboard has stopped answering (made silent once it is
//                     shown), and the verdict shown
//   choose-light      Radar on the keys and Collision on the side light, through the lighting tab
//   show-light        the effects the lighting tab shows
//   text-key <text>   F9 gets the text on the key tab and is downloaded; then the user types into an
//                     editor window of their own, and what the simulated key presses put there
//   profile-key       a second profile is made in the profile menu, F9 gets a switch to it and is
//                     downloaded; the profile the window shows before and after the key presses
//   macro-key         a new macro recorded in the macro editor from keys typed through XTEST, F9
//                     bound to it and downloaded; what the key presses type into the user's editor
//   notices <text>    the window, and the text of every notice box shown once one naming <text> is
//                     (or none came); then "ready: yes", and the program waits for SIGTERM, which
//                     ends it as it ends the program (the window's own ending)
//   function-key <type button> <option button>
//                     F9 gets the function of that option on the key tab and is downloaded; then F9
//                     is tapped while a window of the user's has the focus and the pointer: the X
//                     events that window sees, the keyboard's light and Win lock and what the window
//                     shows of them
#include "batteryitem.h"
#include "cbnotice.h"
#include "dappllication.h"
#include "dcatchkeyandmouseitem.h"
#include "dcustomkeyspage.h"
#include "ddatamanager.h"
#include "ddevicekeyboardlink.h"
#include "ddevicelistitem.h"
#include "ddevicepage.h"
#include "devicepageprobe.h"
#include "dmacrolistitem.h"
#include "dmacropage.h"
#include "dmainwidget.h"
#include "donboarddownload.h"
#include "fixedtext.h"
#include "hiddevicemanager.h"
#include "hidreport.h"
#include "keyboardbutcustom.h"
#include "shownkeys.h"
#include "simenvironment.h"
#include "simkeyboard.h"
#include "simulatedbackend.h"
#include "slidercustomwidget.h"
#include "terminationsignals.h"
#include "usercheck.h"
#include "windowclicks.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QWheelEvent>
#include <QWindow>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <algorithm>
#include <cstdio>

namespace {

constexpr int kWaitMs = 60000;

void say(const QString &name, const QString &value)
{
    std::printf("%s: %s\n", qUtf8Printable(name), qUtf8Printable(value));
    std::fflush(stdout);
}

template <std::size_t N> QString text(const char (&field)[N])
{
    const std::string_view t = fixedtext::view(field);
    return QString::fromUtf8(t.data(), static_cast<int>(t.size()));
}

QString modelOf(const DDeviceListItem *card)
{
    return text(card->deviceRecord().modelKey);
}

// "shown=<model>; cards=<model>,<model>": the keyboard the page shows and the cards the list shows.
QString view(const DDevicePage &page)
{
    const DDeviceListItem *current = devicepage::currentCard(page);
    QStringList cards;
    for (const DDeviceListItem *card : devicepage::cardsInListOrder(page)) {
        if (card->isVisibleTo(&page))
            cards << modelOf(card);
    }
    return QStringLiteral("shown=%1; cards=%2")
        .arg(current ? modelOf(current) : QStringLiteral("-"), cards.join(','));
}

std::shared_ptr<SimKeyboard> simulatedKeyboard(int position)
{
    SimulatedBackend *sim = HidDeviceManager::instance().simulatedBackend();
    return sim && sim->keyboards().size() >= position ? sim->keyboards()[position - 1] : nullptr;
}

// Waits until `done` or `ms` have passed; what the scenario then sees is what it reports.
template <typename F> void waitAtMost(F done, int ms)
{
    (void)QTest::qWaitFor(done, ms);
}

// A click where the user can click: on a control that is shown.
bool click(QWidget *root, const char *name)
{
    auto *button = root->findChild<QAbstractButton *>(QString::fromLatin1(name));
    if (!button || !button->isVisible() || !button->isEnabled()) {
        say(QStringLiteral("cannot click"), QString::fromLatin1(name));
        return false;
    }
    QTest::mouseClick(button, Qt::LeftButton);
    return true;
}

bool waitUntilShown(DDevicePage &page)
{
    return QTest::qWaitFor(
        [&] { return devicepage::currentLink(page) && devicepage::currentLink(page)->isReady(); }, kWaitMs);
}

// The update offer that a first start shows a few seconds after the keyboard opened is closed as
// the user closes it, so that it covers nothing the scenario clicks.
void closeFirmwareOffer(DMainWidget &window)
{
    QPointer<QWidget> offer;
    waitAtMost(
        [&] {
            offer = window.updateDialog();
            return offer && offer->isVisible();
        },
        6000);
    // The offer of a first start comes a few seconds after the listing, later on a loaded machine:
    // the user also waits until the program's own check has run, so that it cannot come up in the
    // middle of what follows (a pop-up list it closed took a click meant for it).
    waitForOwnFirmwareCheck(window);
    offer = window.updateDialog();
    if (!offer)
        return;
    waitAtMost([&] { return !offer || offer->isVisible(); }, kWaitMs);
    if (offer && offer->isVisible())
        click(offer, "pushButton_Close");
    waitAtMost([&] { return window.updateDialog() == nullptr; }, kWaitMs);
}

bool receiver(DDevicePage &page)
{
    if (!waitUntilShown(page))
        return false;
    const DDeviceListItem *current = devicepage::currentCard(page);
    say(QStringLiteral("shown"),
        QStringLiteral("%1 link %2").arg(modelOf(current)).arg(current->deviceRecord().linkType));
    say(QStringLiteral("shown path"), text(current->deviceRecord().hidPath));
    const std::shared_ptr<SimKeyboard> kb = simulatedKeyboard(1);
    waitAtMost([&] { return kb->state().stream.stateReports >= 5; }, kWaitMs);
    say(QStringLiteral("light state reports"),
        QString::number(kb->receivedCount(hidproto::out::EffectState)));
    say(QStringLiteral("light frames"), QString::number(kb->receivedCount(hidproto::out::StreamFrame)));
    // The gauge shows the keyboard's level once the receiver has reported it.
    auto *gauge = page.findChild<BatteryItem *>(QStringLiteral("label_ElectricityNum"));
    waitAtMost([&] { return gauge && gauge->isVisible() && gauge->batteryLevel() == kb->state().battery; },
               kWaitMs);
    say(QStringLiteral("keyboard battery"), QString::number(kb->state().battery));
    say(QStringLiteral("battery gauge"),
        gauge && gauge->isVisible() ? QString::number(gauge->batteryLevel()) : QStringLiteral("hidden"));
    // Out of reach and back, each once the page has shown what came before: a schedule in seconds
    // from the start could pass both while a loaded machine is still starting the program.
    simenvironment::apply(*kb, simenvironment::Event::Offline);
    waitAtMost([&] { return devicepage::currentCard(page) == nullptr; }, kWaitMs);
    say(QStringLiteral("view"), view(page));
    simenvironment::apply(*kb, simenvironment::Event::Online);
    waitAtMost([&] { return devicepage::currentLink(page) && devicepage::currentLink(page)->isReady(); },
               kWaitMs);
    say(QStringLiteral("view"), view(page));
    return true;
}

// The page once the shown keyboard is ready (or the wait for it ended).
bool shown(DDevicePage &page)
{
    waitUntilShown(page);
    say(QStringLiteral("view"), view(page));
    return true;
}

// Tells every view the page passes through until `done` holds or the wait ends.
template <typename F> void tellViewsUntil(DDevicePage &page, QString &last, F done, int ms)
{
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        const QString now = view(page);
        if (now != last)
            say(QStringLiteral("view"), now);
        last = now;
        if (done() || waited.elapsed() > ms)
            return;
        QTest::qWait(50); // a look at the page every 50 ms: each view it passes through is told
    }
}

int visibleCards(const DDevicePage &page)
{
    int count = 0;
    for (const DDeviceListItem *card : devicepage::cardsInListOrder(page))
        count += card->isVisibleTo(&page) ? 1 : 0;
    return count;
}

// Each event once the page has shown what the one before did: a schedule in seconds from the start
// could pass while a loaded machine is still starting the program.
bool unplugAndPlug(DDevicePage &page)
{
    const std::shared_ptr<SimKeyboard> first = simulatedKeyboard(1);
    SimulatedBackend *sim = HidDeviceManager::instance().simulatedBackend();
    const int keyboards = sim ? sim->keyboards().size() : 0;
    const auto allReady = [&] {
        const QMap<QString, DDeviceKeyboardLink *> links = page.linkMapCopy();
        return std::all_of(links.cbegin(), links.cend(),
                           [](const DDeviceKeyboardLink *l) { return l->isReady(); });
    };
    QString last;
    tellViewsUntil(
        page, last,
        [&] { return devicepage::currentLink(page) && visibleCards(page) == keyboards && allReady(); },
        kWaitMs);
    const QString shownFirst = last;
    simenvironment::apply(*first, simenvironment::Event::Unplug);
    tellViewsUntil(
        page, last, [&] { return last != shownFirst && devicepage::currentLink(page) && allReady(); },
        kWaitMs);
    simenvironment::apply(*first, simenvironment::Event::Plug);
    tellViewsUntil(
        page, last,
        [&] {
            return visibleCards(page) == keyboards && page.linkMapCopy().size() == keyboards && allReady();
        },
        kWaitMs);
    // The arrival is shown, or not, once its link has answered; three more seconds of looking show
    // that the keyboard shown stays (no condition says that nothing more will change).
    QElapsedTimer settle;
    settle.start();
    tellViewsUntil(
        page, last, [&] { return settle.elapsed() > 3000; }, kWaitMs);
    return true;
}

// The download's verdict as the window shows it: "success" or "failure" when the notice says the
// program's own text for it (in the language the program speaks), otherwise what it says.
void sayVerdict(const CbNotice *notice)
{
    const QString text = notice && notice->isVisible() ? notice->text() : QString();
    say(QStringLiteral("notice"), text);
    if (text == DOnboardDownload::successText())
        say(QStringLiteral("verdict"), QStringLiteral("success"));
    else if (text == DOnboardDownload::failureText())
        say(QStringLiteral("verdict"), QStringLiteral("failure"));
    else
        say(QStringLiteral("verdict"), text);
}

bool download(DMainWidget &window, DDevicePage &page)
{
    if (!waitUntilShown(page))
        return false;
    closeFirmwareOffer(window);
    const std::shared_ptr<SimKeyboard> kb = simulatedKeyboard(1);
    simenvironment::apply(*kb, simenvironment::Event::Silent);
    if (!kb->isSilent())
        return false;
    say(QStringLiteral("keyboard"), QStringLiteral("silent"));
    auto *keys = page.findChild<DCustomKeysPage *>();
    auto *notice = page.findChild<CbNotice *>(QString(), Qt::FindDirectChildrenOnly);
    if (!keys || !notice || !click(keys, "pushButton_Download"))
        return false;
    waitAtMost(
        [&] {
            return notice->isVisible() && (notice->text() == DOnboardDownload::successText() ||
                                           notice->text() == DOnboardDownload::failureText());
        },
        kWaitMs);
    sayVerdict(notice);
    say(QStringLiteral("view"), view(page));
    return true;
}

bool chooseLight(DMainWidget &window, DDevicePage &page)
{
    if (!waitUntilShown(page))
        return false;
    closeFirmwareOffer(window);
    if (!click(&page, "toolButton_LightConfig") || !click(&page, "toolButton_Radar"))
        return false;
    const std::shared_ptr<SimKeyboard> kb = simulatedKeyboard(1);
    waitAtMost([&] { return kb->state().keyboardLight[0] == 4; }, kWaitMs);
    if (!click(&page, "toolButton_LightSelectTypeChanged") || !click(&page, "toolButton_SideCollision"))
        return false;
    waitAtMost([&] { return kb->state().sideLight[0] == 3; }, kWaitMs);
    say(QStringLiteral("keyboard light type"), QString::number(kb->state().keyboardLight[0]));
    say(QStringLiteral("side light type"), QString::number(kb->state().sideLight[0]));
    return true;
}

bool showLight(DMainWidget &window, DDevicePage &page)
{
    if (!waitUntilShown(page))
        return false;
    closeFirmwareOffer(window);
    const std::shared_ptr<SimKeyboard> kb = simulatedKeyboard(1);
    say(QStringLiteral("keyboard light type"), QString::number(kb->state().keyboardLight[0]));
    say(QStringLiteral("side light type"), QString::number(kb->state().sideLight[0]));
    if (!click(&page, "toolButton_LightConfig"))
        return false;
    auto *mode = page.findChild<QLabel *>(QStringLiteral("label_LightMode"));
    auto *radar = page.findChild<QAbstractButton *>(QStringLiteral("toolButton_Radar"));
    // The stored choice, once the light page shows it.
    waitAtMost([&] { return mode && mode->isVisible() && radar && radar->isChecked(); }, kWaitMs);
    say(QStringLiteral("light mode"), mode && mode->isVisible() ? mode->text() : QString());
    say(QStringLiteral("radar checked"),
        radar && radar->isChecked() ? QStringLiteral("yes") : QStringLiteral("no"));
    if (!click(&page, "toolButton_LightSelectTypeChanged"))
        return false;
    auto *collision = page.findChild<QAbstractButton *>(QStringLiteral("toolButton_SideCollision"));
    waitAtMost([&] { return collision && collision->isVisible() && collision->isChecked(); }, kWaitMs);
    say(QStringLiteral("side collision checked"),
        collision && collision->isVisible() && collision->isChecked() ? QStringLiteral("yes")
                                                                      : QStringLiteral("no"));
    return true;
}

constexpr int kKeyF9 = 0x42;

// The user opens the combo box's list and clicks the entry that holds `data`; false without it.
bool pick(QComboBox *combo, const QString &data)
{
    const int row = combo ? combo->findData(data) : -1;
    if (row < 0 || !combo->isVisible() || !combo->isEnabled())
        return false;
    combo->showPopup();
    QAbstractItemView *list = combo->view();
    if (!QTest::qWaitFor([list] { return list->isVisible(); }, kWaitMs))
        return false;
    // A release right after the list opened counts as the end of the opening click.
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    const QPoint at = list->visualRect(combo->model()->index(row, combo->modelColumn())).center();
    QTest::mouseMove(list->viewport(), at);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    return QTest::qWaitFor([list] { return !list->isVisible(); }, kWaitMs) && combo->currentIndex() == row;
}

// F9 clicked in the keyboard view, then the function's type button: the key tab, or null.
DCustomKeysPage *chooseF9Function(DMainWidget &window, DDevicePage &page, const char *typeButton)
{
    if (!waitUntilShown(page))
        return nullptr;
    closeFirmwareOffer(window);
    waitAtMost([&] { return !page.layerFilePath().isEmpty(); }, kWaitMs);
    auto *keys = page.findChild<DCustomKeysPage *>();
    keyboardButCustom *key = shownkeys::map().value(kKeyF9);
    if (!keys || !key || !key->isVisible())
        return nullptr;
    QTest::mouseClick(key, Qt::LeftButton);
    return click(keys, typeButton) ? keys : nullptr;
}

// Download on the key tab and the verdict the window shows.
bool downloadKeys(DDevicePage &page, DCustomKeysPage *keys)
{
    if (!click(keys, "pushButton_Download"))
        return false;
    auto *notice = page.findChild<CbNotice *>(QString(), Qt::FindDirectChildrenOnly);
    waitAtMost(
        [&] {
            return notice && notice->isVisible() &&
                   (notice->text() == DOnboardDownload::successText() ||
                    notice->text() == DOnboardDownload::failureText());
        },
        kWaitMs);
    sayVerdict(notice);
    return true;
}

// The user's own editor, in front and with the focus, where a key's text or a macro's keys are to
// arrive; "typed" is its text once `done` holds for it (or whatever it holds when the wait ends).
template <typename F> bool typedIntoEditor(F done)
{
    QLineEdit typed;
    typed.setWindowTitle(QStringLiteral("editor"));
    typed.setGeometry(200, 700, 700, 40); // below the main window
    typed.show();
    typed.activateWindow();
    typed.setFocus();
    if (!QTest::qWaitForWindowActive(&typed, kWaitMs))
        return false;
    say(QStringLiteral("editor"), QStringLiteral("ready"));
    // The text is taken when it first holds what was asked for.
    QString first;
    QObject::connect(&typed, &QLineEdit::textChanged, &typed, [&first, &done](const QString &now) {
        if (first.isEmpty() && done(now))
            first = now;
    });
    // F9 pressed on the keyboard only now that the editor has the focus: a press on a schedule
    // could fall while the editor was still being shown, and the keys typed before it had the
    // focus went to another window (a loaded machine then saw "ih" for "hi").
    SimulatedBackend *sim = HidDeviceManager::instance().simulatedBackend();
    const std::shared_ptr<SimKeyboard> keyboard = simulatedKeyboard(1);
    if (!sim || !keyboard || !sim->pressKey(keyboard, QStringLiteral("F9"), true) ||
        !sim->pressKey(keyboard, QStringLiteral("F9"), false))
        return false;
    waitAtMost([&] { return !first.isEmpty(); }, 2 * kWaitMs);
    say(QStringLiteral("typed"), first.isEmpty() ? typed.text() : first);
    // The screen as the user sees it then, when the test asks for it.
    const QString shot = qEnvironmentVariable("TL_SHOT_FILE");
    if (!shot.isEmpty() && typed.screen()) {
        typed.repaint(); // the editor with its text on the screen before it is read back
        typed.screen()->grabWindow(0).save(shot);
    }
    return true;
}

bool textKey(DMainWidget &window, DDevicePage &page, const QString &text)
{
    DCustomKeysPage *keys = chooseF9Function(window, page, "toolButton_Text");
    if (!keys)
        return false;
    auto *editor = keys->findChild<QTextEdit *>(QStringLiteral("textEdit_keyText"));
    waitAtMost([&] { return editor && editor->isVisible(); }, kWaitMs);
    if (!editor || !editor->isVisible())
        return false;
    editor->setFocus();
    editor->selectAll(); // a text the key had already is typed over
    QTest::keyClicks(editor, text);
    QWidget *textPage = editor->parentWidget();
    while (textPage && textPage->objectName() != QLatin1String("DKeyWithTextPage"))
        textPage = textPage->parentWidget();
    if (!textPage || !click(textPage, "pushButton_OK") || !downloadKeys(page, keys))
        return false;
    // A paste inserts its whole text at once: the first change is one press of the key.
    return typedIntoEditor([](const QString &) { return true; });
}

bool profileKey(DMainWidget &window, DDevicePage &page)
{
    // A second profile, made in the profile menu.
    if (!waitUntilShown(page))
        return false;
    closeFirmwareOffer(window);
    auto *profiles = page.findChild<QComboBox *>(QStringLiteral("comboBox_profileList"));
    if (!profiles || !click(&page, "pushButton_ProfileOperate"))
        return false;
    auto *create = page.findChild<QLabel *>(QStringLiteral("label_CreateNew"));
    waitAtMost([&] { return create && create->isVisible(); }, kWaitMs);
    if (!create || !create->isVisible())
        return false;
    QTest::mouseClick(create, Qt::LeftButton);
    waitAtMost([&] { return profiles->count() == 2; }, kWaitMs);
    say(QStringLiteral("profiles"), QString::number(profiles->count()));
    say(QStringLiteral("profile shown"), profiles->currentText());

    // F9 switches to the new one.
    DCustomKeysPage *keys = chooseF9Function(window, page, "toolButton_SwitchProfile");
    if (!keys ||
        !pick(keys->findChild<QComboBox *>(QStringLiteral("comboBox_Profile")), QStringLiteral("2")) ||
        !downloadKeys(page, keys))
        return false;
    const QString before = profiles->currentText();
    waitAtMost([&] { return profiles->currentText() != before; }, 2 * kWaitMs);
    say(QStringLiteral("profile shown"), profiles->currentText());
    return true;
}

// An X key press or release through XTEST, as the user's keyboard would give it.
void xkey(Display *dpy, unsigned code, bool press)
{
    XTestFakeKeyEvent(dpy, code, press ? True : False, CurrentTime);
    XSync(dpy, False);
}

bool macroKey(DMainWidget &window, DDevicePage &page)
{
    if (!waitUntilShown(page))
        return false;
    closeFirmwareOffer(window);
    // A new macro in the editor, chosen in its list.
    if (!click(&page, "toolButton_MacroDialog"))
        return false;
    QPointer<DMacroPage> editor;
    waitAtMost(
        [&] {
            editor = window.findChild<DMacroPage *>();
            return editor && editor->isVisible();
        },
        kWaitMs);
    if (!editor || !editor->isVisible())
        return false;
    QStringList before;
    for (const DMacroListItem *row : editor->findChildren<DMacroListItem *>())
        before << row->index();
    if (!click(editor, "pushButton_Add"))
        return false;
    DMacroListItem *added = nullptr;
    waitAtMost(
        [&] {
            for (DMacroListItem *row : editor->findChildren<DMacroListItem *>())
                if (!before.contains(row->index()) && row->isVisible())
                    added = row;
            return added != nullptr;
        },
        kWaitMs);
    if (!added)
        return false;
    const QString index = added->index();
    QTest::mouseClick(added, Qt::LeftButton);
    if (editor->currentIndex() != index)
        return false;

    // Recorded: H and I typed on the user's keyboard (X key codes are evdev codes plus 8).
    auto *record = editor->findChild<QWidget *>(QStringLiteral("frame_Record"));
    if (!record || !record->isVisible())
        return false;
    QTest::mouseClick(record, Qt::LeftButton);
    if (!QTest::qWaitFor([&] { return editor->recording(); }, kWaitMs))
        return false;
    Display *dpy = XOpenDisplay(nullptr);
    if (!dpy)
        return false;
    // Each press and release is typed once the one before is a row of the recording.
    const auto rows = [&] { return editor->findChildren<DCatchKeyAndMouseItem *>().size(); };
    for (unsigned code : {35u + 8, 23u + 8}) {
        for (const bool press : {true, false}) {
            const int before = rows();
            xkey(dpy, code, press);
            waitAtMost([&] { return rows() > before; }, kWaitMs);
        }
    }
    XCloseDisplay(dpy);
    // The I let go, HID code 12, is the last row the recording shows.
    waitAtMost(
        [&] {
            for (const DCatchKeyAndMouseItem *row : editor->findChildren<DCatchKeyAndMouseItem *>())
                if (row->keyCode() == QLatin1String("12") && row->operateExplain() == QLatin1String("up"))
                    return true;
            return false;
        },
        kWaitMs);
    QTest::mouseClick(record, Qt::LeftButton);
    if (editor->recording() || !click(editor, "pushButton_Close"))
        return false;
    waitAtMost([&] { return editor.isNull() || !editor->isVisible(); }, kWaitMs);

    // F9 plays it.
    DCustomKeysPage *keys = chooseF9Function(window, page, "toolButton_Macro");
    if (!keys || !pick(keys->findChild<QComboBox *>(QStringLiteral("comboBox_Macro")), index) ||
        !downloadKeys(page, keys))
        return false;
    // One play of the macro types the two letters.
    return typedIntoEditor([](const QString &now) { return now.size() >= 2; });
}

// The user's own window, in front, with the focus and under the pointer: the X input it gets, one
// line each ("key XF86AudioRaiseVolume down", "button 3 up", "wheel down").
class InputWatcher : public QWidget
{
public:
    QStringList seen;

protected:
    void keyPressEvent(QKeyEvent *e) override { key(e, "down"); }
    void keyReleaseEvent(QKeyEvent *e) override { key(e, "up"); }
    void mousePressEvent(QMouseEvent *e) override { button(e, "down"); }
    void mouseReleaseEvent(QMouseEvent *e) override { button(e, "up"); }
    void wheelEvent(QWheelEvent *e) override
    {
        seen << (e->angleDelta().y() > 0 ? QStringLiteral("wheel up") : QStringLiteral("wheel down"));
    }

private:
    void key(QKeyEvent *e, const char *how)
    {
        if (e->isAutoRepeat())
            return;
        const char *name = XKeysymToString(static_cast<KeySym>(e->nativeVirtualKey()));
        seen << QStringLiteral("key %1 %2").arg(QLatin1String(name ? name : "?"), QLatin1String(how));
    }
    void button(QMouseEvent *e, const char *how)
    {
        // X's own button numbers: 1 left, 2 middle, 3 right, 8 back, 9 forward.
        const int x = e->button() == Qt::LeftButton      ? 1
                      : e->button() == Qt::MiddleButton  ? 2
                      : e->button() == Qt::RightButton   ? 3
                      : e->button() == Qt::BackButton    ? 8
                      : e->button() == Qt::ForwardButton ? 9
                                                         : 0;
        seen << QStringLiteral("button %1 %2").arg(x).arg(QLatin1String(how));
    }
};

// The step the lighting tab's brightness slider shows, -1 when it shows none.
int shownBrightness(DDevicePage &page)
{
    auto *slider = page.findChild<sliderCustomWidget *>(QStringLiteral("slider_Brightness"));
    return slider && slider->isVisible() ? slider->tickPositions().indexOf(slider->handleX()) : -1;
}

bool functionKey(DMainWidget &window, DDevicePage &page, const QByteArray &typeButton,
                 const QByteArray &option)
{
    DCustomKeysPage *keys = chooseF9Function(window, page, typeButton.constData());
    if (!keys)
        return false;
    auto *choice = keys->findChild<QAbstractButton *>(QString::fromLatin1(option));
    waitAtMost([&] { return choice && choice->isVisible(); }, kWaitMs);
    if (!choice || !click(keys, option.constData()) || !downloadKeys(page, keys))
        return false;

    const std::shared_ptr<SimKeyboard> keyboard = simulatedKeyboard(1);
    const SimKeyboardState before = keyboard->state();
    InputWatcher watcher;
    watcher.setWindowTitle(QStringLiteral("watcher"));
    watcher.setGeometry(200, 650, 700, 250); // below the main window
    watcher.show();
    watcher.activateWindow();
    watcher.setFocus();
    if (!QTest::qWaitForWindowActive(&watcher, kWaitMs))
        return false;
    QCursor::setPos(watcher.mapToGlobal(watcher.rect().center()));
    waitAtMost([&] { return watcher.underMouse(); }, kWaitMs);
    say(QStringLiteral("watcher"), QStringLiteral("ready"));

    SimulatedBackend *sim = HidDeviceManager::instance().simulatedBackend();
    if (!sim || !sim->pressKey(keyboard, QStringLiteral("F9"), true) ||
        !sim->pressKey(keyboard, QStringLiteral("F9"), false))
        return false;
    // Until the window has seen a key or button go up or the wheel turn, or the keyboard changed.
    waitAtMost(
        [&] {
            const SimKeyboardState now = keyboard->state();
            const bool ended =
                !watcher.seen.isEmpty() && !watcher.seen.last().endsWith(QLatin1String("down"));
            return ended || now.keyboardLight != before.keyboardLight || now.winLock != before.winLock;
        },
        kWaitMs);
    QCoreApplication::processEvents(); // what came with the last event
    for (const QString &line : qAsConst(watcher.seen))
        say(QStringLiteral("seen"), line);
    watcher.hide();

    const SimKeyboardState after = keyboard->state();
    say(QStringLiteral("keyboard brightness"),
        QStringLiteral("%1 -> %2").arg(before.keyboardLight[1]).arg(after.keyboardLight[1]));
    say(QStringLiteral("keyboard win lock"), after.winLock ? QStringLiteral("on") : QStringLiteral("off"));
    DDeviceKeyboardLink *link = devicepage::currentLink(page);
    waitAtMost([&] { return link && link->isWinLockOn() == after.winLock; }, kWaitMs);
    say(QStringLiteral("program win lock"),
        link && link->isWinLockOn() ? QStringLiteral("on") : QStringLiteral("off"));
    // The lighting tab shows the keyboard's brightness, changed on the keyboard or not.
    if (!click(&page, "toolButton_LightConfig"))
        return false;
    waitAtMost([&] { return shownBrightness(page) == after.keyboardLight[1]; }, kWaitMs);
    say(QStringLiteral("shown brightness"), QString::number(shownBrightness(page)));
    const QString shot = qEnvironmentVariable("TL_SHOT_FILE");
    if (!shot.isEmpty() && window.screen()) {
        window.repaint();
        window.screen()->grabWindow(0).save(shot);
    }
    return true;
}

// The notices of the start, once the window is up; then the program runs on until SIGTERM.
void notices(DMainWidget &window, const QString &named, TerminationSignals *termination)
{
    QObject::connect(termination, &TerminationSignals::sigTerminationRequested, &window,
                     [&window](int) { window.onTerminationRequested(); });
    const bool shown = QTest::qWaitFor(
        [&] { return window.isVisible() && window.windowHandle() && window.windowHandle()->isExposed(); },
        kWaitMs);
    say(QStringLiteral("window"), shown ? QStringLiteral("shown") : QStringLiteral("not shown"));
    auto boxes = [&] {
        QStringList texts;
        for (QMessageBox *box : window.findChildren<QMessageBox *>()) {
            if (box->isVisible())
                texts << box->text();
        }
        return texts;
    };
    waitAtMost([&] { return boxes().join(QLatin1Char('\n')).contains(named); }, kWaitMs);
    for (const QString &box : boxes())
        say(QStringLiteral("notice"), QString(box).replace(QLatin1Char('\n'), QLatin1Char(' ')));
    say(QStringLiteral("ready"), QStringLiteral("yes"));
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication::setApplicationName(QStringLiteral("tidelumen"));
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    DAppllication app(QString(), argc, argv, false);
    usercheck::install(usercheck::OnFinding::Exit);
    const QString scenario = argc > 1 ? QString::fromLatin1(argv[1]) : QString();
    // As the program's main() does: a logout or `kill` ends the program the way its Quit does.
    auto *terminationSignals = new TerminationSignals(&app);

    QTimer::singleShot(0, &app, [&] {
        if (!QTest::qWaitFor([&] { return app.mainWidget() != nullptr; }, kWaitMs)) {
            QCoreApplication::exit(2);
            return;
        }
        DMainWidget &window = *app.mainWidget();
        if (scenario == QLatin1String("notices")) {
            notices(window, argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString(), terminationSignals);
            return;
        }
        DDevicePage *page = window.findChild<DDevicePage *>();
        bool ok = page != nullptr;
        if (ok && scenario == QLatin1String("receiver"))
            ok = receiver(*page);
        else if (ok && scenario == QLatin1String("shown"))
            ok = shown(*page);
        else if (ok && scenario == QLatin1String("unplug-plug"))
            ok = unplugAndPlug(*page);
        else if (ok && scenario == QLatin1String("download"))
            ok = download(window, *page);
        else if (ok && scenario == QLatin1String("choose-light"))
            ok = chooseLight(window, *page);
        else if (ok && scenario == QLatin1String("show-light"))
            ok = showLight(window, *page);
        else if (ok && scenario == QLatin1String("text-key"))
            ok = textKey(window, *page, argc > 2 ? QString::fromUtf8(argv[2]) : QString());
        else if (ok && scenario == QLatin1String("macro-key"))
            ok = macroKey(window, *page);
        else if (ok && scenario == QLatin1String("profile-key"))
            ok = profileKey(window, *page);
        else if (ok && scenario == QLatin1String("function-key") && argc > 3)
            ok = functionKey(window, *page, QByteArray(argv[2]), QByteArray(argv[3]));
        else
            ok = false;
        say(QStringLiteral("scenario"), ok ? QStringLiteral("done") : QStringLiteral("broken off"));
        if (!quitFromTrayMenu(window))
            QCoreApplication::exit(4);
    });
    QTimer::singleShot(3 * kWaitMs, &app, [] { QCoreApplication::exit(3); });
    return app.exec();
}
