// Reading files from outside the program: whatever the path names, a read returns at once with a
// message that names the file, and a document of a shape no file of its kind has is refused before
// anything parses it for real. Files of the right shape come through whole.
#include "hostilefiles.h"
#include "outsidefile.h"

#include <QElapsedTimer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using hostilefiles::Case;
using hostilefiles::Format;
using outsidefile::Kind;

struct KindRow
{
    Kind kind;
    const char *name;
    Format format;
    QByteArray good; // a sound file of the kind
};

const KindRow kKinds[] = {
    {Kind::ModelCatalogue, "catalogue", Format::Json,
     R"({"models": [{"key": "X75", "keyCount": 82, "hidDeviceType": 4,
         "links": [{"link": "cable", "vid": "1209", "pid": "00A0"}], "picture": {"width": 8}}]})"},
    {Kind::MacroFile, "macro", Format::Xml,
     "<?xml version=\"1.0\"?><Parameters profileIndex=\"1\"><macro index=\"1\" name=\"M\">"
     "<item mark=\"1\" delay=\"0\" type=\"key\" keyCode=\"4\" codeName=\"A\" operateExplain=\"down\"/>"
     "<item mark=\"1\" delay=\"9\" type=\"key\" keyCode=\"4\" codeName=\"A\" operateExplain=\"up\"/>"
     "</macro></Parameters>"},
    {Kind::ProfileFile, "profile", Format::Xml,
     "<?xml version=\"1.0\"?><tidelumen version=\"1\"><profile index=\"1\" name=\"P\">"
     "<keys><key code=\"4\"/></keys></profile></tidelumen>"},
    {Kind::CustomLightFile, "custom_light", Format::Xml,
     "<customLight><customLed index=\"1\"><item codeName=\"A\" r=\"1\" g=\"2\" b=\"3\"/></customLed>"
     "</customLight>"},
    {Kind::LayoutFile, "layout", Format::Json,
     R"({"Keyboard": {"hidDeviceType": 5}, "EveryKeyInfo_Row01": [{"PosX": 0, "PosY": 0, "Width": 40,
         "Height": 40, "Dec": 41, "qtDec": 16777216, "Character": "Esc"}]})"},
};

// Reads `path` as a file of `kind` and checks its shape; the message when refused.
bool take(const QString &path, const KindRow &row, QByteArray *data, QString *why)
{
    if (!outsidefile::read(path, row.kind, data, why))
        return false;
    return row.format == Format::Json ? outsidefile::checkJsonText(*data, row.kind, path, why)
                                      : outsidefile::checkXmlText(*data, row.kind, path, why);
}

TEST(OutsideFile, EveryKindRefusesEveryHostileFileAtOnceNamingIt)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const KindRow &row : kKinds) {
        for (const Case c : hostilefiles::kAll) {
            const QString name = QStringLiteral("%1-%2.file")
                                     .arg(QLatin1String(row.name), QLatin1String(hostilefiles::nameOf(c)));
            SCOPED_TRACE(name.toStdString());
            const QString path = dir.filePath(name);
            ASSERT_TRUE(hostilefiles::make(c, path, row.format));
            QByteArray data = "untouched";
            QString why;
            hostilefiles::Watchdog dog("reading " + name.toStdString());
            EXPECT_FALSE(take(path, row, &data, &why));
            EXPECT_TRUE(why.contains(name)) << why.toStdString();
            if (c == Case::Fifo || c == Case::DevZeroLink || c == Case::Directory || c == Case::Huge) {
                EXPECT_EQ(data, QByteArray("untouched")) << "nothing is read from what is not a file";
            }
        }
    }
}

TEST(OutsideFile, TheReasonSaysWhatIsWrong)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const struct
    {
        Case c;
        Kind kind;
        Format format;
        const char *reason;
    } rows[] = {
        {Case::Fifo, Kind::MacroFile, Format::Xml, "is not a regular file"},
        {Case::DevZeroLink, Kind::ModelCatalogue, Format::Json, "is not a regular file"},
        {Case::Directory, Kind::ProfileFile, Format::Xml, "is not a regular file"},
        {Case::Huge, Kind::CustomLightFile, Format::Xml, "is larger than 2048 KB"},
        {Case::DeepNesting, Kind::MacroFile, Format::Xml, "nests deeper than 8 levels"},
        {Case::DeepNesting, Kind::ModelCatalogue, Format::Json, "nests deeper than 8 levels"},
        {Case::Flood, Kind::MacroFile, Format::Xml, "has an element with more than 16 attributes"},
        {Case::Flood, Kind::ProfileFile, Format::Xml, "has an element with more than 64 attributes"},
        {Case::Flood, Kind::ModelCatalogue, Format::Json, "more than 4096 elements"},
    };
    int n = 0;
    for (const auto &r : rows) {
        const QString path = dir.filePath(QStringLiteral("case%1").arg(n++));
        ASSERT_TRUE(hostilefiles::make(r.c, path, r.format));
        const KindRow row{r.kind, "", r.format, {}};
        QByteArray data;
        QString why;
        EXPECT_FALSE(take(path, row, &data, &why));
        EXPECT_TRUE(why.contains(QLatin1String(r.reason))) << why.toStdString();
    }
    QString why;
    QByteArray data;
    EXPECT_FALSE(outsidefile::read(dir.filePath(QStringLiteral("absent.xml")), Kind::MacroFile, &data, &why));
    EXPECT_TRUE(why.startsWith(QStringLiteral("absent.xml cannot be opened: "))) << why.toStdString();
}

TEST(OutsideFile, SoundFilesOfEveryKindComeThroughWhole)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const KindRow &row : kKinds) {
        SCOPED_TRACE(row.name);
        const QString path = dir.filePath(QLatin1String(row.name));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(row.good);
        f.close();
        QByteArray data;
        QString why;
        EXPECT_TRUE(take(path, row, &data, &why)) << why.toStdString();
        EXPECT_EQ(data, row.good);
        // A link to a regular file is as good as the file.
        const QString link = path + QStringLiteral(".link");
        ASSERT_EQ(::symlink(QFile::encodeName(path).constData(), QFile::encodeName(link).constData()), 0);
        EXPECT_TRUE(take(link, row, &data, &why)) << why.toStdString();
    }
}

TEST(OutsideFile, LimitsSitAtTheirEdges)
{
    // Exactly at the limits passes, one more is refused.
    const outsidefile::ShapeLimits macro = outsidefile::shapeLimits(Kind::MacroFile);
    QByteArray nested;
    for (int i = 0; i < macro.depth; ++i)
        nested += "<a>";
    for (int i = 0; i < macro.depth; ++i)
        nested += "</a>";
    QString why;
    EXPECT_TRUE(outsidefile::checkXmlText(nested, Kind::MacroFile, QString(), &why)) << why.toStdString();
    EXPECT_FALSE(outsidefile::checkXmlText("<b>" + nested + "</b>", Kind::MacroFile, QString(), &why));
    EXPECT_TRUE(why.startsWith(QStringLiteral("the file nests deeper"))) << why.toStdString();

    QByteArray attributes = "<a";
    for (int i = 0; i < macro.attributes; ++i)
        attributes += " x" + QByteArray::number(i) + "=\"\"";
    EXPECT_TRUE(outsidefile::checkXmlText(attributes + "/>", Kind::MacroFile, QString(), &why));
    EXPECT_FALSE(outsidefile::checkXmlText(attributes + " y=\"\"/>", Kind::MacroFile, QString(), &why));

    QByteArray elements = "<r>";
    for (int i = 1; i < macro.elements; ++i)
        elements += "<i/>";
    EXPECT_TRUE(outsidefile::checkXmlText(elements + "</r>", Kind::MacroFile, QString(), &why));
    EXPECT_FALSE(outsidefile::checkXmlText(elements + "<i/></r>", Kind::MacroFile, QString(), &why));

    EXPECT_FALSE(outsidefile::checkXmlText("<r><i></r>", Kind::MacroFile, QString(), &why));
    EXPECT_TRUE(why.contains(QStringLiteral("is not well-formed XML"))) << why.toStdString();

    const outsidefile::ShapeLimits catalogue = outsidefile::shapeLimits(Kind::ModelCatalogue);
    const QByteArray list = "[" + QByteArray("1,").repeated(catalogue.elements - 1) + "1]";
    EXPECT_TRUE(outsidefile::checkJsonText(list, Kind::ModelCatalogue, QString(), &why)) << why.toStdString();
    EXPECT_FALSE(outsidefile::checkJsonText("[1," + list.mid(1), Kind::ModelCatalogue, QString(), &why));
    // Brackets and commas inside strings are text.
    EXPECT_TRUE(outsidefile::checkJsonText("{\"a\": \"[[[[[[[[[[,\\\"{{{{{{{{{\"}", Kind::ModelCatalogue,
                                           QString(), &why))
        << why.toStdString();
    EXPECT_FALSE(
        outsidefile::checkJsonText(R"({"key": "A", "key": "B"})", Kind::ModelCatalogue, QString(), &why));
    EXPECT_TRUE(why.contains(QStringLiteral("names \"key\" twice"))) << why.toStdString();
    EXPECT_TRUE(
        outsidefile::checkJsonText(R"([{"key": "A"}, {"key": "B"}])", Kind::ModelCatalogue, QString(), &why))
        << "the same name in two objects is no repeat";
}

} // namespace
