#pragma once

#include "colorinfodata.h"

#include <QList>
#include <QObject>
#include <QString>

class keyboardButCustom;
class lightDealMain;

// Between the lighting tab, the light engine and the keyboard view: the light type chosen on the
// tab or reported by the keyboard, the painting of custom colours on keys, and the custom scheme
// kept in the shown profile. What it changes on the view and the tabs is the host's.
class LightHandover : public QObject
{
    Q_OBJECT

public:
    // The light type whose colours the user paints key by key.
    static constexpr int kCustomLightType = 10;
    // The tab whose key selection a light change leaves alone, and the key-assignment tab.
    static constexpr int kTriggerTab = 4;
    static constexpr int kKeysTab = 0;

    // What the hand-over asks of the window it works for.
    class Host
    {
    public:
        virtual ~Host() = default;
        // The settings tab on show (-1: none).
        virtual int shownTab() const = 0;
        // The keyboard view: drops its drag selection; lets a drag paint; lets keys light up under
        // the pointer. Each does nothing while no view exists.
        virtual void clearKeySelection() = 0;
        virtual void setDragPainting(bool on) = 0;
        virtual void setKeysHoverHighlight(bool on) = 0;
        virtual QList<keyboardButCustom *> selectedKeys() const = 0;
        // The key-assignment tab learns whether the light effect reacts to presses.
        virtual void setInteractiveLight(bool on) = 0;
        // The lighting tab: its chosen custom scheme (-1: none), sending that scheme again, and
        // showing a light change the keyboard made itself.
        virtual int chosenCustomScheme() const = 0;
        virtual void resendCustomScheme() = 0;
        virtual void showKeyboardLight(int hidType, int ledType) = 0;
        virtual void showCustomScheme(int hidType, int ledType, int scheme) = 0;
        // The shown profile's file ("" when none) and index.
        virtual const char *profilePath() const = 0;
        virtual int profileIndex() const = 0;
    };

    // `engine` outlives the hand-over.
    LightHandover(Host *host, lightDealMain *engine, QObject *parent = nullptr);

    // Light types whose effect reacts to key presses.
    static bool isInteractive(int lightType);

    int keyboardLightType() const { return m_keyboardType; }
    void setKeyboardLightType(int type) { m_keyboardType = type; }
    // Painting goes on while the custom light is the keyboard's light type.
    bool painting() const { return m_keyboardType == kCustomLightType; }

    // The lighting tab chose a type for the keys or the side strip, or changed its settings.
    void keyboardTypeChosen(int lightType, const colorInfoData &data);
    void sideTypeChosen(const colorInfoData &data);
    void configChanged(const colorInfoData &data);
    // A colour for the selected keys of the custom scheme: shown, stored, sent.
    void paintSelectedKeys(const colorInfoData &data);
    // The custom scheme `scheme` (the tab's slot `slot`) was chosen: its keys get their stored
    // colours, every other key none.
    void showScheme(int slot, const QString &scheme);
    // Stores the keys' colours as the chosen custom scheme of the shown profile.
    void saveScheme();
    void keyPressed(int indexX, int indexY);
    // The keyboard changed its light itself (its own keys): type `ledType` of `hidType` (0: keys,
    // 1: side strip), or custom scheme `scheme`.
    void keyboardReportedLight(int hidType, int ledType);
    void keyboardReportedScheme(int hidType, int ledType, int scheme);

signals:
    // A short message for the user.
    void sigNotice(const QString &text);

private:
    Host *m_host;
    lightDealMain *m_engine;
    int m_keyboardType = -1;
    int m_customSlot = -1;
};
