#pragma once

#include <QObject>
#include <QPointer>

class MainHidInterFace;
class dragShowArea;
class hidDeviceJoinFrame;

// Selecting keys on the keyboard view with the pointer: a band dragged over the view, a key clicked
// on its own, the hover frame under the pointer. Only the trigger tab and the lighting tab while
// it paints custom colours select keys this way; on the trigger tab a changed selection goes to
// the keyboard. Which tab shows and which keyboard is shown is the host's.
class KeyDragSelection : public QObject
{
    Q_OBJECT

public:
    // The lighting and trigger tabs.
    static constexpr int kLightsTab = 1;
    static constexpr int kTriggerTab = 4;

    // What the selection asks of the window it works for.
    class Host
    {
    public:
        virtual ~Host() = default;
        // The settings tab on show (-1: none).
        virtual int shownTab() const = 0;
        // True while the lighting tab paints custom colours on keys.
        virtual bool paintingKeys() const = 0;
        // The shown keyboard's I/O object; null when none is shown.
        virtual MainHidInterFace *shownHid() const = 0;
        // The trigger tab's key selection changed: the tab's live travel values start again.
        virtual void triggerSelectionChanged() = 0;
    };

    explicit KeyDragSelection(Host *host, QObject *parent = nullptr);

    // The keyboard view on show and its selection overlay (either may be null): their pointer
    // signals come here from now on.
    void setView(hidDeviceJoinFrame *view, dragShowArea *drag);

    // Puts a drag's corners in top-left, bottom-right order; a drag along one axis only becomes
    // (0, 0, 0, 0). False for a click without a drag, which selects nothing new.
    static bool orderDragCorners(int &x1, int &y1, int &x2, int &y2);

private:
    // True on the tabs where the pointer selects keys.
    bool onDragTab() const;
    void onDragArea_SelectKeys(int x1, int y1, int x2, int y2);
    void onDragShowAreaMouseMovePoint(int x, int y);
    void onDragAreaMousePressOrRelease(bool pressed);
    void onDragAreaMoveOneKey(bool isSelectedOneKey);
    void onTheDragAreaHaveChanged(int operateType, int selectedStatus, int indexX, int indexY);

    Host *m_host;
    QPointer<hidDeviceJoinFrame> keyboardView;
    QPointer<dragShowArea> dragArea;
};
