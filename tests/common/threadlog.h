#pragma once

#include <QVector>

#include <mutex>

// What another thread hands a test one item at a time (a simulated keyboard's typed keys, its media
// and mouse reports): that thread appends while the test reads and clears. Every access takes the
// lock, and a reader gets a copy of its own: not one sharing the list's storage, for the appending
// thread would decide whether to write in place from a reference count it reads without ordering,
// while the reader still reads that storage.
template <typename T> class ThreadLog
{
public:
    void append(const T &item)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_items.append(item);
    }
    void clear()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_items.clear();
    }
    QVector<T> all() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return QVector<T>(m_items.cbegin(), m_items.cend());
    }

private:
    mutable std::mutex m_mutex;
    QVector<T> m_items;
};
