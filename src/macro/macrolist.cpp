#include "macrolist.h"

#include "cquelmoxml.h"
#include "ddatamanager.h"
#include "dmacrolistitem.h"
#include "filechooser.h"
#include "listrows.h"
#include "macroevents.h"
#include "macrofile.h"
#include "macrostoreedits.h"
#include "outsidefile.h"
#include "pickerfolder.h"

#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QMessageBox>
#include <QPointer>
#include <QSaveFile>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {
Q_LOGGING_CATEGORY(lcMacro, "tidelumen.macro")
} // namespace

MacroList::MacroList(const Widgets &widgets, const char *storePath, MacroEvents *events,
                     std::function<bool()> recording, std::function<bool()> recoverStore, QWidget *window)
    : m_ui(widgets), m_storePath(storePath), m_events(events), m_recording(std::move(recording)),
      m_recoverStore(std::move(recoverStore)), m_window(window), m_dialogDir(pickerfolder::start())
{
    // Scrolled (the list moves) or resized: the rows coming into view are built before they are
    // painted.
    m_ui.rowParent->installEventFilter(this);
    m_ui.scrollArea->viewport()->installEventFilter(this);
}

bool MacroList::eventFilter(QObject *watched, QEvent *event)
{
    if ((watched == m_ui.rowParent || watched == m_ui.scrollArea->viewport()) &&
        (event->type() == QEvent::Move || event->type() == QEvent::Resize))
        buildRowsInView();
    return QObject::eventFilter(watched, event);
}

void MacroList::clearRows()
{
    listrows::clear(m_ui.layout);
}

bool MacroList::read(std::vector<MacroNode> *nodes) const
{
    if (CQuelmoXML_SelectMacroAllNodes(m_storePath, nodes))
        return true;
    nodes->clear();
    // A damaged store is made anew at once (the window tells where the copy went) rather than
    // block every later action.
    return *m_storePath &&
           DDataManager::getInstance()->ensureStoreUsable(m_storePath, userstores::Kind::Macro).usable &&
           CQuelmoXML_SelectMacroAllNodes(m_storePath, nodes);
}

void MacroList::load()
{
    clearRows();
    m_rows.clear();
    m_current = nullptr;

    std::vector<MacroNode> nodes;
    if (!read(&nodes))
        qCWarning(lcMacro) << "[Macro editor] cannot read the macro store"
                           << QString::fromLocal8Bit(m_storePath);
    if (nodes.empty())
        m_events->showEmptyPage();
    // Rows put into a shown list are each shown and laid out on their own; into the hidden list
    // they are shown together when it is shown again.
    QWidget *list = m_ui.rowParent;
    const bool hidden = list->isHidden();
    list->hide();
    appendRows(nodes, 0);
    list->setHidden(hidden);
    chooseFirst(nodes);
}

void MacroList::reloadAfterCreate()
{
    std::vector<MacroNode> nodes;
    // Just written, the file reads; if not, the list shows no macro and the next action says why.
    static_cast<void>(CQuelmoXML_SelectMacroAllNodes(m_storePath, &nodes));
    // A macro is created after the last one: when the rows shown are the store's first macros,
    // only the new ones get rows (building all rows again costs seconds with hundreds of macros).
    bool shownArePrefix =
        nodes.size() >= std::size_t(m_rows.size()) && m_ui.layout->count() == m_rows.size() + 1;
    for (int i = 0; shownArePrefix && i < m_rows.size(); ++i) {
        shownArePrefix = m_rows.at(i)->index() == QString::fromUtf8(nodes[std::size_t(i)].index.c_str()) &&
                         m_rows.at(i)->name() == QString::fromUtf8(nodes[std::size_t(i)].name.c_str());
    }
    if (!shownArePrefix) {
        load();
        return;
    }
    appendRows(nodes, std::size_t(m_rows.size()));
    // As after a full listing: the first macro is selected and its events shown.
    if (m_current && !m_rows.isEmpty() && m_current != m_rows.first())
        m_current->setSelected(false);
    m_current = nullptr;
    chooseFirst(nodes);
}

void MacroList::appendRows(const std::vector<MacroNode> &nodes, std::size_t from)
{
    for (std::size_t i = from; i < nodes.size(); ++i) {
        const MacroNode &node = nodes[i];
        auto *row = new DMacroListItem(m_ui.rowParent, DMacroListItem::Build::WhenShown);
        connect(row, &DMacroListItem::sigMacroItemMouseClicked, this,
                [this, row](QString index, QString name) { choose(row, index, name); });
        connect(row, &DMacroListItem::sigModifyMacroItemNameIsEmpty, this,
                [this] { emit sigNotice(tr("Macro name can't be empty")); });
        connect(row, &DMacroListItem::sigModifyMacroItemNameSuccess, this,
                [this] { emit sigNotice(tr("Modify macro name successful")); });
        connect(row, &DMacroListItem::sigExportMacroChildList, this, &MacroList::exportChosenFolder);
        connect(row, &DMacroListItem::sigDeleteMacro, this,
                [this, row](QString index, QString name) { remove(row, index, name); });
        row->setMacroXmlPath(m_storePath);
        row->setMacroInfo(QString::fromUtf8(node.index.c_str()), QString::fromUtf8(node.name.c_str()));
        m_ui.layout->insertWidget(m_ui.layout->count() - 1, row);
        m_rows.append(row);
    }
    buildRowsInView();
}

void MacroList::buildRowsInView()
{
    // Only the rows in view are built: a list of hundreds of macros would otherwise build,
    // style and lay out thousands of widgets nobody sees. The rows are of one height and in the
    // list's order, so the rows in view follow from the scroll position, laid out or not yet.
    const QWidget *contents = m_ui.rowParent;
    const int view = m_ui.scrollArea->viewport()->height();
    if (!m_ui.scrollArea->isVisible() || view <= 0) {
        // Not on screen: what it will show is not known yet.
        for (DMacroListItem *row : qAsConst(m_rows))
            row->build();
        return;
    }
    const int step = qMax(1, m_rows.isEmpty() ? 1 : m_rows.first()->height() + m_ui.layout->spacing());
    const int top = -contents->y() - m_ui.layout->contentsMargins().top();
    const int first = qMax(0, top / step);
    const int last = qMin(int(m_rows.size()) - 1, (top + view) / step);
    for (int i = first; i <= last; ++i)
        m_rows.at(i)->build();
}

void MacroList::chooseFirst(const std::vector<MacroNode> &nodes)
{
    if (nodes.empty() || m_rows.isEmpty())
        return;
    m_current = m_rows.first();
    m_current->setSelected(true);
    choose(m_current, QString::fromUtf8(nodes.front().index.c_str()),
           QString::fromUtf8(nodes.front().name.c_str()));
}

void MacroList::choose(DMacroListItem *row, const QString &index, const QString &name)
{
    // A running recording keeps its macro.
    if (m_recording())
        return;
    const bool switched = row && row != m_current;
    if (switched) {
        for (DMacroListItem *other : qAsConst(m_rows))
            other->setSelected(other == row);
        m_current = row;
    }
    m_events->show(index, name, switched);
}

std::function<bool(int)> MacroList::boundIndexes() const
{
    if (!m_inUse)
        return {};
    const auto query = m_inUse;
    return [query](int index) { return query(QString::number(index)); };
}

void MacroList::create()
{
    std::vector<MacroNode> nodes;
    if (!read(&nodes)) {
        const QString why = DDataManager::storeRefusal(m_storePath);
        emit sigNotice(why.isEmpty() ? tr("Add macro failed") : why);
        return;
    }
    const QByteArray index = QByteArray::number(macrofile::lowestFreeIndex(nodes, boundIndexes()));
    const QByteArray name = QStringLiteral("Macro%1").arg(QString::fromLatin1(index)).toLatin1();
    const bool created =
        CQuelmoXML_CreateMacroXmlParentNode(m_storePath, index.constData(), name.constData());
    reloadAfterCreate();
    emit sigNotice(created ? tr("Add macro successful") : tr("Add macro failed"));
}

void MacroList::remove(DMacroListItem *row, const QString &index, const QString &name)
{
    if (m_recording())
        return;
    if (!(m_inUse && m_inUse(index))) {
        removeNow(row, index);
        return;
    }
    // Asked without waiting; the editor closed meanwhile takes the question with it.
    auto *box = new QMessageBox(
        QMessageBox::Warning, tr("Delete macro"),
        tr("Keys of the current profile still play the macro \"%1\". Delete it anyway? Those keys "
           "keep playing the macro as it is now.")
            .arg(name),
        QMessageBox::Yes | QMessageBox::No, m_window);
    box->setObjectName(QStringLiteral("macroInUseQuestion"));
    box->setDefaultButton(QMessageBox::No);
    box->setAttribute(Qt::WA_DeleteOnClose);
    QPointer<DMacroListItem> asked(row);
    connect(box, &QMessageBox::finished, this, [this, box, asked, index] {
        if (box->standardButton(box->clickedButton()) != QMessageBox::Yes)
            return;
        // The row went (deleted or the list reloaded) or a recording began while the question was
        // open: the answer is about a macro no longer shown as it was, and nothing is deleted.
        if (!asked || !m_rows.contains(asked) || m_recording()) {
            emit sigNotice(tr("The macro list changed before the answer: nothing was deleted"));
            return;
        }
        removeNow(asked, index);
    });
    box->open();
}

void MacroList::removeNow(DMacroListItem *row, const QString &index)
{
    if (!CQuelmoXML_DeleteMacroNode(m_storePath, index.toLatin1().constData())) {
        emit sigNotice(tr("Delete macro failed"));
        m_recoverStore();
        return;
    }
    m_ui.layout->removeWidget(row);
    row->hide();
    row->deleteLater();
    m_rows.removeAll(row);
    if (row == m_current)
        m_current = nullptr;
    // The rows below move up; one more comes into view.
    buildRowsInView();
    emit sigNotice(tr("Delete macro successful"));

    if (m_events->index() != index)
        return;
    m_current = nullptr;
    std::vector<MacroNode> nodes;
    // Just written, the file reads; if not, no macro is shown and the next action says why.
    static_cast<void>(CQuelmoXML_SelectMacroAllNodes(m_storePath, &nodes));
    if (nodes.empty()) {
        m_events->showNoMacro();
        return;
    }
    // The first row becomes the chosen one.
    choose(m_rows.isEmpty() ? nullptr : m_rows.first(), QString::fromUtf8(nodes.front().index.c_str()),
           QString::fromUtf8(nodes.front().name.c_str()));
}

void MacroList::exportChosenFolder(const QString &index, const QString &name)
{
    // The export writes the macro as the store holds it when the folder is chosen; the macro
    // deleted meanwhile fails with the export's own notice.
    filechooser::ask(m_window, filechooser::Kind::Folder, tr("Save directory"), m_dialogDir, QString(),
                     [this, index, name](const QString &folder) {
                         if (folder.isEmpty()) {
                             emit sigNotice(tr("Please select save directory first"));
                             return;
                         }
                         exportTo(folder, index, name);
                     });
}

QString MacroList::exportTo(const QString &folder, const QString &index, const QString &name)
{
    QList<MacroEventRecord> events;
    if (!CQuelmoXML_SelectAllKeyOrMouseEvent(m_storePath, index.toLatin1().constData(), &events)) {
        emit sigNotice(tr("Export macro failed"));
        return {};
    }
    const QDir dir(folder);
    const QString path =
        dir.absoluteFilePath(macrofile::exportBaseName(name, index) + QStringLiteral(".xml"));
    // The sanitised name holds no separator; this keeps it so should the rule ever change.
    if (QFileInfo(path).absoluteDir() != QDir(dir.absolutePath())) {
        emit sigNotice(tr("Export macro failed"));
        return {};
    }
    QString why;
    if (!outsidefile::pathFits(path, &why)) {
        qCWarning(lcMacro) << "[Macro editor] cannot export to" << path << why;
        emit sigNotice(tr("Export macro failed: %1").arg(why));
        return {};
    }
    QSaveFile file(path);
    const bool written = file.open(QIODevice::WriteOnly) &&
                         file.write(macrofile::write(index, name, events)) >= 0 && file.commit();
    if (!written) {
        qCWarning(lcMacro) << "[Macro editor] cannot write" << path << file.errorString();
        emit sigNotice(tr("Export macro failed"));
        return {};
    }
    emit sigNotice(tr("Export macro successful"));
    return path;
}

void MacroList::importChosenFile()
{
    filechooser::ask(m_window, filechooser::Kind::OpenFile, tr("Open macro file"), m_dialogDir,
                     tr("Macro files(*.xml)"), [this](const QString &path) {
                         if (!path.isEmpty())
                             importFrom(path);
                     });
}

bool MacroList::importFrom(const QString &filePath)
{
    // The whole file is read and checked before anything is created: a refused file leaves the
    // store as it was. Whatever the user picked (a FIFO, a device, a huge or hostile file), the
    // refusal comes at once and says why.
    QByteArray text;
    QString why;
    if (!outsidefile::read(filePath, outsidefile::Kind::MacroFile, &text, &why) ||
        !outsidefile::checkXmlText(text, outsidefile::Kind::MacroFile, filePath, &why)) {
        qCWarning(lcMacro) << "[Macro editor] import of" << filePath << "refused:" << why;
        emit sigNotice(tr("Import macro failed: %1").arg(why));
        return false;
    }
    const macrofile::ParseResult parsed = macrofile::parse(text);
    if (!parsed.ok) {
        qCDebug(lcMacro) << "error:" << parsed.error;
        emit sigNotice(tr("Import macro failed"));
        return false;
    }
    qCDebug(lcMacro) << parsed.macroIndex << parsed.macroName;

    std::vector<MacroNode> nodes;
    if (!read(&nodes)) {
        const QString refusal = DDataManager::storeRefusal(m_storePath);
        emit sigNotice(refusal.isEmpty() ? tr("Import macro failed") : refusal);
        return false;
    }
    const int newIndex = macrofile::nextImportIndex(nodes, boundIndexes());
    const QByteArray index = QByteArray::number(newIndex);
    const QByteArray name = macrofile::importedName(filePath, newIndex).toUtf8();
    const bool stored = macrostoreedits::createMacro(m_storePath, index, name, parsed.events);
    if (!stored)
        m_recoverStore();
    reloadAfterCreate();
    emit sigNotice(stored ? tr("Import macro successful") : tr("Import macro failed"));
    return stored;
}
