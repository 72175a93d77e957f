#pragma once

#include <QByteArray>
#include <QString>
#include <QVector>

#include <chrono>
#include <memory>

class SimKeyboard;
class SimulatedBackend;

// The simulated keyboards the program uses in place of real ones, as the environment describes
// them:
//   TIDELUMEN_SIMULATE=<model key>[:cable|:receiver][,...]  the keyboards, in this order; without a
//       link word a keyboard is on its cable (or on its only link);
//   TIDELUMEN_SIMULATE_STATE=<folder>  where they keep what a keyboard keeps across host restarts;
//   TIDELUMEN_SIMULATE_EVENTS=<seconds>:<event>[:<key>]:<position>[;...]  what happens to them while
//       the program runs; the position counts the keyboards of TIDELUMEN_SIMULATE from 1. The key
//       events (press, release, tap) name a key as the model's layout file does ("A", "Esc",
//       "Caps Lock", "; :"); "#<n>" after the name picks the n-th key of that name in layout
//       order (the right Shift is "Shift#2"). An entry starts with its seconds, so a ";" inside a
//       key name does not end it.
namespace simenvironment {

enum class Event
{
    Unplug,  // pulled out: gone from the bus
    Plug,    // plugged in again, under a new device path
    Silent,  // stays attached but answers nothing
    Answer,  // answers again
    Offline, // behind its receiver: out of reach (asleep, switched off), the receiver stays
    Online,  // behind its receiver: reachable again
    Press,   // the user presses a key and holds it
    Release, // and lets it go
    Tap,     // presses a key and lets it go at once
};

struct ScheduledEvent
{
    std::chrono::milliseconds at{0}; // after the start
    Event event = Event::Unplug;
    int position = 0; // 1-based, in TIDELUMEN_SIMULATE
    QString key;      // of Press, Release and Tap
};

// The entries of a TIDELUMEN_SIMULATE_EVENTS text, in the order given; a malformed entry is logged
// and skipped.
QVector<ScheduledEvent> parseEvents(const QByteArray &text);

// Does `event` to `keyboard` at once. False (and logged) for an event the keyboard cannot have,
// such as Offline on a cable.
bool apply(SimKeyboard &keyboard, Event event);

// The back end the environment describes, its events scheduled from now on; null when
// TIDELUMEN_SIMULATE is unset or empty.
std::unique_ptr<SimulatedBackend> backendFromEnvironment();

} // namespace simenvironment
