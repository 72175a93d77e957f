#include "appversion.h"
#include "commandline.h"
#include "crashhandler.h"
#include "customlightdefaults.h"
#include "dappllication.h"
#include "deviceprofilefiles.h"
#include "dmainwidget.h"
#include "memoryrelease.h"
#include "qtlinguist.h"
#include "serverlosswatch.h"
#include "terminationsignals.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QLoggingCategory>
#include <QMessageBox>
#include <QStandardPaths>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <unistd.h>

namespace {
Q_LOGGING_CATEGORY(lcApp, "tidelumen.app")

// The notice runs in a fresh process started by the crash handler: no widget code ever runs
// inside the fault handler itself. The handler passes the path of the report it wrote after
// "--crash-notice".
int showCrashNotice(int argc, char **argv)
{
    QApplication app(argc, argv);
    // A logout or `kill` ends the notice as it ends the program, from its first moment on.
    TerminationSignals terminationSignals;
    QObject::connect(&terminationSignals, &TerminationSignals::sigTerminationRequested, &app,
                     &QCoreApplication::quit);
    // In the user's language, like the program that crashed.
    QCoreApplication::setApplicationName(QStringLiteral("tidelumen"));
    QtLinguist linguist;
    linguist.loadLanguage(DAppllication::storedLanguage(
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/UserConfig")));
    const QString report = argc > 2 ? QDir::toNativeSeparators(QFile::decodeName(argv[2])) : QString();
    const QString plain =
        report.isEmpty()
            ? QCoreApplication::translate("CrashNotice",
                                          "Tidelumen stopped unexpectedly. Start it again to go on.")
            : QCoreApplication::translate(
                  "CrashNotice", "Tidelumen stopped unexpectedly. A report was written to %1. Start "
                                 "Tidelumen again to go on; if it stops again, send that report with a "
                                 "few words on what you were doing.")
                  .arg(report);
    QMessageBox box(
        QMessageBox::Critical, QObject::tr("Software exit"),
        QStringLiteral("<FONT size=3><div><b>%1</b></div><div>%2</div>")
            .arg(QObject::tr("Conflict, software out of operation!").toHtmlEscaped(), plain.toHtmlEscaped()),
        QMessageBox::Ok);
    box.setObjectName(QStringLiteral("crashNoticeBox"));
    QObject::connect(&box, &QMessageBox::finished, &app, &QCoreApplication::quit);
    box.open();
    qCDebug(lcApp).noquote() << "[Crash notice]" << plain;
    return app.exec() == 0 ? 0 : 1;
}

// Why no file can be made in `folder`, as the system says it (QLockFile only says that it failed).
QString lockFailure(const QString &folder)
{
    const QByteArray probe = QFile::encodeName(folder + QStringLiteral("/.tidelumen-probe-")) +
                             QByteArray::number(static_cast<qint64>(::getpid()));
    const int fd = ::open(probe.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        return QString::fromLocal8Bit(std::strerror(errno));
    const bool written = ::write(fd, "0123456789", 10) == 10;
    const int error = written ? 0 : errno;
    ::close(fd);
    ::unlink(probe.constData());
    return written ? QStringLiteral("the lock could not be written")
                   : QString::fromLocal8Bit(std::strerror(error));
}

QtMessageHandler previousHandler = nullptr;

// To the handler installed before ours, or printed as Qt's default handler would.
void passOn(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (previousHandler)
        previousHandler(type, context, message);
    else
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

// Qt 5 ends the program with exit(1) when it finds its X connection broken, right after a warning
// that starts with "The X11 connection broke" (before a round of events, and in its Xlib handler,
// which holds the connection until ours replaces it). exit() destroys every static object while
// the program's other threads still use them (a picture decoder met Qt Gui's destroyed raster
// engine, and the program crashed): the program ends at that warning instead, as on a loss Xlib
// reports to our handler (platform/x11display.cpp), with quick_exit(). Both handlers below do, as
// the server can go while the application is still being made.
void endAtConnectionLoss(QtMsgType type, const QString &message)
{
    if (type == QtWarningMsg && message.startsWith(QLatin1String("The X11 connection broke")))
        platformX11::endOnServerLoss();
}

// Qt ends the program with a fatal message when it cannot set up its platform: no display, or the
// display gone while it was being set up (a logout during the start). That is no crash of the
// program's: it ends with the message and status 1, without a dump or a crash notice.
void platformSetupHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "%s\n", qPrintable(message));
        ::_exit(1);
    }
    passOn(type, context, message);
    endAtConnectionLoss(type, message);
}

void connectionLossHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    passOn(type, context, message);
    endAtConnectionLoss(type, message);
}

} // namespace

int main(int argc, char *argv[])
{
    memoryrelease::shareOneHeap();

    // The program's inner steps are for whoever asks for them (QT_LOGGING_RULES or QT_LOGGING_CONF,
    // which Qt reads after this): a start from a terminal shows only what a user can act on or
    // needs to know, such as why a keyboard is not opened.
    QLoggingCategory::setFilterRules(QStringLiteral("tidelumen.*.debug=false"));

    // Nothing here draws with OpenGL, yet the X11 platform would load the GL driver (tens of MB
    // resident) at start. Left to the user's choice when the variable is set.
    if (!qEnvironmentVariableIsSet("QT_XCB_GL_INTEGRATION"))
        qputenv("QT_XCB_GL_INTEGRATION", "none");

    if (argc >= 2 && std::strcmp(argv[1], "--crash-notice") == 0)
        return showCrashNotice(argc, argv);

    // Help, the version and a mistyped option end here: no window, no lock, no file.
    {
        QStringList arguments;
        for (int i = 0; i < argc; ++i)
            arguments << QString::fromLocal8Bit(argv[i]);
        const commandline::Verdict verdict = commandline::check(arguments, appversion::text());
        if (verdict.action != commandline::Action::Run) {
            std::fputs(verdict.text.toLocal8Bit().constData(),
                       verdict.action == commandline::Action::Error ? stderr : stdout);
            return verdict.exitCode;
        }
    }

    // Global key capture and key injection need X11; in a Wayland session they work through
    // XWayland, so prefer it whenever an X display is there and no platform was chosen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");

    QCoreApplication::setApplicationName(QStringLiteral("tidelumen"));
    // Lets Wayland shells match the windows to the installed menu entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("tidelumen"));
    const QString appData = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    char self[4096] = {};
    const ssize_t n = ::readlink("/proc/self/exe", self, sizeof(self) - 1);
    crashhandler::install(appData + QStringLiteral("/dump"),
                          n > 0 ? QStringList{QString::fromLocal8Bit(self, static_cast<int>(n)),
                                              QStringLiteral("--crash-notice")}
                                : QStringList{});

    // One instance per user and settings store: an exclusive lock in the user's runtime folder. A
    // lock left by a killed instance names a process that is gone and is taken over.
    const QString tag = DAppllication::instanceTag(::getuid(), appData);
    const QString runtime = DAppllication::runtimeFolder(::getuid(), appData);
    std::unique_ptr<QLockFile> lock;
    bool keyTaken = false;
    if (runtime.isEmpty()) {
        qCWarning(lcApp)
            << "[Single instance] no private runtime folder; running without the single-instance check";
    } else {
        lock = std::make_unique<QLockFile>(DAppllication::lockFilePath(runtime, tag));
        lock->setStaleLockTime(0);
        if (!lock->tryLock(0)) {
            if (lock->error() == QLockFile::LockFailedError) {
                qCDebug(lcApp) << "--------------- EXE already running -----------------";
                keyTaken = true;
            } else {
                // No lock could be made at all (the folder full, read-only or not ours): nobody
                // holds it, so the program runs, and says why it cannot tell a second start.
                qCWarning(lcApp).noquote()
                    << QStringLiteral("[Single instance] cannot make the lock file %1 (%2); running without "
                                      "the single-instance check")
                           .arg(DAppllication::lockFilePath(runtime, tag), lockFailure(runtime));
                lock.reset();
            }
        }
    }
    CustomLightDefaults::removeStaleTempFolders();
    if (lock && !keyTaken)
        DeviceProfileFiles::removeInterruptedSaves(appData + QStringLiteral("/UserConfig"));

    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    previousHandler = qInstallMessageHandler(platformSetupHandler);
    auto app = std::make_unique<DAppllication>(
        runtime.isEmpty() ? QString() : DAppllication::serverName(runtime, tag), argc, argv, keyTaken);
    qInstallMessageHandler(connectionLossHandler);
    if (app->isRunning()) {
        qCInfo(lcApp)
            << "[Single instance] Tidelumen is already running; its window was brought to the front";
        return 1;
    }
    if (keyTaken) {
        // The key is held but nobody answered: an instance that hangs. Never run a windowless loop;
        // say why nothing opens instead of ending silently.
        qCWarning(lcApp) << "[Single instance] another instance holds the key but does not answer; exiting";
        static const char *const notAnswering =
            QT_TRANSLATE_NOOP("DAppllication", "Tidelumen is already running but does not answer. End it or "
                                               "wait for it, then start Tidelumen again.");
        const QString message = QCoreApplication::translate("DAppllication", notAnswering);
        std::fprintf(stderr, "tidelumen: %s\n", qUtf8Printable(message));
        std::fflush(stderr);
        QMessageBox box(QMessageBox::Warning, QStringLiteral("Tidelumen"), message, QMessageBox::Ok);
        QObject::connect(&box, &QMessageBox::finished, app.get(), &QCoreApplication::quit);
        box.show();
        app->exec();
        return 1;
    }
    // Logout, `systemctl --user stop` and Ctrl+C end the program the way its Quit does: the
    // keyboard gets its own light back, settings are written, the links closed, exit code 0.
    TerminationSignals terminationSignals;
    QObject::connect(
        &terminationSignals, &TerminationSignals::sigTerminationRequested, app.get(), [&app](int signal) {
            qCDebug(lcApp).noquote()
                << QStringLiteral(
                       "------------------------- *** App Exit (%1) *** ------------------------------ ")
                       .arg(QLatin1String(TerminationSignals::name(signal)));
            if (DMainWidget *window = app->mainWidget())
                window->onTerminationRequested();
            else
                QCoreApplication::quit();
        });
    return app->exec();
}
