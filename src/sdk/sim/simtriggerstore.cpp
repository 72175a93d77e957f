#include "simtriggerstore.h"

#include "outsidefile.h"
#include "simkeyboard.h"

#include <QFile>
#include <QLoggingCategory>
#include <QSaveFile>

#include <cstring>

namespace simtriggerstore {

namespace {

Q_LOGGING_CATEGORY(lcSimStore, "tidelumen.sdk.simulation")

using Triggers = decltype(SimKeyboardState::keyTriggers);
using Light = decltype(SimKeyboardState::keyboardLight);
static_assert(std::is_same<Light, decltype(SimKeyboardState::sideLight)>::value,
              "both light modes are stored the same way");

void save(const QByteArray &bytes, const QString &file)
{
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit())
        qCWarning(lcSimStore, "cannot store the simulated keyboard's settings in %s", qUtf8Printable(file));
}

// The file's bytes when it holds exactly `size` of them; empty (and logged unless missing) otherwise.
// Read without blocking: a FIFO or device put in its place is skipped, not waited on.
QByteArray load(const QString &file, int size)
{
    QByteArray bytes;
    QString detail;
    switch (outsidefile::readRegular(QFile::encodeName(file), size, &bytes, &detail)) {
    case outsidefile::ReadFailure::None:
        if (bytes.size() == size)
            return bytes;
        break;
    case outsidefile::ReadFailure::CannotOpen:
        if (!QFile::exists(file))
            return QByteArray();
        qCWarning(lcSimStore, "%s cannot be opened (%s); the defaults stand", qUtf8Printable(file),
                  qUtf8Printable(detail));
        return QByteArray();
    case outsidefile::ReadFailure::NotRegular:
        qCWarning(lcSimStore, "%s is not a regular file; the defaults stand", qUtf8Printable(file));
        return QByteArray();
    case outsidefile::ReadFailure::TooLarge:
    case outsidefile::ReadFailure::Changed:
        break;
    }
    qCWarning(lcSimStore, "%s does not hold the simulated keyboard's settings; the defaults stand",
              qUtf8Printable(file));
    return QByteArray();
}

template <typename T> QByteArray bytesOf(const T &value)
{
    return QByteArray(reinterpret_cast<const char *>(&value), static_cast<int>(sizeof(T)));
}

QByteArray lightBytes(const SimKeyboardState &s)
{
    return bytesOf(s.keyboardLight) + bytesOf(s.sideLight);
}

// Big-endian as on the wire: light seconds, keyboard seconds, the prohibit-sleep switch.
QByteArray sleepBytes(const SimKeyboardState &s)
{
    const char bytes[] = {char(s.lightSleepSeconds >> 8), char(s.lightSleepSeconds & 0xff),
                          char(s.keyboardSleepSeconds >> 8), char(s.keyboardSleepSeconds & 0xff),
                          char(s.prohibitSleep)};
    return QByteArray(bytes, int(sizeof bytes));
}

// Wraps the handler of `command` so that a change of what `bytes` reads is written to `file`.
void saveAfter(SimKeyboard &keyboard, uint8_t command, const QString &file,
               QByteArray (*bytes)(const SimKeyboardState &))
{
    const SimKeyboard::Handler inner = keyboard.handler(command);
    keyboard.setHandler(command, [inner, file, bytes](SimKeyboard &kb, const HidReport &report) {
        const QByteArray before = bytes(kb.stateLocked());
        if (inner)
            inner(kb, report);
        const QByteArray after = bytes(kb.stateLocked());
        if (after != before)
            save(after, file);
    });
}

} // namespace

void attach(SimKeyboard &keyboard, const QString &file)
{
    const QByteArray bytes = load(file, int(sizeof(Triggers)));
    if (!bytes.isEmpty()) {
        keyboard.update([&](SimKeyboardState &s) {
            std::memcpy(s.keyTriggers.data(), bytes.constData(), sizeof(Triggers));
        });
    }
    saveAfter(keyboard, hidproto::out::Magnetic, file,
              [](const SimKeyboardState &s) { return bytesOf(s.keyTriggers); });
}

void attachLight(SimKeyboard &keyboard, const QString &file)
{
    const QByteArray bytes = load(file, int(2 * sizeof(Light)));
    if (!bytes.isEmpty()) {
        keyboard.update([&](SimKeyboardState &s) {
            std::memcpy(s.keyboardLight.data(), bytes.constData(), sizeof(Light));
            std::memcpy(s.sideLight.data(), bytes.constData() + sizeof(Light), sizeof(Light));
        });
    }
    for (uint8_t command : {hidproto::out::KeyboardLight, hidproto::out::SideLight})
        saveAfter(keyboard, command, file, lightBytes);
}

void attachSleep(SimKeyboard &keyboard, const QString &file)
{
    const QByteArray bytes = load(file, 5);
    if (!bytes.isEmpty()) {
        const auto byte = [&](int i) { return static_cast<uint8_t>(bytes.at(i)); };
        keyboard.update([&](SimKeyboardState &s) {
            s.lightSleepSeconds = static_cast<uint16_t>(byte(0) << 8 | byte(1));
            s.keyboardSleepSeconds = static_cast<uint16_t>(byte(2) << 8 | byte(3));
            s.prohibitSleep = byte(4);
        });
    }
    saveAfter(keyboard, hidproto::out::Settings, file, sleepBytes);
}

} // namespace simtriggerstore
