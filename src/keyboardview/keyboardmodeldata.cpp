#include "keyboardmodeldata.h"

#include "keylayout.h"
#include "modelcatalogue.h"

#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QSet>
#include <mutex>

namespace {
Q_LOGGING_CATEGORY(lcPictures, "tidelumen.keyboardview.pictures")
} // namespace

namespace keyboardmodeldata {

int largestPictureSide()
{
    return ModelCatalogue::kLargestPictureSide;
}

QSize pictureAreaSize(const QString &model)
{
    // Asked by the picture cache's decoders too: a copy, taken under the catalogue's lock.
    const std::optional<ModelInfo> info = ModelCatalogue::instance().findCopy(model);
    const QSize size = pictureAreaSize(info ? &*info : nullptr);
    if (!size.isEmpty())
        return size;
    // A model the user described without a picture size takes the size of its layout.
    const std::optional<KeyLayout> layout = keylayout::loadModel(model);
    return layout ? keylayout::pictureArea(*layout) : QSize(0, 0);
}

QSize pictureAreaSize(const ModelInfo *model)
{
    if (!model || model->pictureWidth <= 0 || model->pictureHeight <= 0)
        return QSize(0, 0);
    return QSize(model->pictureWidth, model->pictureHeight);
}

bool hasDeepEnterNotch(const QString &)
{
    return false; // none of our boards has an L-shaped Enter
}

QString pictureDirectory(const QString &applicationDir)
{
    const QString beside = applicationDir + QStringLiteral("/images/hidImages");
    if (QFileInfo(beside).isDir())
        return beside;
    const QString installed =
        QDir::cleanPath(applicationDir + QStringLiteral("/../share/tidelumen/images/hidImages"));
    return QFileInfo(installed).isDir() ? installed : beside;
}

QString picturePath(const QString &applicationDir, const QString &fileName)
{
    return pictureDirectory(applicationDir) + QLatin1Char('/') + fileName;
}

QString modelPicturePath(const QString &applicationDir, const QString &model, int variant, bool card)
{
    const ModelInfo *info = ModelCatalogue::instance().find(model);
    if (!info) {
        QString name = QStringLiteral("Keyboard_") + model;
        if (variant >= 0 && variant <= 2)
            name += QLatin1Char('_') + QString::number(variant);
        return picturePath(applicationDir, name + QStringLiteral(".png"));
    }
    const QString named = card ? info->cardPicture : info->keyboardPicture;
    if (named.isEmpty())
        return QString();
    QString path = named;
    if (QFileInfo(named).isRelative()) {
        const QString beside =
            info->userFolder.isEmpty() ? QString() : QDir(info->userFolder).filePath(named);
        path = !beside.isEmpty() && QFileInfo::exists(beside)
                   ? beside
                   : QDir::cleanPath(pictureDirectory(applicationDir) + QStringLiteral("/../") + named);
    }
    // A keyboard the user describes with a picture that is not there is drawn from its layout,
    // as one described without a picture.
    if (!info->userFolder.isEmpty() && !QFileInfo::exists(path))
        return QString();
    if (variant < 0 || variant > 2)
        return path;
    const QFileInfo file(path);
    const QString variantPath =
        file.dir().filePath(file.completeBaseName() + QLatin1Char('_') + QString::number(variant) +
                            QLatin1Char('.') + file.suffix());
    return QFileInfo::exists(variantPath) ? variantPath : path;
}

QString drawnPictureName(const QString &model, int variant)
{
    return QStringLiteral("layout:") + model + QLatin1Char(':') + QString::number(variant);
}

bool describedByUser(const QString &model)
{
    const std::optional<ModelInfo> info = ModelCatalogue::instance().findCopy(model); // any thread
    return info && !info->userFolder.isEmpty();
}

bool isDrawnPicture(const QString &path)
{
    return path.startsWith(QLatin1String("layout:"));
}

bool notePicture(const char *user, const QString &path)
{
    const bool readable = isDrawnPicture(path) || QFileInfo(path).isReadable();
    static std::mutex mutex;
    static QSet<QString> seen;
    std::lock_guard<std::mutex> lock(mutex);
    const QString key = QLatin1String(user) + QLatin1Char('\n') + path;
    if (seen.contains(key))
        return readable;
    seen.insert(key);
    if (isDrawnPicture(path))
        qCInfo(lcPictures, "The %s picture of %s is drawn from its layout", user,
               qUtf8Printable(path.section(QLatin1Char(':'), 1, 1)));
    else if (readable)
        qCInfo(lcPictures, "The %s picture is %s", user, qUtf8Printable(path));
    else
        qCWarning(lcPictures, "The %s picture %s is missing; the frame stays empty", user,
                  qUtf8Printable(path));
    return readable;
}

} // namespace keyboardmodeldata
