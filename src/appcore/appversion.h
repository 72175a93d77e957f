#pragma once

#include <QString>

namespace appversion {

// The program's version as the build names it (the project version), e.g. "2.3.5": what the
// About page, --version, the package and its metadata show.
QString text();

} // namespace appversion
