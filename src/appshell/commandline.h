#pragma once

#include <QString>
#include <QStringList>

// What the command line asks for, decided before anything else runs: asking for help or the
// version, or a mistyped option, ends the process without a window, the single-instance lock or
// any file written.
namespace commandline {

enum class Action
{
    Run,
    Help,
    Version,
    Error
};

struct Verdict
{
    Action action = Action::Run;
    QString text;     // what to print: usage (Help), "tidelumen <version>" (Version), error + usage
    int exitCode = 0; // for every action but Run
};

// `arguments` as the process got them, the program's name first. Any argument containing
// "AutoUp" is the start-at-login flag, whatever its dashes; Qt's own options (-platform,
// -style, ...) are left to Qt.
Verdict check(const QStringList &arguments, const QString &version);

QString usage();

} // namespace commandline
