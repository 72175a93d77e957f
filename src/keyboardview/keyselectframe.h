#pragma once

#include "hiddeviceinfostu.h"
#include "keyboardbutcustom.h"
#include "keylayout.h"
#include "keyposinfostu.h"

#include <QList>
#include <QMap>
#include <QPixmap>
#include <QPointer>
#include <QRegion>
#include <QVector>
#include <QWidget>
#include <array>
#include <memory>

class sideLightButtonCustom;
class KeyTipPopup;
class keyLightLayer;

namespace Ui {
class keySelectFrame;
}

// 6 x 22 key buttons in layout order; every slot holds a button after a successful load.
using KeyButtonMatrix = std::array<std::array<keyboardButCustom *, kKeyColumns>, kKeyRows>;

// The top layer of the keyboard view: builds the key caps and side-light segments of a model from
// its layout file, publishes them through the data manager, and handles key clicks and tips.
// It paints the side-light segments, and the key caps while the keys show their lights, itself
// (see LightCanvas); while every key and segment shows its light, the light layer above shows them
// (see keyLightLayer).
class keySelectFrame : public QWidget, public LightCanvas
{
    Q_OBJECT

public:
    explicit keySelectFrame(QWidget *parent = nullptr);
    ~keySelectFrame() override;

    // Loads the layout of the record's model.
    bool loadKeyboard(HidDeviceInfoStu info);
    // Loads "KeyInfo_<model>.config" from the resources. False when the model has no layout or
    // the file is not JSON; the layer then stays as it was and nothing is published.
    bool loadKeyboardInfo(const QString &model);
    // Builds the layer from layout text; what loadKeyboardInfo does after reading the file.
    bool loadKeyboardText(const QByteArray &text);
    QString modelName() const { return m_model; }

    QMap<int, keyboardButCustom *> keyButtonMap() const { return m_keyMap; }
    QList<keyboardButCustom *> keyButtons() const { return m_keyButtons; }
    QList<KeyPosInfoStu> keyRecords() const { return m_keyRecords; }
    QMap<int, sideLightButtonCustom *> sideLightButtonMap() const { return m_sideLightMap; }
    QList<KeyPosInfoStu> sideLightRecords() const { return m_sideLightRecords; }
    QList<sideLightButtonCustom *> sideLightButtons() const { return m_sideLightButtons; }
    const KeyButtonMatrix &keyButtonMatrix() const { return m_matrix; }
    bool hasSideLight() const { return m_hasSideLight; }
    bool hasSpecialEnter() const { return m_specialEnter; }
    int enterShape() const { return m_enterShape; }
    int deviceType() const { return m_deviceType; }
    keyboardButCustom *currentKey() const { return m_currentKey; }
    KeyTipPopup *keyTip() const { return m_tip.get(); }

    // Unselects the selected key, so that a click on it selects it again.
    void forgetCurrentKey();
    void setKeysViewMode(bool lightView, bool hoverHighlight);
    void setKeysHoverHighlight(bool on);
    void setKeysLightView(bool on);
    void setKeysCustomLightMode(bool on);
    void showSideLights(bool show);
    void clearCurrentKey();

    // The caption a key reports: quotes removed, the apostrophe key as apostrophe-blank-quote.
    static QString keyCaption(const keyboardButCustom *key);

    void areaChanged(const QRect &area) override;
    void beginFrame() override;
    void endFrame() override;
    // The layer above that shows the lights in the light look (see keyLightLayer).
    void setLightLayer(keyLightLayer *layer);
    // Paints the side-light segments and key caps painted on this canvas that lie in `exposed`
    // (this layer's coordinates), over what the painter holds, or over `background` (a picture of
    // this layer's size and the painter's pixel ratio) when one is given.
    void paintLights(QPainter &p, const QRegion &exposed, const QPixmap &background = QPixmap());
    // What a frame repaints for the places that changed in it: the places themselves, or the
    // rectangle around them where they fill at least this share of it. `changed` is left sorted,
    // each place once.
    static constexpr int kWholeRectPercent = 60;
    static QRegion repaintArea(QVector<QRect> &changed);
    // repaintArea of what changed since the last repaint request, which it clears.
    QRegion takeRepaintArea();
    // Forgets which pixels of the window's stored picture hold the background between the caps as
    // the light layer last wrote them; the light layer calls it when it is hidden, as whatever shows
    // instead paints over them.
    void forgetKeptBackground();

signals:
    void sigKeyboardAlreadyLoad();

public slots:
    void onKeyButtonClicked();
    void onCustomButMouseEnter();
    void onCustomButMouseLeave();
    void onQueryDynamicDisplaySensitivityNum_BackInfo(int type, int pressNum, int releaseNum);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void repaintChangedArea();
    // Shows the light layer while every key and segment is painted on this canvas, hides it
    // otherwise; returns the widget that shows the lights.
    QWidget *showLightsOn();
    // For each key: whether no other key or segment overlaps it, so that its cap alone decides
    // its pixels. Worked out again when a key or segment moved.
    const QVector<bool> &keysStandingAlone();
    void discardButtons();

    std::unique_ptr<Ui::keySelectFrame> ui;
    std::unique_ptr<KeyTipPopup> m_tip;
    QPointer<keyboardButCustom> m_tipKey; // the key whose tip is showing
    keyboardButCustom *m_currentKey = nullptr;

    bool m_hasSideLight = false;
    bool m_specialEnter = false;
    int m_enterShape = 0;
    int m_deviceType = 1;
    int m_sideLightOffsetX = 10;
    int m_sideLightOffsetY = 10;
    QString m_model;
    QList<sideLightButtonCustom *> m_sideLightButtons;
    QList<KeyPosInfoStu> m_sideLightRecords;
    QMap<int, sideLightButtonCustom *> m_sideLightMap;
    QMap<int, keyboardButCustom *> m_keyMap;
    QList<keyboardButCustom *> m_keyButtons;
    KeyButtonMatrix m_matrix{};
    QList<KeyPosInfoStu> m_keyRecords;
    // What changed since the last repaint request: the changes of one light frame become one
    // repaint of the places of the keys and segments that changed, not of the rectangle around
    // them, so that a few keys lit far apart repaint only those keys.
    QVector<QRect> m_changedArea;
    // The places the last frame changed, as reported, and the area they repainted: an effect over
    // every key reports the same places each frame.
    QVector<QRect> m_lastChanged;
    QRegion m_lastRepaint;
    bool m_repaintPending = false;
    bool m_inFrame = false;
    QPointer<keyLightLayer> m_lightLayer;
    QVector<QRect> m_placesSeen; // of the keys, then the segments
    QVector<bool> m_keysStandingAlone;
    // Per key, kept from frame to frame: whether its cap is written straight into the pixels, and
    // what it draws.
    QVector<bool> m_plainCaps;
    QVector<KeyDraw> m_capDraws;
    QVector<bool> m_rectsUnderCaps; // per rectangle of the exposed region
    // The part of `area` (device pixels) under no cap that writes the picture under it itself.
    const QRegion &outsideCaps(const QRect &area, const QPoint &offset, int ratio);
    int m_placesGeneration = 0; // counts the moves seen by keysStandingAlone
    // Kept from frame to frame while the same caps are written the same way: where they lie, and
    // the last rectangle's part outside them.
    QVector<bool> m_coverCaps;
    QPoint m_coverOffset;
    int m_coverRatio = 0;
    int m_coverPlaces = -1;
    QRegion m_cover;
    QRect m_outsideFor;
    QRegion m_outside;
    int m_outsideVersion = 0; // counts the changes of m_outside

    // The background between the caps and segments does not change from frame to frame: where the
    // window's stored picture (the painter's target) still holds it as the light layer wrote it, a
    // frame leaves it there instead of copying it again. It is kept for one target, one place of
    // the layer on it and one background picture; another widget over the layer may paint over it
    // in any repaint, so what lies under one is never kept.
    struct KeptBackground
    {
        const QImage *target = nullptr;
        const uchar *bits = nullptr;
        QSize size;
        int bytesPerLine = 0;
        qint64 picture = 0;
        QPoint offset;
        int ratio = 0;
        int places = -1;
        QRegion gaps;            // device pixels under no key or segment
        QRegion pixels;          // the part of gaps that holds the background
        QRegion exposedAt;       // of the last repaint that added to pixels
        QVector<QRect> covering; // layer coordinates of the widgets over it
        QRegion covered;         // the same in device pixels
        int version = 0;         // counts the changes of pixels
    };
    // Brings m_kept up to date for a repaint of `exposed` (device pixels) of the light layer on
    // `target`; true when it applies.
    bool keepBackgroundOn(const QImage &target, const QImage &picture, const QRegion &exposed,
                          const QPoint &offset, int ratio);
    // The part of m_outside not kept (see KeptBackground).
    const QRegion &outsideNotKept();
    KeptBackground m_kept;
    QVector<QRect> m_coveringNow;
    int m_toCopyFor[2] = {-1, -1}; // the versions of m_outside and m_kept.pixels it was made for
    QRegion m_toCopy;
};
