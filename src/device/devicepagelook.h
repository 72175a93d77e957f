#pragma once

#include <QObject>
#include <QString>

class CbNotice;
class DeviceCardList;
class KeyboardViewFrame;
class QWidget;
class TabTips;

namespace Ui {
class DDevicePage;
}

// The device page's own texts and look: the titles, the maker's link under the device list, the
// supported models under "Device not connected", the names of the buttons that show pictures
// only, and the theme of the page's own widgets (the notice, the drag frame, the tab row's
// pictures, the calibration banner, the keys' colours). The tab pages take theirs themselves.
class DevicePageLook : public QObject
{
    Q_OBJECT

public:
    struct Parts
    {
        Ui::DDevicePage *ui;
        QWidget *page;
        CbNotice *notice;
        DeviceCardList *cards;
        KeyboardViewFrame *viewFrame;
    };
    explicit DevicePageLook(const Parts &parts, QObject *parent = nullptr);

    // Names the tab buttons after their tips from now on.
    void setTabTips(TabTips *tips);
    // Under "Device not connected": the models the catalogue knows, and that plugging one in is
    // enough; or, where keyboards plugged in are not seen (no udev daemon), what to do instead.
    static QString supportedModelsText(bool plugInSeen = true);
    // Whether the system reports keyboards plugged in while the program runs.
    void setPlugInSeen(bool seen);

    // The page's texts in the current language, after its form has taken them.
    void retranslate();
    // The theme of the page's own widgets.
    void applyTheme();
    // The theme's colours on the shown keyboard's keys.
    void applyKeyColours();

private:
    void nameIconButtons();

    Ui::DDevicePage *ui;
    QWidget *m_page;
    CbNotice *m_notice;
    DeviceCardList *m_cards;
    KeyboardViewFrame *m_viewFrame;
    TabTips *m_tabTips = nullptr;
    QString m_companyLink;
    bool m_plugInSeen = true;
};
