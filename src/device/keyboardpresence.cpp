#include "keyboardpresence.h"

#include "ddevicekeyboardlink.h"
#include "ddevicelistitem.h"
#include "devicecardlist.h"
#include "devicestatusrules.h"
#include "fixedtext.h"
#include "keyboardlinks.h"
#include "linkreadiness.h"
#include "modelinfo.h"

#include <QDebug>
#include <QLoggingCategory>

#include <utility>

namespace {
Q_LOGGING_CATEGORY(lcPresence, "tidelumen.device.page")

template <std::size_t N> QString utf8Of(const char (&field)[N])
{
    const std::string_view v = fixedtext::view(field);
    return QString::fromUtf8(v.data(), static_cast<int>(v.size()));
}

QString pathOf(const hidStructInfoAll &record)
{
    const std::string_view p = fixedtext::view(record.hidPath);
    return QString::fromLatin1(p.data(), static_cast<int>(p.size()));
}

} // namespace

KeyboardPresence::KeyboardPresence(Host *host, DeviceCardList *cards, KeyboardLinks *links,
                                   LinkReadiness *readiness, std::function<HotPlug::Records()> enumerate,
                                   QObject *parent)
    : QObject(parent), m_host(host), m_cards(cards), m_links(links), m_readiness(readiness),
      m_hotPlug(new HotPlug(this, std::move(enumerate), this))
{
}

void KeyboardPresence::showNoKeyboardUnlessShown()
{
    if (!m_cards->current() || !m_host->shownLink())
        m_host->showNoKeyboardPage();
}

void KeyboardPresence::roundDone(int code)
{
    m_cards->reorder();
    m_host->roundFinished(code);
}

void KeyboardPresence::keyboardArrived(const QString &path, const hidStructInfoAll &arrived)
{
    hidStructInfoAll record = arrived;
    if (linkTypeOf(record.linkType) == LinkType::Receiver)
        record.online = 0; // a receiver is offline until its status says the keyboard answers
    m_records.insert(path, record);
    m_host->showKeyboardPage();

    const QString modelKey = utf8Of(record.modelKey);
    DDeviceListItem *card = m_cards->take(modelKey);
    if (!card)
        card = m_cards->appendLoose();
    m_cards->insert(path, card);
    card->setDeviceInfo(record);
    // Other notifications wait until this keyboard is shown or not.
    m_hotPlug->hold();
    m_host->openLink(record, [this, path, record] {
        showArrival(path, record);
        m_hotPlug->release();
    });
}

void KeyboardPresence::showArrival(const QString &path, const hidStructInfoAll &record)
{
    // The open waited for the keyboard: it may have gone again meanwhile.
    if (m_records.contains(path)) {
        const QString modelKey = utf8Of(record.modelKey);
        // A receiver expected back is shown once its status says the keyboard answers (dongleStatus).
        const bool returning = m_hotPlug->takeReturning(path, modelKey, record.linkType);
        if (HotPlug::showsArrival(record, returning, m_records.size(),
                                  m_cards->current() && m_host->shownLink()))
            m_host->showKeyboard(record);
    }
    showNoKeyboardUnlessShown();
}

void KeyboardPresence::keyboardLeft(const QString &gone)
{
    hidStructInfoAll record = m_records.take(gone);
    const QString modelKey = utf8Of(record.modelKey);
    fixedtext::copy(record.hidPath, fixedtext::view(record.modelKey));
    record.online = 0;

    DDeviceListItem *card = m_cards->take(gone);
    if (card) {
        card->setDeviceInfo(record);
        // A card already kept for this model is dropped: one offline card per model. It is still
        // in the list layout; the re-ordering below takes it out and destroys it.
        m_cards->insert(modelKey, card);
    }

    DDeviceKeyboardLink *link = m_links->take(gone);
    const bool wasCurrent = (card && card == m_cards->current()) || (link && link == m_host->shownLink());
    if (wasCurrent)
        m_host->shownKeyboardLeft();
    m_links->dispose(link);

    if (wasCurrent)
        showSuccessor();
}

void KeyboardPresence::showKeyboardWhenBack(const QString &path, const QString &modelKey, int linkType)
{
    m_hotPlug->forgetReturn();
    const DDeviceListItem *shown = m_cards->current();
    if (shown && m_host->shownLink() && utf8Of(shown->deviceRecord().hidPath) == path)
        m_hotPlug->expectReturn(modelKey, linkType);
}

void KeyboardPresence::showSuccessor()
{
    const QString next = HotPlug::nextKeyboard(m_records, m_dongleStates);
    // The stored record as it is: a receiver is marked online by its own status report.
    if (!next.isEmpty())
        m_host->showKeyboard(m_records.value(next));
    showNoKeyboardUnlessShown();
}

void KeyboardPresence::dongleStatus(int status, const QString &path)
{
    m_dongleStates[path] = status;
    // A keyboard reached again by its receiver runs its start-up exchange anew (the link asks
    // for it): a link that had kept silent gets a fresh wait.
    if (status == 0)
        m_readiness->forget(m_links->value(path));
    DDeviceListItem *card = m_cards->value(path);
    const QString currentPath = m_cards->current() ? pathOf(m_cards->current()->deviceRecord()) : QString();

    QList<devicestatus::AttachedKeyboard> attached;
    for (auto it = m_records.cbegin(); it != m_records.cend(); ++it)
        attached.append({it.key(), it.value().linkType});
    devicestatus::DongleDecision d = devicestatus::decideDongleStatus(
        status, path, card != nullptr, currentPath, attached, m_dongleStates, m_host->shownLink() != nullptr);
    // The shown keyboard back from its firmware update behind its receiver is shown again once it
    // answers, as one on its cable is at its arrival.
    if (status == 0 && m_hotPlug->takeReturningReceiver(path)) {
        if (card && currentPath != path) {
            d.openPath = path;
            d.requery = true;
            d.showKeyboardPage = true;
            d.showNoKeyboardPage = false;
        }
    }

    if (card) {
        hidStructInfoAll record = m_records.value(path, card->deviceRecord());
        record.online = d.online ? 1 : 0;
        card->setDeviceInfo(record);
        if (d.dropCurrent)
            m_host->shownKeyboardOutOfReach();
        if (!d.openPath.isEmpty() && m_records.contains(d.openPath)) {
            // A receiver's stored record says offline until now; its keyboard is reachable, so it
            // is opened as online, and its card says so too.
            hidStructInfoAll open = m_records.value(d.openPath);
            open.online = 1;
            if (DDeviceListItem *openCard = m_cards->value(d.openPath))
                openCard->setDeviceInfo(open);
            m_host->showKeyboard(open);
            if (d.requery && m_host->shownLink())
                m_host->shownLink()->requeryLightConfig();
        }
        if (d.showKeyboardPage)
            m_host->showKeyboardPage();
        if (d.showNoKeyboardPage)
            m_host->showNoKeyboardPage();
    }
    updateCardOrder();
}

void KeyboardPresence::updateCardOrder()
{
    m_records = m_cards->rebuildInStatusOrder();
    qCDebug(lcPresence) << "-------------------- *** [ 2.4G loading hid list over ] *** -------------------";
}
