#include "picturecache.h"

#include "ddatamanager.h"
#include "keyboardmodeldata.h"
#include "keyboardpicture.h"
#include "keylayout.h"
#include "outsidefile.h"
#include "ownthread.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <QLoggingCategory>

#include <algorithm>
#include <future>
#include <iterator>
#include <mutex>

namespace {

Q_LOGGING_CATEGORY(lcPictureFiles, "tidelumen.keyboardview.pictures")

// The most pixels a keyboard picture may have: ours are some 700 x 250; a picture the user names is
// shown scaled, and one of more pixels would take seconds and hundreds of MB to decode.
constexpr qint64 kMostPixels = qint64(4096) * 2048;

// The model each picture file is shown for, so that a file that cannot be used is replaced by
// the picture drawn from that model's layout.
struct Owners
{
    std::mutex mutex;
    QHash<QString, QPair<QString, int>> byPath;
};

Owners &owners()
{
    static Owners o;
    return o;
}

QImage drawn(const QString &model, int variant)
{
    QString error;
    const std::optional<KeyLayout> layout = keylayout::loadModel(model, &error);
    if (!layout)
        return QImage();
    const QSize area = keyboardmodeldata::pictureAreaSize(model);
    if (area.isEmpty() || area.width() > keyboardmodeldata::largestPictureSide() ||
        area.height() > keyboardmodeldata::largestPictureSide())
        return QImage();
    return keyboardpicture::render(*layout, area, variant);
}

// A picture file read through the reader for files from outside: a regular file of picture
// size, never waited on; its format and size read from its header before a pixel is decoded.
// A null image and the reason (naming the file) when it cannot be used.
QImage readPicture(const QString &path, QString *why)
{
    if (path.startsWith(QLatin1String(":/")))
        return QImage(path); // one of ours, built into the program
    QByteArray bytes;
    if (!outsidefile::read(path, outsidefile::Kind::PictureFile, &bytes, why))
        return QImage();
    const QString name = QFileInfo(path).fileName();
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QByteArray format = reader.format();
    // Formats of pictures only; others (vector or multi-page formats a plug-in may bring) could
    // render to any size. Plain text: nothing a decoder reads is destroyed at the program's end.
    static constexpr const char *kFormats[] = {"png", "jpeg", "jpg", "bmp", "gif"};
    if (std::none_of(std::begin(kFormats), std::end(kFormats),
                     [&format](const char *known) { return format == known; })) {
        *why = QCoreApplication::translate("picturecache", "%1 is not a PNG, JPEG, BMP or GIF picture")
                   .arg(name);
        return QImage();
    }
    const QSize size = reader.size();
    if (!size.isValid() || size.isEmpty() || size.width() > keyboardmodeldata::largestPictureSide() ||
        size.height() > keyboardmodeldata::largestPictureSide() ||
        qint64(size.width()) * size.height() > kMostPixels) {
        *why = QCoreApplication::translate("picturecache",
                                           "%1 is %2 x %3 pixels, more than a keyboard picture has")
                   .arg(name)
                   .arg(size.width())
                   .arg(size.height());
        return QImage();
    }
    QImage image;
    if (!reader.read(&image) || image.isNull()) {
        *why = QCoreApplication::translate("picturecache", "%1 cannot be decoded: %2")
                   .arg(name, reader.errorString());
        return QImage();
    }
    return image;
}

// A file's picture, or the one painted from a layout for a drawn picture's name. A file that cannot
// be used gives the drawn picture of its model, and the user is told once.
QImage load(const QString &path)
{
    if (keyboardmodeldata::isDrawnPicture(path))
        return drawn(path.section(QLatin1Char(':'), 1, 1), path.section(QLatin1Char(':'), 2, 2).toInt());
    QString why;
    const QImage image = readPicture(path, &why);
    if (!image.isNull())
        return image;
    QPair<QString, int> owner;
    {
        Owners &o = owners();
        std::lock_guard<std::mutex> lock(o.mutex);
        owner = o.byPath.value(path, {QString(), -1});
    }
    qCWarning(lcPictureFiles, "The picture %s cannot be used: %s", qUtf8Printable(path), qUtf8Printable(why));
    if (owner.first.isEmpty())
        return QImage();
    // The program's own pictures missing is a matter of its installation, which the log tells;
    // the user is told about the pictures of keyboards the user describes.
    if (!keyboardmodeldata::describedByUser(owner.first))
        return QImage();
    DDataManager::getInstance()->reportFileNotice(
        QCoreApplication::translate("picturecache",
                                    "The picture %1 of the keyboard %2 cannot be used: %3. The keyboard is "
                                    "drawn from its layout instead.")
            .arg(QDir::toNativeSeparators(path), owner.first, why));
    return drawn(owner.first, owner.second);
}

struct Decoded
{
    QImage whole; // null once taken or dropped, or when it was never kept
    QImage scaled;
};

// Raster pixmaps hold premultiplied pixels: converted here, the view's pixmap takes them as they are.
QImage forPixmap(QImage image)
{
    if (image.format() == QImage::Format_ARGB32)
        image.convertTo(QImage::Format_ARGB32_Premultiplied);
    return image;
}

QImage scaledInto(const QImage &image, const QSize &box)
{
    return image.isNull() ? image : image.scaled(box, Qt::KeepAspectRatio, Qt::FastTransformation);
}

Decoded decodeKeepingWhole(const QString &path, const QSize &box)
{
    const QImage image = load(path);
    Decoded d;
    d.scaled = scaledInto(image, box);
    d.whole = forPixmap(image);
    return d;
}

std::shared_future<Decoded> ready(Decoded decoded)
{
    std::promise<Decoded> promise;
    promise.set_value(std::move(decoded));
    return promise.get_future().share();
}

QString keyOf(const QString &path, const QSize &box)
{
    return path + QLatin1Char('@') + QString::number(box.width()) + QLatin1Char('x') +
           QString::number(box.height());
}

bool isKeyOf(const QString &key, const QString &path)
{
    return key.size() > path.size() && key.startsWith(path) && key.at(path.size()) == QLatin1Char('@');
}

// The futures of std::async wait for their threads when the last copy goes, so a decode still
// running when the program ends is finished before the table is destroyed.
struct Cache
{
    std::mutex mutex;
    QHash<QString, std::shared_future<Decoded>> entries;
};

Cache &cache()
{
    static Cache c;
    return c;
}

// The decoders read what the program keeps in static objects (the model catalogue, the pictures'
// owners): the application object going waits for the decodes under way, before any static object
// is destroyed. The cache's own destructor comes too late: static objects made after the cache, by
// a decoder among others, are destroyed before it.
void finishDecodes()
{
    Cache &c = cache();
    QList<std::shared_future<Decoded>> underWay;
    {
        std::lock_guard<std::mutex> lock(c.mutex);
        underWay = c.entries.values();
    }
    for (const std::shared_future<Decoded> &decode : qAsConst(underWay))
        decode.wait();
}

// Replaces every entry of `path` (all of them when `path` is empty) that holds a whole picture by
// one without it; returns one of those whole pictures. Waits for decodes under way.
QImage takeWhole(const QString &path)
{
    Cache &c = cache();
    QHash<QString, std::shared_future<Decoded>> holding;
    {
        std::lock_guard<std::mutex> lock(c.mutex);
        for (auto it = c.entries.cbegin(); it != c.entries.cend(); ++it) {
            if (path.isEmpty() || isKeyOf(it.key(), path))
                holding.insert(it.key(), it.value());
        }
    }
    QImage whole;
    for (auto it = holding.cbegin(); it != holding.cend(); ++it) {
        const Decoded &decoded = it.value().get();
        if (decoded.whole.isNull())
            continue;
        if (whole.isNull())
            whole = decoded.whole;
        std::lock_guard<std::mutex> lock(c.mutex);
        c.entries.insert(it.key(), ready({QImage(), decoded.scaled}));
    }
    return whole;
}

} // namespace

namespace picturecache {

QString modelPicture(const QString &applicationDir, const QString &model, int variant, bool card)
{
    const QString file = keyboardmodeldata::modelPicturePath(applicationDir, model, variant, card);
    if (file.isEmpty())
        return keyboardmodeldata::drawnPictureName(model, variant);
    Owners &o = owners();
    std::lock_guard<std::mutex> lock(o.mutex);
    o.byPath.insert(file, {model, variant});
    return file;
}

void prefetch(const QString &path, const QSize &box)
{
    Cache &c = cache();
    const QString key = keyOf(path, box);
    std::lock_guard<std::mutex> lock(c.mutex);
    if (c.entries.contains(key))
        return;
    static std::once_flag waitAtTheEnd;
    std::call_once(waitAtTheEnd, [] { qAddPostRoutine(finishDecodes); });
    c.entries.insert(key, ownthread::async([path, box] { return decodeKeepingWhole(path, box); }).share());
}

QImage scaled(const QString &path, const QSize &box)
{
    Cache &c = cache();
    const QString key = keyOf(path, box);
    std::shared_future<Decoded> entry;
    {
        std::lock_guard<std::mutex> lock(c.mutex);
        entry = c.entries.value(key);
        if (!entry.valid()) {
            entry = ready({QImage(), scaledInto(load(path), box)});
            c.entries.insert(key, entry);
        }
    }
    return entry.get().scaled;
}

QImage picture(const QString &path)
{
    const QImage whole = takeWhole(path);
    return whole.isNull() ? forPixmap(load(path)) : whole;
}

void dropPictures()
{
    takeWhole(QString());
}

} // namespace picturecache
