#include "keyselectframe.h"

#include "capblend.h"
#include "ddatamanager.h"
#include "dragshowarea.h"
#include "fixedtext.h"
#include "keyboardbutcustom.h"
#include "keyboardmodeldata.h"
#include "keyfunctionstore.h"
#include "keylightlayer.h"
#include "keytippopup.h"
#include "sidelightbuttoncustom.h"
#include "ui_keyselectframe.h"

#include <QBackingStore>
#include <QDebug>
#include <QLoggingCategory>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <tuple>

namespace {
Q_LOGGING_CATEGORY(lcLayout, "tidelumen.keyboardview.layout")
} // namespace

keySelectFrame::keySelectFrame(QWidget *parent)
    : QWidget(parent), ui(std::make_unique<Ui::keySelectFrame>()), m_tip(std::make_unique<KeyTipPopup>())
{
    ui->setupUi(this);
    connect(DDataManager::getInstance(),
            &DDataManager::sigQueryDynamicDisplaySensitivityNum_MouseEnter_BackInfo, this,
            &keySelectFrame::onQueryDynamicDisplaySensitivityNum_BackInfo);
}

keySelectFrame::~keySelectFrame() = default;

void keySelectFrame::discardButtons()
{
    forgetCurrentKey();
    m_tip->hide();
    m_tipKey = nullptr;
    qDeleteAll(m_keyButtons);
    qDeleteAll(m_sideLightButtons);
    m_keyButtons.clear();
    m_sideLightButtons.clear();
    m_sideLightRecords.clear();
    m_sideLightMap.clear();
    m_keyMap.clear();
    m_keyRecords.clear();
    m_matrix = {};
    m_hasSideLight = false;
    m_specialEnter = false;
    m_enterShape = 0;
}

bool keySelectFrame::loadKeyboard(HidDeviceInfoStu info)
{
    const std::string_view model = fixedtext::view(info.modelKey);
    return loadKeyboardInfo(QString::fromLocal8Bit(model.data(), static_cast<int>(model.size())));
}

bool keySelectFrame::loadKeyboardInfo(const QString &model)
{
    m_model = model;
    QByteArray text;
    QString error;
    if (!keylayout::readModel(model, &text, &error)) {
        qCWarning(lcLayout) << "[Keyboard view] no keys for" << model << ":" << error;
        return false;
    }
    return loadKeyboardText(text);
}

bool keySelectFrame::loadKeyboardText(const QByteArray &text)
{
    const std::optional<KeyLayout> layout = keylayout::parse(text);
    if (!layout)
        return false;
    for (const QString &repair : layout->repairs)
        qCDebug(lcLayout) << "key layout" << m_model << ":" << repair;

    // A second load replaces the first one's buttons instead of piling them up.
    discardButtons();
    DDataManager *dm = DDataManager::getInstance();

    const QStringList themeParts = dm->getThemeColors().TextCheckedColor.split(QLatin1Char(','));
    const QColor theme(themeParts.value(0).trimmed().toInt(), themeParts.value(1).trimmed().toInt(),
                       themeParts.value(2).trimmed().toInt(), 255);

    if (layout->hasKeyboardObject) {
        m_hasSideLight = layout->sideLightHave;
        m_specialEnter = layout->specialEnterKey;
        if (m_specialEnter)
            m_enterShape = layout->specialEnterKeyShape;
        dm->setSpecialEnterKey(m_specialEnter);
        if (layout->hidDeviceType) {
            m_deviceType = *layout->hidDeviceType;
            dm->setHidDeviceType(m_deviceType);
        }
    }

    if (m_hasSideLight) {
        for (const KeyLayoutSideLight &entry : layout->sideLights) {
            const KeyPosInfoStu &p = entry.pos;
            auto *light = new sideLightButtonCustom(this);
            light->setCanvas(this);
            light->setSegmentSize(p.width, p.height);
            light->setGeometry(p.x + m_sideLightOffsetX, p.y + m_sideLightOffsetY, p.width, p.height);
            light->setOrigin(p.x + m_sideLightOffsetX, p.y + m_sideLightOffsetY);
            light->setIndexAndStatus(p.code, entry.validStatus);
            light->hide();
            light->setColor(QColor(255, 0, 0, 255));
            m_sideLightButtons.append(light);
            m_sideLightMap.insert(p.code, light);
            m_sideLightRecords.append(p);
        }
    }

    const bool deepNotch = keyboardmodeldata::hasDeepEnterNotch(m_model);
    for (int row = 0; row < kKeyRows; ++row) {
        for (int col = 0; col < kKeyColumns; ++col) {
            const KeyLayoutKey &entry = layout->keys[row][col];
            const KeyPosInfoStu &p = entry.pos;
            auto *key = new keyboardButCustom(this);
            key->setCanvas(this);
            key->setKeySize(p.width, p.height);
            connect(key, &keyboardButCustom::clicked, this, &keySelectFrame::onKeyButtonClicked);
            connect(key, &keyboardButCustom::sigCustomButMouseEnter, this,
                    &keySelectFrame::onCustomButMouseEnter);
            connect(key, &keyboardButCustom::sigCustomButMouseLeave, this,
                    &keySelectFrame::onCustomButMouseLeave);
            if (p.code == 40 && m_specialEnter) {
                key->setSpecialEnter(true);
                key->setEnterShape(1);
                key->setEnterNotch(10, deepNotch ? 35 : 30);
            }
            key->setGeometry(p.x + 10, p.y + 10, p.width, p.height);
            key->setOrigin(p.x + 10, p.y + 10);
            key->setSelected(false, false);
            key->setKeyInfo(p.code, entry.caption);
            key->setIndex(row, col);
            m_keyMap.insert(p.code, key);
            m_matrix[row][col] = key;
            m_keyButtons.append(key);
            m_keyRecords.append(p);
        }
    }

    emit sigKeyboardAlreadyLoad();

    for (const auto &row : m_matrix) {
        for (keyboardButCustom *key : row) {
            key->applyThemeColours(QColor(220, 40, 45, 255), theme);
            key->setLightColorShown(true);
        }
    }
    return true;
}

QString keySelectFrame::keyCaption(const keyboardButCustom *key)
{
    return keylayout::captionFor(key->keyCode(), key->text());
}

void keySelectFrame::forgetCurrentKey()
{
    if (m_currentKey) {
        m_currentKey->setSelected(false, true);
        m_currentKey = nullptr;
    }
}

void keySelectFrame::onKeyButtonClicked()
{
    auto *key = qobject_cast<keyboardButCustom *>(sender());
    if (!key || key == m_currentKey)
        return;
    DDataManager *dm = DDataManager::getInstance();
    const QString caption = keyCaption(key);
    const bool calibrating = dm->isCalibrationRunning();
    if (!calibrating && (caption == QLatin1String("fn") || caption == QLatin1String("Fn") ||
                         caption == QLatin1String("FN") || !key->isRemappable()))
        return;
    if (m_currentKey)
        m_currentKey->setSelected(false, true);
    key->setSelected(true, true);
    m_currentKey = key;
    if (calibrating)
        dm->magneticKeyboardCalibrationPoint(key->indexX(), key->indexY());
    else
        dm->setCurrentKey(key->keyCode(), caption);
}

void keySelectFrame::onCustomButMouseEnter()
{
    auto *key = qobject_cast<keyboardButCustom *>(sender());
    if (!key)
        return;
    // A repeated entry into the key whose tip is up (the tip window appearing can cause one)
    // must not read the profile again.
    if (key == m_tipKey && m_tip->isShown())
        return;
    DDataManager *dm = DDataManager::getInstance();
    const QString caption = keyCaption(key);
    const int code = key->keyCode();

    KeyOperateInfo info;
    resetKeyOperateInfo(info);
    if (!dm->isCalibrationRunning()) {
        char path[DDataManager::kPathBufferSize] = {};
        dm->copyProfileXmlPath(path);
        const QByteArray index = QByteArray::number(dm->profileIndex());
        const QByteArray keyCode = QByteArray::number(code);
        dm->keyFunctionStore().selectProFileKeyOperateInfo(path, index.constData(), keyCode.constData(),
                                                           &info);
    }
    const QString function = dm->keyFunctionDescription(info);
    const std::string presence(fixedtext::view(info.keyCode));
    if (std::atoi(presence.c_str()) == -1) {
        if (code == -10 || !key->isRemappable())
            m_tip->setEventInfo(caption, function, QObject::tr("Cannot remapped"), false);
        else
            m_tip->setEventInfo(caption, function, caption, true);
    } else {
        m_tip->setEventInfo(caption, function, dm->keyFunctionDetail(), true);
    }
    m_tipKey = key;
    m_tip->showAbove(key);
}

void keySelectFrame::onCustomButMouseLeave()
{
    m_tip->hide();
    m_tipKey = nullptr;
}

void keySelectFrame::onQueryDynamicDisplaySensitivityNum_BackInfo(int type, int pressNum, int releaseNum)
{
    qCDebug(lcLayout) << "----------------------------------- BackInfo type:" << type
                      << "  pressNum:" << pressNum << " releaseNum:" << releaseNum;
}

void keySelectFrame::setKeysViewMode(bool lightView, bool hoverHighlight)
{
    for (keyboardButCustom *key : qAsConst(m_keyMap)) {
        key->setHoverHighlight(hoverHighlight);
        key->setLightView(lightView);
    }
    forgetCurrentKey();
}

void keySelectFrame::setKeysHoverHighlight(bool on)
{
    for (keyboardButCustom *key : qAsConst(m_keyMap))
        key->setHoverHighlight(on);
}

void keySelectFrame::setKeysLightView(bool on)
{
    for (keyboardButCustom *key : qAsConst(m_keyMap)) {
        key->setLightView(on);
        key->setDragMarked(false);
    }
    forgetCurrentKey();
}

void keySelectFrame::setKeysCustomLightMode(bool on)
{
    for (keyboardButCustom *key : qAsConst(m_keyMap))
        key->setCustomLightMode(on);
}

void keySelectFrame::showSideLights(bool show)
{
    if (!m_hasSideLight)
        return;
    for (sideLightButtonCustom *light : qAsConst(m_sideLightButtons))
        light->setVisible(show && light->validStatus() == 1);
}

void keySelectFrame::clearCurrentKey()
{
    m_currentKey = nullptr;
    onCustomButMouseLeave();
}

namespace {

// The union of `n` rectangles, halves first: adding them one by one to a region costs a pass over
// the region for each one that does not extend its last band.
QRegion unionOf(const QRect *rects, int n)
{
    if (n == 1)
        return QRegion(rects[0]);
    return unionOf(rects, n / 2).united(unionOf(rects + n / 2, n - n / 2));
}

} // namespace

QRegion keySelectFrame::repaintArea(QVector<QRect> &changed)
{
    if (changed.isEmpty())
        return {};
    // Where the changed places fill most of the rectangle around them (a wave over every key, a
    // block of neighbouring keys), that rectangle is repainted instead: each rectangle of a region
    // costs its own pass through the window's repaint and its own transfer to the X server, while
    // the gaps between the keys cost only their picture. Their area is added up without uniting
    // them, each place once (a key that changed twice reports its place twice); places do not
    // overlap but for a segment under a key's edge. Sorted where they lie, without a copy per
    // frame.
    QVector<QRect> &places = changed;
    std::sort(places.begin(), places.end(), [](const QRect &a, const QRect &b) {
        return std::make_tuple(a.top(), a.left(), a.bottom(), a.right()) <
               std::make_tuple(b.top(), b.left(), b.bottom(), b.right());
    });
    places.erase(std::unique(places.begin(), places.end()), places.end());
    QRect around;
    qint64 area = 0;
    for (const QRect &r : qAsConst(places)) {
        around |= r;
        area += qint64(r.width()) * r.height();
    }
    if (area * 100 >= qint64(around.width()) * around.height() * kWholeRectPercent)
        return around;
    return unionOf(places.constData(), places.size());
}

void keySelectFrame::areaChanged(const QRect &area)
{
    if (!area.isEmpty())
        m_changedArea.append(area);
    if (m_repaintPending || m_inFrame)
        return;
    m_repaintPending = true;
    // Queued: every key and segment that changes in the same pass of the event loop joins it.
    QMetaObject::invokeMethod(this, &keySelectFrame::repaintChangedArea, Qt::QueuedConnection);
}

void keySelectFrame::beginFrame()
{
    m_inFrame = true;
}

void keySelectFrame::endFrame()
{
    m_inFrame = false;
    if (m_changedArea.isEmpty())
        return;
    // Requested, not painted here: the frame is already paced by its tick, and a repaint forced
    // now waits for the X server to take the last frame's pixels first. The request is delivered in
    // the same pass of the event loop. A repaint request queued before the frame then finds
    // nothing left to do.
    showLightsOn()->update(takeRepaintArea());
}

void keySelectFrame::repaintChangedArea()
{
    m_repaintPending = false;
    if (m_changedArea.isEmpty())
        return;
    showLightsOn()->update(takeRepaintArea());
}

QRegion keySelectFrame::takeRepaintArea()
{
    // The same places as the last time give the same area, without sorting them again.
    if (m_changedArea != m_lastChanged) {
        m_lastChanged.resize(m_changedArea.size()); // a copy of its own, not a shared one
        std::copy(m_changedArea.cbegin(), m_changedArea.cend(), m_lastChanged.begin());
        m_lastRepaint = repaintArea(m_changedArea);
    }
    m_changedArea.clear(); // keeps its room for the next frame
    return m_lastRepaint;
}

void keySelectFrame::setLightLayer(keyLightLayer *layer)
{
    m_lightLayer = layer;
    areaChanged(rect());
}

QWidget *keySelectFrame::showLightsOn()
{
    if (!m_lightLayer)
        return this;
    bool lit = false;
    bool allOnCanvas = true;
    for (const keyboardButCustom *key : qAsConst(m_keyButtons)) {
        if (key->isHidden() || key->width() <= 0 || key->height() <= 0)
            continue; // the empty places of the key matrix take no room
        lit = lit || key->paintedOnCanvas();
        allOnCanvas = allOnCanvas && key->paintedOnCanvas();
    }
    for (const sideLightButtonCustom *light : qAsConst(m_sideLightButtons))
        allOnCanvas = allOnCanvas && (light->isHidden() || light->paintedOnCanvas());
    const bool cover = lit && allOnCanvas;
    if (m_lightLayer->isVisibleTo(parentWidget()) != cover)
        m_lightLayer->setVisible(cover); // showing or hiding repaints all of it
    return cover ? static_cast<QWidget *>(m_lightLayer) : this;
}

namespace {

// Where plain lit caps (and the picture under them) can be written straight into the pixels the
// painter paints on: its device is an image of 32-bit premultiplied pixels that nothing else shares,
// the layer lies on it at its own pixel ratio, a whole one, and at a whole pixel offset, and the
// painter itself does not clip.
struct DirectTarget
{
    QImage *image = nullptr;
    QPoint offset; // of the layer's origin, in device pixels
    int ratio = 1;
    QRegion clip; // device pixels that may be written: the exposed ones
};

// `area` (layer coordinates) in device pixels of a target at `offset` and whole `ratio`.
QRect toDevice(const QRect &area, const QPoint &offset, int ratio)
{
    return QRect(offset + area.topLeft() * ratio, area.size() * ratio);
}

DirectTarget directTarget(QPainter &p, const QRegion &exposed, qreal layerRatio)
{
    DirectTarget target;
    QPaintEngine *engine = p.paintEngine();
    if (!engine || engine->type() != QPaintEngine::Raster || !engine->paintDevice() ||
        engine->paintDevice()->devType() != QInternal::Image)
        return target;
    auto *image = static_cast<QImage *>(engine->paintDevice());
    if ((image->format() != QImage::Format_ARGB32_Premultiplied && image->format() != QImage::Format_RGB32) ||
        !image->isDetached())
        return target;
    const QTransform t = p.deviceTransform();
    const int ratio = qRound(layerRatio);
    if (t.type() > QTransform::TxScale || ratio < 1 || layerRatio != ratio || t.m11() != ratio ||
        t.m22() != ratio || t.dx() != qRound(t.dx()) || t.dy() != qRound(t.dy()) || p.hasClipping())
        return target;
    target.offset = QPoint(qRound(t.dx()), qRound(t.dy()));
    target.ratio = ratio;
    target.clip = QTransform::fromScale(ratio, ratio).map(exposed).translated(target.offset);
    target.clip &= image->rect();
    const QRegion systemClip = engine->systemClip();
    if (!systemClip.isEmpty())
        target.clip &= systemClip;
    target.image = image;
    return target;
}

// Calls `f` with each rectangle of `region` that meets `area`. The rectangles of a region lie in
// bands from top to bottom, so those above `area` are skipped without being looked at.
template <typename F> void forEachRectMeeting(const QRegion &region, const QRect &area, F f)
{
    const QRect *end = region.end();
    const QRect *at = std::lower_bound(region.begin(), end, area.top(),
                                       [](const QRect &r, int top) { return r.bottom() < top; });
    for (; at != end && at->top() <= area.bottom(); ++at) {
        if (at->intersects(area))
            f(*at & area, at - region.begin());
    }
}

bool meets(const QRegion &region, const QRect &area)
{
    bool met = false;
    forEachRectMeeting(region, area, [&](const QRect &, int) { met = true; });
    return met;
}

// The parts of `layer` (its coordinates) under the widgets stacked over it in its window, each
// widget with its children; a drag overlay that draws no band paints nothing over it.
void coveringWidgets(const QWidget *layer, QVector<QRect> &out)
{
    out.resize(0);
    const QRect own = layer->rect();
    for (const QWidget *w = layer; !w->isWindow() && w->parentWidget(); w = w->parentWidget()) {
        const QWidget *parent = w->parentWidget();
        const QObjectList &siblings = parent->children();
        for (int i = siblings.indexOf(const_cast<QWidget *>(w)) + 1; i < siblings.size(); ++i) {
            if (!siblings[i]->isWidgetType())
                continue;
            const auto *above = static_cast<const QWidget *>(siblings[i]);
            if (above->isWindow() || above->isHidden())
                continue;
            const auto *drag = qobject_cast<const dragShowArea *>(above);
            if (drag && drag->paintsNothing() && drag->findChild<QWidget *>() == nullptr)
                continue;
            const QRect part = QRect(layer->mapFrom(parent, above->pos()), above->size()) & own;
            if (!part.isEmpty())
                out.append(part);
        }
    }
}

} // namespace

void keySelectFrame::paintEvent(QPaintEvent *event)
{
    QPainter p(this);
    paintLights(p, event->region());
}

const QVector<bool> &keySelectFrame::keysStandingAlone()
{
    const int keys = m_keyButtons.size();
    const int places = keys + m_sideLightButtons.size();
    bool same = m_placesSeen.size() == places;
    for (int i = 0; same && i < places; ++i)
        same = m_placesSeen[i] ==
               (i < keys ? m_keyButtons[i]->geometry() : m_sideLightButtons[i - keys]->geometry());
    if (same)
        return m_keysStandingAlone;
    ++m_placesGeneration;
    m_placesSeen.resize(places);
    for (int i = 0; i < places; ++i)
        m_placesSeen[i] = i < keys ? m_keyButtons[i]->geometry() : m_sideLightButtons[i - keys]->geometry();
    m_keysStandingAlone.fill(true, keys);
    for (int i = 0; i < keys; ++i) {
        for (int j = 0; j < places && m_keysStandingAlone[i]; ++j) {
            if (j != i && m_placesSeen[i].intersects(m_placesSeen[j]))
                m_keysStandingAlone[i] = false;
        }
    }
    return m_keysStandingAlone;
}

const QRegion &keySelectFrame::outsideCaps(const QRect &area, const QPoint &offset, int ratio)
{
    // The caps that write the picture under them themselves: plain, and overlapped by nothing.
    const QVector<bool> &alone = keysStandingAlone();
    bool same = m_coverOffset == offset && m_coverRatio == ratio && m_coverPlaces == m_placesGeneration &&
                m_coverCaps.size() == m_keyButtons.size();
    for (int i = 0; same && i < m_keyButtons.size(); ++i)
        same = m_coverCaps[i] == (m_plainCaps[i] && alone[i]);
    if (!same) {
        m_coverOffset = offset;
        m_coverRatio = ratio;
        m_coverPlaces = m_placesGeneration;
        m_coverCaps.resize(m_keyButtons.size());
        QVector<QRect> caps;
        for (int i = 0; i < m_keyButtons.size(); ++i) {
            m_coverCaps[i] = m_plainCaps[i] && alone[i];
            if (m_coverCaps[i])
                caps.append(toDevice(m_keyButtons[i]->geometry(), offset, ratio));
        }
        m_cover = caps.isEmpty() ? QRegion() : unionOf(caps.constData(), caps.size());
        m_outsideFor = QRect();
    }
    if (area != m_outsideFor) {
        m_outsideFor = area;
        m_outside = QRegion(area).subtracted(m_cover);
        ++m_outsideVersion;
    }
    return m_outside;
}

void keySelectFrame::forgetKeptBackground()
{
    m_kept.target = nullptr;
}

bool keySelectFrame::keepBackgroundOn(const QImage &target, const QImage &picture, const QRegion &exposed,
                                      const QPoint &offset, int ratio)
{
    // Only the window's stored picture keeps its pixels from one repaint to the next; a picture
    // rendered elsewhere (a grab) starts empty.
    QWidget *layer = m_lightLayer;
    QBackingStore *store = layer ? layer->window()->backingStore() : nullptr;
    // A translucent window's stored picture is cleared before each repaint.
    if (!store || store->paintDevice() != &target ||
        layer->window()->testAttribute(Qt::WA_TranslucentBackground))
        return false;
    KeptBackground &k = m_kept;
    const bool same = k.target == &target && k.bits == target.constBits() && k.size == target.size() &&
                      k.bytesPerLine == target.bytesPerLine() && k.picture == picture.cacheKey() &&
                      k.offset == offset && k.ratio == ratio && k.places == m_placesGeneration;
    if (!same) {
        k.target = &target;
        k.bits = target.constBits();
        k.size = target.size();
        k.bytesPerLine = target.bytesPerLine();
        k.picture = picture.cacheKey();
        k.offset = offset;
        k.ratio = ratio;
        k.places = m_placesGeneration;
        QVector<QRect> places;
        places.reserve(m_placesSeen.size());
        for (const QRect &place : qAsConst(m_placesSeen))
            places.append(toDevice(place, offset, ratio));
        k.gaps = QRegion(toDevice(layer->rect(), offset, ratio) & picture.rect().translated(offset));
        if (!places.isEmpty())
            k.gaps -= unionOf(places.constData(), places.size());
        k.pixels = QRegion();
        k.exposedAt = QRegion();
        k.covering.resize(0);
        k.covered = QRegion();
        ++k.version;
    }
    // Should the platform clear or replace it all the same, the pixels kept are not there: one of
    // them in this repaint tells.
    QPoint probe(-1, -1);
    for (const QRect &r : k.pixels) {
        if (exposed.contains(r.topLeft())) {
            probe = r.topLeft();
            break;
        }
    }
    if (probe.x() >= 0 && reinterpret_cast<const quint32 *>(target.constScanLine(probe.y()))[probe.x()] !=
                              reinterpret_cast<const quint32 *>(
                                  picture.constScanLine(probe.y() - offset.y()))[probe.x() - offset.x()]) {
        k.pixels = QRegion();
        k.exposedAt = QRegion();
        ++k.version;
    }
    coveringWidgets(layer, m_coveringNow);
    if (m_coveringNow != k.covering) {
        std::swap(k.covering, m_coveringNow);
        k.covered = QRegion();
        for (const QRect &r : qAsConst(k.covering))
            k.covered += toDevice(r, offset, ratio);
        k.pixels -= k.covered;
        k.exposedAt = QRegion();
        ++k.version;
    }
    return true;
}

const QRegion &keySelectFrame::outsideNotKept()
{
    if (m_toCopyFor[0] != m_outsideVersion || m_toCopyFor[1] != m_kept.version) {
        m_toCopyFor[0] = m_outsideVersion;
        m_toCopyFor[1] = m_kept.version;
        m_toCopy = m_outside.subtracted(m_kept.pixels);
    }
    return m_toCopy;
}

void keySelectFrame::paintLights(QPainter &p, const QRegion &exposed, const QPixmap &background)
{
    const qreal ratio = devicePixelRatioF();
    DirectTarget direct = directTarget(p, exposed, ratio);
    // The caps written straight into the pixels, and what each draws.
    m_capDraws.resize(m_keyButtons.size());
    m_plainCaps.fill(false, m_keyButtons.size());
    for (int i = 0; direct.image && i < m_keyButtons.size(); ++i) {
        const keyboardButCustom *key = m_keyButtons[i];
        m_plainCaps[i] =
            key->paintedOnCanvas() && !key->isHidden() && key->plainCap(direct.ratio, m_capDraws[i]);
    }
    // The picture under the exposed places only, not the rectangle around them. An opaque picture
    // of the target's ratio is copied row by row, as the painter would copy it, and a cap that
    // nothing else overlaps is written over the picture directly, without copying it first.
    QImage picture = direct.image && !background.isNull() ? background.toImage() : QImage();
    if (picture.format() != QImage::Format_RGB32 || picture.devicePixelRatio() != direct.ratio)
        picture = QImage();
    const QVector<bool> &alone = keysStandingAlone();
    if (!picture.isNull()) {
        // The exposed rectangles wholly under such caps: the caps write the picture there.
        m_rectsUnderCaps.fill(false, direct.clip.rectCount());
        for (int i = 0; i < m_keyButtons.size(); ++i) {
            if (!m_plainCaps[i] || !alone[i])
                continue;
            forEachRectMeeting(direct.clip,
                               toDevice(m_keyButtons[i]->geometry(), direct.offset, direct.ratio),
                               [&](const QRect &part, int index) {
                                   if (part == direct.clip.begin()[index])
                                       m_rectsUnderCaps[index] = true;
                               });
        }
        const int stride = direct.image->bytesPerLine() / 4;
        auto *bits = reinterpret_cast<quint32 *>(direct.image->bits());
        const auto copy = [&](const QRect &r) {
            // The layer's own pixels of this rectangle in the picture.
            const QRect from = r.translated(-direct.offset) & picture.rect();
            for (int y = from.top(); y <= from.bottom(); ++y)
                capblend::copy(bits + (y + direct.offset.y()) * stride + from.left() + direct.offset.x(),
                               reinterpret_cast<const quint32 *>(picture.constScanLine(y)) + from.left(),
                               from.width());
        };
        const bool kept = keepBackgroundOn(*direct.image, picture, direct.clip, direct.offset, direct.ratio);
        for (int index = 0; index < direct.clip.rectCount(); ++index) {
            if (m_rectsUnderCaps[index])
                continue;
            // A rectangle around many caps (a frame that changed most keys) is copied between
            // them only, and there only where the target does not still hold it.
            const QRegion &outside = outsideCaps(direct.clip.begin()[index], direct.offset, direct.ratio);
            for (const QRect &part : kept ? outsideNotKept() : outside)
                copy(part);
        }
        if (kept && direct.clip != m_kept.exposedAt) {
            // What this repaint wrote of the background between the caps is kept from now on; the
            // same repaint again (each frame of an effect over every key) adds nothing.
            m_kept.exposedAt = direct.clip;
            m_kept.pixels =
                m_kept.pixels.united(direct.clip.intersected(m_kept.gaps)).subtracted(m_kept.covered);
            ++m_kept.version;
        }
    } else if (!background.isNull()) {
        forgetKeptBackground();
        for (const QRect &r : exposed)
            p.drawPixmap(r.topLeft(), background,
                         QRectF(QPointF(r.topLeft()) * ratio, QSizeF(r.size()) * ratio));
    }
    // In the order the children stack: side-light segments under the keys, later keys over earlier
    // ones.
    // The painter's state is saved only when a segment is painted: a frame that changed keys
    // alone saves nothing.
    bool saved = false;
    for (const sideLightButtonCustom *light : qAsConst(m_sideLightButtons)) {
        if (!light->paintedOnCanvas() || light->isHidden() || !meets(exposed, light->geometry()))
            continue;
        if (!saved)
            p.save();
        saved = true;
        p.translate(light->pos());
        light->paintSegment(p);
        p.translate(-light->pos());
    }
    if (saved)
        p.restore();
    // A lit cap is one fill and an outline; a preview frame repaints them all. Written straight
    // into the pixels they cost a fraction of the painter's calls for each.
    for (int i = 0; i < m_keyButtons.size(); ++i) {
        keyboardButCustom *key = m_keyButtons[i];
        if (!key->paintedOnCanvas() || key->isHidden())
            continue;
        if (m_plainCaps[i]) {
            const QPoint origin = direct.offset + key->pos() * direct.ratio;
            const QImage *under = !picture.isNull() && alone[i] ? &picture : nullptr;
            const QRect cap = toDevice(key->geometry(), direct.offset, direct.ratio);
            // A cap wholly exposed is written in one go, even where the exposed region cuts it
            // into pieces (its rectangles lie in bands): each piece would walk the whole outline.
            qint64 exposedArea = 0;
            forEachRectMeeting(direct.clip, cap, [&](const QRect &part, int) {
                exposedArea += qint64(part.width()) * part.height();
            });
            if (exposedArea == qint64(cap.width()) * cap.height()) {
                key->composeCap(*direct.image, origin, direct.ratio, cap, m_capDraws[i], under,
                                direct.offset);
                continue;
            }
            forEachRectMeeting(direct.clip, cap, [&](const QRect &part, int) {
                key->composeCap(*direct.image, origin, direct.ratio, part, m_capDraws[i], under,
                                direct.offset);
            });
            continue;
        }
        if (!meets(exposed, key->geometry()))
            continue;
        p.translate(key->pos());
        if (key->isSpecialEnter()) {
            // The L-shaped Enter draws past its outline; the key would clip that to its shape.
            p.save();
            const QRegion shape(key->rect());
            p.setClipRegion(key->mask().isEmpty() ? shape : shape & key->mask());
            key->paintCap(p, ratio);
            p.restore();
        } else {
            key->paintCap(p, ratio);
        }
        p.translate(-key->pos());
    }
}
