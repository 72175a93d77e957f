#include "storenotices.h"

#include "dialogoverlay.h"
#include "modelcatalogue.h"
#include "screenfit.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QTimer>

StoreNotices::StoreNotices(Host *host, QWidget *window, DialogOverlay *dialogs)
    : QObject(window), m_host(host), m_window(window), m_dialogs(dialogs)
{
}

void StoreNotices::reportStoreFileReset(const QString &file, const QString &copy)
{
    const QString kept = QDir::toNativeSeparators(copy);
    const QString line =
        file == m_host->seniorKeyFile()
            ? QCoreApplication::translate(
                  "DMainWidget",
                  "The advanced-key file was damaged and has been reset; the damaged copy was kept as %1")
                  .arg(kept)
            : QCoreApplication::translate(
                  "DMainWidget",
                  "The macro file was damaged and has been reset; the damaged copy was kept as %1")
                  .arg(kept);
    // Resets found together are told in one box.
    if (m_storeResetBox) {
        m_storeResetBox->setText(m_storeResetBox->text() + QLatin1Char('\n') + line);
        return;
    }
    // Over the dialog in use (the macro editor, the advanced keys), else over the window; a box that
    // stays until dismissed, so that the path can be read.
    QWidget *parent = QApplication::activeModalWidget();
    auto *box = new QMessageBox(QMessageBox::Warning, m_host->noticeTitle(), line, QMessageBox::Ok,
                                parent ? parent : m_window);
    box->setObjectName(QStringLiteral("storeFileDamagedBox"));
    box->setTextFormat(Qt::PlainText);
    box->setAttribute(Qt::WA_DeleteOnClose);
    m_storeResetBox = box;
    // Found at start, it waits for the window to be up, and for the notices before it.
    QTimer::singleShot(0, box, [this, box, overDialog = parent != nullptr] {
        if (overDialog)
            box->open();
        else
            m_dialogs->showInTurn(box, [](QWidget *b) { static_cast<QMessageBox *>(b)->open(); });
    });
}

void StoreNotices::reportRefusedModels()
{
    const QStringList refused = ModelCatalogue::instance().refusals();
    if (refused.isEmpty())
        return;
    // A keyboard the user described and now misses in the list: told once the window is up, in a
    // box that stays until dismissed, so that the file can be read.
    auto *box = new QMessageBox(QMessageBox::Warning, m_host->noticeTitle(),
                                refused.join(QStringLiteral("\n\n")), QMessageBox::Ok, m_window);
    box->setObjectName(QStringLiteral("modelRefusedBox"));
    box->setTextFormat(Qt::PlainText);
    box->setAttribute(Qt::WA_DeleteOnClose);
    // Found at start, it waits for the window to be up, and for the notices before it.
    QTimer::singleShot(0, box, [this, box] {
        m_dialogs->showInTurn(box, [this](QWidget *b) {
            static_cast<QMessageBox *>(b)->open();
            // However long its text, it opens over the window.
            screenfit::centreOver(b, m_window);
        });
    });
}

void StoreNotices::reportFileNotice(const QString &text)
{
    // Files found together are told in one box, which stays until dismissed.
    if (m_fileNoticeBox) {
        m_fileNoticeBox->setText(m_fileNoticeBox->text() + QStringLiteral("\n\n") + text);
        return;
    }
    auto *box = new QMessageBox(QMessageBox::Warning, m_host->noticeTitle(), text, QMessageBox::Ok, m_window);
    box->setObjectName(QStringLiteral("fileNoticeBox"));
    box->setTextFormat(Qt::PlainText);
    box->setAttribute(Qt::WA_DeleteOnClose);
    m_fileNoticeBox = box;
    QTimer::singleShot(0, box, [this, box] {
        m_dialogs->showInTurn(box, [](QWidget *b) { static_cast<QMessageBox *>(b)->open(); });
    });
}

void StoreNotices::reportStoreFileUnreadable(const QString &file, const QString &why)
{
    const QString line =
        QCoreApplication::translate(
            "DMainWidget",
            "%1\nThe file %2 is left as it is, and changes to it are refused until it can be read.")
            .arg(why, QDir::toNativeSeparators(file));
    // Files found together are told in one box.
    if (m_storeUnreadableBox) {
        m_storeUnreadableBox->setText(m_storeUnreadableBox->text() + QStringLiteral("\n\n") + line);
        return;
    }
    QWidget *parent = QApplication::activeModalWidget();
    auto *box = new QMessageBox(QMessageBox::Warning, m_host->noticeTitle(), line, QMessageBox::Ok,
                                parent ? parent : m_window);
    box->setObjectName(QStringLiteral("storeFileUnreadableBox"));
    box->setTextFormat(Qt::PlainText);
    box->setAttribute(Qt::WA_DeleteOnClose);
    m_storeUnreadableBox = box;
    // Found at start, it waits for the window to be up, and for the notices before it.
    QTimer::singleShot(0, box, [this, box, overDialog = parent != nullptr] {
        if (overDialog)
            box->open();
        else
            m_dialogs->showInTurn(box, [](QWidget *b) { static_cast<QMessageBox *>(b)->open(); });
    });
}
