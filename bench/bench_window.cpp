// The main window with one simulated TL104 as the program shows it (on the X server named by
// DISPLAY, else offscreen), light synchronisation on as a user has it:
// - the firmware update offer that opens by itself after the automatic check: what the program
//   costs while it is open (CPU share of a core, context switches of all threads = wake-ups) and
//   the same right after it is closed as a user closes it;
// - the macro editor with 500 stored macros: the time from the click on its button until its
//   list is built (the editor's own 200 ms wait before the first listing is left out), and the
//   time one "Create" takes, a click on a macro and a jump of the scroll bar to the list's middle.
// Run on a quiet machine: every figure includes whatever the scheduler does to the process.
#include "cquelmoxml.h"
#include "ddatamanager.h"
#include "ddevicepage.h"
#include "dlightsconfigpage.h"
#include "dmacrolistitem.h"
#include "dmacropage.h"
#include "dmainwidget.h"
#include "dupdatefirmwaredia.h"
#include "textmovewidget.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QLabel>
#include <QLayout>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <unistd.h>

namespace {

DMainWidget *s_window = nullptr;
constexpr int kMacros = 500;

double cpuSeconds(clockid_t clock)
{
    timespec ts{};
    clock_gettime(clock, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) * 1e-9;
}

// Context switches of every thread of the process (each is a wake-up or a preemption) and those of
// the GUI thread (this one) apart.
struct Switches
{
    double all = 0;
    double gui = 0;
};
Switches switches()
{
    Switches s;
    const QString base = QStringLiteral("/proc/self/task");
    const QString self = QString::number(::getpid());
    for (const QString &tid : QDir(base).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile status(base + QLatin1Char('/') + tid + QStringLiteral("/status"));
        if (!status.open(QIODevice::ReadOnly))
            continue;
        for (const QByteArray &line : status.readAll().split('\n')) {
            if (line.startsWith("voluntary_ctxt_switches:") ||
                line.startsWith("nonvoluntary_ctxt_switches:")) {
                const double n = line.mid(line.indexOf(':') + 1).trimmed().toDouble();
                s.all += n;
                if (tid == self)
                    s.gui += n;
            }
        }
    }
    return s;
}

double residentMiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return 0;
}

void runEvents(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Waits for events rather than polling, so that the GUI thread's CPU time while waiting is the
// program's own; a 5 ms tick bounds each wait.
template <typename Done> bool runUntil(int timeoutMs, Done done)
{
    QElapsedTimer t;
    t.start();
    QTimer tick;
    tick.start(5);
    while (!done()) {
        if (t.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
    return true;
}

struct Cost
{
    double cpuPercent = 0;
    double wakeups = 0;
    double guiWakeups = 0;
};
Cost measure(int ms)
{
    const double c0 = cpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
    const Switches s0 = switches();
    QElapsedTimer t;
    t.start();
    runEvents(ms);
    const double wall = double(t.nsecsElapsed()) * 1e-9;
    const Switches s1 = switches();
    return {100.0 * (cpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - c0) / wall, (s1.all - s0.all) / wall,
            (s1.gui - s0.gui) / wall};
}

// The offer stays open from the start until this benchmark has measured it.
void BM_FirmwareOfferOpen(benchmark::State &state)
{
    QPointer<DUpdateFirmwareDia> offer = s_window->updateDialog();
    if (!offer) {
        state.SkipWithError("no firmware offer opened");
        return;
    }
    // Whether the offer's scrolling text moves: only a text wider than its room does.
    if (auto *tip = offer->findChild<TextMoveWidget *>()) {
        const QLabel *label = tip->findChild<QLabel *>();
        state.counters["tip_room_px"] = tip->width();
        state.counters["tip_text_px"] = label ? label->fontMetrics().horizontalAdvance(tip->text()) : 0;
        const QTimer *ticks = tip->findChild<QTimer *>();
        state.counters["tip_ticking"] = ticks && ticks->isActive() ? 1 : 0;
    }
    Cost open;
    Cost closed;
    for (auto _ : state) {
        open = measure(10000);
        offer->close();
        runEvents(1000);
        closed = measure(10000);
    }
    state.counters["open_cpu_percent"] = open.cpuPercent;
    state.counters["open_wakeups_per_s"] = open.wakeups;
    state.counters["open_gui_wakeups_per_s"] = open.guiWakeups;
    state.counters["closed_cpu_percent"] = closed.cpuPercent;
    state.counters["closed_wakeups_per_s"] = closed.wakeups;
    state.counters["closed_gui_wakeups_per_s"] = closed.guiWakeups;
    state.counters["offer_cpu_percent"] = open.cpuPercent - closed.cpuPercent;
    state.counters["offer_wakeups_per_s"] = open.wakeups - closed.wakeups;
    state.counters["rss_MiB"] = residentMiB();
}
BENCHMARK(BM_FirmwareOfferOpen)->Iterations(1)->Unit(benchmark::kSecond);

// 500 macros put into the store the editor reads, through the store's own calls.
bool fillMacros()
{
    const QString path = DDataManager::getInstance()->userConfigPath() + QStringLiteral("/appMacro.xml");
    const QByteArray file = QFile::encodeName(path);
    std::vector<MacroNode> nodes;
    if (!CQuelmoXML_SelectMacroAllNodes(file.constData(), &nodes))
        return false;
    for (int i = int(nodes.size()) + 1; i <= kMacros; ++i) {
        const QByteArray index = QByteArray::number(i);
        const QByteArray name = "Macro" + index;
        if (!CQuelmoXML_CreateMacroXmlParentNode(file.constData(), index.constData(), name.constData()))
            return false;
    }
    return true;
}

void BM_MacroEditor500(benchmark::State &state)
{
    auto *button = s_window->findChild<QAbstractButton *>(QStringLiteral("toolButton_MacroDialog"));
    if (!button || !fillMacros()) {
        state.SkipWithError("no macro button or the macros could not be stored");
        return;
    }
    double openMs = 0;
    double listMs = 0;
    double addMs = 0;
    double selectMs = 0;
    double scrollMs = 0;
    double listCpuMs = 0; // the GUI thread's CPU time for it: less subject to a busy machine
    int rows = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        button->click();
        QPointer<DMacroPage> page = s_window->findChild<DMacroPage *>();
        if (!page) {
            state.SkipWithError("the macro editor did not open");
            return;
        }
        openMs = double(t.nsecsElapsed()) * 1e-6;
        const double cpu0 = cpuSeconds(CLOCK_THREAD_CPUTIME_ID);
        // The list's layout holds a row per macro and the spacer below them.
        const QLayout *list = page->findChild<QLayout *>(QStringLiteral("verticalLayout_17"));
        if (!list || !runUntil(60000, [&] { return list->count() > kMacros; })) {
            state.SkipWithError("the list was not built");
            return;
        }
        // Laid out and painted as the user sees it; the editor lists its macros 200 ms after it
        // opens, and that wait is not the editor's cost.
        QCoreApplication::processEvents();
        listMs = double(t.nsecsElapsed()) * 1e-6 - openMs - 200.0;
        listCpuMs = (cpuSeconds(CLOCK_THREAD_CPUTIME_ID) - cpu0) * 1e3;
        QCoreApplication::processEvents();
        // With TL_BENCH_GRAB, …-listed.png: the list as it opens (the first macro selected).
        if (!qEnvironmentVariableIsEmpty("TL_BENCH_GRAB"))
            page->grab().save(qEnvironmentVariable("TL_BENCH_GRAB")
                                  .replace(QStringLiteral(".png"), QStringLiteral("-listed.png")));
        auto *add = page->findChild<QAbstractButton *>(QStringLiteral("pushButton_Add"));
        QElapsedTimer a;
        a.start();
        add->click();
        QCoreApplication::processEvents();
        addMs = double(a.nsecsElapsed()) * 1e-6;
        runEvents(300);
        // A click on the last macro selects it and shows its events.
        DMacroListItem *last = page->findChildren<DMacroListItem *>().last();
        QElapsedTimer c;
        c.start();
        emit last->sigMacroItemMouseClicked(last->index(), last->name());
        QCoreApplication::processEvents();
        selectMs = double(c.nsecsElapsed()) * 1e-6;
        // TL_BENCH_GRAB=file.png keeps pictures of the editor, to compare the look of two builds:
        // the last macro selected, and (…-rename.png) the first macro's name being edited.
        if (!qEnvironmentVariableIsEmpty("TL_BENCH_GRAB")) {
            const QString file = qEnvironmentVariable("TL_BENCH_GRAB");
            page->grab().save(file);
            DMacroListItem *first = page->findChildren<DMacroListItem *>().first();
            first->onMacroModifyNanme();
            QCoreApplication::processEvents();
            page->grab().save(QString(file).replace(QStringLiteral(".png"), QStringLiteral("-rename.png")));
            first->findChild<QAbstractButton *>(QStringLiteral("pushButton_Cancel"))->click();
            // …-end.png: the list scrolled to its end, the last macro selected.
            if (auto *area = page->findChild<QScrollArea *>(QStringLiteral("scrollArea_2"))) {
                area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
                QCoreApplication::processEvents();
                page->grab().save(QString(file).replace(QStringLiteral(".png"), QStringLiteral("-end.png")));
            }
        }
        // A jump to the middle of the list (a drag of the scroll bar): the rows that come into view
        // are built and painted.
        if (auto *area = page->findChild<QScrollArea *>(QStringLiteral("scrollArea_2"))) {
            QElapsedTimer s;
            s.start();
            area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum() / 2);
            QCoreApplication::processEvents();
            scrollMs = double(s.nsecsElapsed()) * 1e-6;
        }
        rows = 0;
        for (DMacroListItem *row : page->findChildren<DMacroListItem *>())
            rows += row->isVisible() ? 1 : 0;
        page->close();
        runEvents(300);
    }
    state.counters["open_ms"] = openMs;
    state.counters["list_ms"] = listMs;
    state.counters["open_and_list_ms"] = openMs + listMs;
    state.counters["list_cpu_ms"] = listCpuMs;
    state.counters["add_ms"] = addMs;
    state.counters["select_ms"] = selectMs;
    state.counters["scroll_ms"] = scrollMs;
    state.counters["rows_after_add"] = rows;
}
BENCHMARK(BM_MacroEditor500)->Iterations(1)->Repetitions(3)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir home;
    for (const char *name : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
        ::setenv(name, home.path().toLocal8Bit().constData(), 1);
    if (!::getenv("DISPLAY"))
        ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    ::setenv("TIDELUMEN_SIMULATE", "TL104", 1);
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tidelumen"));
    DDataManager::getInstance()->setApplicationDirPath(QStringLiteral(TL_OUTPUT_DIR));
    DMainWidget window;
    window.show();
    s_window = &window;
    // The window opens the keyboard shortly after it is shown; the firmware check then offers the
    // simulated keyboard's update.
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 25000 && !window.updateDialog())
        runEvents(100);
    runEvents(1000);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    s_window = nullptr;
    return 0;
}
