// Files a user can end up with in the program's folders (a download gone wrong, a copy from another
// machine, a typo in a described keyboard), in the place of each file the program reads at start:
// the program still opens its window, tells which file it did without, and ends on SIGTERM.
#include "programrun.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <functional>

#include <sys/stat.h>

namespace {

using Maker = std::function<bool(const QString &)>;

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

Maker bytes(const QByteArray &content)
{
    return [content](const QString &path) { return writeFile(path, content); };
}

bool fifo(const QString &path)
{
    return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
}

bool directory(const QString &path)
{
    return QDir().mkpath(path);
}

// A file of `size` bytes, of which none is stored (a sparse file): larger than any file of its kind.
Maker huge(qint64 size)
{
    return [size](const QString &path) {
        QFile f(path);
        return f.open(QIODevice::WriteOnly) && f.resize(size);
    };
}

quint32 crc32(const QByteArray &data)
{
    quint32 crc = 0xFFFFFFFFu;
    for (const char c : data) {
        crc ^= static_cast<quint8>(c);
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

QByteArray pngChunk(const QByteArray &type, const QByteArray &data)
{
    QByteArray out;
    auto be32 = [&out](quint32 v) {
        for (int shift = 24; shift >= 0; shift -= 8)
            out += static_cast<char>((v >> shift) & 0xFF);
    };
    be32(static_cast<quint32>(data.size()));
    out += type + data;
    be32(crc32(type + data));
    return out;
}

// A PNG whose header is well-formed and claims `width` x `height` pixels, followed by `pixels` as its
// compressed data.
QByteArray png(quint32 width, quint32 height, const QByteArray &pixels)
{
    QByteArray header;
    for (quint32 v : {width, height})
        for (int shift = 24; shift >= 0; shift -= 8)
            header += static_cast<char>((v >> shift) & 0xFF);
    header += QByteArray("\x08\x06\x00\x00\x00", 5); // 8-bit RGBA
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + pngChunk("IHDR", header) + pngChunk("IDAT", pixels) +
           pngChunk("IEND", QByteArray());
}

struct Row
{
    const char *name;
    Maker make;
};

class FileDoors : public SimulatedProgram
{
protected:
    QString appData() const { return home.filePath(QStringLiteral(".local/share/tidelumen")); }
    QString userConfig() const { return appData() + QStringLiteral("/UserConfig"); }

    // Our TL87 entry under `key`, with another product id and what `change` makes of it.
    static QJsonObject tl87As(const QString &key, const QString &pid,
                              const std::function<void(QJsonObject &)> &change = {})
    {
        QFile file(QStringLiteral(TL_SOURCE_DIR "/images/configDir/models.json"));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        for (const QJsonValue &v :
             QJsonDocument::fromJson(file.readAll()).object().value("models").toArray()) {
            QJsonObject m = v.toObject();
            if (m.value("key").toString() != QLatin1String("TL87"))
                continue;
            m.insert("key", key);
            m.insert("links", QJsonArray{QJsonObject{{"link", "cable"}, {"vid", "1209"}, {"pid", pid}}});
            m.remove("picture");
            if (change)
                change(m);
            return m;
        }
        ADD_FAILURE() << "no TL87 in the catalogue";
        return {};
    }

    bool writeCatalogue(const QJsonArray &models)
    {
        return QDir().mkpath(userConfig()) &&
               writeFile(userConfig() + QStringLiteral("/models.json"),
                         QJsonDocument(QJsonObject{{"models", models}}).toJson());
    }

    // Each row's file at `path`, the program started over `keyboards`: its window comes, a notice
    // names `named`, and SIGTERM ends it within seconds.
    void startWithEach(const std::vector<Row> &rows, const QString &path, const QString &keyboards,
                       const QString &named, const std::function<void()> &prepare = {})
    {
        for (const Row &row : rows) {
            SCOPED_TRACE(row.name);
            QDir(appData()).removeRecursively();
            if (prepare)
                prepare();
            ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
            ASSERT_TRUE(row.make(path)) << path.toStdString();
            const ProgramRun run = startThenTerminate({QStringLiteral("notices"), named}, keyboards);
            EXPECT_EQ(run.value("window"), "shown") << run.dump();
            const QStringList notices = run.values("notice");
            EXPECT_TRUE(notices.join('\n').contains(named))
                << "no notice names " << named.toStdString() << "\n"
                << run.dump();
            EXPECT_GE(run.endedInMs, 0) << "SIGTERM did not end the program\n" << run.dump();
            EXPECT_EQ(run.exitCode, 0) << run.dump();
        }
    }
};

TEST_F(FileDoors, APictureThatCannotBeUsedIsDrawnFromTheLayoutAndNamed)
{
    const QString picture = userConfig() + QStringLiteral("/mine.png");
    const std::vector<Row> rows = {
        {"FIFO", fifo},
        {"directory", directory},
        {"huge", huge(40 * 1024 * 1024)},
        {"bomb: 16000 x 16000 pixels", bytes(png(16000, 16000, QByteArray(64, '\0')))},
        {"damaged", bytes(png(600, 200, QByteArray(256, '\x55')))},
        {"not an image", bytes("This is the text of a note, saved under a picture's name.\n")},
    };
    startWithEach(rows, picture, QStringLiteral("MYPIC"), QStringLiteral("mine.png"), [&] {
        ASSERT_TRUE(writeCatalogue({tl87As("MYPIC", "00F1", [](QJsonObject &m) {
            m.insert("picture", QJsonObject{{"card", "mine.png"}, {"keyboard", "mine.png"}});
        })}));
    });
}

TEST_F(FileDoors, ALayoutWithoutUsableKeysIsRefusedNamingIt)
{
    QByteArray emptySlots = R"({"Keyboard": {"KeyboardIntroduction": "87Key"})";
    QByteArray farKey = emptySlots;
    const QByteArray slot =
        R"({"PosX": -1, "PosY": -1, "Width": 0, "Height": 0, "Dec": 0, "qtDec": 0, "Character": "-"})";
    for (int row = 1; row <= 6; ++row) {
        QByteArray emptyRow;
        for (int i = 0; i < 22; ++i)
            emptyRow += (i ? "," : "") + slot;
        emptySlots += ", \"EveryKeyInfo_Row0" + QByteArray::number(row) + "\": [" + emptyRow + "]";
    }
    emptySlots += "}";
    farKey +=
        R"(, "EveryKeyInfo_Row01": [{"PosX": 2147483647, "PosY": 10, "Width": 32, "Height": 32, "Dec": 41, "qtDec": 27, "Character": "Esc"}]})";
    const std::vector<Row> rows = {
        {"FIFO", fifo},
        {"directory", directory},
        {"huge", huge(40 * 1024 * 1024)},
        {"every row only empty slots", bytes(emptySlots)},
        {"NUL bytes", bytes(QByteArray(4096, '\0'))},
        {"its one key beyond any picture", bytes(farKey)},
    };
    startWithEach(rows, userConfig() + QStringLiteral("/MYLAY.config"), QStringLiteral("TL87"),
                  QStringLiteral("MYLAY.config"), [&] {
                      ASSERT_TRUE(writeCatalogue({tl87As(
                          "MYLAY", "00F2", [](QJsonObject &m) { m.insert("layoutFile", "MYLAY.config"); })}));
                  });
}

TEST_F(FileDoors, AModelCatalogueThatCannotBeUsedIsNamed)
{
    const QByteArray good =
        QJsonDocument(QJsonObject{{"models", QJsonArray{tl87As("MYONE", "00F3")}}}).toJson();
    const QByteArray twice =
        QJsonDocument(QJsonObject{{"models", QJsonArray{tl87As("MYTWO", "00F4"), tl87As("MYTWO", "00F5")}}})
            .toJson();
    // TL68HE's cable identity (1209:0001) claimed by a keyboard of the user's.
    const QByteArray builtInId =
        QJsonDocument(QJsonObject{{"models", QJsonArray{tl87As("MYTHREE", "0001")}}}).toJson();
    const std::vector<Row> rows = {
        {"FIFO", fifo},
        {"directory", directory},
        {"huge", huge(40 * 1024 * 1024)},
        {"damaged", bytes(good.left(good.size() / 2))},
        {"a model listed twice", bytes(twice)},
        {"a built-in keyboard's USB identity", bytes(builtInId)},
    };
    startWithEach(rows, userConfig() + QStringLiteral("/models.json"), QStringLiteral("TL87"),
                  QStringLiteral("models.json"));
}

// The settings file and the journal of an unfinished firmware update hold plain values; one that
// is no file, too large, or holds a serialised value is set aside and named.
TEST_F(FileDoors, ASettingsFileOrJournalThatCannotBeUsedIsSetAsideAndNamed)
{
    // As a file holds it: Qt's INI reader unescapes the text, then decodes the bytes as a list.
    const QByteArray bomb("[Language]\nselectLanguageIndex=@Variant(\\0\\0\\0\\t\\x7f\\xff\\xff\\xff)\n");
    const std::vector<Row> rows = {
        {"FIFO", fifo},
        {"directory", directory},
        {"huge", huge(40 * 1024 * 1024)},
        {"a serialised value claiming 2^31 entries", bytes(bomb)},
        {"a serialised byte array", bytes("[Theme]\nselectThemeIndex=@ByteArray(\\0\\0\\0\\x1)\n")},
        {"binary", bytes(QByteArray(512, '\0') + QByteArray(512, '\xff'))},
    };
    for (const char *file : {"UserConfig/QuelmoConfig.ini", "firmware/unfinished-update.ini"}) {
        SCOPED_TRACE(file);
        const QString path = appData() + QLatin1Char('/') + QLatin1String(file);
        startWithEach(rows, path, QStringLiteral("TL68HE,TL87"), QFileInfo(path).fileName());
        // The damaged file is kept aside, and the next start meets it no more.
        EXPECT_FALSE(QFileInfo(path).isDir() || QFileInfo(path).size() > 1024 * 1024) << path.toStdString();
    }
}

} // namespace
