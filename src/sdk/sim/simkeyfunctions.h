#pragma once

#include "simkeyboardstate.h"

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

// What the simulated keyboard's firmware makes of the key functions a download gives a key beyond
// typing it: the codes it sends on its other interfaces, the light controls, Win lock and the
// advanced keys' rules. Pure rules on the keyboard's state; SimulatedBackend sends the results.
namespace simkeys {

// Action codes (the first byte of a key entry).
constexpr uint8_t kActionMedia = 0x07;
constexpr uint8_t kActionMouse = 0x12;
constexpr uint8_t kActionKeyConfig = 0x11;
constexpr uint8_t kActionAdvanced = 0x17;

// The consumer-control usage the keyboard sends for the multimedia code of an entry (07 mm), 0 for
// a code without one.
uint16_t consumerUsage(uint8_t mediaCode);

// Mouse buttons as the keyboard's mouse report carries them.
constexpr uint8_t kMouseLeft = 0x01;
constexpr uint8_t kMouseRight = 0x02;
constexpr uint8_t kMouseMiddle = 0x04;
constexpr uint8_t kMouseBack = 0x08;
constexpr uint8_t kMouseForward = 0x10;

// A key light or side light control entry (02 to 06, 08, 09 for the keys, 0a to 0d for the side
// light).
bool isLightControl(uint8_t action);
// Carries out a light control on `s`: true and the target changed (0 keys, 1 side light) in
// `target`; false for a side-light control on a keyboard without side light and for a control the
// simulation does not carry out (custom schemes, light recording, direction), leaving `s` as it was.
bool applyLightControl(SimKeyboardState &s, uint8_t action, uint8_t value, int *target);

// Win lock (entry 11 02 v): v 0 switches it over, 1 locks, 2 unlocks.
void applyWinLock(SimKeyboardState &s, uint8_t value);
// Whether the keyboard keeps `usage` going down from the computer: under Win lock, the Windows keys
// and the combinations its switches name (Shift+Tab, Alt+F4, Alt+Tab) with the modifiers held.
bool withheldByWinLock(const SimKeyboardState &s, uint8_t usage);

// The layout of an advanced-key record as the keyboard keeps it (bytes 6 to 63 of its frame).
using AdvancedRecord = std::array<uint8_t, 58>;
using Entry = std::array<uint8_t, 4>;
enum class AdvancedKind
{
    Unknown = 0,
    Dks = 1,
    ModTap = 2,
    Toggle = 3,
};
AdvancedKind advancedKind(const AdvancedRecord &record);
// DKS: the key of slot 0..3 and its action codes at the four travel points.
Entry dksKey(const AdvancedRecord &record, int slot);
std::array<uint8_t, 4> dksCodes(const AdvancedRecord &record, int slot);
// The slot keys going down (true) or up, in order, as the key passes travel point 0..3 (0 and 1
// going down, 2 and 3 coming back up): a single action taps its key there; a hold goes down where
// its first segment starts and up where its last one ends (a segment marked as a new hold lets
// the key go and presses it again).
std::vector<std::pair<int, bool>> dksStepsAt(const AdvancedRecord &record, int point);
// Mod-tap: the key held, the key clicked, the hold time in milliseconds. Toggle: the toggled key.
Entry modTapHoldKey(const AdvancedRecord &record);
Entry modTapClickKey(const AdvancedRecord &record);
int modTapHoldMs(const AdvancedRecord &record);
Entry toggleKey(const AdvancedRecord &record);

} // namespace simkeys
