#pragma once

#include <QSize>
#include <QString>

struct ModelInfo;

// Per-model facts the keyboard view needs besides the layout file.
namespace keyboardmodeldata {

// The largest side of a keyboard picture, shown or drawn; larger ones are refused.
int largestPictureSide();

// Size of the model's picture area at zoom 1.0 (the catalogue's picture size: the key extent of
// the layout plus the case border); an empty size for a model we do not know.
QSize pictureAreaSize(const QString &model);
QSize pictureAreaSize(const ModelInfo *model);
// True for the models whose L-shaped Enter has the deeper (10, 35) notch.
bool hasDeepEnterNotch(const QString &model);

// Where the keyboard pictures lie: "images/hidImages" beside the program, or the installed data
// folder when the program runs from its installed place.
QString pictureDirectory(const QString &applicationDir);
QString picturePath(const QString &applicationDir, const QString &fileName);
// The file of a model's picture (the keyboard view's, or the device card's when `card`), with
// "_0", "_1", "_2" before the extension for the keyboard-mode variants 0 to 2 where that file
// exists. A relative path in the user's catalogue names a file beside that catalogue first, then
// one of ours (relative to the folder above the pictures). Empty when the model names no picture:
// it is drawn from its layout.
QString modelPicturePath(const QString &applicationDir, const QString &model, int variant, bool card);
// The name a picture drawn from the layout of `model` goes by where a file's path would (no file
// has it), and whether a path is such a name.
QString drawnPictureName(const QString &model, int variant);
// Whether the model comes from the user's own catalogue (a keyboard the user describes).
bool describedByUser(const QString &model);
bool isDrawnPicture(const QString &path);
// Says in the log, once per file, whether the picture `user` shows (the keyboard view, a device
// card) was there; a build or an installation without pictures shows empty frames otherwise.
// Returns whether the file can be read.
bool notePicture(const char *user, const QString &path);

} // namespace keyboardmodeldata
