#include "macrorecorder.h"

#include "cquelmoxml.h"
#include "ddatamanager.h"
#include "fixedtext.h"
#include "keycatalogue.h"
#include "macroeditorrules.h"
#include "macrofile.h"
#include "macrolist.h"

#include <QButtonGroup>
#include <QElapsedTimer>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLoggingCategory>

namespace {
Q_LOGGING_CATEGORY(lcMacro, "tidelumen.macro")

// A 32-bit millisecond counter like the system tick count; never 0, which means "no event yet".
quint32 tickNow()
{
    static QElapsedTimer clock;
    if (!clock.isValid())
        clock.start();
    const auto now = static_cast<quint32>(clock.elapsed());
    return now == 0 ? 1 : now;
}

} // namespace

MacroRecorder::MacroRecorder(const Widgets &widgets, const char *storePath, MacroEvents *events,
                             const MacroList *list, std::function<bool()> recoverStore, QWidget *window)
    : m_ui(widgets), m_storePath(storePath), m_events(events), m_list(list),
      m_recoverStore(std::move(recoverStore)), m_window(window)
{
    m_ui.recordButton->installEventFilter(this);
    m_ui.insertKey->installEventFilter(this);
    m_ui.propertyKey->installEventFilter(this);

    DDataManager *dm = DDataManager::getInstance();
    connect(dm, &DDataManager::sigRecviveStreamEX_MacroKeyboard, this, &MacroRecorder::keyFromHook,
            Qt::DirectConnection);
    connect(dm, &DDataManager::sigRecviveStreamEX_MacroMouse, this, &MacroRecorder::mouseFromHook,
            Qt::DirectConnection);

    // The maps follow the on-screen keyboard loaded last; before any was shown they come from the
    // default layout's catalogue, so recording never depends on the key-assignment page.
    m_keyNames = dm->keyNameMap();
    m_vkToHid = dm->vkToHidMap();
    if (m_vkToHid.isEmpty() || m_keyNames.isEmpty()) {
        const keycatalogue::KeyMaps maps = keycatalogue::softKeyboardMaps(keycatalogue::kUsLayoutCode);
        m_vkToHid = maps.vkToHid;
        m_keyNames = maps.keyNames;
    }
}

MacroRecorder::~MacroRecorder()
{
    // However the editor goes (its window closed, the program quitting), the hooks it started stop.
    if (m_hookRunning)
        DDataManager::getInstance()->setMacroRecordHook(false);
}

bool MacroRecorder::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_ui.recordButton) {
        if (event->type() == QEvent::Enter)
            m_mouseBlocked = true;
        else if (event->type() == QEvent::Leave)
            m_mouseBlocked = false;
        else if (event->type() == QEvent::MouseButtonRelease)
            toggle();
    } else if (watched == m_ui.insertKey || watched == m_ui.propertyKey) {
        if (event->type() == QEvent::FocusIn && !m_recording) {
            m_mouseBlocked = true;
            setHookRunning(true);
        } else if (event->type() == QEvent::FocusOut && !m_recording) {
            // A field that loses its focus because a recording disabled its panel leaves the
            // hooks to the recording.
            setHookRunning(false);
        }
    }
    return QObject::eventFilter(watched, event);
}

void MacroRecorder::setHookRunning(bool start)
{
    const bool running = DDataManager::getInstance()->setMacroRecordHook(start);
    m_hookRunning = start && running;
}

void MacroRecorder::setLook(bool recording)
{
    // The label's and the frame's colours come with the theme; the look changes the icon and text.
    m_ui.recordIcon->setStyleSheet(recording
                                       ? QStringLiteral("border-image:url(:/images/macro/recordSel.png);")
                                       : QStringLiteral("border-image:url(:/images/macro/recordDef.png);"));
    m_ui.recordLabel->setText(recording ? tr("Stop record") : tr("Start record"));
}

void MacroRecorder::setEditingEnabled(bool enabled)
{
    for (QWidget *w : qAsConst(m_ui.editing))
        w->setEnabled(enabled);
}

void MacroRecorder::toggle()
{
    if (!m_recording) {
        if (!m_list->hasChosen())
            return;
        // The key fields give their focus up first, so their focus-out cannot stop the hooks
        // the recording is about to start.
        if (QWidget *focused = m_window->focusWidget())
            if (focused == m_ui.insertKey || focused == m_ui.propertyKey)
                focused->clearFocus();
        if (!DDataManager::getInstance()->setMacroRecordHook(true))
            return;
        m_hookRunning = true;
        m_events->showListPage();
        m_recording = true;
        m_markCounter = m_events->nextMark();
        // Presses held over from an earlier recording or key capture never pair with this one.
        m_pressedMarks.clear();
        m_recorded.clear();
        setLook(true);
        emit sigNotice(tr("Start record macro"));
        m_lastEventTick = 0;
        m_eventDelay = 0;
        m_events->showTotal();
        setEditingEnabled(false);
        return;
    }

    DDataManager::getInstance()->setMacroRecordHook(false);
    m_hookRunning = false;
    m_recording = false;
    setLook(false);
    const bool saved = save();
    emit sigNotice(saved ? tr("Stop record macro") : tr("Saving the recorded events failed"));
    m_recorded.clear();
    setEditingEnabled(true);
    if (saved)
        emit sigChanged();
}

void MacroRecorder::stop(bool always)
{
    // A running recording is kept as the record button would keep it.
    if (m_recording)
        toggle();
    if (always || m_hookRunning) {
        DDataManager::getInstance()->setMacroRecordHook(false);
        m_hookRunning = false;
    }
}

bool MacroRecorder::save()
{
    // A key or button still held when the recording stops is released at once: a macro never
    // keeps a press without its release.
    for (auto it = m_pressedMarks.cbegin(); it != m_pressedMarks.cend(); ++it) {
        const QByteArray mark = QByteArray::number(it.value());
        for (const MacroEventRecord &r : qAsConst(m_recorded)) {
            if (fixedtext::view(r.mark) != mark.constData() || fixedtext::view(r.operateExplain) != "down")
                continue;
            MacroEventRecord up = r;
            fixedtext::copy(up.delay, "0");
            fixedtext::copy(up.operateExplain, "up");
            if (fixedtext::view(r.type) == "mouse")
                fixedtext::copy(up.keyCode, QByteArray::number(it.key() + 1));
            m_recorded.append(up);
            break;
        }
    }
    m_pressedMarks.clear();
    const QString index = m_events->index();
    const bool saved =
        CQuelmoXML_AddKeyOrMouseEventItem(m_storePath, m_recorded, index.toLatin1().constData());
    if (!saved) {
        qCWarning(lcMacro) << "[Macro editor] the recorded events of macro" << index << "were not stored";
        if (m_recoverStore())
            return saved;
    }
    m_events->reshow();
    return saved;
}

void MacroRecorder::keyFromHook(int keyCode, int scCode, int flag, int hookFlag)
{
    const macroeditor::RemappedKey key = macroeditor::remapKey(keyCode, scCode, flag, hookFlag);
    if (key.press && m_events->pressCount() >= macroeditor::kMaxKeyPresses) {
        emit sigNotice(tr("The record of events has reached the limit"));
        return;
    }
    const int code = m_vkToHid.value(key.code, -1);
    const QString name = m_keyNames.value(code);

    if (m_recording) {
        if (code == -1)
            return; // a key the tables do not know would play as no key at all
        if (key.press) {
            if (!macroeditor::pressFits(m_events->rowCount(), m_pressedMarks.size())) {
                emit sigNotice(tr("The record of events has reached the limit"));
                return;
            }
            m_events->addPress();
            recordPress(QStringLiteral("key"), name, code);
        } else if (m_pressedMarks.contains(code)) {
            recordKeyUp(name, code, m_pressedMarks.take(code));
        }
        return;
    }

    m_captured = {name, code};
    QLineEdit *field = m_ui.insertKey->hasFocus() ? m_ui.insertKey : m_ui.propertyKey;
    field->setMaxLength(std::max(1, static_cast<int>(name.size())));
    field->setText(name);
}

void MacroRecorder::mouseFromHook(int nCode, quintptr wParam, quintptr lParam)
{
    Q_UNUSED(nCode)
    Q_UNUSED(lParam)
    // Clicks while a key field captures a key are not part of any recording.
    if (!m_recording || m_mouseBlocked)
        return;
    const int message = static_cast<int>(wParam);
    const macrofile::MouseButton *button = macrofile::mouseButtonOf(message);
    if (!button)
        return;
    const QString name = QString::fromLatin1(button->name);
    if (message == button->downMessage) {
        if (!macroeditor::pressFits(m_events->rowCount(), m_pressedMarks.size())) {
            emit sigNotice(tr("The record of events has reached the limit"));
            return;
        }
        recordPress(QStringLiteral("mouse"), name, message);
    } else {
        recordMouseUp(name, message);
    }
}

void MacroRecorder::takeEventTime(bool firstMayWaitNothing)
{
    const quint32 now = tickNow();
    if (!firstMayWaitNothing || m_lastEventTick != 0)
        m_eventDelay = static_cast<int>(
            std::min<quint32>(macroeditor::tickDifference(now, m_lastEventTick), 0x7fffffff));
    m_lastEventTick = now;
}

void MacroRecorder::recordPress(const QString &type, const QString &codeName, int code)
{
    ++m_markCounter;
    m_pressedMarks.insert(code, m_markCounter);
    takeEventTime(true);
    addEvent(QString::number(m_markCounter), m_eventDelay, type, code, codeName, QStringLiteral("down"));
}

void MacroRecorder::recordKeyUp(const QString &codeName, int keyCode, int mark)
{
    takeEventTime(false);
    addEvent(QString::number(mark), m_eventDelay, QStringLiteral("key"), keyCode, codeName,
             QStringLiteral("up"));
}

void MacroRecorder::recordMouseUp(const QString &codeName, int message)
{
    if (!m_pressedMarks.contains(message - 1))
        return;
    const int mark = m_pressedMarks.take(message - 1);
    takeEventTime(false);
    addEvent(QString::number(mark), m_eventDelay, QStringLiteral("mouse"), message, codeName,
             QStringLiteral("up"));
}

void MacroRecorder::addEvent(const QString &mark, int delay, const QString &type, int keyCode,
                             const QString &codeName, const QString &operateExplain)
{
    // A press was let in only with room for its release, so a release always fits here.
    if (operateExplain == QLatin1String("down") && m_events->rowCount() >= macroeditor::kMaxEventRows) {
        emit sigNotice(tr("The record of events has reached the limit"));
        return;
    }
    const int stored =
        macroeditor::storedDelay(m_ui.delayMode->checkedId(), delay, m_ui.defaultDelay->text());
    m_recorded.append(
        MacroEvents::record(mark, QString::number(stored), type, keyCode, codeName, operateExplain));
    m_events->appendRecorded(mark, stored, type, keyCode, codeName, operateExplain);
}
