#pragma once

#include <QString>

#include <functional>

class QFileDialog;
class QWidget;

// File and folder choosers that never wait: the dialog opens over its window (modal to it) and the
// answer comes later, once, through a callback. Whoever asks keeps in mind that the window may have
// changed meanwhile and checks, when the answer comes, that it still applies.
namespace filechooser {

enum class Kind
{
    OpenFile, // an existing file
    Folder,   // an existing folder (links not resolved)
};

// Opens the chooser and returns it (it deletes itself when closed). `chosen` runs once: with the
// path picked, or with an empty text when the user cancelled or the dialog was closed by the
// program. It does not run when `parent` is destroyed with the dialog open.
QFileDialog *ask(QWidget *parent, Kind kind, const QString &title, const QString &folder,
                 const QString &filter, std::function<void(const QString &)> chosen);

} // namespace filechooser
