// Whole-macro operations of the macro editor: create, delete, export and import.
#include "dmacropage.h"
#include "ui_dmacropage.h"

#include "cquelmoxml.h"
#include "dcatchkeyandmouseitem.h"
#include "ddatamanager.h"
#include "dmacrolistitem.h"
#include "macrofile.h"
#include "macrostoreedits.h"
#include "outsidefile.h"

#include <QDebug>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QMessageBox>
#include <QSaveFile>
#include <vector>

namespace {
Q_LOGGING_CATEGORY(lcMacro, "tidelumen.macro")
} // namespace

void DMacroPage::setMacroUseQuery(std::function<bool(const QString &)> query)
{
    macroInUse = std::move(query);
}

std::function<bool(int)> DMacroPage::boundIndexes() const
{
    if (!macroInUse)
        return {};
    const auto query = macroInUse;
    return [query](int index) { return query(QString::number(index)); };
}

void DMacroPage::on_pushButton_Add_clicked()
{
    std::vector<MacroNode> nodes;
    if (!readMacroList(&nodes)) {
        const QString why = DDataManager::storeRefusal(macroXmlPath);
        showToast(why.isEmpty() ? tr("Add macro failed") : why);
        return;
    }
    const QByteArray index = QByteArray::number(macrofile::lowestFreeIndex(nodes, boundIndexes()));
    const QByteArray name = QStringLiteral("Macro%1").arg(QString::fromLatin1(index)).toLatin1();
    const bool created =
        CQuelmoXML_CreateMacroXmlParentNode(macroXmlPath, index.constData(), name.constData());
    reloadAfterCreate();
    showToast(created ? tr("Add macro successful") : tr("Add macro failed"));
}

void DMacroPage::onDeleteMacro(QString strMacroIndex, QString strMacroName)
{
    if (isRecording)
        return;
    auto *row = qobject_cast<DMacroListItem *>(sender());
    if (!row)
        return;
    if (macroInUse && macroInUse(strMacroIndex)) {
        const QMessageBox::StandardButton answer = QMessageBox::warning(
            this, tr("Delete macro"),
            tr("Keys of the current profile still play the macro \"%1\". Delete it anyway? Those keys "
               "keep playing the macro as it is now.")
                .arg(strMacroName),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
        if (answer != QMessageBox::Yes)
            return;
    }
    if (!CQuelmoXML_DeleteMacroNode(macroXmlPath, strMacroIndex.toLatin1().constData())) {
        showToast(tr("Delete macro failed"));
        recoverStore();
        return;
    }
    macroListLayout->removeWidget(row);
    row->hide();
    row->deleteLater();
    macroItems.removeAll(row);
    if (row == currentMacroItem)
        currentMacroItem = nullptr;
    // The rows below move up; one more comes into view.
    buildRowsInView();
    showToast(tr("Delete macro successful"));

    if (currentMacroIndex != strMacroIndex)
        return;
    currentMacroItem = nullptr;
    std::vector<MacroNode> nodes;
    // Just written, the file reads; if not, no macro is shown and the next action says why.
    static_cast<void>(CQuelmoXML_SelectMacroAllNodes(macroXmlPath, &nodes));
    if (nodes.empty()) {
        currentMacroIndex.clear();
        currentMacroName.clear();
        showNoEvents();
        notifyMacroChanged(0);
        keyDownCount = 0;
        return;
    }
    selectFirstOnLoad = true;
    onMacroItemMouseClicked(QString::fromUtf8(nodes.front().index.c_str()),
                            QString::fromUtf8(nodes.front().name.c_str()));
}

void DMacroPage::onExportMacroChildList(QString strMacroIndex, QString strMacroName)
{
    const QString folder =
        QFileDialog::getExistingDirectory(this, tr("Save directory"), fileDialogDir,
                                          QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    if (folder.isEmpty()) {
        showToast(tr("Please select save directory first"));
        return;
    }
    exportMacroTo(folder, strMacroIndex, strMacroName);
}

QString DMacroPage::exportMacroTo(const QString &folder, const QString &index, const QString &name)
{
    QList<MacroEventRecord> events;
    if (!CQuelmoXML_SelectAllKeyOrMouseEvent(macroXmlPath, index.toLatin1().constData(), &events)) {
        showToast(tr("Export macro failed"));
        return {};
    }
    const QDir dir(folder);
    const QString path =
        dir.absoluteFilePath(macrofile::exportBaseName(name, index) + QStringLiteral(".xml"));
    // The sanitised name holds no separator; this keeps it so should the rule ever change.
    if (QFileInfo(path).absoluteDir() != QDir(dir.absolutePath())) {
        showToast(tr("Export macro failed"));
        return {};
    }
    QString why;
    if (!outsidefile::pathFits(path, &why)) {
        qCWarning(lcMacro) << "[Macro editor] cannot export to" << path << why;
        showToast(tr("Export macro failed: %1").arg(why));
        return {};
    }
    QSaveFile file(path);
    const bool written = file.open(QIODevice::WriteOnly) &&
                         file.write(macrofile::write(index, name, events)) >= 0 && file.commit();
    if (!written) {
        qCWarning(lcMacro) << "[Macro editor] cannot write" << path << file.errorString();
        showToast(tr("Export macro failed"));
        return {};
    }
    showToast(tr("Export macro successful"));
    return path;
}

void DMacroPage::on_pushButton_Import_clicked()
{
    const QString path =
        QFileDialog::getOpenFileName(this, tr("Open macro file"), fileDialogDir, tr("Macro files(*.xml)"));
    if (path.isEmpty())
        return;
    importMacroFrom(path);
}

bool DMacroPage::importMacroFrom(const QString &filePath)
{
    // The whole file is read and checked before anything is created: a refused file leaves the
    // store as it was. Whatever the user picked (a FIFO, a device, a huge or hostile file), the
    // refusal comes at once and says why.
    QByteArray text;
    QString why;
    if (!outsidefile::read(filePath, outsidefile::Kind::MacroFile, &text, &why) ||
        !outsidefile::checkXmlText(text, outsidefile::Kind::MacroFile, filePath, &why)) {
        qCWarning(lcMacro) << "[Macro editor] import of" << filePath << "refused:" << why;
        showToast(tr("Import macro failed: %1").arg(why));
        return false;
    }
    const macrofile::ParseResult parsed = macrofile::parse(text);
    if (!parsed.ok) {
        qCDebug(lcMacro) << "error:" << parsed.error;
        showToast(tr("Import macro failed"));
        return false;
    }
    qCDebug(lcMacro) << parsed.macroIndex << parsed.macroName;

    std::vector<MacroNode> nodes;
    if (!readMacroList(&nodes)) {
        const QString refusal = DDataManager::storeRefusal(macroXmlPath);
        showToast(refusal.isEmpty() ? tr("Import macro failed") : refusal);
        return false;
    }
    const int newIndex = macrofile::nextImportIndex(nodes, boundIndexes());
    const QByteArray index = QByteArray::number(newIndex);
    const QByteArray name = macrofile::importedName(filePath, newIndex).toUtf8();
    const bool stored = macrostoreedits::createMacro(macroXmlPath, index, name, parsed.events);
    if (!stored)
        recoverStore();
    reloadAfterCreate();
    showToast(stored ? tr("Import macro successful") : tr("Import macro failed"));
    return stored;
}
