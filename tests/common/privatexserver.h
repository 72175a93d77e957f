#pragma once

#include "testenv.h"

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace privatexserver {

// Starts an X server of the test's own on a display number it chooses, never reset (probes that
// connect and leave while a program starts can otherwise make it reset and turn that program
// away on a slow machine). Returns the display's name (":N"), or empty when no server started
// within a test's wait (10 s was once not enough for Xvfb on a loaded machine).
inline QString start(QProcess &server)
{
    server.start(QStringLiteral("Xvfb"),
                 {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-noreset"),
                  QStringLiteral("-screen"), QStringLiteral("0"), QStringLiteral("1920x1080x24"),
                  QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    if (!server.waitForStarted(testenv::kMustHappenMs))
        return QString();
    QByteArray number;
    while (!number.contains('\n') && server.state() == QProcess::Running &&
           server.waitForReadyRead(testenv::kMustHappenMs))
        number += server.readAllStandardOutput();
    number = number.trimmed();
    return number.isEmpty() ? QString() : QStringLiteral(":") + QString::fromLatin1(number);
}

} // namespace privatexserver
