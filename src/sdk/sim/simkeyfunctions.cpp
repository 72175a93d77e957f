#include "simkeyfunctions.h"

#include <algorithm>

namespace simkeys {

namespace {

// Light configuration bytes (type, brightness-1, speed-1, colour 1, colour 2, direction, full colour).
constexpr std::size_t kType = 0;
constexpr std::size_t kBrightness = 1;
constexpr std::size_t kSpeed = 2;
constexpr std::size_t kColour1 = 3;
constexpr std::size_t kColour2 = 6;
constexpr std::size_t kFullColour = 10;

// Effects that answer key presses; the others light the keyboard as a whole.
bool isInteractive(uint8_t type)
{
    return type == 6 || type == 7 || type == 8 || type == 11 || type == 12 || type == 16;
}

// The colours a "colour changed" key steps through, as the keyboard's own colour key does.
constexpr std::array<std::array<uint8_t, 3>, 7> kColourSteps{{
    {255, 0, 0},
    {0, 255, 0},
    {0, 0, 255},
    {255, 255, 0},
    {0, 255, 255},
    {255, 0, 255},
    {255, 255, 255},
}};

void stepColour(std::array<uint8_t, 12> &light, std::size_t at)
{
    const std::array<uint8_t, 3> now{light[at], light[at + 1], light[at + 2]};
    const auto found = std::find(kColourSteps.begin(), kColourSteps.end(), now);
    const std::size_t next = found == kColourSteps.end() ? 0 : std::size_t(found - kColourSteps.begin() + 1);
    const auto &colour = kColourSteps[next % kColourSteps.size()];
    std::copy(colour.begin(), colour.end(), light.begin() + static_cast<std::ptrdiff_t>(at));
    light[kFullColour] = 0;
}

// The next type of `types` after `current` that `fits`, round the list; `current` when none does.
template <typename F> uint8_t nextType(const std::vector<uint8_t> &types, uint8_t current, F fits)
{
    const auto at = std::find(types.begin(), types.end(), current);
    const std::size_t start = at == types.end() ? types.size() - 1 : std::size_t(at - types.begin());
    for (std::size_t step = 1; step <= types.size(); ++step) {
        const uint8_t type = types[(start + step) % types.size()];
        if (fits(type))
            return type;
    }
    return current;
}

uint8_t stepLevel(uint8_t level, uint8_t steps, uint8_t value)
{
    // Levels run over steps + 1 positions from 0.
    if (value == 0)
        return static_cast<uint8_t>(std::min<int>(level + 1, steps));
    return static_cast<uint8_t>(std::max(level - 1, 0));
}

Entry entryAt(const AdvancedRecord &record, std::size_t at)
{
    return {record[at], record[at + 1], record[at + 2], record[at + 3]};
}

bool isHold(uint8_t code)
{
    return code == 2 || code == 3;
}

constexpr uint8_t kLeftShift = 0xe1, kRightShift = 0xe5, kLeftAlt = 0xe2, kRightAlt = 0xe6;
constexpr uint8_t kLeftWin = 0xe3, kRightWin = 0xe7, kTab = 0x2b, kF4 = 0x3d;

bool modifierHeld(const SimKeyboardState &s, uint8_t left, uint8_t right)
{
    return s.heldModifiers & (1u << (left - 0xe0) | 1u << (right - 0xe0));
}

} // namespace

uint16_t consumerUsage(uint8_t mediaCode)
{
    // Multimedia code of the entry, consumer-page usage sent for it.
    static constexpr std::pair<uint8_t, uint16_t> kUsages[] = {
        {0x10, 0x00e9}, // Volume Increment
        {0x11, 0x00ea}, // Volume Decrement
        {0x12, 0x00e2}, // Mute
        {0x13, 0x00cd}, // Play/Pause
        {0x14, 0x00b5}, // Scan Next Track
        {0x15, 0x00b6}, // Scan Previous Track
        {0x16, 0x00b7}, // Stop
        {0x30, 0x0183}, // AL Consumer Control Configuration (the media player)
        {0x32, 0x0192}, // AL Calculator
        {0x34, 0x0194}, // AL Local Machine Browser (the computer's files)
        {0x23, 0x0196}, // AL Internet Browser
        {0x20, 0x018a}, // AL Email Reader
        {0x38, 0x006f}, // Display Brightness Increment
        {0x39, 0x0070}, // Display Brightness Decrement
        {0x21, 0x0221}, // AC Search
    };
    for (const auto &u : kUsages) {
        if (u.first == mediaCode)
            return u.second;
    }
    return 0;
}

bool isLightControl(uint8_t action)
{
    return (action >= 0x02 && action <= 0x06) || action == 0x08 || action == 0x09 ||
           (action >= 0x0a && action <= 0x0d);
}

bool applyLightControl(SimKeyboardState &s, uint8_t action, uint8_t value, int *target)
{
    const bool side = action >= 0x0a;
    if (side && s.sideLightTypes.empty())
        return false; // a keyboard without side light
    auto &light = side ? s.sideLight : s.keyboardLight;
    const std::vector<uint8_t> &types = side ? s.sideLightTypes : s.keyboardLightTypes;
    // The side light's actions are the keys' ones moved up by 8: 0a type, 0b brightness, 0c speed,
    // 0d colour.
    const uint8_t kind = side ? static_cast<uint8_t>(action - 8) : action;
    switch (kind) {
    case 0x02: // 0 the next overall effect, 1 the next interactive one, 2 the next of all, 3 Static
        if (types.empty())
            return false;
        if (value == 3)
            light[kType] = 0;
        else if (value <= 2)
            light[kType] = nextType(types, light[kType], [value](uint8_t type) {
                return value == 2 || isInteractive(type) == (value == 1);
            });
        else
            return false;
        break;
    case 0x03:
        if (value > 1)
            return false;
        light[kBrightness] =
            stepLevel(light[kBrightness], side ? s.sideBrightnessSteps : s.keyboardBrightnessSteps, value);
        break;
    case 0x04:
        if (value > 1)
            return false;
        light[kSpeed] = stepLevel(light[kSpeed], side ? s.sideSpeedSteps : s.keyboardSpeedSteps, value);
        break;
    case 0x06: // 0 full colour, 1 the next first colour, 2 the next second colour
        if (value == 0)
            light[kFullColour] = 1;
        else if (value == 1)
            stepColour(light, kColour1);
        else if (value == 2)
            stepColour(light, kColour2);
        else
            return false;
        break;
    default:
        return false;
    }
    *target = side ? 1 : 0;
    return true;
}

void applyWinLock(SimKeyboardState &s, uint8_t value)
{
    if (value == 0)
        s.winLock = !s.winLock;
    else if (value == 1 || value == 2)
        s.winLock = value == 1;
}

bool withheldByWinLock(const SimKeyboardState &s, uint8_t usage)
{
    if (!s.winLock)
        return false;
    // Switches in wire order: Windows key, Shift+Tab, Alt+F4, Alt+Tab.
    const auto &on = s.winLockSwitches;
    if (usage == kLeftWin || usage == kRightWin)
        return on[0] != 0;
    const bool shift = modifierHeld(s, kLeftShift, kRightShift);
    const bool alt = modifierHeld(s, kLeftAlt, kRightAlt);
    if (usage == kTab)
        return (shift && on[1] != 0) || (alt && on[3] != 0);
    if (usage == kF4)
        return alt && on[2] != 0;
    return false;
}

AdvancedKind advancedKind(const AdvancedRecord &record)
{
    switch (record[0]) {
    case 1:
        return AdvancedKind::Dks;
    case 2:
        return AdvancedKind::ModTap;
    case 3:
        return AdvancedKind::Toggle;
    default:
        return AdvancedKind::Unknown;
    }
}

// DKS record: [0] kind, [1..4] travel points, then per slot its key (4 bytes) and its four codes.
Entry dksKey(const AdvancedRecord &record, int slot)
{
    return entryAt(record, 5 + 8 * std::size_t(slot));
}

std::array<uint8_t, 4> dksCodes(const AdvancedRecord &record, int slot)
{
    return entryAt(record, 9 + 8 * std::size_t(slot));
}

std::vector<std::pair<int, bool>> dksStepsAt(const AdvancedRecord &record, int point)
{
    std::vector<std::pair<int, bool>> steps;
    for (int slot = 0; slot < 4; ++slot) {
        const std::array<uint8_t, 4> codes = dksCodes(record, slot);
        const uint8_t code = codes[std::size_t(point)];
        // A segment runs from its point to the next one; the last point starts none.
        const bool holdIn = point > 0 && isHold(codes[std::size_t(point - 1)]);
        const bool holdOut = point < 3 && isHold(code);
        const bool continues = holdIn && holdOut && code == 2;
        if (holdIn && !continues)
            steps.emplace_back(slot, false);
        if (code == 1) {
            steps.emplace_back(slot, true);
            steps.emplace_back(slot, false);
        }
        if (holdOut && !continues)
            steps.emplace_back(slot, true);
    }
    return steps;
}

// Mod-tap record: [1..4] the hold key, [5..8] the click key, [9] the hold time in tens of ms.
Entry modTapHoldKey(const AdvancedRecord &record)
{
    return entryAt(record, 1);
}

Entry modTapClickKey(const AdvancedRecord &record)
{
    return entryAt(record, 5);
}

int modTapHoldMs(const AdvancedRecord &record)
{
    return std::max<int>(record[9], 1) * 10;
}

// Toggle record: [1..4] the toggled key.
Entry toggleKey(const AdvancedRecord &record)
{
    return entryAt(record, 1);
}

} // namespace simkeys
