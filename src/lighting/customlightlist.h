#pragma once

#include "colorinfodata.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>

class DCustomLightListItem;
class MainHidInterFace;
class QBoxLayout;
class QWidget;
class keyboardButCustom;

// The custom colour schemes of the lighting tab: the scheme list, putting a scheme in one of the
// keyboard's two slots, and the upload of the key colours to the keyboard. What it needs of the
// page (the profile, the keys, the record on show, the link) it asks its host.
class CustomLightList : public QObject
{
    Q_OBJECT

public:
    class Host
    {
    public:
        virtual ~Host() = default;
        // The shown profile's file and its index as the store spells it.
        virtual const char *schemeProfilePath() const = 0;
        virtual QByteArray schemeProfileIndex() const = 0;
        // The keys of the keyboard view on show, whose custom colours make a scheme.
        virtual QList<keyboardButCustom *> schemeKeys() const = 0;
        // The light record on show: its light configuration follows a scheme's colours.
        virtual colorInfoData schemeLightRecord() const = 0;
        virtual MainHidInterFace *schemeLink() const = 0;
    };

    // The rows go into `list` (above its stretch), as children of `rowParent`.
    CustomLightList(Host *host, QBoxLayout *list, QWidget *rowParent, QObject *parent = nullptr);

    // Only slots 0 and 1 hold schemes.
    static bool isKeyboardSlot(int slot);

    // The selected scheme's index; -1 while no scheme is selected.
    int currentCustomLightIndex() const;
    // The keyboard slot of the scheme regarded as current; -1 before any.
    int slot() const { return m_customSlot; }
    void setSlot(int slot) { m_customSlot = slot; }

    // Lists the schemes of the shown profile, selecting the one in the current slot.
    void loadCustomLightList();
    void resendCustomLight();
    // Uploads the key colours of the keyboard view to a keyboard custom slot (0 or 1).
    void sendCustomLightColors(int slot);
    void sendCustomLightPacket(int slot, int packet, const QByteArray &rgb);

signals:
    void sigNotice(QString text);
    // A scheme became the selected one, in slot `slot`.
    void sigSchemeChanged(int slot, QString index, QString name);

private slots:
    void onCustomLightItemMouseClicked(QString strCustomLightIndex, QString strCustomLightName);
    void onModifyCustomLightItemNameIsEmpty();
    void onModifyCustomLightItemNameSuccess();
    void onModifyCustomLightItemNameFailed();
    void onCustomLightUsingStatus(bool isUsing);

private:
    void selectCustomLightItem(DCustomLightListItem *item);
    // Takes a check mark back that the profile does not hold, and says why.
    void refuseCustomLightSlot(DCustomLightListItem *item, const QString &why);

    Host *m_host;
    // Counts the custom-light sends: the light setting after the colours belongs to the newest.
    quint64 m_customConfigTurn = 0;
    QBoxLayout *m_list;
    QWidget *m_rowParent;
    QList<DCustomLightListItem *> m_customLightItems;
    DCustomLightListItem *m_selectedCustomLightItem = nullptr;
    int m_customSlot = -1;
};
