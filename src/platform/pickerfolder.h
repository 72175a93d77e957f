#pragma once

#include <QString>

namespace pickerfolder {

// Where a file chooser opens: the user's desktop folder, or the home folder where there is none (a
// fresh account, a desktop without one). A folder that does not exist would make the chooser put
// its name into the file name field.
QString start();

} // namespace pickerfolder
