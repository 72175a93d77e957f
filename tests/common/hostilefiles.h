#pragma once

// Paths a user (or someone with access to the user's folders) can hand the program instead of the
// file it expects, and a watchdog that turns a read that never returns into a failed test.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace hostilefiles {

enum class Case
{
    Fifo,
    DevZeroLink,
    Directory,
    Huge, // 50 MB
    DeepNesting,
    Flood // attributes of one element, members of one object
};

inline const char *nameOf(Case c)
{
    switch (c) {
    case Case::Fifo:
        return "fifo";
    case Case::DevZeroLink:
        return "dev_zero_link";
    case Case::Directory:
        return "directory";
    case Case::Huge:
        return "huge";
    case Case::DeepNesting:
        return "deep_nesting";
    case Case::Flood:
        return "flood";
    }
    return "?";
}

constexpr Case kAll[] = {Case::Fifo, Case::DevZeroLink, Case::Directory,
                         Case::Huge, Case::DeepNesting, Case::Flood};

enum class Format
{
    Xml,
    Json
};

// Under 1 MB of text: nesting 100,000 deep (200,000 for JSON), or one element with 90,000
// attributes (one object with 90,000 members).
inline QByteArray deepText(Format format)
{
    QByteArray text;
    if (format == Format::Json) {
        text = "{\"models\":" + QByteArray(200000, '[') + QByteArray(200000, ']') + "}";
    } else {
        text = "<?xml version=\"1.0\"?><tidelumen version=\"1\">";
        for (int i = 0; i < 100000; ++i)
            text += "<a>";
        for (int i = 0; i < 100000; ++i)
            text += "</a>";
        text += "</tidelumen>";
    }
    return text;
}

inline QByteArray floodText(Format format, const QByteArray &xmlRoot)
{
    QByteArray text;
    if (format == Format::Json) {
        text = "{\"models\": [], ";
        for (int i = 0; i < 90000; ++i)
            text += "\"k" + QByteArray::number(i) + "\":1,";
        text += "\"end\":1}";
    } else {
        text = "<?xml version=\"1.0\"?><" + xmlRoot + " version=\"1\"";
        for (int i = 0; i < 90000; ++i)
            text += " a" + QByteArray::number(i) + "=\"1\"";
        text += "/>";
    }
    return text;
}

// Puts the hostile thing at `path` (which must not exist yet). False when the system refuses.
inline bool make(Case c, const QString &path, Format format, const QByteArray &xmlRoot = "tidelumen")
{
    const QByteArray local = QFile::encodeName(path);
    switch (c) {
    case Case::Fifo:
        return ::mkfifo(local.constData(), 0600) == 0;
    case Case::DevZeroLink:
        return ::symlink("/dev/zero", local.constData()) == 0;
    case Case::Directory:
        return QDir().mkpath(path);
    case Case::Huge: {
        QFile f(path);
        return f.open(QIODevice::WriteOnly) && f.resize(50LL * 1024 * 1024);
    }
    case Case::DeepNesting:
    case Case::Flood: {
        QFile f(path);
        const QByteArray text = c == Case::Flood ? floodText(format, xmlRoot) : deepText(format);
        return f.open(QIODevice::WriteOnly) && f.write(text) == text.size();
    }
    }
    return false;
}

// Aborts the whole test program, naming what hung, unless disarmed (destroyed) within `seconds`.
// The bound is generous: it tells a read that waits for ever (or for minutes) from a slow machine.
class Watchdog
{
public:
    explicit Watchdog(std::string what, int seconds = 20)
        : m_what(std::move(what)), m_thread([this, seconds] {
              std::unique_lock<std::mutex> lock(m_mutex);
              if (!m_done.wait_for(lock, std::chrono::seconds(seconds), [this] { return m_disarmed; })) {
                  std::fprintf(stderr, "Watchdog: %s did not return within %d s\n", m_what.c_str(), seconds);
                  std::fflush(stderr);
                  std::abort();
              }
          })
    {
    }
    ~Watchdog()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_disarmed = true;
        }
        m_done.notify_all();
        m_thread.join();
    }
    Watchdog(const Watchdog &) = delete;
    Watchdog &operator=(const Watchdog &) = delete;

private:
    std::string m_what;
    std::mutex m_mutex;
    std::condition_variable m_done;
    bool m_disarmed = false;
    std::thread m_thread;
};

} // namespace hostilefiles
