#pragma once

#include <QString>
#include <QWidget>
#include <climits>
#include <memory>

class ArrowWidget;
class QLineEdit;
class macroMenuToolWidget;

namespace Ui {
class DMacroListItem;
}

// One macro of the editor's list: its name, an inline rename editor and an operate button whose
// pop-up offers Export, Delete and Modify Name. Renaming is the one store write the row does itself.
class DMacroListItem : public QWidget
{
    Q_OBJECT

public:
    // A row of a long list is built when it comes into view (build()); until then it is an empty
    // widget of the row's height that keeps its place in the list.
    enum class Build
    {
        Now,
        WhenShown
    };

    explicit DMacroListItem(QWidget *parent = nullptr, Build when = Build::Now);
    ~DMacroListItem() override;

    // Builds the row's name, operate button and look; does nothing once built.
    void build();

    // False (and the row keeps no path) when the path does not fit; it is never cut short.
    bool setMacroXmlPath(const char *path);
    void setMacroInfo(QString index, QString name);
    void setSelected(bool selected);

    QString index() const { return macroIndex; }
    QString name() const { return macroName; }
    bool isSelected() const { return m_selected; }
    // The pop-up of the operate button; null until it is first opened.
    ArrowWidget *operatePopup() const { return operateMenu; }

signals:
    void sigMacroItemMouseClicked(QString strMacroIndex, QString strMacroName);
    void sigExportMacroChildList(QString strMacroIndex, QString strMacroName);
    void sigDeleteMacro(QString strMacroIndex, QString strMacroName);
    void sigModifyMacroItemNameIsEmpty();
    void sigModifyMacroItemNameSuccess();

public slots:
    void onCloseMenuWidow();
    void onMacroExport();
    void onMacroDelete();
    void onMacroModifyNanme();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private slots:
    void on_pushButton_MacroOperate_clicked();
    void saveName();
    void cancelRename();

private:
    // The rename page (name field, save and cancel) is built when renaming first starts: a list
    // of hundreds of macros then builds a third fewer widgets.
    void buildRenamePage();

    std::unique_ptr<Ui::DMacroListItem> ui;
    char macroXmlPath[PATH_MAX] = {};
    QString macroName;
    QString macroIndex = QStringLiteral("-1");
    ArrowWidget *operateMenu = nullptr;
    QWidget *renamePage = nullptr;
    QLineEdit *nameEdit = nullptr;
    bool m_selected = false;
};
