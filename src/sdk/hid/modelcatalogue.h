#pragma once

#include "modelinfo.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

#include <mutex>
#include <optional>

// The supported keyboard models: the catalogue embedded in the program, plus a models.json in the
// user configuration folder that adds models or replaces them by key, so that a keyboard we do not
// list can be described without a rebuild.
class ModelCatalogue
{
public:
    // The catalogue the SDK calls use; loaded on first use and again by CQuelmoHid_Init.
    static ModelCatalogue &instance();

    static QString embeddedFile();
    // <AppDataLocation>/UserConfig/models.json, the folder that holds the user's settings.
    static QString userFile();

    // The largest side of a keyboard picture, and the farthest a key may lie from its corner.
    static constexpr int kLargestPictureSide = 4096;
    // Whether a key at x, y of that size lies within a picture (it has a size, and no part outside).
    static bool usableKeyArea(double x, double y, double width, double height);

    // Loads the embedded catalogue and merges the user file. A user file that cannot be read, and
    // each of its models that is malformed, listed twice, claims another's USB identity or whose
    // layout file cannot be read, is left out and told in refusals() (the other models are used).
    // False only when the embedded catalogue itself is unusable.
    bool load();
    // Merges the models of the user catalogue at `path` as load() does.
    void loadUserFile(const QString &path);
    // What the last load left out of the user's catalogue and why, one sentence each, naming the
    // file (translated).
    const QStringList &refusals() const { return m_refusals; }

    // Reads the layout file of `model` (the user's through the reader for outside files, with its
    // limits). False with a message naming the file when it cannot be read.
    static bool readLayout(const ModelInfo &model, QByteArray *text, QString *error);
    static QString embeddedLayoutPath(const QString &fileName);

    // Parses one catalogue document. On failure `error` says why and `out` is untouched.
    static bool parse(const QByteArray &json, QVector<ModelInfo> *out, QString *error);

    // Adds models, replacing those with the same key. Refused (false, nothing changed) when a
    // vendor/product pair would then belong to two models.
    bool merge(const QVector<ModelInfo> &models, QString *error);

    // The catalogue is loaded and changed on the GUI thread; these read it there.
    const QVector<ModelInfo> &models() const { return m_models; }
    const ModelInfo *find(const QString &key) const;
    // A copy of the model `key`, from any thread (the picture cache's decoders): a load on the GUI
    // thread replaces the models that find() points into.
    std::optional<ModelInfo> findCopy(const QString &key) const;
    // The model and link a USB identity belongs to, or nullptr.
    const ModelInfo *findByIds(uint16_t vendorId, uint16_t productId, LinkType *link = nullptr) const;

    // The udev rule granting the logged-in user access to every catalogue link and boot loader.
    QString udevRules() const;

    // USB identities of the boot loaders the firmware update talks to.
    static QVector<ModelLink> bootLoaderIds();

private:
    void setModels(const QVector<ModelInfo> &models);

    // Written under the lock (on the GUI thread), read under it by findCopy().
    mutable std::mutex m_mutex;
    QVector<ModelInfo> m_models;
    QStringList m_refusals;
};
