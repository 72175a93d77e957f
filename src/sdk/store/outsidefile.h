#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <pugixml.hpp>

#include <sys/stat.h>

// Reading files that come from outside the program: files the user picks (macro and profile
// import) and files in the user's folders that someone else may have put there (the model
// catalogue, the custom-light copies). Whatever the path names, a read returns at once: a FIFO, a
// device, a directory or a file larger than its kind can be is refused with a message that names
// the file, and a document whose shape no file of its kind has is refused before a parser that
// would take long over it sees it.
namespace outsidefile {

enum class Kind
{
    ModelCatalogue,  // UserConfig/models.json
    MacroFile,       // one exported macro
    ProfileFile,     // a profile store file to import from
    CustomLightFile, // a copy of a built-in custom-light scheme file
    SettingsFile,    // UserConfig/QuelmoConfig.ini (read by QSettings once it passed)
    LayoutFile,      // the key layout of a model the user's catalogue describes
    PictureFile      // a keyboard picture that catalogue names (decoded once its header passed)
};

// The largest file of a kind, in bytes.
qint64 maxBytes(Kind kind);

// The most a document of a kind may hold. For XML, elements counts elements, attributes counts the
// attributes of one element; for JSON, elements counts the members of one object or the values of
// one array.
struct ShapeLimits
{
    int depth;
    int elements;
    int attributes;
};
ShapeLimits shapeLimits(Kind kind);

enum class ReadFailure
{
    None,
    CannotOpen, // detail holds the system's reason
    NotRegular,
    TooLarge,
    Changed // the size changed while the file was read
};

// Reads the regular file at `localPath` (local 8-bit), at most `maxBytes` of it, without ever
// waiting on a FIFO or device: opened O_NONBLOCK, checked with fstat, read to the size fstat gave.
// On success `info` (when given) is what fstat said of the file read.
ReadFailure readRegular(const QByteArray &localPath, qint64 maxBytes, QByteArray *data, QString *detail,
                        struct stat *info = nullptr);

// Reads a file of `kind`. False with a message naming the file (translated) when it cannot be
// read, is no regular file or is larger than the kind allows.
bool read(const QString &path, Kind kind, QByteArray *data, QString *error);

// True when something stands at `path` that cannot be read as a file: it cannot be opened (no
// permission, another owner's) or is no regular file. `why` then says so, naming the file
// (translated). False for a missing file and for one that can be read; nothing is read either way.
bool unreadable(const QString &path, QString *why);

// Whether the system takes `path` as a file name: at most PATH_MAX - 1 bytes in the local 8-bit
// form, and no part of it longer than NAME_MAX bytes. False with a message naming the file
// (translated) when it does not.
bool pathFits(const QString &path, QString *error);

// Checks a parsed XML document against the limits of `kind`; stops at the first excess. The
// message names `fileName`.
bool checkXml(const pugi::xml_document &doc, Kind kind, const QString &fileName, QString *error);

// Parses `data` with pugixml only to check its shape (see checkXml); text that is not well-formed
// XML is refused as well, so that no slower parser ever walks a flood up to a late error.
bool checkXmlText(const QByteArray &data, Kind kind, const QString &fileName, QString *error);

// Scans JSON text for nesting and the size of its objects and arrays, without building anything.
// Text that is no JSON passes as long as its brackets stay within the limits.
bool checkJsonText(const QByteArray &data, Kind kind, const QString &fileName, QString *error);

} // namespace outsidefile
