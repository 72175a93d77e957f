#include "usercheck.h"

#include "userclick.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QByteArray>
#include <QDir>
#include <QHash>
#include <QMetaMethod>
#include <QMetaProperty>
#include <QPointer>
#include <QThread>
#include <QVector>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <execinfo.h>

// Qt's hook for signal spies (exported by QtCore, declared in its private headers): it sees every
// emission, also those that no event brings (QAbstractButton::click(), setChecked(), ...).
struct QSignalSpyCallbackSet
{
    using BeginCallback = void (*)(QObject *caller, int signalIndex, void **argv);
    using EndCallback = void (*)(QObject *caller, int signalIndex);
    BeginCallback signalBegin;
    BeginCallback slotBegin;
    EndCallback signalEnd;
    EndCallback slotEnd;
};
Q_CORE_EXPORT void qt_register_signal_spy_callbacks(QSignalSpyCallbackSet *callbacks);
// The set registered before ours, which Qt's hook holds alone: ours calls it on.
extern Q_CORE_EXPORT QBasicAtomicPointer<QSignalSpyCallbackSet> qt_signal_spy_callback_set;

// The sanitizers' symbolizer (every test build has one); without it no change of state is judged.
extern "C" int __sanitizer_symbolize_pc(void *pc, const char *fmt, char *out, size_t size)
    __attribute__((weak));

namespace usercheck {
namespace {

OnFinding s_onFinding = OnFinding::Keep;
QString s_finding;

void note(const QString &finding)
{
    if (s_onFinding == OnFinding::Exit) {
        std::fprintf(stderr, "%s\n", finding.toLocal8Bit().constData());
        std::fflush(stderr);
        std::_Exit(kExitCode);
    }
    if (s_finding.isEmpty())
        s_finding = finding;
}

void noteClick(const QWidget *control)
{
    if (!testui::shownToUser(control))
        note(QStringLiteral("clicked where no user can click: ") + testui::describe(control));
}

// What a signal of a class is to the check, by the index Qt's hook gives (signals counted alone).
enum class Kind : char
{
    Other,
    Clicked,
    StateChange
};

// A change of state: a notify signal of a property that the object's class adds below QWidget (a
// widget's current index, text, value, checked state, ... whatever its kind: Qt declares them as
// properties), and the signals through which a user's choice is told (a toggle, an entry activated,
// an action triggered, a group's button clicked).
bool isStateSignal(const QMetaObject *mo, const QMetaMethod &method)
{
    static const QByteArray kChoices[] = {
        "toggled",        "triggered",     "activated",     "textActivated",      "idClicked",
        "idToggled",      "buttonClicked", "buttonToggled", "textEdited",         "sliderMoved",
        "currentChanged", "valueChanged",  "textChanged",   "currentIndexChanged"};
    const QByteArray name = method.name();
    for (const QByteArray &choice : kChoices) {
        if (name == choice)
            return true;
    }
    const int first = mo->inherits(&QWidget::staticMetaObject) ? QWidget::staticMetaObject.propertyCount()
                                                               : QObject::staticMetaObject.propertyCount();
    for (int i = first; i < mo->propertyCount(); ++i) {
        const QMetaProperty property = mo->property(i);
        if (property.hasNotifySignal() && property.isWritable() && property.notifySignal() == method)
            return true;
    }
    return false;
}

const QVector<Kind> &signalKinds(const QMetaObject *mo)
{
    static QHash<const QMetaObject *, QVector<Kind>> cache;
    auto it = cache.find(mo);
    if (it != cache.end())
        return *it;
    QVector<Kind> kinds;
    for (int i = 0; i < mo->methodCount(); ++i) {
        const QMetaMethod method = mo->method(i);
        if (method.methodType() != QMetaMethod::Signal)
            continue;
        if (method.name() == "clicked")
            kinds << Kind::Clicked;
        else if (isStateSignal(mo, method))
            kinds << Kind::StateChange;
        else
            kinds << Kind::Other;
    }
    return *cache.insert(mo, kinds);
}

QByteArray signalName(const QMetaObject *mo, int signalIndex)
{
    for (int i = 0, n = 0; i < mo->methodCount(); ++i) {
        if (mo->method(i).methodType() == QMetaMethod::Signal && n++ == signalIndex)
            return mo->method(i).name();
    }
    return QByteArray();
}

Kind kindOf(QObject *caller, int signalIndex)
{
    if (!caller->isWidgetType() && !qobject_cast<QAction *>(caller) && !qobject_cast<QButtonGroup *>(caller))
        return Kind::Other;
    const QVector<Kind> &kinds = signalKinds(caller->metaObject());
    return signalIndex >= 0 && signalIndex < kinds.size() ? kinds.at(signalIndex) : Kind::Other;
}

QString unseen(QObject *caller, int signalIndex, void **argv);

// A button group's signal speaks for the button it names (by itself or by its id), else for the
// group's buttons: no user reaches it when none of them is usable.
QString unseenGroup(QButtonGroup *group, int signalIndex, void **argv)
{
    QAbstractButton *named = nullptr;
    const QMetaObject *mo = group->metaObject();
    for (int i = 0, n = 0; i < mo->methodCount(); ++i) {
        const QMetaMethod method = mo->method(i);
        if (method.methodType() != QMetaMethod::Signal || n++ != signalIndex)
            continue;
        if (argv && method.parameterCount() > 0 && argv[1]) {
            if (method.parameterType(0) == QMetaType::Int)
                named = group->button(*static_cast<int *>(argv[1]));
            else
                named = *static_cast<QAbstractButton **>(argv[1]);
        }
        break;
    }
    if (named)
        return unseen(named, -1, nullptr);
    QString first;
    const QList<QAbstractButton *> buttons = group->buttons();
    for (QAbstractButton *b : buttons) {
        const QString why = unseen(b, -1, nullptr);
        if (why.isEmpty())
            return why;
        if (first.isEmpty())
            first = why;
    }
    return QStringLiteral("QButtonGroup \"%1\": ").arg(group->objectName()) +
           (first.isEmpty() ? QStringLiteral("it has no button") : first);
}

// Why no user could have changed the control, or an empty string when one could.
QString unseen(QObject *caller, int signalIndex, void **argv)
{
    if (auto *group = qobject_cast<QButtonGroup *>(caller))
        return unseenGroup(group, signalIndex, argv);
    if (caller->isWidgetType()) {
        auto *control = static_cast<QWidget *>(caller);
        // A drop-down list's own scroll position: Qt scrolls it to the chosen entry as the list opens
        // or closes, also where the list fits and its bar stays hidden. Nobody stands in for a user.
        if (control->inherits("QScrollBar") && control->window()->inherits("QComboBoxPrivateContainer"))
            return QString();
        return testui::shownToUser(control) && control->isEnabled() ? QString() : testui::describe(control);
    }
    auto *action = static_cast<QAction *>(caller);
    QString where;
    const QList<QWidget *> widgets = action->associatedWidgets();
    for (QWidget *w : widgets) {
        if (testui::shownToUser(w) && w->isEnabled() && action->isVisible() && action->isEnabled())
            return QString();
        if (where.isEmpty())
            where = testui::describe(w);
    }
    QString text = QStringLiteral("QAction \"%1\"").arg(action->objectName());
    if (!action->isEnabled())
        return text + QStringLiteral(": it is disabled");
    if (!action->isVisible())
        return text + QStringLiteral(": it is hidden");
    return text +
           (where.isEmpty() ? QStringLiteral(": it is on no control") : QStringLiteral(" on ") + where);
}

// Where a piece of the call stack lies.
enum class Code : char
{
    Elsewhere,
    Test,
    Program
};

struct Frame
{
    Code code = Code::Elsewhere;
    QByteArray function;
};

QString s_sourceDir;

Code codeOf(const QString &file)
{
    QString path = QDir::cleanPath(file);
    if (path.startsWith(QLatin1String("/usr/")))
        return Code::Elsewhere;
    // A form's setupUi is the program's form wherever it was generated (a test program that
    // includes the form gets a copy of its own, possibly compiled in another checkout).
    if (path.contains(QLatin1String("_autogen/")) && path.contains(QLatin1String("/ui_")))
        return Code::Program;
    if (path.startsWith(s_sourceDir + QLatin1Char('/'))) {
        path = path.mid(s_sourceDir.size() + 1);
    } else if (path.startsWith(QLatin1Char('/'))) {
        // Built in another checkout (a shared compiler cache): its folder names the tree.
        const int tests = path.indexOf(QLatin1String("/tests/"));
        const int src = path.indexOf(QLatin1String("/src/"));
        if (tests < 0 && src < 0)
            return Code::Elsewhere;
        return src < 0 || (tests >= 0 && tests < src) ? Code::Test : Code::Program;
    }
    while (path.startsWith(QLatin1String("../")))
        path = path.mid(3);
    if (path.startsWith(QLatin1String("tests/")))
        return Code::Test;
    if (path.startsWith(QLatin1String("src/")))
        return Code::Program;
    // Generated in the build folder: a form's setupUi is the program's form (a test program that
    // includes the form gets a copy of its own); moc's code goes by the folder of its target.
    if (path.contains(QLatin1String("_autogen/"))) {
        if (path.contains(QLatin1String("/ui_")) || path.contains(QLatin1String("/src/")))
            return Code::Program;
        if (path.contains(QLatin1String("/tests/")))
            return Code::Test;
    }
    return Code::Elsewhere;
}

const Frame &frameAt(void *returnAddress)
{
    static QHash<void *, Frame> cache;
    auto it = cache.find(returnAddress);
    if (it != cache.end())
        return *it;
    Frame frame;
    char text[4096] = {};
    // The call lies just before the return address.
    __sanitizer_symbolize_pc(static_cast<char *>(returnAddress) - 1, "%s\t%f", text, sizeof text);
    const QByteArray line(text);
    const int tab = line.indexOf('\t');
    if (tab > 0) {
        frame.code = codeOf(QString::fromLocal8Bit(line.left(tab)));
        frame.function = line.mid(tab + 1);
    }
    return *cache.insert(returnAddress, frame);
}

enum class QtFrame : char
{
    No,
    Yes,
    EventDelivery
};

QtFrame qtFrame(void *address)
{
    Dl_info info;
    if (!dladdr(address, &info) || !info.dli_fname || !std::strstr(info.dli_fname, "/libQt5"))
        return QtFrame::No;
    // QCoreApplication::notifyInternal2, through which every event reaches its receiver, or
    // QApplication::notify, which QTest's input events call directly.
    if (info.dli_sname && (std::strstr(info.dli_sname, "QCoreApplication15notifyInternal2") ||
                           std::strstr(info.dli_sname, "QApplication6notify")))
        return QtFrame::EventDelivery;
    return QtFrame::Yes;
}

// The control a queued call made with QMetaObject::invokeMethod() (no signal behind it) is being
// delivered to, if one is: what that call changes is the code's that queued it, and no user's.
QObject *s_queuedCallTo = nullptr;

bool fillsControl(void *address)
{
    Dl_info info;
    if (!dladdr(address, &info) || !info.dli_sname)
        return false;
    for (const char *name :
         {"addWidget", "insertWidget", "addItem", "insertItem", "addTab", "insertTab", "setModel"}) {
        if (std::strstr(info.dli_sname, name))
            return true;
    }
    return false;
}

// True when the test's own code made the change: the first code of the project below Qt's
// emission (leaving out the control's own class, whose setter may be the project's) is a test's,
// not the program's, and no event lies between them. The program setting its controls while it
// builds or loads a page, in its slots or its timers, is no user's doing and not the test's; a
// control's answer to an event (a menu's entry clicked, which closes the menu before its action
// runs) is judged by where the event went, which the event filter below checks.
bool changedByTest(QObject *caller)
{
    if (!__sanitizer_symbolize_pc) {
        static const bool told = [] {
            std::fprintf(stderr, "usercheck: built without a sanitizer, so changes of a hidden control's "
                                 "state are not checked (clicks are)\n");
            return true;
        }();
        Q_UNUSED(told)
        return false;
    }
    void *stack[128];
    const int depth = backtrace(stack, 128);
    QVector<QByteArray> ownClasses;
    for (const QMetaObject *mo = caller->metaObject(); mo; mo = mo->superClass())
        ownClasses << QByteArray(mo->className()) + "::";
    int i = 0;
    while (i < depth && qtFrame(stack[i]) == QtFrame::No) // this check's own frames, up to Qt's emission
        ++i;
    static const bool debug = qEnvironmentVariableIsSet("TL_USERCHECK_DEBUG");
    for (; i < depth; ++i) {
        const QtFrame qt = qtFrame(stack[i]);
        if (debug) {
            Dl_info info{};
            dladdr(stack[i], &info);
            std::fprintf(stderr, "usercheck: %d %d %s %s\n", int(qt), int(frameAt(stack[i]).code),
                         info.dli_sname ? info.dli_sname : "-", frameAt(stack[i]).function.constData());
        }
        if (qt == QtFrame::EventDelivery)
            return caller == s_queuedCallTo;
        if (qt == QtFrame::Yes) {
            // A control being filled (its first page, entry or tab added makes it the current one)
            // is being built, not changed.
            if (fillsControl(stack[i]))
                return false;
            continue;
        }
        const Frame &frame = frameAt(stack[i]);
        if (frame.code == Code::Elsewhere)
            continue;
        bool own = false;
        for (const QByteArray &cls : ownClasses)
            own = own || frame.function.startsWith(cls);
        if (own)
            continue;
        return frame.code == Code::Test;
    }
    return false;
}

// The state changes under way (sender and signal, never dereferenced at their end): one made by
// a slot of another is the program's answer to it, not a change of its own.
struct Emission
{
    QObject *caller;
    int signalIndex;
};
QVector<Emission> s_changes;
// Set once the check is installed, which may come after threads of the program have started: those
// threads' signals read it too.
std::atomic<QThread *> s_mainThread{nullptr};
// Set before ours is registered, and read on every thread that emits a signal.
std::atomic<QSignalSpyCallbackSet *> s_before{nullptr};

void onSignalBegin(QObject *caller, int signalIndex, void **argv)
{
    if (QSignalSpyCallbackSet *before = s_before.load(); before && before->signalBegin)
        before->signalBegin(caller, signalIndex, argv);
    if (QThread::currentThread() != s_mainThread)
        return;
    switch (kindOf(caller, signalIndex)) {
    case Kind::Clicked:
        if (auto *button = qobject_cast<QAbstractButton *>(caller))
            noteClick(button);
        break;
    case Kind::StateChange: {
        if (s_changes.isEmpty()) {
            const QString why = unseen(caller, signalIndex, argv);
            if (!why.isEmpty() && changedByTest(caller))
                note(QStringLiteral("changed where no user can: %1 (%2 emitted by the test's code)")
                         .arg(why, QString::fromLatin1(signalName(caller->metaObject(), signalIndex))));
        }
        s_changes.append({caller, signalIndex});
        break;
    }
    case Kind::Other:
        break;
    }
}

void onSignalEnd(QObject *caller, int signalIndex)
{
    if (QSignalSpyCallbackSet *before = s_before.load(); before && before->signalEnd)
        before->signalEnd(caller, signalIndex);
    if (QThread::currentThread() != s_mainThread)
        return;
    if (!s_changes.isEmpty() && s_changes.last().caller == caller &&
        s_changes.last().signalIndex == signalIndex)
        s_changes.removeLast();
}

// The head of a queued call's event as Qt 5 lays it out (QAbstractMetaCallEvent, private): the
// object whose signal queued it, null for QMetaObject::invokeMethod() and timers' functors.
struct QueuedCallHead
{
    const QObject *sender;
    int signalId;
};
static_assert(sizeof(QEvent) == 24, "the queued call's fields follow QEvent's 24 bytes");

const QObject *senderOf(QEvent *metaCall)
{
    QueuedCallHead head;
    std::memcpy(&head, reinterpret_cast<const char *>(metaCall) + sizeof(QEvent), sizeof head);
    return head.sender;
}

bool isInputObject(QObject *o)
{
    return o->isWidgetType() || qobject_cast<QAction *>(o) || qobject_cast<QButtonGroup *>(o);
}

// The key or wheel event judged last and where it was given.
const QEvent *s_inputEvent = nullptr;
QPointer<QWidget> s_inputReceiver;

class UnusableInputFilter : public QObject
{
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (QThread::currentThread() != s_mainThread)
            return false;
        s_queuedCallTo = nullptr;
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            // X input reaches only what is shown; a test's event can reach anything.
            if (watched->isWidgetType())
                noteClick(static_cast<QWidget *>(watched));
            break;
        case QEvent::KeyPress:
        case QEvent::Wheel:
            // Keys go to the focus of a shown window and the wheel to what lies under the pointer:
            // an event given straight to a hidden control is the test's.
            if (watched->isWidgetType()) {
                auto *control = static_cast<QWidget *>(watched);
                // An event the control left unaccepted goes on to its parents, which a slot of
                // the control may have hidden meanwhile (Return closing an editor): it was judged
                // where it was given.
                const bool passedOn =
                    event == s_inputEvent && s_inputReceiver && control->isAncestorOf(s_inputReceiver);
                s_inputEvent = event;
                s_inputReceiver = control;
                if (passedOn)
                    break;
                if (!testui::shownToUser(control) || !control->isEnabled())
                    note(QStringLiteral("%1 where no user can: %2")
                             .arg(event->type() == QEvent::KeyPress ? QStringLiteral("typed")
                                                                    : QStringLiteral("turned the wheel"),
                                  testui::describe(control)));
            }
            break;
        case QEvent::MetaCall:
            if (isInputObject(watched) && !senderOf(event))
                s_queuedCallTo = watched;
            break;
        default:
            break;
        }
        return false;
    }
};

} // namespace

void install(OnFinding onFinding)
{
    s_onFinding = onFinding;
    s_mainThread = QThread::currentThread();
    s_sourceDir = QDir::cleanPath(QStringLiteral(TL_SOURCE_DIR));
    // The ThreadSanitizer build registers a set of its own as the application starts
    // (tests/sanitizers/tsanqt.cpp); slot callbacks are not passed on, as neither set has them.
    s_before = qt_signal_spy_callback_set.loadAcquire();
    static QSignalSpyCallbackSet callbacks{onSignalBegin, nullptr, onSignalEnd, nullptr};
    qt_register_signal_spy_callbacks(&callbacks);
    static UnusableInputFilter filter;
    qApp->installEventFilter(&filter);
}

QString take()
{
    QString finding;
    finding.swap(s_finding);
    return finding;
}

} // namespace usercheck
