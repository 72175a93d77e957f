#include "lighthandover.h"

#include "cquelmoxml.h"
#include "customlightitem.h"
#include "fixedtext.h"
#include "keyboardbutcustom.h"
#include "lightdealmain.h"

#include <QColor>
#include <QCoreApplication>

LightHandover::LightHandover(Host *host, lightDealMain *engine, QObject *parent)
    : QObject(parent), m_host(host), m_engine(engine)
{
}

bool LightHandover::isInteractive(int lightType)
{
    switch (lightType) {
    case 6:  // Reactive
    case 7:  // Aurora
    case 8:  // Ripple
    case 11: // Cross
    case 12: // Speed Respond
    case 16: // Fireworks
        return true;
    default:
        return false;
    }
}

void LightHandover::keyboardTypeChosen(int lightType, const colorInfoData &data)
{
    m_host->setInteractiveLight(isInteractive(data.ledType));
    // A change the keyboard reports while the trigger tab is shown leaves that tab's key selection
    // alone.
    if (m_host->shownTab() != kTriggerTab) {
        if (m_keyboardType == kCustomLightType && lightType != kCustomLightType)
            m_host->clearKeySelection();
        const bool paint = lightType == kCustomLightType;
        m_host->setDragPainting(paint);
        m_host->setKeysHoverHighlight(paint);
    }
    m_keyboardType = lightType;
    m_engine->setKeyboardLightConfig(data);
}

void LightHandover::sideTypeChosen(const colorInfoData &data)
{
    m_engine->setSideLightConfig(data);
}

void LightHandover::configChanged(const colorInfoData &data)
{
    if (data.hidType == 0)
        m_engine->changeKeyboardLightConfig(data);
    else if (data.hidType == 1)
        m_engine->changeSideLightConfig(data);
}

void LightHandover::paintSelectedKeys(const colorInfoData &data)
{
    const QColor colour(data.color1Red, data.color1Green, data.color1Blue, 255);
    for (keyboardButCustom *button : m_host->selectedKeys()) {
        button->setLightColor(colour);
        button->setCustomLightColor(colour);
    }
    m_engine->setCustomLightColors(1, m_customSlot);
    saveScheme();
    m_host->resendCustomScheme();
}

void LightHandover::showScheme(int slot, const QString &scheme)
{
    const QColor black(0, 0, 0, 255);
    for (const auto &row : m_engine->keyGrid) {
        for (keyboardButCustom *button : row) {
            if (button) {
                button->setLightColor(black);
                button->setCustomLightColor(black);
            }
        }
    }
    QList<CustomLightItem> items;
    // Unreadable, the keys stay dark as set above: the window named the file.
    static_cast<void>(CQuelmoXML_ProFileCustomLightInfoSelectAll(
        m_host->profilePath(), QByteArray::number(m_host->profileIndex()).constData(),
        scheme.toUtf8().constData(), &items));
    for (const CustomLightItem &item : qAsConst(items)) {
        // Stored positions come from a file: only those inside the key matrix are used.
        if (item.indexX < 0 || item.indexX >= 6 || item.indexY < 0 || item.indexY >= 22)
            continue;
        if (keyboardButCustom *button = m_engine->keyGrid[item.indexX][item.indexY]) {
            const QColor c(qBound(0, item.colorR, 255), qBound(0, item.colorG, 255),
                           qBound(0, item.colorB, 255), 255);
            button->setLightColor(c);
            button->setCustomLightColor(c);
        }
    }
    m_customSlot = slot;
    m_engine->setCustomLightColors(0, slot);
}

void LightHandover::saveScheme()
{
    const int selected = m_host->chosenCustomScheme();
    if (selected < 0)
        return;
    const QByteArray scheme = QByteArray::number(selected);
    const QByteArray index = QByteArray::number(m_host->profileIndex());
    // The whole scheme is one write: a write per key froze the window for most of a second.
    QList<CustomLightItem> items;
    for (const auto &row : m_engine->keyGrid) {
        for (keyboardButCustom *button : row) {
            if (!button)
                continue;
            const QColor c = button->customLightColor();
            if (c.red() == 0 && c.green() == 0 && c.blue() == 0)
                continue;
            CustomLightItem item{};
            fixedtext::copy(item.keyCode, QByteArray::number(button->keyCode()));
            fixedtext::copy(item.codeName, button->text().toLatin1());
            item.indexX = button->indexX();
            item.indexY = button->indexY();
            item.colorR = c.red();
            item.colorG = c.green();
            item.colorB = c.blue();
            item.transparentNum = 128;
            items.append(item);
        }
    }
    if (!CQuelmoXML_ReplaceProFileCustomLightDataInfo(m_host->profilePath(), index.constData(),
                                                      scheme.constData(), items))
        emit sigNotice(QCoreApplication::translate("DDevicePage", "The custom light could not be saved"));
}

void LightHandover::keyPressed(int indexX, int indexY)
{
    m_engine->setInteractLightsPointXY(indexX, indexY);
}

void LightHandover::keyboardReportedLight(int hidType, int ledType)
{
    m_host->showKeyboardLight(hidType, ledType);
    if (hidType == 0) {
        if (m_host->shownTab() != kTriggerTab) {
            m_host->clearKeySelection();
            m_host->setDragPainting(false);
            m_host->setKeysHoverHighlight(false);
        }
        m_host->setInteractiveLight(isInteractive(ledType));
    }
    if (m_host->shownTab() == kKeysTab)
        m_host->setKeysHoverHighlight(true);
}

void LightHandover::keyboardReportedScheme(int hidType, int ledType, int scheme)
{
    if (m_host->shownTab() != kTriggerTab) {
        m_host->clearKeySelection();
        m_host->setDragPainting(true);
        m_host->setKeysHoverHighlight(true);
    }
    m_host->showCustomScheme(hidType, ledType, scheme);
}
