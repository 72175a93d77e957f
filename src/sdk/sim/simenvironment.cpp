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
    {"press", Event::Press},   {"release", Event::Release}, {"tap", Event::Tap},
};

// How long a tap holds its key: long enough for any program to see a key that was down.
constexpr std::chrono::milliseconds kTapHold{40};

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

bool needsKey(Event event)
{
    return event == Event::Press || event == Event::Release || event == Event::Tap;
}

} // namespace

namespace {

// One entry; false when it is not <seconds>:<event>[:<key>]:<position>.
bool parseEntry(const QString &entry, ScheduledEvent *out)
{
    const QStringList fields = entry.split(QLatin1Char(':'));
    if (fields.size() < 3)
        return false;
    bool secondsOk = false;
    bool positionOk = false;
    const double seconds = fields.first().trimmed().toDouble(&secondsOk);
    const int position = fields.last().trimmed().toInt(&positionOk);
    // What lies between the event and the position is the key's name, colons and all.
    const QString key = fields.mid(2, fields.size() - 3).join(QLatin1Char(':')).trimmed();
    const EventName *name = nullptr;
    for (const EventName &e : kEventNames) {
        if (fields[1].trimmed().toLower() == QLatin1String(e.name))
            name = &e;
    }
    if (!secondsOk || !std::isfinite(seconds) || seconds < 0 || seconds > kLatestSeconds || !name ||
        !positionOk || position < 1 || key.isEmpty() == needsKey(name->event))
        return false;
    out->at = std::chrono::milliseconds(std::llround(seconds * 1000));
    out->event = name->event;
    out->position = position;
    out->key = key;
    return true;
}

} // namespace

QVector<ScheduledEvent> parseEvents(const QByteArray &text)
{
    QVector<ScheduledEvent> out;
    const QStringList pieces = QString::fromUtf8(text).split(QLatin1Char(';'));
    for (int i = 0; i < pieces.size(); ++i) {
        QString entry = pieces[i].trimmed();
        if (entry.isEmpty())
            continue;
        ScheduledEvent e;
        bool ok = parseEntry(entry, &e);
        // A ";" inside a key name ("; :") split an entry that only whole is one; a piece that starts
        // with its seconds is an entry of its own.
        QString joined = entry;
        for (int next = i + 1; !ok && next < pieces.size(); ++next) {
            const QString piece = pieces[next].trimmed();
            if (!piece.isEmpty() && (piece.front().isDigit() || piece.front() == QLatin1Char('.')))
                break;
            joined += QLatin1Char(';') + pieces[next];
            if (parseEntry(joined.trimmed(), &e)) {
                ok = true;
                i = next;
            }
        }
        if (!ok) {
            qCWarning(lcSim,
                      "TIDELUMEN_SIMULATE_EVENTS: \"%s\" is not <seconds>:<event>:<keyboard position> "
                      "(<seconds>:<event>:<key>:<keyboard position> for press, release and tap); skipped",
                      qUtf8Printable(entry));
            continue;
        }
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
    case Event::Press:
    case Event::Release:
    case Event::Tap:
        qCWarning(lcSim, "A key event needs the key and the back end; %s is not done", nameOf(event));
        return false;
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
            QStringList keys;
            for (const ModelInfo &known : ModelCatalogue::instance().models())
                keys << known.key;
            qCWarning(lcSim,
                      "TIDELUMEN_SIMULATE: no model \"%s\" in the catalogue; skipped (the model keys are %s)",
                      qUtf8Printable(key), qUtf8Printable(keys.join(QStringLiteral(", "))));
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
        SimulatedBackend *const sim = backend.get(); // its scheduled calls never outlive it
        backend->schedule(e.at, [sim, kb, e] {
            qCInfo(lcSim, "Simulated keyboard %d (%s): %s%s%s", e.position, qUtf8Printable(kb->model().key),
                   nameOf(e.event), e.key.isEmpty() ? "" : " ", qUtf8Printable(e.key));
            if (!needsKey(e.event)) {
                apply(*kb, e.event);
                return;
            }
            if (sim->pressKey(kb, e.key, e.event != Event::Release) && e.event == Event::Tap)
                sim->schedule(kTapHold, [sim, kb, e] { sim->pressKey(kb, e.key, false); });
        });
    }
    return backend;
}

} // namespace simenvironment
