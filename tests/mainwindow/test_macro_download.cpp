// A macro from the editor to the keyboard: recorded in the editor the device page opens (key and
// mouse events through the program's capture, its back end played by the test), bound to a key on
// the key-assignment tab, downloaded, and read back from the simulated keyboard's memory.
#include "cquelmoxml.h"
#include "dcustomkeyspage.h"
#include "ddatamanager.h"
#include "ddevicepage.h"
#include "dmacrolistitem.h"
#include "dmacropage.h"
#include "dmainwidget.h"
#include "donboarddownload.h"
#include "fakeinputhook.h"
#include "fixedtext.h"
#include "hiddevicemanager.h"
#include "keyboardbutcustom.h"
#include "shownkeys.h"
#include "simulatedwindow.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

inline void PrintTo(const SimMacroEvent &e, std::ostream *os)
{
    *os << "{code " << int(e.code) << ", flags " << int(e.flags) << ", delay " << e.delay << "}";
}

namespace {

constexpr int kKeyQ = 0x14;
constexpr uint8_t kDown = 0x10, kMouse = 0x01;

// The editor's macro rows in list order (rows on their way out are no longer in the layout).
QList<DMacroListItem *> macroRows(DMacroPage *editor)
{
    QList<DMacroListItem *> rows;
    auto *layout = editor->findChild<QVBoxLayout *>(QStringLiteral("verticalLayout_17"));
    for (int i = 0; layout && i < layout->count(); ++i)
        if (auto *row = qobject_cast<DMacroListItem *>(layout->itemAt(i)->widget()))
            rows << row;
    return rows;
}

// The device page's macro button; the editor it opens, with its list read.
DMacroPage *openEditor(DMainWidget &window, DDevicePage *page)
{
    EXPECT_TRUE(clickShown(named<QToolButton>(page, "toolButton_MacroDialog")));
    auto *editor = window.findChild<DMacroPage *>();
    EXPECT_NE(editor, nullptr);
    return editor;
}

void clickRecord(DMacroPage *editor)
{
    ASSERT_TRUE(clickShown(named<QFrame>(editor, "frame_Record")));
}

// Key press or release as the capture back end reports it: virtual key, scan code, up flag.
void key(int vk, int scan, bool press)
{
    ASSERT_NE(FakeInputHook::current(), nullptr) << "no capture running";
    FakeInputHook::current()->key(vk, scan, press ? 0 : 0x80);
}

void tap(int vk, int scan)
{
    key(vk, scan, true);
    key(vk, scan, false);
}

// "type code side" of every stored event of a macro.
QStringList storedEvents(const QString &index)
{
    char path[DDataManager::kPathBufferSize] = {};
    DDataManager::getInstance()->copyMacroXmlPath(path);
    QList<MacroEventRecord> events;
    EXPECT_TRUE(CQuelmoXML_SelectAllKeyOrMouseEvent(path, index.toLatin1().constData(), &events));
    QStringList out;
    for (const MacroEventRecord &e : qAsConst(events)) {
        out << QStringLiteral("%1 %2 %3")
                   .arg(QString::fromStdString(std::string(fixedtext::view(e.type))),
                        QString::fromStdString(std::string(fixedtext::view(e.keyCode))),
                        QString::fromStdString(std::string(fixedtext::view(e.operateExplain))));
    }
    return out;
}

// Every key of both layers that plays a macro, with the layer code it was found on.
QList<QPair<uint8_t, SimKeyAction>> macroKeys(const SimOnboardMemory &memory)
{
    QList<QPair<uint8_t, SimKeyAction>> keys;
    for (uint8_t layer : {uint8_t(0), uint8_t(2)})
        for (const SimKeyAction &a : memory.decodeLayer(layer))
            if (a.entry[0] == 0x10)
                keys.append({layer, a});
    return keys;
}

} // namespace

TEST(MainWindowMacroDownload, RecordedBoundAndDownloadedMacroIsWhatTheKeyboardPlays)
{
    FakeInputHook::control() = {};
    InputHook::setFactory([] { return std::make_unique<FakeInputHook>(); });
    {
        SimulatedMainWindow sim("TL87");
        ASSERT_TRUE(sim.open());
        DMainWidget &window = sim.window();
        DDevicePage *page = sim.page;
        const std::shared_ptr<SimOnboardMemory> memory = sim.memory;

        // A new macro in the editor, chosen in the list.
        QPointer<DMacroPage> editor = openEditor(window, page);
        ASSERT_FALSE(editor.isNull());
        QStringList before;
        for (DMacroListItem *row : macroRows(editor))
            before << row->index();
        ASSERT_TRUE(clickShown(named<QAbstractButton>(editor, "pushButton_Add")));
        // The list is drawn anew with the new row: it is clicked once shown.
        DMacroListItem *added = nullptr;
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                added = nullptr;
                for (DMacroListItem *row : macroRows(editor))
                    if (!before.contains(row->index()) && row->isVisible())
                        added = row;
                return added != nullptr;
            },
            testenv::kMustHappenMs));
        const QString index = added->index();
        ASSERT_TRUE(clickShown(added));
        ASSERT_EQ(editor->currentIndex(), index);

        // Every event waits 50 ms. Recorded: Shift+H, I, a left click.
        ASSERT_TRUE(clickShown(named<QRadioButton>(editor, "radioButton_DefaultDelay")));
        auto *delay = named<QLineEdit>(editor, "lineEdit_DefaultDelayNum");
        delay->clear();
        QTest::keyClicks(delay, QStringLiteral("50"));
        clickRecord(editor);
        ASSERT_TRUE(editor->recording());
        ASSERT_NE(FakeInputHook::current(), nullptr);
        EXPECT_TRUE(FakeInputHook::current()->mouseInstalled());
        key(0xA0, 0x2A, true);
        tap(0x48, 0x23);
        key(0xA0, 0x2A, false);
        tap(0x49, 0x17);
        FakeInputHook::current()->mouse(0x201);
        FakeInputHook::current()->mouse(0x202);
        clickRecord(editor);
        EXPECT_FALSE(editor->recording());
        EXPECT_EQ(FakeInputHook::current(), nullptr) << "the capture ends with the recording";
        const QStringList recorded{"key 225 down", "key 11 down", "key 11 up",      "key 225 up",
                                   "key 12 down",  "key 12 up",   "mouse 513 down", "mouse 514 up"};
        ASSERT_EQ(storedEvents(index), recorded);

        ASSERT_TRUE(clickShown(named<QAbstractButton>(editor, "pushButton_Close")));
        ASSERT_TRUE(QTest::qWaitFor([&] { return editor.isNull(); }, testenv::kMustHappenMs));

        // Q plays the macro three times.
        keyboardButCustom *q = shownkeys::map().value(kKeyQ);
        ASSERT_NE(q, nullptr);
        ASSERT_TRUE(clickKey(q));
        ASSERT_EQ(DDataManager::getInstance()->currentKeyCode(), kKeyQ);
        auto *keys = page->findChild<DCustomKeysPage *>();
        ASSERT_TRUE(clickShown(named<QToolButton>(keys, "toolButton_Macro")));
        QWidget *macroTab = named<QWidget>(keys, "DMacroCmdPage");
        auto *combo = named<QComboBox>(macroTab, "comboBox_Macro");
        const int entry = combo->findData(index);
        ASSERT_GE(entry, 0);
        ASSERT_TRUE(pickShown(combo, entry));
        ASSERT_TRUE(clickShown(named<QRadioButton>(macroTab, "radioButton_playMany")));
        auto *repeat = named<QLineEdit>(macroTab, "lineEdit_playMany");
        repeat->clear();
        QTest::keyClicks(repeat, QStringLiteral("3"));

        ASSERT_TRUE(downloadFromKeyTab(page));

        // The keyboard holds the macro for Q on the default layer: each event with the wait before
        // the next one, the last waiting for nothing.
        const QVector<SimMacroEvent> expected{
            {0xE1, kDown, 50}, {0x0B, kDown, 50},          {0x0B, 0, 50},    {0xE1, 0, 50}, {0x0C, kDown, 50},
            {0x0C, 0, 50},     {0x01, kDown | kMouse, 50}, {0x01, kMouse, 0}};
        QList<QPair<uint8_t, SimKeyAction>> bound = macroKeys(*memory);
        ASSERT_EQ(bound.size(), 1);
        EXPECT_EQ(bound[0].first, 0);
        const SimKeyAction &played = bound[0].second;
        EXPECT_EQ(played.entry[1], kKeyQ);
        ASSERT_TRUE(played.hasMacro);
        EXPECT_EQ(played.playMode, 2);
        EXPECT_EQ(played.repeat, 3);
        EXPECT_EQ(played.events, expected);

        // Recording more into the bound macro reaches the keyboard with the next download.
        editor = openEditor(window, page);
        ASSERT_FALSE(editor.isNull());
        DMacroListItem *boundRow = nullptr;
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                boundRow = nullptr;
                for (DMacroListItem *row : macroRows(editor))
                    if (row->index() == index && row->isVisible())
                        boundRow = row;
                return boundRow != nullptr;
            },
            testenv::kMustHappenMs));
        ASSERT_TRUE(clickShown(boundRow));
        ASSERT_EQ(editor->currentIndex(), index);
        ASSERT_TRUE(clickShown(named<QRadioButton>(editor, "radioButton_NoDelay")));
        clickRecord(editor);
        ASSERT_TRUE(editor->recording());
        tap(0x4A, 0x24);
        clickRecord(editor);
        ASSERT_EQ(storedEvents(index), recorded + QStringList({"key 13 down", "key 13 up"}));
        ASSERT_TRUE(clickShown(named<QAbstractButton>(editor, "pushButton_Close")));
        ASSERT_TRUE(QTest::qWaitFor([&] { return editor.isNull(); }, testenv::kMustHappenMs));

        memory->clear();
        ASSERT_TRUE(downloadFromKeyTab(page));
        bound = macroKeys(*memory);
        ASSERT_EQ(bound.size(), 1);
        EXPECT_EQ(bound[0].second.entry[1], kKeyQ);
        QVector<SimMacroEvent> longer = expected;
        longer.last().delay = 0;
        longer << SimMacroEvent{0x0D, kDown, 0} << SimMacroEvent{0x0D, 0, 0};
        EXPECT_EQ(bound[0].second.events, longer);
        EXPECT_EQ(bound[0].second.repeat, 3);
    }
    InputHook::setFactory({});
}
