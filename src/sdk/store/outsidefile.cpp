#include "outsidefile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <string_view>
#include <unistd.h>
#include <unordered_set>
#include <vector>

namespace outsidefile {

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("outsidefile", text); // the context lupdate gives the namespace
}

struct KindLimits
{
    qint64 bytes;
    ShapeLimits shape;
};

// What the files can hold when this program or a person writing them by hand made them, with room
// to spare:
// - a model catalogue: a list of models of some twenty fields, a link list and two small objects
//   each (five levels);
// - a macro file: "Parameters", "macro" and at most 40 events of six attributes (three levels);
// - a profile file: profiles of at most 512 keys, 256 bound macros, 1024 events, 256 lights and
//   16 schemes of 512 items, in four or five levels;
// - a custom-light file: 16 schemes of at most 512 items of about ten attributes (three levels);
// - the settings file: a few dozen keys of a few groups (its shape is QSettings' to check);
// - a key layout: a "Keyboard" object and seven rows of 22 keys (or side lights) of about ten
//   members each (three levels);
// - a keyboard picture: a compressed picture of a few hundred pixels each way (ours are under
//   100 KB); its pixels are capped where it is decoded.
KindLimits limitsOf(Kind kind)
{
    switch (kind) {
    case Kind::ModelCatalogue:
        return {4 * 1024 * 1024, {8, 4096, 0}};
    case Kind::MacroFile:
        return {1024 * 1024, {8, 256, 16}};
    case Kind::ProfileFile:
        return {8 * 1024 * 1024, {16, 200000, 64}};
    case Kind::CustomLightFile:
        return {2 * 1024 * 1024, {8, 20000, 32}};
    case Kind::SettingsFile:
        return {1024 * 1024, {0, 0, 0}};
    case Kind::LayoutFile:
        return {1024 * 1024, {8, 256, 0}};
    case Kind::PictureFile:
        return {16 * 1024 * 1024, {0, 0, 0}};
    }
    return {0, {0, 0, 0}};
}

// How many characters of a file's name a message shows; a longer name (up to 255 bytes are legal)
// would push the reason after it out of the toast.
constexpr int kShownNameChars = 48;

// `name` cut to about `room` characters with an ellipsis in the middle: both ends tell files apart.
QString middleElided(const QString &name, int room)
{
    if (name.size() <= room)
        return name;
    int head = (room - 1) / 2;
    int tail = room - 1 - head;
    // A cut between the halves of a surrogate pair would leave half a character.
    if (name.at(head - 1).isHighSurrogate())
        --head;
    if (name.at(name.size() - tail).isLowSurrogate())
        --tail;
    return name.left(head) + QChar(0x2026) + name.right(tail);
}

QString displayName(const QString &path)
{
    if (path.isEmpty())
        return tr("the file");
    const QString name = QFileInfo(path).fileName();
    return middleElided(name.isEmpty() ? path : name, kShownNameChars);
}

} // namespace

qint64 maxBytes(Kind kind)
{
    return limitsOf(kind).bytes;
}

ShapeLimits shapeLimits(Kind kind)
{
    return limitsOf(kind).shape;
}

ReadFailure readRegular(const QByteArray &localPath, qint64 maxBytes, QByteArray *data, QString *detail,
                        struct stat *info)
{
    // O_NONBLOCK: opening a FIFO must not wait for a writer; only regular files are read, so the
    // flag never changes how a read behaves.
    const int fd = ::open(localPath.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        if (detail)
            *detail = QString::fromLocal8Bit(std::strerror(errno));
        return ReadFailure::CannotOpen;
    }
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return ReadFailure::NotRegular;
    }
    if (st.st_size > maxBytes || st.st_size > INT_MAX - 1) {
        ::close(fd);
        return ReadFailure::TooLarge;
    }
    QByteArray out;
    out.resize(static_cast<int>(st.st_size));
    qint64 done = 0;
    while (done < st.st_size) {
        const ssize_t n = ::read(fd, out.data() + done, static_cast<size_t>(st.st_size - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        done += n;
    }
    // A file that changed size while read is not the file fstat described.
    char extra;
    const bool grew = ::read(fd, &extra, 1) > 0;
    ::close(fd);
    if (done != st.st_size || grew)
        return ReadFailure::Changed;
    *data = out;
    if (info)
        *info = st;
    return ReadFailure::None;
}

bool unreadable(const QString &path, QString *why)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    QString refusal;
    if (fd < 0) {
        if (errno == ENOENT)
            return false;
        refusal = tr("%1 cannot be opened: %2")
                      .arg(displayName(path), QString::fromLocal8Bit(std::strerror(errno)));
    } else {
        struct stat st;
        if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))
            refusal = tr("%1 is not a regular file").arg(displayName(path));
        ::close(fd);
    }
    if (refusal.isEmpty())
        return false;
    if (why)
        *why = refusal;
    return true;
}

bool pathFits(const QString &path, QString *error)
{
    const QByteArray local = QFile::encodeName(path);
    QString why;
    if (local.size() >= PATH_MAX) {
        why = tr("%1: the path is longer than the %2 bytes the system takes")
                  .arg(displayName(path))
                  .arg(PATH_MAX - 1);
    } else {
        for (const QByteArray &part : local.split('/')) {
            if (part.size() > NAME_MAX) {
                why = tr("%1: the name is longer than the %2 bytes the system takes")
                          .arg(displayName(path))
                          .arg(NAME_MAX);
                break;
            }
        }
    }
    if (why.isEmpty())
        return true;
    if (error)
        *error = why;
    return false;
}

bool read(const QString &path, Kind kind, QByteArray *data, QString *error)
{
    const QString name = displayName(path);
    const qint64 limit = maxBytes(kind);
    QString detail;
    QString why;
    switch (readRegular(QFile::encodeName(path), limit, data, &detail)) {
    case ReadFailure::None:
        return true;
    case ReadFailure::CannotOpen:
        why = tr("%1 cannot be opened: %2").arg(name, detail);
        break;
    case ReadFailure::NotRegular:
        why = tr("%1 is not a regular file").arg(name);
        break;
    case ReadFailure::TooLarge:
        why = tr("%1 is larger than %2 KB").arg(name).arg(limit / 1024);
        break;
    case ReadFailure::Changed:
        why = tr("%1 changed while it was read").arg(name);
        break;
    }
    if (error)
        *error = why;
    return false;
}

bool checkXml(const pugi::xml_document &doc, Kind kind, const QString &fileName, QString *error)
{
    const ShapeLimits limits = shapeLimits(kind);
    const QString name = displayName(fileName);
    auto refuse = [&](const QString &why) {
        if (error)
            *error = why;
        return false;
    };
    // Depth first without recursion, so that deep nesting costs no stack either.
    int elements = 0;
    int level = 1;
    pugi::xml_node node = doc.first_child();
    while (node) {
        if (node.type() == pugi::node_element) {
            if (level > limits.depth)
                return refuse(tr("%1 nests deeper than %2 levels").arg(name).arg(limits.depth));
            if (++elements > limits.elements)
                return refuse(tr("%1 holds more than %2 elements").arg(name).arg(limits.elements));
            int attributes = 0;
            for (pugi::xml_attribute a = node.first_attribute(); a; a = a.next_attribute()) {
                if (++attributes > limits.attributes)
                    return refuse(tr("%1 has an element with more than %2 attributes")
                                      .arg(name)
                                      .arg(limits.attributes));
            }
            if (node.first_child()) {
                node = node.first_child();
                ++level;
                continue;
            }
        }
        while (!node.next_sibling()) {
            node = node.parent();
            --level;
            if (!node || node == doc)
                return true;
        }
        node = node.next_sibling();
    }
    return true;
}

bool checkXmlText(const QByteArray &data, Kind kind, const QString &fileName, QString *error)
{
    pugi::xml_document doc;
    // Only elements and attributes are counted: the cheapest parse that builds them.
    const pugi::xml_parse_result parsed =
        doc.load_buffer(data.constData(), static_cast<size_t>(data.size()), pugi::parse_minimal);
    if (!parsed) {
        if (error)
            *error = tr("%1 is not well-formed XML (%2 at byte %3)")
                         .arg(displayName(fileName), QString::fromUtf8(parsed.description()))
                         .arg(parsed.offset);
        return false;
    }
    return checkXml(doc, kind, fileName, error);
}

bool checkJsonText(const QByteArray &data, Kind kind, const QString &fileName, QString *error)
{
    const ShapeLimits limits = shapeLimits(kind);
    const QString name = displayName(fileName);
    auto refuse = [&](const QString &why) {
        if (error)
            *error = why;
        return false;
    };
    // For each open object or array: how many members or values it has had so far and, for an
    // object, the names of its members. A name given twice is refused: in a hand-written file it is
    // a slip whose first value would silently not count (and Qt 5's reader loses the memory of a
    // first value that is an object or array).
    struct Open
    {
        bool object;
        int commas;
        std::unordered_set<std::string_view> names;
    };
    std::vector<Open> open;
    open.reserve(static_cast<std::size_t>(limits.depth));
    bool inString = false;
    bool escaped = false;
    int stringStart = -1;
    std::string_view lastString; // the string just closed, while nothing but blanks follows it
    bool lastStringEscaped = false;
    bool stringPending = false;
    for (int i = 0; i < data.size(); ++i) {
        const char c = data.at(i);
        if (inString) {
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
                lastStringEscaped = true;
            } else if (c == '"') {
                inString = false;
                lastString = std::string_view(data.constData() + stringStart,
                                              static_cast<std::size_t>(i - stringStart));
                stringPending = true;
            }
            continue;
        }
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r')
            continue;
        const bool afterString = stringPending;
        stringPending = false;
        switch (c) {
        case '"':
            inString = true;
            stringStart = i + 1;
            lastStringEscaped = false;
            break;
        case '{':
        case '[':
            if (static_cast<int>(open.size()) >= limits.depth)
                return refuse(tr("%1 nests deeper than %2 levels").arg(name).arg(limits.depth));
            open.push_back(Open{c == '{', 0, {}});
            break;
        case '}':
        case ']':
            if (!open.empty())
                open.pop_back();
            break;
        case ',':
            if (!open.empty() && ++open.back().commas >= limits.elements)
                return refuse(tr("%1 holds more than %2 elements in one list or object")
                                  .arg(name)
                                  .arg(limits.elements));
            break;
        case ':':
            if (afterString && !open.empty() && open.back().object) {
                // Names are compared as written; no name of ours needs an escape.
                if (lastStringEscaped)
                    return refuse(tr("%1 has a member name with an escape").arg(name));
                if (!open.back().names.insert(lastString).second)
                    return refuse(
                        tr("%1 names \"%2\" twice in one object")
                            .arg(name, QString::fromUtf8(lastString.data(), int(lastString.size()))));
            }
            break;
        default:
            break;
        }
    }
    return true;
}

} // namespace outsidefile
