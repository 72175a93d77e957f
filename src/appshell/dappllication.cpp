#include "dappllication.h"

#include "appversion.h"
#include "ddatamanager.h"
#include "dloginwidget.h"
#include "dmainwidget.h"
#include "plainsettings.h"
#include "qtlinguist.h"
#include "serverlosswatch.h"
#include "settingskeys.h"

#include <QAbstractSpinBox>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLoggingCategory>
#include <QPlainTextEdit>
#include <QSettings>
#include <QStandardPaths>
#include <QTextEdit>
#include <QTextStream>
#include <QTimer>

#include <cerrno>
#include <memory>
#include <sys/stat.h>

namespace {
Q_LOGGING_CATEGORY(lcApp, "tidelumen.app")
} // namespace

DAppllication::DAppllication(const QString &serverName, int &argc, char **argv, bool keyTaken)
    : QApplication(argc, argv), m_serverName(serverName)
{
    // From here on the program ends when its X server goes, even while a step of the start blocks.
    if (platformName() == QLatin1String("xcb"))
        m_serverWatch = std::make_unique<platformX11::ServerLossWatch>();
    QFont font = QApplication::font();
    font.setFamily(QStringLiteral("Microsoft YaHei"));
    font.setPixelSize(12);
    QApplication::setFont(font);
    // The program ends through its own ways out only (the tray's Quit, the window's close). Qt's
    // rule would end it whenever a dialog closes while the window sits hidden in the tray.
    setQuitOnLastWindowClosed(false);

    if (!keyTaken)
        initApp();
    initLocalConnection(keyTaken);
    if (!keyTaken)
        startLogin();
}

DAppllication::~DAppllication()
{
    delete m_mainWidget;
    delete m_loginWidget;
    delete m_linguist;
    delete m_settings;
}

DAppllication *DAppllication::instance()
{
    return qobject_cast<DAppllication *>(QCoreApplication::instance());
}

QString DAppllication::instanceTag(uint uid, const QString &appDataPath)
{
    const QByteArray digest = QCryptographicHash::hash(appDataPath.toUtf8(), QCryptographicHash::Sha1);
    return QStringLiteral("%1-%2").arg(uid).arg(QString::fromLatin1(digest.toHex().left(8)));
}

namespace {

// A folder only this user can enter: a real directory (no link), owned by `uid`, mode 0700.
bool isPrivateFolder(const QByteArray &path, uint uid)
{
    struct stat st;
    return ::lstat(path.constData(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == uid &&
           (st.st_mode & 0777) == 0700;
}

} // namespace

QString DAppllication::runtimeFolder(uint uid, const QString &appDataPath)
{
    const QByteArray xdg = qgetenv("XDG_RUNTIME_DIR");
    if (xdg.startsWith('/') && isPrivateFolder(xdg, uid))
        return QFile::decodeName(xdg);
    if (!xdg.isEmpty())
        qCWarning(lcApp,
                  "[Single instance] XDG_RUNTIME_DIR %s is not a private folder of this user; not used",
                  xdg.constData());
    const QByteArray own = QFile::encodeName(QDir::tempPath() + QStringLiteral("/tidelumen-%1").arg(uid));
    if ((::mkdir(own.constData(), 0700) == 0 || errno == EEXIST) && isPrivateFolder(own, uid))
        return QFile::decodeName(own);
    // Someone else made it first, or made it open to others: never used. The settings folder is
    // the user's own; a folder in it serves instead.
    qCWarning(lcApp, "[Single instance] %s is not a private folder of this user; not used", own.constData());
    if (appDataPath.isEmpty() || !QDir().mkpath(appDataPath))
        return QString();
    const QByteArray home = QFile::encodeName(appDataPath + QStringLiteral("/run"));
    if ((::mkdir(home.constData(), 0700) == 0 || errno == EEXIST) && isPrivateFolder(home, uid))
        return QFile::decodeName(home);
    return QString();
}

QString DAppllication::lockFilePath(const QString &folder, const QString &tag)
{
    return folder + QStringLiteral("/tidelumen-") + tag + QStringLiteral(".lock");
}

QString DAppllication::serverName(const QString &folder, const QString &tag)
{
    return folder + QStringLiteral("/tidelumen-") + tag + QStringLiteral(".socket");
}

QtLinguist *DAppllication::linguist()
{
    if (!m_linguist)
        m_linguist = new QtLinguist();
    return m_linguist;
}

bool DAppllication::setLanguage(int language)
{
    return linguist()->loadLanguage(language);
}

int DAppllication::storedLanguage(const QString &userConfigFolder)
{
    // A file the start will set aside as damaged (or one that is no file) gives no language.
    if (QFileInfo(userConfigFolder).isDir() &&
        plainsettings::check(settingskeys::userFile(userConfigFolder), nullptr)) {
        const QSettings settings(settingskeys::userFile(userConfigFolder), plainsettings::format());
        const QVariant stored = settingskeys::value(settings, settingskeys::Key::Language);
        if (stored.isValid())
            return stored.toInt();
    }
    return QtLinguist::systemLanguage();
}

void DAppllication::initApp()
{
    setAttribute(Qt::AA_DontCreateNativeWidgetSiblings);
    setApplicationVersion(appversion::text());

    DDataManager *data = DDataManager::getInstance();
    qCDebug(lcApp) << "------------------------- *** App Running *** ------------------------------";

    const QString folder = data->userConfigPath();
    const int language = storedLanguage(folder);
    linguist();

    m_settings = new QSettings(settingskeys::userFile(folder), plainsettings::format());
    linguist()->loadLanguage(language);
    // Stored when it is not there as it is: setting the same value again would rewrite (and sync)
    // the whole settings file at every start.
    const QString languageKey = settingskeys::name(settingskeys::Key::Language);
    if (m_settings->value(languageKey).toString() != QString::number(language)) {
        settingskeys::setValue(*m_settings, settingskeys::Key::Language, language);
        m_settings->sync();
    }

    QSettings::setDefaultFormat(QSettings::IniFormat);
}

void DAppllication::initLocalConnection(bool keyTaken)
{
    m_running = false;
    m_localServer = nullptr;
    m_frontWindow = nullptr;
    if (m_serverName.isEmpty())
        return;
    if (keyTaken)
        probeRunningInstance();
    else
        startLocalServer();
}

void DAppllication::probeRunningInstance()
{
    QLocalSocket socket;
    socket.connectToServer(m_serverName, QIODevice::ReadWrite);
    if (!socket.waitForConnected(500))
        return;
    const QStringList args = arguments();
    QTextStream stream(&socket);
    stream << (args.size() > 1 ? args.last() : QString());
    stream.flush();
    // A stopped or hung instance still accepts the connection and the bytes (the system does): it
    // has answered only when it says it took them.
    QElapsedTimer clock;
    clock.start();
    socket.waitForBytesWritten(kHandOverWaitMs);
    const int left = kHandOverWaitMs - static_cast<int>(clock.elapsed());
    m_running = left > 0 && (socket.bytesAvailable() > 0 || socket.waitForReadyRead(left));
}

void DAppllication::startLocalServer()
{
    m_localServer = new QLocalServer(this);
    m_localServer->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_localServer, &QLocalServer::newConnection, this, &DAppllication::newLocalConnection);
    // We hold the lock: a socket file still there was left by a killed instance.
    QLocalServer::removeServer(m_serverName);
    if (!m_localServer->listen(m_serverName))
        qCWarning(lcApp, "[Single instance] cannot listen on %s: %s", qUtf8Printable(m_serverName),
                  qUtf8Printable(m_localServer->errorString()));
}

void DAppllication::startLogin()
{
    m_loginWidget = new DLoginWidget(nullptr);
    connect(m_loginWidget, &DLoginWidget::sigLoginFinished, this, &DAppllication::onLoginFinished,
            Qt::DirectConnection);
    m_loginWidget->autoLogin();
}

void DAppllication::onLoginFinished(bool bok)
{
    if (!bok)
        return;
    m_loginWidget->fadeOut();

    m_mainWidget = new DMainWidget(nullptr);
    // Closing the window itself (its close button, Alt+F4, the window menu) ends the program.
    connect(m_mainWidget, &DMainWidget::sigWindowClosed, this, &QCoreApplication::quit);
    m_mainWidget->activateWindow();
    m_mainWidget->show();
    m_frontWindow = m_mainWidget;
    qCDebug(lcApp) << "[Start-up] main window shown";

    const QSettings user(DDataManager::getInstance()->userConfigFile(), plainsettings::format());
    const bool autoStart = settingskeys::value(user, settingskeys::Key::AutoStart).toBool();
    if (autoStart && arguments().join(QLatin1Char(' ')).contains(QLatin1String("AutoUp"))) {
        // Without a tray a hidden window could not be reached: it starts minimised instead.
        m_mainWidget->hideToTray();
        if (m_mainWidget->isVisible())
            qCDebug(lcApp) << "[Start-up] main window minimised (auto start, no tray)";
        else
            qCDebug(lcApp) << "[Start-up] main window hidden (auto start)";
    }
}

void DAppllication::newLocalConnection()
{
    while (QLocalSocket *socket = m_localServer ? m_localServer->nextPendingConnection() : nullptr) {
        // Nothing here waits on the GUI thread: a knock is answered when its bytes arrive, or after
        // kKnockWaitMs of silence (a start without arguments sends none). A client that hangs up
        // before is forgotten; every client is let go once answered.
        auto answered = std::make_shared<bool>(false);
        const auto answer = [this, socket, answered] {
            if (*answered)
                return;
            *answered = true;
            socket->readAll();
            // The new instance ends quietly once it hears this; silence tells it this one hangs.
            socket->write(kHandOverAnswer);
            socket->flush();
            socket->disconnectFromServer();
            bringToFront();
        };
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, socket, answer);
        QTimer::singleShot(kKnockWaitMs, socket, answer);
        // A client that neither hangs up nor reads its answer is cut off in the end.
        QTimer::singleShot(kKnockWaitMs + kHandOverWaitMs, socket, [socket] {
            socket->abort();
            socket->deleteLater();
        });
    }
}

void DAppllication::bringToFront()
{
    if (m_frontWindow) {
        m_frontWindow->raise();
        m_frontWindow->activateWindow();
        m_frontWindow->setWindowState((m_frontWindow->windowState() & ~Qt::WindowMinimized) |
                                      Qt::WindowActive);
        m_frontWindow->show();
        // Without a window manager a raised window covers its own open dialog, which blocks it:
        // the dialog goes back on top.
        if (QWidget *modal = QApplication::activeModalWidget()) {
            modal->raise();
            modal->activateWindow();
        }
        qCDebug(lcApp) << "[Single instance] another launch knocked, main window raised";
    }
}

bool DAppllication::isSwallowedKeyPress(QObject *receiver, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<QKeyEvent *>(event)->key();
    if (key != Qt::Key_Space && key != Qt::Key_Return && key != Qt::Key_Enter)
        return false;
    // A typed key reaches the window first, which hands it on to the focused widget; deciding
    // there would keep it from text fields too.
    if (receiver->isWindowType())
        return false;
    // A completer's open list takes the keys for its text field (its focus proxy) and hands on
    // what it does not use: it counts as that field.
    if (auto *widget = qobject_cast<QWidget *>(receiver)) {
        while (widget->focusProxy())
            widget = widget->focusProxy();
        receiver = widget;
    }
    // Text fields need these keys to be usable at all.
    if (qobject_cast<QLineEdit *>(receiver) || qobject_cast<QTextEdit *>(receiver) ||
        qobject_cast<QPlainTextEdit *>(receiver) || qobject_cast<QAbstractSpinBox *>(receiver))
        return false;
    return true;
}

bool DAppllication::notify(QObject *receiver, QEvent *event)
{
    if (event->type() == QEvent::MouseMove && m_mainWidget) {
        const QPoint global = static_cast<QMouseEvent *>(event)->globalPos();
        m_mainWidget->resizeZoneAt(global.x(), global.y());
    } else if (isSwallowedKeyPress(receiver, event)) {
        return false;
    }
    return QApplication::notify(receiver, event);
}
