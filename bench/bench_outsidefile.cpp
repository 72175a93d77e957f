// Refusing a file from outside the program: whatever stands at the path, the refusal must come
// well within a frame's worth of the GUI thread's time. The floods and deep nestings are about
// 1 MB, the largest macro file; the macro reader's figure includes the shape check it starts with.
#include "hostilefiles.h"
#include "macrofile.h"
#include "modelcatalogue.h"
#include "outsidefile.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

using hostilefiles::Case;
using hostilefiles::Format;
using outsidefile::Kind;

void BM_RefuseFile(benchmark::State &state, Kind kind, Format format, Case c)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("file"));
    if (!hostilefiles::make(c, path, format, kind == Kind::MacroFile ? "Parameters" : "tidelumen")) {
        state.SkipWithError("cannot make the file");
        return;
    }
    for (auto _ : state) {
        QByteArray data;
        QString why;
        bool ok = outsidefile::read(path, kind, &data, &why);
        if (ok)
            ok = format == Format::Json ? outsidefile::checkJsonText(data, kind, path, &why)
                                        : outsidefile::checkXmlText(data, kind, path, &why);
        if (ok)
            state.SkipWithError("a hostile file was taken");
        benchmark::DoNotOptimize(why);
    }
}

#define REFUSE(kind, format, c)                                                                              \
    BENCHMARK_CAPTURE(BM_RefuseFile, kind##_##c, Kind::kind, Format::format, Case::c)                        \
        ->Unit(benchmark::kMillisecond)

REFUSE(MacroFile, Xml, Fifo);
REFUSE(MacroFile, Xml, DevZeroLink);
REFUSE(MacroFile, Xml, Huge);
REFUSE(MacroFile, Xml, DeepNesting);
REFUSE(MacroFile, Xml, Flood);
REFUSE(ProfileFile, Xml, DeepNesting);
REFUSE(ProfileFile, Xml, Flood);
REFUSE(ModelCatalogue, Json, Fifo);
REFUSE(ModelCatalogue, Json, DeepNesting);
REFUSE(ModelCatalogue, Json, Flood);

// The readers themselves on the text of a flood, as when it is handed to them directly.
void BM_MacroReaderOnFlood(benchmark::State &state)
{
    const QByteArray text = hostilefiles::floodText(Format::Xml, "Parameters");
    for (auto _ : state) {
        const macrofile::ParseResult r = macrofile::parse(text);
        if (r.ok)
            state.SkipWithError("a flood was taken");
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_MacroReaderOnFlood)->Unit(benchmark::kMillisecond);

void BM_CatalogueReaderOnFlood(benchmark::State &state)
{
    const QByteArray text = hostilefiles::floodText(Format::Json, {});
    for (auto _ : state) {
        QVector<ModelInfo> models;
        QString why;
        if (ModelCatalogue::parse(text, &models, &why))
            state.SkipWithError("a flood was taken");
        benchmark::DoNotOptimize(why);
    }
}
BENCHMARK(BM_CatalogueReaderOnFlood)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
