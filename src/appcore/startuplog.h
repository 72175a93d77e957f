#pragma once

#include <QLoggingCategory>

// Points on the way from the program's start to the painted keyboard view. Off unless asked for
// (QT_LOGGING_RULES="tidelumen.startup.info=true"); the start-up benchmark reads them from the
// program's output to split the time.
Q_DECLARE_LOGGING_CATEGORY(lcStartup)
