#pragma once

#include <QDialog>
#include <QFont>
#include <QString>
#include <climits>
#include <functional>
#include <memory>

class CbNotice;
class MacroEvents;
class MacroList;
class MacroRecorder;

namespace Ui {
class DMacroPage;
}

// The macro editor: the stored macros on the left (MacroList), the selected macro's events in the
// centre with the insert and property panels on the right (MacroEvents), and the recording of
// keys and clicks into it (MacroRecorder). The page keeps the form, its look and the wiring. It
// keeps no macro data between operations: every list it shows is read back from the macro store.
class DMacroPage : public QDialog
{
    Q_OBJECT

public:
    explicit DMacroPage(QWidget *parent = nullptr);
    ~DMacroPage() override;

    // False when the path does not fit the store's path buffer; the editor then lists nothing.
    bool setMacroXmlPath(const char *path);

    void loadMacroList();
    int nextEventMark();
    void notifyMacroChanged(int reason);

    // Starts a recording of the selected macro from the keyboard and mouse hooks, or stops and
    // stores the running one.
    void toggleRecording();
    bool recording() const;

    // Writes the macro's exchange file into a folder; the written path, or empty on failure.
    QString exportMacroTo(const QString &folder, const QString &index, const QString &name);
    // Creates a macro from an exchange file; false, with nothing created, when it is refused.
    bool importMacroFrom(const QString &filePath);

    // Asks whether keys of the shown profile play a macro (by index); deleting such a macro asks
    // the user first.
    void setMacroUseQuery(std::function<bool(const QString &)> query);

    QString currentIndex() const;
    QString currentName() const;
    int pressCount() const;
    int totalDelayMs() const;

signals:
    void sigMacroPageClose();
    void sigMacroListHaveChanged(QString strMacroIndex, QString strMacroName);

public slots:
    void onScrollSheetSet();
    void reject() override;
    void applyTheme();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private slots:
    void on_pushButton_Close_clicked();

private:
    void showToast(const QString &text);
    // After a refused write: true when the store had been damaged and is now made anew, the
    // list then showing it.
    bool recoverStore();

    std::unique_ptr<Ui::DMacroPage> ui;
    char macroXmlPath[PATH_MAX] = {};
    CbNotice *notice = nullptr;
    QFont pageFont;
    QString scrollBarStyle;
    // Owned here, not by Qt parents: they go before the form's widgets, whose teardown (a key
    // field losing its focus) they must not act on. The recorder goes first and stops the hooks
    // it started.
    std::unique_ptr<MacroEvents> events;
    std::unique_ptr<MacroList> list;
    std::unique_ptr<MacroRecorder> recorder;
};
