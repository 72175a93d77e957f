#pragma once

#include <QString>

class SimKeyboard;

// Keeps what a simulated keyboard remembers in files across program runs, the way a real keyboard
// keeps it across host restarts: loads it now and writes it back after every change the host makes.
namespace simtriggerstore {

// The per-key trigger settings.
void attach(SimKeyboard &keyboard, const QString &file);
// The light modes of the keys and of the side light.
void attachLight(SimKeyboard &keyboard, const QString &file);
// The sleep times and the prohibit-sleep switch.
void attachSleep(SimKeyboard &keyboard, const QString &file);

} // namespace simtriggerstore
