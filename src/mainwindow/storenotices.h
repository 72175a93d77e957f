#pragma once

#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QString>

class DialogOverlay;
class QWidget;

// Tells the user about files the program found damaged or could not read: a macro or advanced-key
// file reset (naming the kept copy), a store file left unreadable, models of the user's catalogue
// left out. Each is a box that stays until dismissed; those found together share one box.
class StoreNotices : public QObject
{
    Q_OBJECT

public:
    class Host
    {
    public:
        virtual ~Host() = default;
        // The title of the boxes.
        virtual QString noticeTitle() const = 0;
        // The advanced-key file in use, to tell its reset from the macro file's.
        virtual QString seniorKeyFile() const = 0;
    };

    // The boxes open over `window`, or over the dialog in use, one after another through `dialogs`;
    // both outlive this.
    StoreNotices(Host *host, QWidget *window, DialogOverlay *dialogs);

    // Tells the user that a damaged macro or advanced-key file was reset, naming the kept copy.
    void reportStoreFileReset(const QString &file, const QString &copy);
    void reportStoreFileUnreadable(const QString &file, const QString &why);
    // Models of the user's catalogue left out because their layout cannot be read.
    void reportRefusedModels();
    // Files from outside that cannot be used (pictures, settings, described keyboards): one box.
    void reportFileNotice(const QString &text);

private:
    Host *m_host;
    QWidget *m_window;
    DialogOverlay *m_dialogs;
    QPointer<QMessageBox> m_storeResetBox;
    QPointer<QMessageBox> m_storeUnreadableBox;
    QPointer<QMessageBox> m_fileNoticeBox;
};
