#pragma once

#include "profileoperations.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>
#include <string_view>

class ArrowWidget;
class DProfileMenuToolWidget;
class QBoxLayout;
class QComboBox;
class QDialog;
class QLineEdit;
class QMessageBox;
class QPushButton;
class QStackedWidget;
class QWidget;

// The shown keyboard's profile file and the profile row above its view: the list of profiles, the
// menu's create, delete, rename, export and import, switching, and the reset to defaults. What a
// change means for the rest of the window (the tabs, the key marks, the keyboard) is the host's.
class ProfileRow : public QObject
{
    Q_OBJECT

public:
    static constexpr int kMaxProfiles = 10;

    // What the row asks of the window it sits in.
    class Host
    {
    public:
        virtual ~Host() = default;
        // Loads the current profile into the tabs and the keyboard (the row's list included).
        virtual void loadProfile() = 0;
        // Shows the file's profiles in the list and marks the keys the current profile assigns.
        virtual void showProfiles() = 0;
        // A write found the file damaged and it was moved aside: true when the files were made
        // anew and loaded.
        virtual bool recoverDamagedFiles() = 0;
        // True, having told the user, while a download works on the current profile.
        virtual bool refuseWhileDownloading() = 0;
        // What a new, imported or reset profile receives.
        virtual ProfileOperations::Defaults defaults() const = 0;
        // The current profile went back to its defaults: the keyboard is reset to match.
        virtual void profileRestored() = 0;
    };

    // The row's own widgets (they belong to the window's form).
    struct Widgets
    {
        QComboBox *list = nullptr;
        QLineEdit *name = nullptr;
        QStackedWidget *stack = nullptr;
        QWidget *listPage = nullptr;
        QWidget *namePage = nullptr;
        QWidget *row = nullptr;
        QBoxLayout *rowLayout = nullptr;
        QBoxLayout *nameLayout = nullptr;
        QPushButton *menuButton = nullptr;
    };

    // `window` parents the menu and the dialogs.
    ProfileRow(Host *host, const Widgets &widgets, QWidget *window);
    ~ProfileRow() override;

    // The file of the shown layer ("" while no keyboard's profiles are loaded) and its current
    // profile.
    const char *path() const { return m_path.get(); }
    QString layerFilePath() const;
    // False, changing nothing, when `path` does not fit.
    bool setPath(std::string_view path);
    void clearPath();
    int index() const { return m_index; }
    void setIndex(int index);
    // Takes the file's stored current profile; a file without one gets its first profile stored.
    void readCurrentIndex();

    // The folder of the shown keyboard's profile files ("" when none) and why one of them cannot be
    // read (then every change of the row is refused with that reason).
    QString folder() const { return m_folder; }
    void setFolder(const QString &folder) { m_folder = folder; }
    QString refusal() const { return m_refusal; }
    void setRefusal(const QString &why) { m_refusal = why; }
    // Makes the keyboard's profile files in `folder` where they are missing (new ones get the
    // default light), says which are damaged or unreadable, completes half-built profiles, and
    // takes the default layer's file. False when that file's path does not fit.
    bool openFolder(const QString &folder, bool magnetic);
    // Says the reason when a profile file cannot be read; true then.
    bool refuseUnreadable();
    // Says in a box which files were found damaged and set aside; true when there were any.
    bool reportDamagedFiles();
    // After a write that found the file damaged: the host makes the files anew. False when the
    // file is still there.
    bool recoverDamagedFiles();

    // The dialogs of export, import and reset; tests answer them in place of a user.
    void setExportFolderChooser(std::function<QString()> chooser) { m_exportFolder = std::move(chooser); }
    void setImportFileChooser(std::function<QString()> chooser) { m_importFile = std::move(chooser); }
    void setResetConfirmation(std::function<bool()> confirm) { m_resetConfirmation = std::move(confirm); }
    // The file an export of the profile `name` writes in `folder`: the name with every character
    // that could leave the folder or upset a file system replaced. Empty when no name is left.
    static QString exportFilePath(const QString &folder, const QString &name);

    // The list shows the file's profiles with the current one selected.
    void showList();
    void showMenu();
    void closeMenu();
    void create();
    void remove();
    void startRename();
    void saveName();
    void cancelRename();
    void exportCurrent();
    void importFile();
    // Stores `index` as the file's current profile and loads it; refused during a download and for
    // a profile the file does not hold.
    void switchTo(int index);
    // The list's selection changed.
    void listChosen();
    // Asks, without waiting, whether to reset the current profile. When the user agrees,
    // `beforeRestore` runs and gives how long the keyboard needs before the reset follows.
    using BeforeRestore = std::function<std::chrono::milliseconds()>;
    void confirmReset(BeforeRestore beforeRestore);
    // The row's questions (the reset question, the export and import choosers) belong to the file
    // and profile they were asked for: when another one is shown (the keyboard left, or switched
    // profile) the question closes, nothing is done, and the user is told so. This says the shown
    // keyboard left, or another one is about to be shown.
    void keyboardLeft();
    // The row's open question; null when none is open.
    QDialog *openQuestion() const;
    void restore();
    // True when a key of the current profile, in either layer, plays the macro with this index.
    bool keysUseMacro(const QString &macroIndex) const;
    // The macro was changed: the keys playing it get its new copy.
    void refreshMacroCopies(const QString &macroIndex);

signals:
    // A short message for the user; `centred` puts it in the window's middle.
    void sigNotice(const QString &text, bool centred = false);

private:
    void closeRenameEditor();
    // What a question was asked for: the layer file and the profile shown then.
    struct Subject
    {
        QByteArray file;
        int index = 0;
        bool operator==(const Subject &o) const { return file == o.file && index == o.index; }
    };
    Subject shownSubject() const;
    // Starts a question about the shown profile; false while another one is under way.
    bool beginQuestion();
    // The answer of `dialog` arrived: true when it is still the row's question and its profile is
    // still shown (the question then ends).
    bool takeAnswer(QDialog *dialog);
    void endQuestion();
    void exportTo(const QString &folder);
    void importChosen(const QString &file);
    void resetAnswered(bool yes);
    void resetAfterPause();
    // The file or profile shown changed (or, with `keyboardLeft`, the keyboard is no longer the
    // shown one): a question asked for what was shown before is dropped.
    void dropStaleQuestion(bool keyboardLeft = false);

    Host *m_host;
    Widgets m_ui;
    QWidget *m_window;
    std::unique_ptr<char[]> m_path;
    int m_index = 1;
    QString m_folder;
    QString m_refusal;
    DProfileMenuToolWidget *m_menu = nullptr;
    ArrowWidget *m_menuPopup = nullptr;
    std::function<QString()> m_exportFolder;
    std::function<QString()> m_importFile;
    std::function<bool()> m_resetConfirmation;
    // The question under way: open, or (a reset agreed to) waiting for the keyboard's pause.
    QPointer<QDialog> m_question;
    Subject m_asked;
    bool m_questionPending = false;
    BeforeRestore m_beforeRestore;
};
