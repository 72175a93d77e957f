// Build-time tool: paints the picture of a keyboard model from its layout file, so that the
// pictures always match the layouts.
// Usage: tl_keyboard_pictures <layout file> <model> <out dir> <model catalogue>
// Writes Keyboard_<model>.png and the keyboard-mode variants Keyboard_<model>_0/_1/_2.png.
#include "keyboardmodeldata.h"
#include "keyboardpicture.h"
#include "keylayout.h"
#include "modelcatalogue.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <cstdio>

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 5) {
        std::fprintf(stderr, "usage: %s <layout file> <model> <out dir> <model catalogue>\n", argv[0]);
        return 2;
    }
    QFile catalogueFile(QString::fromLocal8Bit(argv[4]));
    QVector<ModelInfo> models;
    QString error;
    if (!catalogueFile.open(QIODevice::ReadOnly) ||
        !ModelCatalogue::parse(catalogueFile.readAll(), &models, &error)) {
        std::fprintf(stderr, "%s: unusable catalogue %s\n", argv[4], qPrintable(error));
        return 1;
    }
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    const std::optional<KeyLayout> layout = keylayout::parse(file.readAll());
    const QString model = QString::fromLocal8Bit(argv[2]);
    QSize area;
    for (const ModelInfo &m : models)
        if (m.key == model)
            area = keyboardmodeldata::pictureAreaSize(&m);
    if (!layout || area.isEmpty()) {
        std::fprintf(stderr, "%s: no layout or no picture size for %s\n", argv[1], argv[2]);
        return 1;
    }
    const QDir out(QString::fromLocal8Bit(argv[3]));
    if (!out.exists() && !QDir().mkpath(out.path())) {
        std::fprintf(stderr, "cannot create %s\n", argv[3]);
        return 1;
    }
    for (int variant = -1; variant <= 2; ++variant) {
        QString name = QStringLiteral("Keyboard_") + model;
        if (variant >= 0)
            name += QLatin1Char('_') + QString::number(variant);
        const QString path = out.filePath(name + QStringLiteral(".png"));
        // QImage::save writes through a temporary file only with QSaveFile; do that here too.
        QFile::remove(path + QStringLiteral(".tmp"));
        if (!keyboardpicture::render(*layout, area, variant).save(path + QStringLiteral(".tmp"), "PNG") ||
            !(QFile::remove(path) || !QFile::exists(path)) ||
            !QFile::rename(path + QStringLiteral(".tmp"), path)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
