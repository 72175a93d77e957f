#pragma once

#include "firmwarecheck.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <atomic>
#include <memory>
#include <thread>

class QTemporaryDir;

// Writes firmware to one keyboard at a time. A request names the keyboard's model and link; the
// keyboard has been told to switch into its boot loader. The back end waits for a boot loader to
// arrive, writes the requested model's image to it on a worker thread and reports progress and the
// outcome by signals on the GUI thread. Boot loaders that arrive while nothing was requested, or
// while an attempt runs, are left alone. A failed write is tried again (a few times) once the boot
// loader is back; a boot loader that does not come within the time-out ends the request as failed.
//
// An update that did not finish (it failed, the keyboard was unplugged or the program was killed)
// can leave the keyboard in its boot loader, where it no longer shows as a keyboard. The back end
// remembers such an update in its state folder until one succeeds, and offers a boot loader that is
// present then as the keyboard of that model (stuckKeyboards()); a request for a boot loader's own
// path writes to it at once.
//
// Lives on the GUI thread for the whole run; the worker reports to it by queued calls and is joined
// before the next attempt and in the destructor.
class FirmwareUpgradeBackend : public QObject
{
    Q_OBJECT

public:
    struct Timing
    {
        int bootLoaderTimeoutMs = 15000; // after the request, and after each failed attempt
        int retryDelayMs = 1000;         // before a failed attempt is tried again
    };
    static constexpr int kMaxRetries = 3;

    FirmwareUpgradeBackend(FirmwareCheck check, QObject *parent = nullptr);
    ~FirmwareUpgradeBackend() override;

    void setTiming(const Timing &timing) { m_timing = timing; }
    // Where the unfinished update is remembered and the images are staged for writing. Scratch
    // folders left there by processes that are gone (killed mid-update) are removed now.
    void setStateFolder(const QString &folder);
    QString stateFolder() const { return m_stateFolder; }
    // Removes the scratch folders in `folder` whose process has ended; the number removed.
    static int removeStaleScratchFolders(const QString &folder);

    // Keyboards left in their boot loader by an unfinished update, as device records named by the
    // boot loader's path (model, names and identity from the catalogue, no firmware version). Empty
    // while a request is pending.
    QList<hidStructInfoAll> stuckKeyboards() const;
    // Whether the journal at `journal` is there and can be read; a damaged one is set aside, told.
    static bool journalUsable(const QString &journal);

    // A request is pending: waiting for the boot loader or writing.
    bool isBusy() const { return m_pending; }
    bool isWriting() const { return m_worker.joinable(); }
    int retryCount() const { return m_retries; }
    int attemptCount() const { return m_attempts; }

public slots:
    // Starts a request for the keyboard of `model` on `linkType` (0 cable, other receiver); the
    // device path and serial number only go to the log. Refused (failure reported) while another
    // request is pending, for a model without an image, or when its image does not verify.
    void onStartHidUpgrade(QString strHidPath, QString strSN, QString strHidName, int hidUsbOrDongle);
    // A boot-loader device arrived (from the hot-plug monitor); the path is the monitor's.
    void ontheHidIntoFirmwareUpgrade(QString path = QString());

signals:
    // Bytes written so far of the running attempt; each attempt starts again from 0.
    void sigUpgradeProgress(int total, int done);
    void sigUpgradeSucceeded();
    void sigUpgradeFailed(QString reason);

private:
    // Starts an attempt on a boot loader that came after the request (or the one the last attempt
    // used); false when there is none.
    bool openBootloaderDevice();
    void runHidUpgrade(QString bootLoaderPath, QString imagePath, int maxBytes, int receiverFlag);
    // Called by name from the worker (see hidUpgradeProgressCallback).
    Q_INVOKABLE void onAttemptFinished(int result);
    void retryHidUpgrade();
    void finish(bool success, const QString &reason);
    void joinWorker();
    QString journalPath() const;
    void rememberUnfinished(const QString &model, int linkType);
    void forgetUnfinished();

    friend void hidUpgradeProgressCallback(int total, int done);

    FirmwareCheck m_check;
    Timing m_timing;
    QString m_stateFolder;
    bool m_pending = false;
    QString m_model;
    QString m_requestPath; // the keyboard's own path at the request
    int m_linkType = 0;
    FirmwareCheck::ImageToWrite m_image;
    std::unique_ptr<QTemporaryDir> m_scratch;
    QString m_imagePath;
    QStringList m_presentBefore; // boot loaders already there at the request: not ours
    QString m_current;           // the boot loader of the last attempt
    int m_retries = 0;
    int m_attempts = 0;
    QTimer m_bootLoaderTimeout;
    QTimer m_retryTimer;
    std::thread m_worker;
    std::atomic<int> m_workerHandle{0}; // the boot loader the worker writes to, 0 when none
};

// The SDK's progress callback for the running attempt; forwards (total, done) to its back end.
void hidUpgradeProgressCallback(int total, int done);
