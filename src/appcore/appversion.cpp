#include "appversion.h"

namespace appversion {

QString text()
{
    return QStringLiteral(TL_PROJECT_VERSION);
}

} // namespace appversion
