// The model catalogue reader (the user's models.json): any bytes are either refused with a reason
// and leave the output alone, or give models with a sound key, at least one link, and no USB
// identity twice, which merge into a catalogue as they are.
#include "modelcatalogue.h"

#include <QByteArray>
#include <QSet>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray json(reinterpret_cast<const char *>(data), static_cast<int>(size));
    QVector<ModelInfo> models(1);
    QString error;
    if (!ModelCatalogue::parse(json, &models, &error)) {
        if (error.isEmpty() || models.size() != 1)
            std::abort();
        return 0;
    }
    QSet<QString> keys;
    QSet<quint32> ids;
    for (const ModelInfo &m : models) {
        if (m.key.isEmpty() || keys.contains(m.key) || m.links.isEmpty() || m.keyCount < 1)
            std::abort();
        keys.insert(m.key);
        for (const ModelLink &l : m.links) {
            const quint32 id = (quint32(l.vendorId) << 16) | l.productId;
            if (ids.contains(id))
                std::abort();
            ids.insert(id);
        }
    }
    ModelCatalogue catalogue;
    if (!catalogue.merge(models, &error) || catalogue.models().size() != models.size())
        std::abort();
    for (const ModelInfo &m : models) {
        const ModelLink &first = m.links.first();
        if (catalogue.find(m.key) == nullptr ||
            catalogue.findByIds(first.vendorId, first.productId) == nullptr)
            std::abort();
    }
    if (catalogue.udevRules().isEmpty())
        std::abort();
    return 0;
}
