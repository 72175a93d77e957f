#pragma once

#include "hidstructinfoall.h"

#include <QMap>
#include <QString>

#include <functional>

class DDeviceKeyboardLink;
class LinkReadiness;
class QObject;
class QWidget;

// The keyboard links by device path, one per attached keyboard, each with its I/O thread. A link
// opened on a path replaces the one there, which is closed (its thread joined) before the new one
// opens; a link given up is closed at once and deleted from the event loop. The links still open
// when this goes are deleted with it.
class KeyboardLinks
{
public:
    // The links' signals go to `receiver` (cut when a link is given up), connected by `connectLink`
    // before the link opens; `readiness` forgets a link given up; the notice about a keyboard this
    // account may not open is shown over `boxParent`.
    KeyboardLinks(QObject *receiver, LinkReadiness *readiness,
                  std::function<void(DDeviceKeyboardLink *)> connectLink, QWidget *boxParent);
    ~KeyboardLinks();
    KeyboardLinks(const KeyboardLinks &) = delete;
    KeyboardLinks &operator=(const KeyboardLinks &) = delete;

    // A new link on the record's path, opened; the one it replaces is deleted.
    DDeviceKeyboardLink *open(const hidStructInfoAll &record);
    DDeviceKeyboardLink *value(const QString &path) const { return m_links.value(path); }
    QString pathOf(DDeviceKeyboardLink *link) const { return m_links.key(link); }
    // Takes the link off the list without closing it (see `dispose`).
    DDeviceKeyboardLink *take(const QString &path) { return m_links.take(path); }
    const QMap<QString, DDeviceKeyboardLink *> &all() const { return m_links; }

    // Closes the link (its I/O thread is joined) and deletes it once control is back in the loop.
    void dispose(DDeviceKeyboardLink *link);
    // Disposes of every link.
    void closeAll();

private:
    QObject *m_receiver;
    LinkReadiness *m_readiness;
    std::function<void(DDeviceKeyboardLink *)> m_connectLink;
    QWidget *m_boxParent;
    QMap<QString, DDeviceKeyboardLink *> m_links;
    int m_threadIndex = 0;
};
