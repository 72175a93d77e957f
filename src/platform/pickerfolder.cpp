#include "pickerfolder.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace pickerfolder {

QString start()
{
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    return !desktop.isEmpty() && QFileInfo(desktop).isDir() ? desktop : QDir::homePath();
}

} // namespace pickerfolder
