#include "keyboardlinks.h"

#include "cquelmohid.h"
#include "ddevicekeyboardlink.h"
#include "fixedtext.h"
#include "linkreadiness.h"
#include "mainhidinterface.h"

#include <QMessageBox>

namespace {

template <std::size_t N> QString utf8Of(const char (&field)[N])
{
    const std::string_view v = fixedtext::view(field);
    return QString::fromUtf8(v.data(), static_cast<int>(v.size()));
}

} // namespace

KeyboardLinks::KeyboardLinks(QObject *receiver, LinkReadiness *readiness,
                             std::function<void(DDeviceKeyboardLink *)> connectLink, QWidget *boxParent)
    : m_receiver(receiver), m_readiness(readiness), m_connectLink(std::move(connectLink)),
      m_boxParent(boxParent)
{
}

KeyboardLinks::~KeyboardLinks()
{
    const QList<DDeviceKeyboardLink *> open = m_links.values();
    m_links.clear();
    for (DDeviceKeyboardLink *link : open) {
        QObject::disconnect(link, nullptr, nullptr, nullptr);
        delete link;
    }
}

DDeviceKeyboardLink *KeyboardLinks::open(const hidStructInfoAll &record)
{
    const QString path = utf8Of(record.hidPath);
    auto *link = new DDeviceKeyboardLink();
    m_connectLink(link);

    // A second link on one device would split its input reports between two I/O threads: the one
    // it replaces is closed (its destructor joins the thread) before the new one opens. Not later:
    // a deferred delete would wait for the outer event loop, past the new link's readiness wait.
    if (DDeviceKeyboardLink *old = m_links.take(path)) {
        QObject::disconnect(old, nullptr, m_receiver, nullptr);
        m_readiness->forget(old);
        delete old;
    }
    m_links.insert(path, link);

    link->openDevice(++m_threadIndex, record);
    // Without the permission the keyboard looks silent; the user is told why and what to do, once
    // per run, in a box that stays until dismissed (a toast fades before the fix is read).
    if (quelmosdk::takePermissionNotice()) {
        const QString name =
            utf8Of(record.productName).isEmpty() ? utf8Of(record.modelKey) : utf8Of(record.productName);
        auto *box =
            new QMessageBox(QMessageBox::Warning, QObject::tr(quelmosdk::kPermissionNotice),
                            LinkReadiness::permissionNoticeText(name, LinkReadiness::udevRuleInstalled()),
                            QMessageBox::Ok, m_boxParent);
        box->setObjectName(QStringLiteral("permissionNoticeBox"));
        box->setTextFormat(Qt::PlainText);
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->open();
    }
    return link;
}

void KeyboardLinks::dispose(DDeviceKeyboardLink *link)
{
    if (!link)
        return;
    QObject::disconnect(link, nullptr, m_receiver, nullptr);
    m_readiness->forget(link);
    if (MainHidInterFace *hid = link->hidInterface())
        hid->closeDevice(); // stops and joins the I/O thread
    // A wait further up the stack may still hold it (through a guard): deleted from the loop.
    link->deleteLater();
}

void KeyboardLinks::closeAll()
{
    const QList<DDeviceKeyboardLink *> links = m_links.values();
    m_links.clear();
    for (DDeviceKeyboardLink *link : links)
        dispose(link);
}
