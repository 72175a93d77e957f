#include "dialogoverlay.h"

#include "dimmingoverlay.h"
#include "screenfit.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>

namespace {

// True when the dialog on top is one `dialog` has opened over itself (a file chooser of its own):
// that one keeps the focus.
bool ownDialogOnTop(const QWidget *dialog)
{
    const QWidget *top = QApplication::activeModalWidget();
    for (const QWidget *w = top ? top->parentWidget() : nullptr; w; w = w->parentWidget()) {
        if (w == dialog)
            return true;
    }
    return false;
}

} // namespace

DialogOverlay::DialogOverlay(QWidget *window) : m_window(window) {}

void DialogOverlay::showDialogOverOverlay(QWidget *dialog)
{
    if (!m_overlay)
        m_overlay = createDimmingOverlay(m_window);
    m_overlay->setGeometry(0, 0, m_window->width(), m_window->height());
    m_overlay->raise();
    m_overlay->show();
    trackDialog(dialog);

    dialog->setWindowModality(Qt::WindowModal);
    dialog->show();
    screenfit::centreOver(dialog, m_window);
}

void DialogOverlay::trackDialog(QWidget *dialog)
{
    // A dialog that ends without its close signal (closed by the window system, deleted) must not
    // leave the window dimmed and blocked.
    if (auto *d = qobject_cast<QDialog *>(dialog))
        connect(d, &QDialog::finished, this, &DialogOverlay::releaseOverlay);
    connect(dialog, &QObject::destroyed, this, &DialogOverlay::releaseOverlay);
    m_openDialogs.removeAll(nullptr);
    m_openDialogs.append(dialog);
}

void DialogOverlay::releaseOverlay()
{
    releaseOverlayFor(sender());
}

void DialogOverlay::releaseOverlayFor(const QObject *closing)
{
    // A dialog opened over another keeps the window dimmed until the last one ends; the one below
    // gets the focus back, so that its keys (Esc) work at once.
    m_openDialogs.removeAll(nullptr);
    for (auto it = m_openDialogs.crbegin(); it != m_openDialogs.crend(); ++it) {
        QWidget *dialog = *it;
        if (dialog && dialog != closing && dialog->isVisible()) {
            // A dialog closed earlier goes (deleted) later, maybe once the user has opened
            // another and a chooser over it: that chooser keeps the focus.
            if (closing && !ownDialogOnTop(dialog)) {
                dialog->raise();
                dialog->activateWindow();
                // A dialog still on screen as it reports closing takes the focus with it when it
                // goes: the window system hands it to the main window, which the dialog below
                // blocks. Once the closing one is gone, the one below asks for it again.
                const QPointer<QWidget> below = dialog;
                QTimer::singleShot(0, dialog, [below] {
                    if (below && below->isVisible() && !ownDialogOnTop(below)) {
                        below->raise();
                        below->activateWindow();
                    }
                });
            }
            return;
        }
    }
    if (m_overlay)
        m_overlay->hide();
}

void DialogOverlay::showInTurn(QWidget *dialog, std::function<void(QWidget *)> open)
{
    m_inTurn.append({dialog, std::move(open)});
    showNextInTurn();
}

void DialogOverlay::showNextInTurn()
{
    if (m_shownInTurn)
        return;
    while (!m_inTurn.isEmpty()) {
        const InTurn next = m_inTurn.takeFirst();
        if (!next.dialog)
            continue;
        m_shownInTurn = next.dialog;
        // Every one of these is deleted when it ends (closed, dismissed, or by the window system).
        connect(next.dialog, &QObject::destroyed, this, &DialogOverlay::showNextInTurn, Qt::QueuedConnection);
        next.open(next.dialog);
        return;
    }
}

void DialogOverlay::fitToWindow()
{
    if (m_overlay)
        m_overlay->setGeometry(0, 0, m_window->width(), m_window->height());
}

void DialogOverlay::applyThemeToDialogs()
{
    m_openDialogs.removeAll(nullptr);
    for (const QPointer<QWidget> &dialog : qAsConst(m_openDialogs)) {
        if (dialog->metaObject()->indexOfMethod("applyTheme()") >= 0)
            QMetaObject::invokeMethod(dialog, "applyTheme");
    }
}
