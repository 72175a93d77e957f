#pragma once

#include "macronode.h"

#include <QList>
#include <QObject>
#include <QString>

#include <cstddef>
#include <functional>
#include <vector>

class DMacroListItem;
class MacroEvents;
class QScrollArea;
class QVBoxLayout;
class QWidget;

// The stored macros at the editor's left, one row each: listing them (rows built as they come into
// view), choosing one (its events are shown), create, delete, export and import, and the notices of
// a row's rename.
class MacroList : public QObject
{
    Q_OBJECT

public:
    // The list's widgets (they belong to the editor's form).
    struct Widgets
    {
        QScrollArea *scrollArea = nullptr;
        QWidget *rowParent = nullptr;
        QVBoxLayout *layout = nullptr;
    };

    // `storePath` is the editor's store path, which outlives the list; `events` shows the chosen
    // macro's events; `recording` tells whether a recording runs (it keeps its macro);
    // `recoverStore` makes a damaged store anew after a refused write (true when it did, the list
    // then showing it). `window` parents the dialogs.
    MacroList(const Widgets &widgets, const char *storePath, MacroEvents *events,
              std::function<bool()> recording, std::function<bool()> recoverStore, QWidget *window);

    // Reads the macro list; a damaged store is made anew first (the user is told of the copy).
    bool read(std::vector<MacroNode> *nodes) const;
    // Lists the store's macros and chooses the first.
    void load();
    // Deletes every row (the spacer stays).
    void clearRows();
    bool isEmpty() const { return m_rows.isEmpty(); }
    // A macro is chosen (its row selected and its events shown).
    bool hasChosen() const { return m_current != nullptr; }

    // Asks whether keys of the shown profile play a macro (by index); deleting such a macro asks
    // the user first.
    void setUseQuery(std::function<bool(const QString &)> query) { m_inUse = std::move(query); }

    // The buttons above the list.
    void create();
    void importChosenFile();
    // Writes the macro's exchange file into a folder; the written path, or empty on failure.
    QString exportTo(const QString &folder, const QString &index, const QString &name);
    // Creates a macro from an exchange file; false, with nothing created, when it is refused.
    bool importFrom(const QString &filePath);

signals:
    void sigNotice(const QString &text);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // After a macro was created: rows for the new macros, the first macro selected.
    void reloadAfterCreate();
    void appendRows(const std::vector<MacroNode> &nodes, std::size_t from);
    // Builds the rows in view; the others stay empty until they come into view.
    void buildRowsInView();
    void chooseFirst(const std::vector<MacroNode> &nodes);
    // Selects `row` (null: the chosen row stays) and shows the events of the macro `index`.
    void choose(DMacroListItem *row, const QString &index, const QString &name);
    void remove(DMacroListItem *row, const QString &index, const QString &name);
    void removeNow(DMacroListItem *row, const QString &index);
    void exportChosenFolder(const QString &index, const QString &name);
    std::function<bool(int)> boundIndexes() const;

    Widgets m_ui;
    const char *m_storePath;
    MacroEvents *m_events;
    std::function<bool()> m_recording;
    std::function<bool()> m_recoverStore;
    QWidget *m_window;
    QString m_dialogDir;
    QList<DMacroListItem *> m_rows;
    DMacroListItem *m_current = nullptr;
    std::function<bool(const QString &)> m_inUse;
};
