#include "keylayout.h"

#include "cjsonutil.h"
#include "modelcatalogue.h"

#include <QFileInfo>

#include <algorithm>
#include <memory>

namespace keylayout {

namespace {

using cjsonutil::JsonPtr;
using cjsonutil::readInt;

bool readSize(const cJSON *object, const char *name, int &out)
{
    if (!readInt(object, name, out))
        return false;
    if (out < 0)
        out = 0; // a negative size would only make Qt complain; nothing can be drawn there
    return true;
}

bool readKey(const cJSON *entry, KeyLayoutKey &key)
{
    if (!cJSON_IsObject(entry))
        return false;
    KeyPosInfoStu p{0, 0, 0, 0, 0, kKeyRecordKind, 0};
    int qtDec = 0;
    const cJSON *character = cJSON_GetObjectItem(entry, "Character");
    if (!readInt(entry, "PosX", p.x) || !readInt(entry, "PosY", p.y) || !readSize(entry, "Width", p.width) ||
        !readSize(entry, "Height", p.height) || !readInt(entry, "Dec", p.code) ||
        !readInt(entry, "qtDec", qtDec) || !cJSON_IsString(character))
        return false;
    if (p.code != 0 && p.width > 0 && p.height > 0 &&
        !ModelCatalogue::usableKeyArea(p.x, p.y, p.width, p.height))
        return false; // outside any picture: its area would not even fit an int
    std::unique_ptr<char, decltype(&cJSON_free)> printed(cJSON_PrintUnformatted(character), &cJSON_free);
    key.pos = p;
    key.caption = captionFor(p.code, printed ? QString::fromLocal8Bit(printed.get()) : QString());
    return true;
}

bool readSideLight(const cJSON *entry, KeyLayoutSideLight &light)
{
    if (!cJSON_IsObject(entry))
        return false;
    KeyPosInfoStu p{0, 0, 0, 0, 0, kSideLightRecordKind, 0};
    int valid = 0;
    if (!readInt(entry, "PosX", p.x) || !readInt(entry, "PosY", p.y) || !readSize(entry, "Width", p.width) ||
        !readSize(entry, "Height", p.height) || !readInt(entry, "Index", p.code) ||
        !readInt(entry, "validStatus", valid) || !readInt(entry, "SidePosition", p.sidePosition))
        return false;
    // A side light may lie beyond the keys' area, left of or above it, but within a picture's reach.
    constexpr double side = ModelCatalogue::kLargestPictureSide;
    if (p.width > 0 && p.height > 0 &&
        (p.x < -side || p.y < -side || double(p.x) + p.width > side || double(p.y) + p.height > side))
        return false;
    light.pos = p;
    light.validStatus = valid;
    return true;
}

} // namespace

QString captionFor(int keyCode, const QString &jsonText)
{
    if (keyCode == 52 || keyCode == 504)
        return QStringLiteral("' \"");
    QString caption = jsonText;
    caption.remove(QLatin1Char('"'));
    return caption;
}

QString resourcePath(const QString &model)
{
    return QStringLiteral(":/images/configDir/KeyInfo_") + model + QStringLiteral(".config");
}

bool readModel(const QString &model, QByteArray *text, QString *error)
{
    // Read by the picture cache's decoders too: a copy, taken under the catalogue's lock.
    if (const std::optional<ModelInfo> info = ModelCatalogue::instance().findCopy(model))
        return ModelCatalogue::readLayout(*info, text, error);
    // A model the catalogue does not list has its layout among ours or none.
    ModelInfo unlisted;
    unlisted.layoutFile = QFileInfo(resourcePath(model)).fileName();
    unlisted.layoutPath = resourcePath(model);
    return ModelCatalogue::readLayout(unlisted, text, error);
}

std::optional<KeyLayout> loadModel(const QString &model, QString *error)
{
    QString why;
    QByteArray text;
    std::optional<KeyLayout> layout;
    if (readModel(model, &text, &why)) {
        layout = parse(text);
        if (!layout)
            why = QStringLiteral("the key layout of %1 is not JSON").arg(model);
    }
    if (!layout && error)
        *error = why;
    return layout;
}

QSize pictureArea(const KeyLayout &layout)
{
    // The keys start 10 pixels in from the case's edge; the case ends as far beyond the last one.
    constexpr int kBorder = 10;
    int right = 0;
    int bottom = 0;
    for (const auto &row : layout.keys) {
        for (const KeyLayoutKey &key : row) {
            if (key.pos.code == 0 || key.pos.width <= 0 || key.pos.height <= 0)
                continue;
            right = std::max(right, key.pos.x + key.pos.width);
            bottom = std::max(bottom, key.pos.y + key.pos.height);
        }
    }
    return right > 0 && bottom > 0 ? QSize(right + kBorder, bottom + kBorder) : QSize();
}

std::optional<KeyLayout> parse(const QByteArray &text)
{
    // cJSON_Parse reads the first value and ignores whatever follows it.
    JsonPtr root(cJSON_Parse(text.constData()));
    if (!root || !cJSON_IsObject(root.get()))
        return std::nullopt;

    KeyLayout layout;
    int startRow = 1;
    const cJSON *keyboard = cJSON_GetObjectItem(root.get(), "Keyboard");
    if (cJSON_IsObject(keyboard)) {
        layout.hasKeyboardObject = true;
        int v = 0;
        if (readInt(keyboard, "sideLightHave", v) && v == 1) {
            layout.sideLightHave = true;
            startRow = 0;
        }
        if (readInt(keyboard, "specialEnterKey", v) && v == 1) {
            layout.specialEnterKey = true;
            if (readInt(keyboard, "specialEnterKeyShape", v))
                layout.specialEnterKeyShape = v;
        }
        if (readInt(keyboard, "hidDeviceType", v))
            layout.hidDeviceType = v;
    }

    for (int j = startRow; j <= kKeyRows; ++j) {
        const QByteArray name = QByteArray("EveryKeyInfo_Row0") + QByteArray::number(j);
        const cJSON *row = cJSON_GetObjectItem(root.get(), name.constData());
        if (!cJSON_IsArray(row)) {
            if (j > 0)
                layout.repairs << QStringLiteral("%1 missing: 22 empty slots").arg(QString::fromLatin1(name));
            continue;
        }
        const int count = cJSON_GetArraySize(row);
        if (j == 0) {
            for (int i = 0; i < count; ++i) {
                KeyLayoutSideLight light;
                if (readSideLight(cJSON_GetArrayItem(row, i), light))
                    layout.sideLights.append(light);
                else
                    layout.repairs << QStringLiteral("side light %1 incomplete: skipped").arg(i);
            }
            continue;
        }
        if (count != kKeyColumns)
            layout.repairs << QStringLiteral("%1 has %2 entries instead of %3")
                                  .arg(QString::fromLatin1(name))
                                  .arg(count)
                                  .arg(kKeyColumns);
        for (int i = 0; i < count && i < kKeyColumns; ++i) {
            KeyLayoutKey key;
            if (readKey(cJSON_GetArrayItem(row, i), key))
                layout.keys[j - 1][i] = key;
            else
                layout.repairs
                    << QStringLiteral("%1[%2] incomplete: empty slot").arg(QString::fromLatin1(name)).arg(i);
        }
    }
    return layout;
}

} // namespace keylayout
