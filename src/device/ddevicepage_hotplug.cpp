// Keyboards that arrive or go away while the program runs.
#include "ddevicepage.h"
#include "devicecardlist.h"

#include "arrowwidget.h"
#include "dcustomkeyspage.h"
#include "ddevicekeyboardlink.h"
#include "ddevicelistitem.h"
#include "dtooltipexplain.h"
#include "fixedtext.h"
#include "hiddevicejoinframe.h"
#include "lightdealmain.h"
#include "mainhidinterface.h"
#include "ui_ddevicepage.h"

#include <QBoxLayout>

namespace {
template <std::size_t N> QString utf8Of(const char (&field)[N])
{
    const std::string_view v = fixedtext::view(field);
    return QString::fromUtf8(v.data(), static_cast<int>(v.size()));
}
} // namespace

HotPlug::Records DDevicePage::attachedKeyboards() const
{
    return attachedRecords;
}

void DDevicePage::roundDone(int code)
{
    cards->reorder();
    if (code == kHotPlugRemoval)
        emit sigIntoOrRemoveHidOver();
}

void DDevicePage::keyboardArrived(const QString &path, const hidStructInfoAll &arrived)
{
    hidStructInfoAll record = arrived;
    if (record.linkType == 1)
        record.online = 0; // a receiver is offline until its status says the keyboard answers
    attachedRecords.insert(path, record);
    ui->stackedWidget_3->setCurrentWidget(ui->page_HaveDevice);

    const QString modelKey = utf8Of(record.modelKey);
    DDeviceListItem *card = cards->take(modelKey);
    if (!card)
        card = cards->appendLoose();
    cards->insert(path, card);
    card->setDeviceInfo(record);
    openKeyboardLink(record);

    // The open waits for the keyboard and processes events: it may have gone again meanwhile.
    if (!attachedRecords.contains(path))
        return;
    // A receiver expected back is shown once its status says the keyboard answers (onDongleStatus).
    const bool returning = hotPlug->takeReturning(path, modelKey, record.linkType);
    if (HotPlug::showsArrival(record, returning, attachedRecords.size(), cards->current() && currentLink))
        onHidItemMouseClicked(record);
    if (!cards->current() || !currentLink) {
        ui->stackedWidget_3->setCurrentWidget(ui->page_TipShow);
        emit sigReturnHidLikeName(QStringLiteral("HID"), QStringLiteral("RGB"));
    }
}

void DDevicePage::keyboardLeft(const QString &gone)
{
    hidStructInfoAll record = attachedRecords.take(gone);
    const QString modelKey = utf8Of(record.modelKey);
    fixedtext::copy(record.hidPath, fixedtext::view(record.modelKey));
    record.online = 0;

    DDeviceListItem *card = cards->take(gone);
    if (card) {
        card->setDeviceInfo(record);
        // A card already kept for this model is dropped: one offline card per model. It is still
        // in the list layout; the re-ordering below takes it out and destroys it.
        cards->insert(modelKey, card);
    }

    DDeviceKeyboardLink *link = deviceLinks.take(gone);
    const bool wasCurrent = (card && card == cards->current()) || (link && link == currentLink);
    if (wasCurrent) {
        if (keyboardView)
            keyboardView->setLightView(false);
        stopLightEngine();
        customKeysPage->setInteractLightHook(false, 0);
        cards->select(nullptr); // its card, now offline, shows unselected
        currentLink = nullptr;
        currentHid = nullptr;
    }
    disposeLink(link);

    if (wasCurrent)
        makeSuccessorCurrent();
}

void DDevicePage::showKeyboardWhenBack(const QString &path, const QString &modelKey, int linkType)
{
    hotPlug->forgetReturn();
    const DDeviceListItem *shown = cards->current();
    if (shown && currentLink && utf8Of(shown->deviceRecord().hidPath) == path)
        hotPlug->expectReturn(modelKey, linkType);
}

void DDevicePage::makeSuccessorCurrent()
{
    if (viewBusy) {
        // The shown keyboard went while its view was being built: the build stops, then this runs.
        successorPending = true;
        return;
    }
    successorPending = false;
    const QString next = HotPlug::nextKeyboard(attachedRecords, dongleStates);
    // The stored record as it is: a receiver is marked online by its own status report.
    if (!next.isEmpty())
        onHidItemMouseClicked(attachedRecords.value(next));
    if (!cards->current() || !currentLink) {
        ui->stackedWidget_3->setCurrentWidget(ui->page_TipShow);
        emit sigReturnHidLikeName(QStringLiteral("HID"), QStringLiteral("RGB"));
    }
}

void DDevicePage::closeAllLinks()
{
    stopLightEngine();
    const QList<DDeviceKeyboardLink *> links = deviceLinks.values();
    deviceLinks.clear();
    currentLink = nullptr;
    currentHid = nullptr;
    for (DDeviceKeyboardLink *link : links)
        disposeLink(link);
}

void DDevicePage::disposeLink(DDeviceKeyboardLink *link)
{
    if (!link)
        return;
    disconnect(link, nullptr, this, nullptr);
    silentLinks.removeAll(link);
    if (MainHidInterFace *hid = link->hidInterface())
        hid->closeDevice(); // stops and joins the I/O thread
    // A wait further up the stack may still hold it (through a guard): deleted from the loop.
    link->deleteLater();
}
