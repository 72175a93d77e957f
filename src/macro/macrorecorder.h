#pragma once

#include "macroeventrecord.h"
#include "macroevents.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QString>

#include <functional>

class MacroList;
class QButtonGroup;
class QLabel;
class QLineEdit;
class QWidget;

// Recording keyboard and mouse input into the shown macro through the input hooks (the record
// button starts and stops it), and capturing one key into the key fields of the insert and
// property panels. The hooks run while a recording or a key field wants them and stop with the
// recorder at the latest.
class MacroRecorder : public QObject
{
    Q_OBJECT

public:
    // The recorder's widgets (they belong to the editor's form).
    struct Widgets
    {
        QWidget *recordButton = nullptr;
        QWidget *recordIcon = nullptr;
        QLabel *recordLabel = nullptr;
        // The key fields of the insert and property panels.
        QLineEdit *insertKey = nullptr;
        QLineEdit *propertyKey = nullptr;
        // The delay modes (ids as macroeditor::DelayMode) and the default delay.
        QButtonGroup *delayMode = nullptr;
        QLineEdit *defaultDelay = nullptr;
        // What a recording disables: the editing panels and the macro list.
        QList<QWidget *> editing;
    };

    // `events` receives the recorded events; `list` tells whether a macro is chosen; `recoverStore`
    // makes a damaged store anew after a refused write (true when it did). `window` is the editor.
    MacroRecorder(const Widgets &widgets, const char *storePath, MacroEvents *events, const MacroList *list,
                  std::function<bool()> recoverStore, QWidget *window);
    ~MacroRecorder() override;

    bool recording() const { return m_recording; }
    // Starts a recording of the chosen macro, or stops and stores the running one.
    void toggle();
    // The editor closes or hides: a running recording is stored and the hooks stop (`always`:
    // also when the recorder did not start them).
    void stop(bool always);
    MacroEvents::CapturedKey capturedKey() const { return m_captured; }

    // The hooks' key and mouse events.
    void keyFromHook(int keyCode, int scCode, int flag, int hookFlag);
    void mouseFromHook(int nCode, quintptr wParam, quintptr lParam);

signals:
    void sigNotice(const QString &text);
    // A recording's events were stored.
    void sigChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setHookRunning(bool start);
    void setLook(bool recording);
    void setEditingEnabled(bool enabled);
    bool save();
    void takeEventTime(bool firstMayWaitNothing);
    void recordPress(const QString &type, const QString &codeName, int code);
    void recordKeyUp(const QString &codeName, int keyCode, int mark);
    void recordMouseUp(const QString &codeName, int message);
    void addEvent(const QString &mark, int delay, const QString &type, int keyCode, const QString &codeName,
                  const QString &operateExplain);

    Widgets m_ui;
    const char *m_storePath;
    MacroEvents *m_events;
    const MacroList *m_list;
    std::function<bool()> m_recoverStore;
    QWidget *m_window;
    QMap<int, QString> m_keyNames;
    QMap<int, int> m_vkToHid;
    bool m_recording = false;
    bool m_hookRunning = false; // this recorder started the hooks and has not stopped them
    // The pointer is over the record button or a key field has the focus: clicks are not recorded.
    bool m_mouseBlocked = false;
    int m_eventDelay = 0;
    quint32 m_lastEventTick = 0;
    int m_markCounter = 0;
    // The mark of each press still held, by key code or mouse down message.
    QMap<int, int> m_pressedMarks;
    QList<MacroEventRecord> m_recorded;
    MacroEvents::CapturedKey m_captured;
};
