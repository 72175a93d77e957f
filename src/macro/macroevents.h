#pragma once

#include "macroeventrecord.h"

#include <QList>
#include <QObject>
#include <QString>

#include <functional>

class DCatchKeyAndMouseItem;
class QLabel;
class QLineEdit;
class QRadioButton;
class QScrollArea;
class QStackedWidget;
class QVBoxLayout;
class QWidget;

// The events of the shown macro in the editor's centre, with the insert and property panels beside
// them: showing them, selecting one, inserting, modifying, deleting, clearing and moving. The store
// is written first; the rows change only once it took the change.
class MacroEvents : public QObject
{
    Q_OBJECT

public:
    // The list's and the two panels' widgets (they belong to the editor's form).
    struct Widgets
    {
        // The event list: its stack (list or "Record is empty"), rows, scroll area and total time.
        QStackedWidget *stack = nullptr;
        QWidget *listPage = nullptr;
        QWidget *emptyPage = nullptr;
        QScrollArea *scrollArea = nullptr;
        QWidget *rowParent = nullptr;
        QVBoxLayout *layout = nullptr;
        QLabel *total = nullptr;
        // The insert panel: key or mouse, the mouse button, before or after the selected event.
        QStackedWidget *insertKind = nullptr;
        QWidget *insertKeyPage = nullptr;
        QWidget *insertMousePage = nullptr;
        QRadioButton *insertKey = nullptr;
        QRadioButton *insertMouse = nullptr;
        QRadioButton *insertLeft = nullptr;
        QRadioButton *insertCenter = nullptr;
        QRadioButton *insertRight = nullptr;
        QRadioButton *insertAfter = nullptr;
        // The property panel of the selected event.
        QStackedWidget *property = nullptr;
        QWidget *propertyKeyPage = nullptr;
        QWidget *propertyMousePage = nullptr;
        QRadioButton *propertyKey = nullptr;
        QRadioButton *propertyMouse = nullptr;
        QRadioButton *propertyLeft = nullptr;
        QRadioButton *propertyCenter = nullptr;
        QRadioButton *propertyRight = nullptr;
        QLineEdit *propertyKeyName = nullptr;
        QLineEdit *propertyDelay = nullptr;
    };

    // The key last captured into a key field (code -1: none yet).
    struct CapturedKey
    {
        QString name;
        int code = -1;
    };

    // `storePath` is the editor's store path, which outlives the events; `capturedKey` reads the
    // key captured last; `recoverStore` makes a damaged store anew after a refused write (true when
    // it did, the list then showing it).
    MacroEvents(const Widgets &widgets, const char *storePath, std::function<CapturedKey()> capturedKey,
                std::function<bool()> recoverStore, QObject *parent = nullptr);

    // One stored event from its texts.
    static MacroEventRecord record(const QString &mark, const QString &delay, const QString &type,
                                   int keyCode, const QString &codeName, const QString &operateExplain);

    // Shows the events the store holds for the macro; `switched` when another macro was chosen
    // (its selected position starts at the top).
    void show(const QString &index, const QString &name, bool switched);
    // Shows the shown macro again as the store holds it.
    void reshow() { show(m_index, m_name, false); }
    // No event shown: the list is empty and the property panel shows none.
    void showNone();
    // No macro is left: nothing is shown, and the change is announced.
    void showNoMacro();
    // The stack shows the list or "Record is empty"; the rows stay.
    void showListPage();
    void showEmptyPage();
    // Deletes every row (the spacer stays).
    void clearRows();

    QString index() const { return m_index; }
    QString name() const { return m_name; }
    int pressCount() const { return m_pressCount; }
    void addPress() { ++m_pressCount; }
    int totalDelay() const { return m_totalDelay; }
    void showTotal();
    int rowCount() const;
    // The first mark after every mark the store holds for the shown macro.
    int nextMark() const;
    // A recorded event's row at the end of the list, scrolled into view.
    void appendRecorded(const QString &mark, int delay, const QString &type, int keyCode,
                        const QString &codeName, const QString &operateExplain);

    // The buttons of the insert and property panels.
    void insert();
    void modify();
    void clear();
    void moveUp() { moveSelected(-1); }
    void moveDown() { moveSelected(1); }
    void chooseInsertKey();
    void chooseInsertMouse();
    void chooseKeyProperty();
    void chooseMouseProperty();

signals:
    void sigNotice(const QString &text);
    // The shown macro's events were changed in the store.
    void sigChanged();

private:
    DCatchKeyAndMouseItem *createRow(const QString &mark, int delay, const QString &type, int keyCode,
                                     const QString &codeName, const QString &operateExplain);
    void insertRow(const QString &mark, int delay, const QString &type, int keyCode, const QString &codeName,
                   const QString &operateExplain, int position);
    DCatchKeyAndMouseItem *rowAt(int position) const;
    DCatchKeyAndMouseItem *partnerOf(const DCatchKeyAndMouseItem *row) const;
    void removeRow(DCatchKeyAndMouseItem *row);
    void rowClicked(DCatchKeyAndMouseItem *row, const QString &delay, const QString &type,
                    const QString &keyCode, const QString &codeName);
    void selectRow(DCatchKeyAndMouseItem *row);
    void deleteRow(DCatchKeyAndMouseItem *row);
    void moveSelected(int step);
    void clearProperty();
    QList<MacroEventRecord> shownEvents() const;
    bool replaceStoredEvents(const QList<MacroEventRecord> &events);

    Widgets m_ui;
    const char *m_storePath;
    std::function<CapturedKey()> m_capturedKey;
    std::function<bool()> m_recoverStore;
    QString m_index;
    QString m_name;
    QList<DCatchKeyAndMouseItem *> m_rows;
    int m_pressCount = 0;
    int m_totalDelay = 0;
    bool m_selected = false;
    DCatchKeyAndMouseItem *m_selectedRow = nullptr;
    QString m_selectedMark;
    int m_selectedSide = -1;
    int m_selectedPosition = 0;
};
