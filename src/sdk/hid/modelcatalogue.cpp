#include "modelcatalogue.h"

#include "hidreport.h"
#include "modelinfo.h"
#include "outsidefile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>

#include <algorithm>
#include <cmath>

namespace {

Q_LOGGING_CATEGORY(lcCatalogue, "tidelumen.sdk.catalogue")

constexpr int kMaxTextBytes = 127; // the widest record field less its terminator

bool parseHexId(const QJsonValue &v, uint16_t *out)
{
    static const QRegularExpression hex4(QStringLiteral("^[0-9A-Fa-f]{4}$"));
    const QString s = v.toString();
    if (!hex4.match(s).hasMatch())
        return false;
    *out = static_cast<uint16_t>(s.toUInt(nullptr, 16));
    return true;
}

bool parseInt(const QJsonObject &o, const char *name, int min, int max, int *out, QString *error,
              bool required = true)
{
    const QJsonValue v = o.value(QLatin1String(name));
    if (v.isUndefined() && !required)
        return true;
    const double d = v.toDouble();
    // The range first: converting a double beyond int's range is undefined.
    if (!v.isDouble() || !(d >= min && d <= max) || d != std::floor(d)) {
        *error = QStringLiteral("\"%1\" must be a whole number from %2 to %3")
                     .arg(QLatin1String(name))
                     .arg(min)
                     .arg(max);
        return false;
    }
    *out = static_cast<int>(d);
    return true;
}

bool parseModel(const QJsonObject &o, ModelInfo *m, QString *error)
{
    static const QRegularExpression keyPattern(QStringLiteral("^[A-Za-z0-9_-]+$"));
    m->key = o.value(QLatin1String("key")).toString();
    // The key names folders and resources and is matched exactly, so it is never cut or escaped.
    if (!keyPattern.match(m->key).hasMatch() || m->key.size() > kMaxTextBytes) {
        *error = QStringLiteral("a model needs a \"key\" of 1 to %1 letters, digits, '-' or '_'")
                     .arg(kMaxTextBytes);
        return false;
    }
    const QString where = QStringLiteral("model %1: ").arg(m->key);
    m->deviceClass = o.value(QLatin1String("deviceClass")).toString(QStringLiteral("keyboard"));
    m->productName = o.value(QLatin1String("productName")).toString(m->key);
    m->deviceName = o.value(QLatin1String("deviceName")).toString(m->key);
    m->layoutFile =
        o.value(QLatin1String("layoutFile")).toString(QStringLiteral("KeyInfo_%1.config").arg(m->key));
    m->layoutPath = ModelCatalogue::embeddedLayoutPath(m->layoutFile);

    QString e;
    if (!parseInt(o, "keyCount", 1, hidproto::kMatrixRows * hidproto::kMatrixColumns, &m->keyCount, &e) ||
        !parseInt(o, "hidDeviceType", 0, 255, &m->hidDeviceType, &e) ||
        !parseInt(o, "sideLightLeds", 0, 60, &m->sideLightLeds, &e, false) ||
        !parseInt(o, "interfaceNumber", -1, 255, &m->interfaceNumber, &e, false)) {
        *error = where + e;
        return false;
    }
    const QJsonValue magnetic = o.value(QLatin1String("magnetic"));
    if (!magnetic.isUndefined() && !magnetic.isBool()) {
        *error = where + QStringLiteral("\"magnetic\" must be true or false");
        return false;
    }
    m->magnetic = magnetic.toBool(m->hidDeviceType == devicetype::kMagnetic);
    const QJsonValue keyboardMode = o.value(QLatin1String("statusKeyboardMode"));
    if (!keyboardMode.isUndefined() && !keyboardMode.isBool()) {
        *error = where + QStringLiteral("\"statusKeyboardMode\" must be true or false");
        return false;
    }
    m->statusKeyboardMode = keyboardMode.toBool(false);

    const QJsonValue sdk = o.value(QLatin1String("sdkValues"));
    if (!sdk.isUndefined()) {
        const QJsonArray a = sdk.toArray();
        if (!sdk.isArray() || a.size() != 4) {
            *error = where + QStringLiteral("\"sdkValues\" must hold four whole numbers");
            return false;
        }
        for (int i = 0; i < 4; ++i)
            m->sdkValues[static_cast<std::size_t>(i)] = a.at(i).toInt();
    }

    const QJsonArray links = o.value(QLatin1String("links")).toArray();
    if (links.isEmpty()) {
        *error = where + QStringLiteral("\"links\" must list at least one link");
        return false;
    }
    for (const QJsonValue &lv : links) {
        const QJsonObject lo = lv.toObject();
        ModelLink link;
        const QString type = lo.value(QLatin1String("link")).toString();
        if (type == QLatin1String("cable"))
            link.type = LinkType::Cable;
        else if (type == QLatin1String("receiver"))
            link.type = LinkType::Receiver;
        else {
            *error = where + QStringLiteral("a link must be \"cable\" or \"receiver\"");
            return false;
        }
        if (m->link(link.type)) {
            *error = where + QStringLiteral("the %1 link is listed twice").arg(type);
            return false;
        }
        if (!parseHexId(lo.value(QLatin1String("vid")), &link.vendorId) ||
            !parseHexId(lo.value(QLatin1String("pid")), &link.productId)) {
            *error = where + QStringLiteral("\"vid\" and \"pid\" must be four hex digits");
            return false;
        }
        m->links.append(link);
    }

    const QJsonObject pic = o.value(QLatin1String("picture")).toObject();
    m->cardPicture = pic.value(QLatin1String("card")).toString();
    m->keyboardPicture = pic.value(QLatin1String("keyboard")).toString();
    m->pictureWidth = pic.value(QLatin1String("width")).toInt();
    m->pictureHeight = pic.value(QLatin1String("height")).toInt();
    // A picture area larger than a screen would only be painted for minutes into gigabytes.
    if (m->pictureWidth < 0 || m->pictureWidth > ModelCatalogue::kLargestPictureSide ||
        m->pictureHeight < 0 || m->pictureHeight > ModelCatalogue::kLargestPictureSide) {
        *error = where + QStringLiteral("the picture's \"width\" and \"height\" must be 0 to %1")
                             .arg(ModelCatalogue::kLargestPictureSide);
        return false;
    }

    const QJsonObject fw = o.value(QLatin1String("firmware")).toObject();
    m->firmware.controllerCode = fw.value(QLatin1String("controllerCode")).toString();
    m->firmware.twoDigitCode = fw.value(QLatin1String("twoDigitCode")).toString();
    m->firmware.deviceKindCode = fw.value(QLatin1String("deviceKindCode")).toString();
    m->firmware.vendorCode = fw.value(QLatin1String("vendorCode")).toString();
    return true;
}

bool idsClash(const QVector<ModelInfo> &models, QString *error)
{
    QSet<quint32> seen;
    for (const ModelInfo &m : models) {
        for (const ModelLink &l : m.links) {
            const quint32 id = (quint32(l.vendorId) << 16) | l.productId;
            if (seen.contains(id)) {
                *error = QStringLiteral("%1:%2 belongs to two models")
                             .arg(QStringLiteral("%1").arg(l.vendorId, 4, 16, QLatin1Char('0')).toUpper(),
                                  QStringLiteral("%1").arg(l.productId, 4, 16, QLatin1Char('0')).toUpper());
                return true;
            }
            seen.insert(id);
        }
    }
    return false;
}

// The embedded catalogue is ours and read as a resource; the user's goes through the reader for
// files from outside, so that a FIFO, a device or a huge file there cannot hold up the start.
bool readEmbedded(const QString &path, QByteArray *out, QString *error)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        *error = f.errorString();
        return false;
    }
    *out = f.read(outsidefile::maxBytes(outsidefile::Kind::ModelCatalogue) + 1);
    return true;
}

} // namespace

ModelCatalogue &ModelCatalogue::instance()
{
    static ModelCatalogue catalogue;
    static const bool loaded = catalogue.load();
    Q_UNUSED(loaded)
    return catalogue;
}

QString ModelCatalogue::embeddedFile()
{
    return QStringLiteral(":/images/configDir/models.json");
}

QString ModelCatalogue::userFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
           QStringLiteral("/UserConfig/models.json");
}

QString ModelCatalogue::embeddedLayoutPath(const QString &fileName)
{
    return QStringLiteral(":/images/configDir/") + fileName;
}

bool ModelCatalogue::usableKeyArea(double x, double y, double width, double height)
{
    // Compared as doubles: a position near INT_MAX plus a width would overflow an int.
    return x >= 0 && y >= 0 && width > 0 && height > 0 && x + width <= kLargestPictureSide &&
           y + height <= kLargestPictureSide;
}

bool ModelCatalogue::readLayout(const ModelInfo &model, QByteArray *text, QString *error)
{
    if (model.layoutPath.startsWith(QLatin1Char(':'))) {
        QFile f(model.layoutPath);
        if (!f.open(QIODevice::ReadOnly)) {
            *error = QCoreApplication::translate("outsidefile", "%1 cannot be opened: %2")
                         .arg(model.layoutFile, f.errorString());
            return false;
        }
        *text = f.read(outsidefile::maxBytes(outsidefile::Kind::LayoutFile));
        return true;
    }
    if (!outsidefile::read(model.layoutPath, outsidefile::Kind::LayoutFile, text, error) ||
        !outsidefile::checkJsonText(*text, outsidefile::Kind::LayoutFile, model.layoutPath, error))
        return false;
    if (text->contains('\0')) {
        *error = QCoreApplication::translate("ModelCatalogue", "%1 is not a text file").arg(model.layoutFile);
        return false;
    }
    // A file that reads but lists no key would open the keyboard with an empty view: the rows of
    // our own files hold empty slots (no code, no size, at -1), so keys are counted, not rows.
    const QJsonObject layout = QJsonDocument::fromJson(*text).object();
    static const QRegularExpression keyRow(QStringLiteral("^EveryKeyInfo_Row0[1-9]$"));
    for (auto it = layout.constBegin(); it != layout.constEnd(); ++it) {
        if (!keyRow.match(it.key()).hasMatch())
            continue;
        for (const QJsonValue &entry : it.value().toArray()) {
            const QJsonObject key = entry.toObject();
            if (key.value(QLatin1String("Dec")).toInt() != 0 &&
                usableKeyArea(key.value(QLatin1String("PosX")).toDouble(-1),
                              key.value(QLatin1String("PosY")).toDouble(-1),
                              key.value(QLatin1String("Width")).toDouble(),
                              key.value(QLatin1String("Height")).toDouble()))
                return true;
        }
    }
    *error = QCoreApplication::translate("ModelCatalogue", "%1 lists no keys").arg(model.layoutFile);
    return false;
}

bool ModelCatalogue::load()
{
    QByteArray data;
    QString error;
    QVector<ModelInfo> embedded;
    if (!readEmbedded(embeddedFile(), &data, &error) || !parse(data, &embedded, &error)) {
        qCCritical(lcCatalogue, "The embedded model catalogue is unusable: %s", qUtf8Printable(error));
        setModels({});
        return false;
    }
    setModels(embedded);
    m_refusals.clear();
    loadUserFile(userFile());
    return true;
}

void ModelCatalogue::loadUserFile(const QString &user)
{
    const QFileInfo info(user);
    if (!info.exists() && !info.isSymLink())
        return;
    const QString shown = QDir::toNativeSeparators(user);
    auto refuseFile = [&](const QString &why) {
        qCWarning(lcCatalogue, "Ignoring the user model catalogue %s: %s", qUtf8Printable(user),
                  qUtf8Printable(why));
        m_refusals << QCoreApplication::translate("ModelCatalogue",
                                                  "The keyboards described in %1 cannot be used: %2")
                          .arg(shown, why);
    };
    auto refuseModel = [&](const QString &name, const QString &why) {
        qCWarning(lcCatalogue, "Model %s of %s left out: %s", qUtf8Printable(name), qUtf8Printable(user),
                  qUtf8Printable(why));
        m_refusals << QCoreApplication::translate("ModelCatalogue",
                                                  "The keyboard %1 described in %2 cannot be used: %3")
                          .arg(name, shown, why);
    };
    QByteArray data;
    QString error;
    if (!outsidefile::read(user, outsidefile::Kind::ModelCatalogue, &data, &error) ||
        !outsidefile::checkJsonText(data, outsidefile::Kind::ModelCatalogue, user, &error)) {
        refuseFile(error);
        return;
    }
    QJsonParseError pe;
    const QJsonDocument doc = QJsonDocument::fromJson(data, &pe);
    const QJsonValue list = doc.object().value(QLatin1String("models"));
    if (doc.isNull() || !list.isArray()) {
        refuseFile(doc.isNull()
                       ? QCoreApplication::translate("ModelCatalogue", "it is not JSON (%1 at byte %2)")
                             .arg(pe.errorString())
                             .arg(pe.offset)
                       : QCoreApplication::translate("ModelCatalogue", "it holds no \"models\" list"));
        return;
    }
    // Each entry stands alone: one that is malformed, named twice or claims another keyboard's USB
    // identity is left out and told; the others are used.
    const QJsonArray entries = list.toArray();
    QVector<ModelInfo> parsed;
    QHash<QString, int> named;
    for (int i = 0; i < entries.size(); ++i) {
        ModelInfo m;
        if (!entries.at(i).isObject() || !parseModel(entries.at(i).toObject(), &m, &error)) {
            const QString key = entries.at(i).toObject().value(QLatin1String("key")).toString();
            refuseModel(key.isEmpty() ? QCoreApplication::translate("ModelCatalogue", "no. %1").arg(i + 1)
                                      : key,
                        entries.at(i).isObject() ? error : QStringLiteral("not an object"));
            continue;
        }
        named[m.key] += 1;
        parsed.append(m);
    }
    // A model listed twice: which entry is meant cannot be told, so neither is used.
    QVector<ModelInfo> extra;
    for (const ModelInfo &m : qAsConst(parsed)) {
        if (named.value(m.key) != 1) {
            if (named.value(m.key) > 1)
                refuseModel(m.key, QCoreApplication::translate("ModelCatalogue", "it is listed twice"));
            named[m.key] = -1; // told once
            continue;
        }
        extra.append(m);
    }
    // A relative layout names a file beside the user's catalogue first, then one of ours. A model
    // whose layout cannot be read would open without keys: it is left out, and the user told.
    const QDir folder = info.absoluteDir();
    for (ModelInfo &m : extra) {
        m.userFolder = folder.path();
        const QString beside = folder.filePath(m.layoutFile);
        const QFileInfo layout(beside);
        const bool builtIn = QFileInfo(m.layoutFile).isRelative() && !layout.exists() &&
                             !layout.isSymLink() && QFile::exists(embeddedLayoutPath(m.layoutFile));
        m.layoutPath = builtIn ? embeddedLayoutPath(m.layoutFile) : QDir::cleanPath(beside);
        QByteArray text;
        if (!readLayout(m, &text, &error)) {
            refuseModel(m.key, error);
            continue;
        }
        // One at a time, so that an entry whose USB identity another keyboard has is the only one
        // left out.
        if (!merge({m}, &error))
            refuseModel(m.key, error);
    }
}

bool ModelCatalogue::parse(const QByteArray &json, QVector<ModelInfo> *out, QString *error)
{
    if (json.size() > outsidefile::maxBytes(outsidefile::Kind::ModelCatalogue)) {
        *error = QStringLiteral("larger than %1 bytes")
                     .arg(outsidefile::maxBytes(outsidefile::Kind::ModelCatalogue));
        return false;
    }
    // The shape first, without building anything: nesting and list lengths no catalogue has are
    // refused before Qt's reader builds them, and so is a member named twice (Qt 5's reader loses
    // the memory of the first value when that is an object or array).
    if (!outsidefile::checkJsonText(json, outsidefile::Kind::ModelCatalogue, QStringLiteral("models.json"),
                                    error))
        return false;
    QJsonParseError pe;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &pe);
    if (doc.isNull()) {
        *error = QStringLiteral("not JSON (%1 at byte %2)").arg(pe.errorString()).arg(pe.offset);
        return false;
    }
    const QJsonValue list = doc.object().value(QLatin1String("models"));
    if (!list.isArray()) {
        *error = QStringLiteral("no \"models\" list");
        return false;
    }
    QVector<ModelInfo> models;
    QSet<QString> keys;
    for (const QJsonValue &v : list.toArray()) {
        if (!v.isObject()) {
            *error = QStringLiteral("every entry of \"models\" must be an object");
            return false;
        }
        ModelInfo m;
        if (!parseModel(v.toObject(), &m, error))
            return false;
        if (keys.contains(m.key)) {
            *error = QStringLiteral("model %1 is listed twice").arg(m.key);
            return false;
        }
        keys.insert(m.key);
        models.append(m);
    }
    if (idsClash(models, error))
        return false;
    *out = models;
    return true;
}

bool ModelCatalogue::merge(const QVector<ModelInfo> &models, QString *error)
{
    QVector<ModelInfo> merged = m_models;
    for (const ModelInfo &m : models) {
        auto it =
            std::find_if(merged.begin(), merged.end(), [&](const ModelInfo &x) { return x.key == m.key; });
        if (it != merged.end())
            *it = m;
        else
            merged.append(m);
    }
    if (idsClash(merged, error))
        return false;
    setModels(merged);
    return true;
}

void ModelCatalogue::setModels(const QVector<ModelInfo> &models)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_models = models;
}

std::optional<ModelInfo> ModelCatalogue::findCopy(const QString &key) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const ModelInfo &m : m_models) {
        if (m.key == key)
            return m;
    }
    return std::nullopt;
}

const ModelInfo *ModelCatalogue::find(const QString &key) const
{
    for (const ModelInfo &m : m_models) {
        if (m.key == key)
            return &m;
    }
    return nullptr;
}

const ModelInfo *ModelCatalogue::findByIds(uint16_t vendorId, uint16_t productId, LinkType *link) const
{
    for (const ModelInfo &m : m_models) {
        for (const ModelLink &l : m.links) {
            if (l.vendorId == vendorId && l.productId == productId) {
                if (link)
                    *link = l.type;
                return &m;
            }
        }
    }
    return nullptr;
}

QVector<ModelLink> ModelCatalogue::bootLoaderIds()
{
    return {{LinkType::Cable, 0x0416, 0x3F00},
            {LinkType::Cable, 0x1FC9, 0xF7DF},
            {LinkType::Cable, 0x0416, 0x3F01}};
}

QString ModelCatalogue::udevRules() const
{
    // sysfs spells the USB identifiers in lower-case hex.
    auto rule = [](const ModelLink &l) {
        return QStringLiteral("SUBSYSTEM==\"hidraw\", ATTRS{idVendor}==\"%1\", ATTRS{idProduct}==\"%2\", "
                              "TAG+=\"uaccess\"\n")
            .arg(l.vendorId, 4, 16, QLatin1Char('0'))
            .arg(l.productId, 4, 16, QLatin1Char('0'));
    };
    QString text = QStringLiteral(
        "# Tidelumen: lets the user at the seat open the supported keyboards, their receivers and the\n"
        "# boot loaders of the firmware update through hidraw.\n"
        "# Generated from images/configDir/models.json; a test fails when the two disagree.\n");
    for (const ModelInfo &m : m_models) {
        for (const ModelLink &l : m.links) {
            text += QStringLiteral("\n# %1, %2\n")
                        .arg(m.key, l.type == LinkType::Cable ? QStringLiteral("cable")
                                                              : QStringLiteral("receiver"));
            text += rule(l);
        }
    }
    text += QStringLiteral("\n# Boot loaders\n");
    for (const ModelLink &l : bootLoaderIds())
        text += rule(l);
    return text;
}
