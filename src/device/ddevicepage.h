#pragma once

#include "batterystatus.h"
#include "colorinfodata.h"
#include "hidstructinfoall.h"
#include "hotplug.h"
#include "keyboardlinks.h"
#include "keyboardpresence.h"
#include "keyboardprofiles.h"
#include "keyboardviewframe.h"
#include "keydragselection.h"
#include "lightenginerun.h"
#include "lighthandover.h"
#include "linkreadiness.h"
#include "profilerow.h"
#include "sleeptimes.h"
#include "tabtips.h"

#include <QList>
#include <QMap>
#include <QPair>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

namespace Ui {
class DDevicePage;
}

class CbNotice;
class DDeviceKeyboardLink;
class DDeviceListItem;
class DeviceCardList;
class DevicePageLook;
class DownloadLauncher;
class LightingSurfaces;
class MagneticCalibration;
class MainHidInterFace;
class QTimer;
class SettingsTabs;
class TabSwitch;
class QToolButton;
class dragShowArea;
class hidDeviceJoinFrame;
class keyboardButCustom;
class keySelectFrame;
class lightDealMain;

// The main content of the program window: the device list at the left, and at the right either the
// "no keyboard" screen or the open keyboard's view, status bar and the four settings tabs. It is the
// hub the tab pages, the keyboard view, the links and the cards talk to through signals.
class DDevicePage : public QWidget,
                    private ProfileRow::Host,
                    private KeyboardPresence::Host,
                    private KeyDragSelection::Host,
                    private KeyboardProfiles::Host,
                    private LinkReadiness::Host
{
    Q_OBJECT

public:
    explicit DDevicePage(QWidget *parent = nullptr);
    ~DDevicePage() override;

    void stopLightEngine() { engineRun->stop(); }
    // Stops the light engine and closes every keyboard link, joining its I/O thread.
    void closeAllLinks();
    // The keyboard at `path` (of this model and link) is leaving for a firmware update: when it is
    // the shown one, a keyboard of its model and link coming back becomes the shown keyboard again,
    // whichever was shown meanwhile (behind a receiver, once it answers). Any other keyboard
    // coming back is treated as any arrival.
    void showKeyboardWhenBack(const QString &path, const QString &modelKey, int linkType);
    // The keyboard that left for an update will not come back (the update failed): a later
    // keyboard of its model is an arrival like any other.
    void forgetReturningKeyboard() { hotPlug->forgetReturn(); }
    void setDeviceListVisible(bool visible);
    void clearDeviceCards();
    QPoint noticeAnchor() const;
    // Whether the system reports keyboards plugged in while the program runs.
    void setPlugInSeen(bool seen);
    void retranslate();
    void applyTheme();

    // Entry points of the keyboard opening and view building.
    void installKeyboardView(hidDeviceJoinFrame *view, dragShowArea *drag);
    // The keys of the view on show (the view owns them); none before a view exists.
    keySelectFrame *keyLayer() const;
    QList<keyboardButCustom *> keyButtons() const;
    QMap<int, keyboardButCustom *> keyButtonMap() const override;
    void shareKeyLayer();
    void connectLinkSignals(DDeviceKeyboardLink *link);
    void connectDeviceCard(DDeviceListItem *card);

    int currentKeyboardLightType() const { return lighting->keyboardLightType(); }
    void setCurrentKeyboardLightType(int type) { lighting->setKeyboardLightType(type); }
    QPoint calibrationKey() const;
    void setCalibrationKey(int x, int y);
    lightDealMain *lightEngineObject() const { return lightEngine.get(); }

signals:
    void sigShowMacroPage();
    void sigShowSeniorKeysPage();
    void sigReturnHidLikeName(QString productName, QString likeName);
    void sigMacroListHaveChangedSendToDevice(QString strMacroIndex, QString strMacroName);
    void sigHaveCheckUpgradeFirmwareNUC();
    void sigIntoOrRemoveHidOver();
    // A keyboard arrived or left; the attached records (deviceRecordMapCopy) say what is there now.
    void sigAttachedKeyboardsChanged();

public slots:
    // Shows the tab as its button does.
    void onCurIndexChangedMainPage(int selIndex);
    void onEveryPageBackTip(QString strTip);

    void on_toolButton_MacroDialog_clicked();
    void on_toolButton_SeniorKey_clicked();

    // Device list, opening and the layer switch; the tab pages and the links reach the page's
    // collaborators directly (connected as the pages and links are made).
    void onLoadDeviceList();
    void onHidItemMouseClicked(hidStructInfoAll record);
    void onDefaultLayerAndFnLayerSwitch(int pageIndex);
    void on_pushButton_Reset_clicked();
    void on_comboBox_profileList_currentIndexChanged(QString) { profiles->listChosen(); }

private:
    void createSubPages();
    // Told once per run: the user pressing a text key again sees the reason already.
    void noticeTextKeyNotPasted();

    std::unique_ptr<Ui::DDevicePage> ui;
    std::unique_ptr<DeviceCardList> cards;
    CbNotice *notice = nullptr;
    // The page's own texts and theme.
    DevicePageLook *look = nullptr;
    // The tab buttons and what the keyboard view shows for the tab shown.
    TabSwitch *tabSwitch = nullptr;
    // The settings tabs' pages.
    SettingsTabs *tabs = nullptr;
    std::unique_ptr<lightDealMain> lightEngine;
    // The engine's run: started, stopped, resting while the page is off screen.
    LightEngineRun *engineRun = nullptr;
    // The shown keyboard's view, its zoom and key grid.
    KeyboardViewFrame *viewFrame = nullptr;
    DDeviceKeyboardLink *currentLink = nullptr;
    MainHidInterFace *currentHid = nullptr;
    // The shown keyboard's profile file and the profile row.
    ProfileRow *profiles = nullptr;
    DownloadLauncher *downloads = nullptr;
    BatteryStatus *battery = nullptr;
    SleepTimes *sleepTimes = nullptr;
    // The model of the keyboard the page works for.
    QString shownModel() const;
    MagneticCalibration *magnetic = nullptr;

    // The tips over the tab buttons.
    TabTips *tabTips = nullptr;

    // ---- Opening a keyboard and loading its profile (the files and key marks are KeyboardProfiles').
public:
    static constexpr int kLinkReadyWaitMs = LinkReadiness::kLinkReadyWaitMs;
    static constexpr int kProfileReadyWaitMs = LinkReadiness::kProfileReadyWaitMs;

    QMap<QString, hidStructInfoAll> deviceRecordMapCopy() const { return presence->records(); }
    QMap<QString, DDeviceKeyboardLink *> linkMapCopy() const { return links->all(); }
    // Opens the keyboard's link and waits for its keyboard; then calls `then`, also when the
    // keyboard went away meanwhile.
    void openKeyboardLink(hidStructInfoAll record, std::function<void()> then = {});
    void setUpKeyboardView(hidStructInfoAll record);
    // The int is ignored (every caller passes 0); kept because the entry's signature has it.
    void prepareProfileFiles(hidStructInfoAll record, int) { profileFiles->prepare(record); }
    void loadCurrentProfile() { profileFiles->load(); }
    void refreshProfileListAndKeyMarks() { profileFiles->showProfiles(); }
    void startLightEngine() { engineRun->start(*viewFrame, profileFiles->record().keyCount); }
    void saveCustomLightScheme() { lighting->saveScheme(); }

private:
    // Opens the links one after the other, then calls `then`.
    void openKeyboardLinks(QList<hidStructInfoAll> records, std::function<void()> then);
    // The links of the listing are open: the first cabled keyboard is shown.
    void finishListing(const QList<hidStructInfoAll> &cabled, bool wasBusy);
    // What the readiness wait asks of the page.
    bool servesKeyboard(DDeviceKeyboardLink *link, const QString &path) const override;
    // The wait for new links and the links that kept silent through it.
    LinkReadiness *readiness = nullptr;

    // What the profile files ask of the page.
    DDeviceKeyboardLink *shownLink() const override { return currentLink; }
    void showKeysTab() override;
    void showProfile(int index, const char *path) override;
    void showBatteryGauge(bool shown) override;
    void showWaiting(bool waiting) override;
    // The shown keyboard: its profile files, the profile it shows and the marks on its keys.
    KeyboardProfiles *profileFiles = nullptr;

    // What the profile row asks of the page.
    void loadProfile() override { loadCurrentProfile(); }
    void showProfiles() override { refreshProfileListAndKeyMarks(); }
    bool recoverDamagedFiles() override
    {
        prepareProfileFiles(profileFiles->record(), 0);
        return true;
    }
    // True (with a toast) while an onboard download runs: keyboard, profile and layer stay put.
    bool refuseWhileDownloading() override;
    ProfileOperations::Defaults defaults() const override;
    void profileRestored() override;

    // ---- Profiles (ProfileRow) and hot plug (HotPlug): what the page keeps of them.
public:
    static constexpr int kMaxProfiles = ProfileRow::kMaxProfiles;
    static constexpr int kHotPlugArrival = HotPlug::kArrival;
    static constexpr int kHotPlugRemoval = HotPlug::kRemoval;

    // The dialogs of export, import and reset; tests answer them in place of a user.
    void setExportFolderChooser(std::function<QString()> f)
    {
        profiles->setExportFolderChooser(std::move(f));
    }
    void setImportFileChooser(std::function<QString()> f) { profiles->setImportFileChooser(std::move(f)); }
    void setResetConfirmation(std::function<bool()> f) { profiles->setResetConfirmation(std::move(f)); }
    static QString exportFilePath(const QString &folder, const QString &name)
    {
        return ProfileRow::exportFilePath(folder, name);
    }

    // True when a key of the shown profile, in either layer, plays the macro with this index.
    bool keysUseMacro(const QString &macroIndex) const { return profiles->keysUseMacro(macroIndex); }
    QString layerFilePath() const { return profiles->layerFilePath(); }

public slots:
    // Code 11: a keyboard arrived, 12: one went away; the path is not used, the page enumerates.
    void onHidDeviceConnectChanging(int code, QString) { hotPlug->notify(code); }
    // A link that had kept silent finished its start-up exchange.
    void onLinkLateReady();

private:
    // What the keyboards arriving, leaving and going out of reach ask of the page.
    void openLink(const hidStructInfoAll &record, std::function<void()> then) override
    {
        openKeyboardLink(record, std::move(then));
    }
    void showKeyboard(const hidStructInfoAll &record) override { onHidItemMouseClicked(record); }
    void shownKeyboardLeft() override;
    void shownKeyboardOutOfReach() override;
    void showKeyboardPage() override;
    void showNoKeyboardPage() override;
    void roundFinished(int code) override;

    // The attached keyboards and their receivers' status; its hot-plug rounds.
    KeyboardPresence *presence = nullptr;
    HotPlug *hotPlug = nullptr;

    // The light hand-over and what it works on: the view, the tabs, the shown profile.
    std::unique_ptr<LightingSurfaces> lightingSurfaces;
    LightHandover *lighting = nullptr;

    // What the key selection on the view asks of the page.
    int shownTab() const override;
    bool paintingKeys() const override { return lighting->painting(); }
    MainHidInterFace *shownHid() const override { return currentHid; }
    void triggerSelectionChanged() override;

    KeyDragSelection *dragSelection = nullptr;
    bool textKeyNoticeShown = false;
    // The keyboard links by path. Declared last, so that the links still open close (joining their
    // I/O threads) before the page's other members go.
    std::unique_ptr<KeyboardLinks> links;
};
