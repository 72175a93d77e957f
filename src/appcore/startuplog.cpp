#include "startuplog.h"

Q_LOGGING_CATEGORY(lcStartup, "tidelumen.startup", QtWarningMsg)
