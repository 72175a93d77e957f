#include "downloadlauncher.h"

#include "ddatamanager.h"
#include "ddevicekeyboardlink.h"
#include "donboarddownload.h"
#include "downloadprofilesource.h"
#include "keyboardbutcustom.h"
#include "keyboardlinkdownloadport.h"

#include <QCoreApplication>
#include <QMessageBox>

DownloadLauncher::DownloadLauncher(QWidget *boxParent, QObject *parent)
    : QObject(parent), m_boxParent(boxParent)
{
}

bool DownloadLauncher::isRunning() const
{
    return m_download && m_download->isRunning();
}

void DownloadLauncher::start(const QList<keyboardButCustom *> &keys, const QString &profileDir,
                             DDeviceKeyboardLink *link)
{
    if (!m_download) {
        m_download = new DOnboardDownload(DownloadProfileSource::sdk(), this);
        connect(m_download, &DOnboardDownload::sigDownloadFinished, this, &DownloadLauncher::finished);
    }
    if (m_download->isRunning())
        return;
    DDataManager *dm = DDataManager::getInstance();
    DownloadSnapshot snapshot;
    for (keyboardButCustom *key : keys)
        snapshot.keyCodes.append(key ? key->keyCode() : 0);
    snapshot.profileDir = profileDir;
    char seniorPath[DDataManager::kPathBufferSize] = {};
    dm->seniorKeyXmlPath(seniorPath);
    snapshot.seniorKeyXmlPath =
        QByteArray(seniorPath, static_cast<int>(qstrnlen(seniorPath, sizeof seniorPath)));
    snapshot.magnetic = dm->isMagneticKeyboard();
    // A damaged advanced-key store would refuse every download: it is made anew first (the user
    // is told where the copy went).
    if (snapshot.magnetic && *seniorPath)
        dm->ensureStoreUsable(seniorPath, userstores::Kind::SeniorKey);
    KeyboardLinkDownloadPort *port = nullptr;
    if (link) {
        port = new KeyboardLinkDownloadPort(link, m_download, m_download);
        connect(m_download, &DOnboardDownload::sigDownloadFinished, port, &QObject::deleteLater);
    }
    m_download->start(port, snapshot);
}

void DownloadLauncher::finished(bool ok, const QString &text)
{
    emit sigFinished();
    if (ok || text == DOnboardDownload::failureText()) {
        emit sigNotice(text);
        return;
    }
    // A refusal names a file or a limit and what to change: a toast fades before it is read, so it
    // stays in a box until dismissed, without blocking the window.
    auto *box =
        new QMessageBox(QMessageBox::Warning, QCoreApplication::translate("DCustomKeysPage", "Download"),
                        text, QMessageBox::Ok, m_boxParent);
    box->setObjectName(QStringLiteral("downloadRefusedBox"));
    box->setTextFormat(Qt::PlainText);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}
