#pragma once

#include <QList>
#include <QObject>
#include <QString>

class DDeviceKeyboardLink;
class DOnboardDownload;
class QWidget;
class keyboardButCustom;

// The Download button's work: the onboard download of the shown profile, made on the first press,
// started on copies of what it writes (the key view, the keyboard and its folder may change while
// it waits for the keyboard), and how it ended shown to the user.
class DownloadLauncher : public QObject
{
    Q_OBJECT

public:
    // A refused download is told in a box over `boxParent`.
    explicit DownloadLauncher(QWidget *boxParent, QObject *parent = nullptr);

    // Starts a download of the profile in `profileDir` with the codes of `keys` to `link` (none:
    // the download ends failed); nothing while one runs.
    void start(const QList<keyboardButCustom *> &keys, const QString &profileDir, DDeviceKeyboardLink *link);
    bool isRunning() const;

signals:
    // The download ended, before its outcome is shown.
    void sigFinished();
    // A short outcome, for a toast.
    void sigNotice(const QString &text);

private:
    void finished(bool ok, const QString &text);

    QWidget *m_boxParent;
    DOnboardDownload *m_download = nullptr;
};
