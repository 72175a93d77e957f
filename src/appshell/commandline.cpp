#include "commandline.h"

#include <QCommandLineParser>

namespace commandline {

namespace {

// The options QGuiApplication and QApplication read from the command line themselves, with and
// without a value; Qt takes them with one dash or two.
const char *const kQtValueOptions[] = {"platform",
                                       "platformpluginpath",
                                       "platformtheme",
                                       "plugin",
                                       "qwindowgeometry",
                                       "qwindowtitle",
                                       "qwindowicon",
                                       "display",
                                       "geometry",
                                       "title",
                                       "name",
                                       "icon",
                                       "style",
                                       "stylesheet",
                                       "session",
                                       "qmljsdebugger",
                                       "visual",
                                       "ncols",
                                       "cmap",
                                       "graphicssystem"};
const char *const kQtFlagOptions[] = {"reverse", "widgetcount", "nograb", "dograb", "sync", "testability"};

// The parser names an unknown option without its dashes; the user is shown it as typed.
QString typedOption(const QCommandLineParser &parser, const QStringList &arguments)
{
    const QStringList unknown = parser.unknownOptionNames();
    if (unknown.isEmpty())
        return QString();
    for (const QString &argument : arguments.mid(1)) {
        if (!argument.startsWith(QLatin1Char('-')))
            continue;
        QString name = argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1);
        name = name.left(name.indexOf(QLatin1Char('=')));
        if (name == unknown.front())
            return QStringLiteral("Unknown option '%1'.")
                .arg(argument.left(argument.indexOf(QLatin1Char('='))));
    }
    return QStringLiteral("Unknown option '%1'.").arg(unknown.front());
}

// The program takes no file or word of its own: one given is a mistake, not something to ignore.
QString strayWord(const QStringList &positional)
{
    return positional.isEmpty() ? QString()
                                : QStringLiteral("Unexpected argument '%1'.").arg(positional.front());
}

} // namespace

QString usage()
{
    // Command-line text stays in English, like the option names and Qt's own command-line texts.
    return QStringLiteral(
        "Usage: tidelumen [options]\n"
        "Configurator for gaming keyboards with magnetic switches.\n"
        "\n"
        "Options:\n"
        "  --AutoUp       While \"Start when I log in\" is on in Settings, start in the tray\n"
        "                 (minimised where there is no tray), as the start-at-login entry\n"
        "                 does; while it is off the window opens as usual. Any argument\n"
        "                 containing \"AutoUp\" counts.\n"
        "  -h, --help     Show this help and exit.\n"
        "  -v, --version  Show the version and exit.\n"
        "Qt's own options (-platform, -style, -reverse, ...) are taken as Qt documents them.\n"
        "\n"
        "Environment:\n"
        "  TIDELUMEN_SIMULATE         Model keys, separated by commas (TL68HE,TL87,TL104;\n"
        "                             \":receiver\" after a key for its 2.4 GHz receiver): simulated\n"
        "                             keyboards instead of the real ones.\n"
        "  TIDELUMEN_SIMULATE_EVENTS  <seconds>:<event>:<keyboard> entries separated by\n"
        "                             semicolons, the keyboard by its position (from 1); events\n"
        "                             unplug, plug, silent, answer, offline, online (these two\n"
        "                             behind a \":receiver\"), and press, release and tap with the\n"
        "                             key's name: <seconds>:tap:<key>:<keyboard>, the key named as\n"
        "                             the model's layout names it (\"Caps Lock\", \"Shift#2\").\n"
        "  TIDELUMEN_SIMULATE_STATE   A folder where the simulated keyboards keep their settings\n"
        "                             between starts.\n"
        "  QT_LOGGING_RULES           Which log lines are written, e.g. 'tidelumen.*.debug=true'\n"
        "                             for everything; QT_LOGGING_CONF names a file of such rules.\n"
        "\n"
        "Files: settings in ~/.local/share/tidelumen/UserConfig/, the start-at-login entry in\n"
        "~/.config/autostart/tidelumen.desktop; the log goes to standard error.\n");
}

Verdict check(const QStringList &arguments, const QString &version)
{
    QCommandLineParser parser;
    // Qt's options come with one dash ("-platform xcb"); so does the short help "-h".
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption versionOption(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    parser.addOption(help);
    parser.addOption(versionOption);
    for (const char *name : kQtValueOptions)
        parser.addOption(QCommandLineOption(QString::fromLatin1(name), QString(), QStringLiteral("value")));
    for (const char *name : kQtFlagOptions)
        parser.addOption(QCommandLineOption(QString::fromLatin1(name)));

    QStringList rest;
    for (const QString &argument : arguments) {
        if (!argument.contains(QLatin1String("AutoUp")))
            rest << argument;
    }
    if (rest.isEmpty())
        rest << QStringLiteral("tidelumen");

    Verdict verdict;
    const bool parsed = parser.parse(rest);
    const QString mistake = parsed ? strayWord(parser.positionalArguments()) : typedOption(parser, rest);
    if (!parsed || !mistake.isEmpty()) {
        verdict.action = Action::Error;
        verdict.text =
            QStringLiteral("tidelumen: %1\n\n").arg(mistake.isEmpty() ? parser.errorText() : mistake) +
            usage();
        verdict.exitCode = 1;
    } else if (parser.isSet(help)) {
        verdict.action = Action::Help;
        verdict.text = usage();
    } else if (parser.isSet(versionOption)) {
        verdict.action = Action::Version;
        verdict.text = QStringLiteral("tidelumen %1\n").arg(version);
    }
    return verdict;
}

} // namespace commandline
