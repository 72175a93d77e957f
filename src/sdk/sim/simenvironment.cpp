#include "simenvironment.h"

#include "modelcatalogue.h"
#include "simbootloader.h"
#include "simkeyboard.h"
#include "simtriggerstore.h"
#include "simulatedbackend.h"

#include <QLoggingCategory>

#include <cmath>

namespace simenvironment {

namespace {

Q_LOGGING_CATEGORY(lcSim, "tidelumen.sdk.simulation")

struct EventName
{
    const char *name;
    Event event;
};
constexpr EventName kEventNames[] = {
    {"unplug", Event::Unplug}, {"plug", Event::Plug},       {"silent", Event::Silent},
    {"answer", Event::Answer}, {"offline", Event::Offline}, {"online", Event::Online},
};

const char *nameOf(Event event)
{
    for (const EventName &e : kEventNames) {
        if (e.event == event)
            return e.name;
    }
    return "?";
}

// Beyond a day an event would never be seen; the bound also keeps the milliseconds in range.
constexpr double kLatestSeconds = 24 * 3600;

bool needsReceiver(Event event)
{
    return event == Event::Offline || event == Event::Online;
}

} // namespace

QVector<ScheduledEvent> parseEvents(const QByteArray &text)
{
    QVector<ScheduledEvent> out;
    for (const QByteArray &raw : text.split(';')) {
        const QByteArray entry = raw.trimmed();
        if (entry.isEmpty())
            continue;
        const QList<QByteArray> fields = entry.split(':');
        bool secondsOk = false;
        bool positionOk = false;
        const double seconds = fields.size() == 3 ? fields[0].trimmed().toDouble(&secondsOk) : 0;
        const int position = fields.size() == 3 ? fields[2].trimmed().toInt(&positionOk) : 0;
        const EventName *name = nullptr;
        if (fields.size() == 3) {
            for (const EventName &e : kEventNames) {
                if (fields[1].trimmed().toLower() == e.name)
                    name = &e;
            }
        }
        if (!secondsOk || !std::isfinite(seconds) || seconds < 0 || seconds > kLatestSeconds || !name ||
            !positionOk || position < 1) {
            qCWarning(lcSim,
                      "TIDELUMEN_SIMULATE_EVENTS: \"%s\" is not <seconds>:<event>:<keyboard position>; "
                      "skipped",
                      entry.constData());
            continue;
        }
        ScheduledEvent e;
        e.at = std::chrono::milliseconds(std::llround(seconds * 1000));
        e.event = name->event;
        e.position = position;
        out.append(e);
    }
    return out;
}

bool apply(SimKeyboard &keyboard, Event event)
{
    if (needsReceiver(event) && keyboard.linkType() != LinkType::Receiver) {
        qCWarning(lcSim, "A simulated %s on its cable cannot go %s", qUtf8Printable(keyboard.model().key),
                  nameOf(event));
        return false;
    }
    switch (event) {
    case Event::Unplug:
        keyboard.unplug();
        break;
    case Event::Plug:
        keyboard.plug();
        break;
    case Event::Silent:
        keyboard.setSilent(true);
        break;
    case Event::Answer:
        keyboard.setSilent(false);
        break;
    case Event::Offline:
    case Event::Online:
        keyboard.update([&](SimKeyboardState &s) { s.keyboardReachable = event == Event::Online; });
        // The receiver tells the host at once, as it does when its keyboard drops off or returns.
        keyboard.sendStatus();
        break;
    }
    return true;
}

std::unique_ptr<SimulatedBackend> backendFromEnvironment()
{
    const QByteArray list = qgetenv("TIDELUMEN_SIMULATE").trimmed();
    if (list.isEmpty())
        return nullptr;
    auto backend = std::make_unique<SimulatedBackend>();
    const QString stateDir = QString::fromLocal8Bit(qgetenv("TIDELUMEN_SIMULATE_STATE"));
    // By position in the list; null where an entry was skipped, so later positions keep their number.
    QVector<std::shared_ptr<SimKeyboard>> byPosition;
    for (const QByteArray &raw : list.split(',')) {
        const QByteArray entry = raw.trimmed();
        if (entry.isEmpty())
            continue;
        byPosition.append(nullptr);
        const int colon = entry.indexOf(':');
        const QString key = QString::fromLatin1(colon < 0 ? entry : entry.left(colon).trimmed());
        const QByteArray linkWord = colon < 0 ? QByteArray() : entry.mid(colon + 1).trimmed().toLower();
        const ModelInfo *model = ModelCatalogue::instance().find(key);
        if (!model) {
            qCWarning(lcSim, "TIDELUMEN_SIMULATE: no model \"%s\" in the catalogue; skipped",
                      qUtf8Printable(key));
            continue;
        }
        LinkType link = model->link(LinkType::Cable) ? LinkType::Cable : model->links.first().type;
        if (linkWord == "receiver") {
            link = LinkType::Receiver;
        } else if (linkWord == "cable") {
            link = LinkType::Cable;
        } else if (colon >= 0) {
            qCWarning(lcSim, "TIDELUMEN_SIMULATE: \"%s\": the link is \"cable\" or \"receiver\"; skipped",
                      entry.constData());
            continue;
        }
        if (!model->link(link)) {
            qCWarning(lcSim, "TIDELUMEN_SIMULATE: the catalogue gives %s no %s link; skipped",
                      qUtf8Printable(key), link == LinkType::Receiver ? "receiver" : "cable");
            continue;
        }
        const std::shared_ptr<SimKeyboard> kb = backend->addKeyboard(*model, link);
        if (!stateDir.isEmpty()) {
            const QString base = stateDir + QLatin1Char('/') + key;
            simtriggerstore::attach(*kb, base + QStringLiteral(".keysettings"));
            simtriggerstore::attachLight(*kb, base + QStringLiteral(".light"));
            simtriggerstore::attachSleep(*kb, base + QStringLiteral(".sleep"));
            backend->bootLoader(*kb)->keepStateIn(base + QStringLiteral(".bootloader"));
        }
        byPosition.last() = kb;
        qCInfo(lcSim, "Simulating a %s keyboard%s", qUtf8Printable(key),
               link == LinkType::Receiver ? " behind its receiver" : "");
    }

    for (const ScheduledEvent &e : parseEvents(qgetenv("TIDELUMEN_SIMULATE_EVENTS"))) {
        const std::shared_ptr<SimKeyboard> kb =
            e.position <= byPosition.size() ? byPosition[e.position - 1] : nullptr;
        if (!kb) {
            qCWarning(lcSim,
                      "TIDELUMEN_SIMULATE_EVENTS: no simulated keyboard at position %d; \"%s\" skipped",
                      e.position, nameOf(e.event));
            continue;
        }
        if (needsReceiver(e.event) && kb->linkType() != LinkType::Receiver) {
            qCWarning(lcSim,
                      "TIDELUMEN_SIMULATE_EVENTS: keyboard %d is on its cable and cannot go %s; skipped",
                      e.position, nameOf(e.event));
            continue;
        }
        backend->schedule(e.at, [kb, e] {
            qCInfo(lcSim, "Simulated keyboard %d (%s): %s", e.position, qUtf8Printable(kb->model().key),
                   nameOf(e.event));
            apply(*kb, e.event);
        });
    }
    return backend;
}

} // namespace simenvironment
