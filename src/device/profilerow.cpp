#include "profilerow.h"

#include "arrowwidget.h"
#include "cquelmoxml.h"
#include "customlightdefaults.h"
#include "ddatamanager.h"
#include "deviceprofilefiles.h"
#include "dprofilemenutoolwidget.h"
#include "filechooser.h"
#include "fixedtext.h"
#include "outsidefile.h"
#include "pickerfolder.h"
#include "profilenodeinfo.h"
#include "utf8limit.h"
#include "xmlstore.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QShortcut>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTimer>

// The row's texts keep the catalogue context of the device page, where the row was first built.

namespace {
Q_LOGGING_CATEGORY(lcProfileRow, "tidelumen.device.profilerow")

// The profile row's width as the form gives it, with the profile list shown.
constexpr int kProfileRowMaxWidth = 210;

template <std::size_t N> QString utf8Of(const char (&field)[N])
{
    const std::string_view v = fixedtext::view(field);
    return QString::fromUtf8(v.data(), static_cast<int>(v.size()));
}

ProfileNodeList profilesOf(const char *path)
{
    ProfileNodeList nodes;
    // Unreadable, the list is empty: the window named the file, and the row refuses changes.
    if (path && *path)
        static_cast<void>(CQuelmoXML_SelectProFileAllNodes(path, &nodes));
    return nodes;
}

bool profileExists(const char *path, int index)
{
    return path && *path &&
           CQuelmoXML_IsExistenceSelectProfileNode(path, QByteArray::number(index).constData());
}
} // namespace

ProfileRow::ProfileRow(Host *host, const Widgets &widgets, QWidget *window)
    : QObject(window), m_host(host), m_ui(widgets), m_window(window),
      m_path(new char[DDataManager::kPathBufferSize]())
{
}

ProfileRow::~ProfileRow() = default;

QString ProfileRow::layerFilePath() const
{
    return QFile::decodeName(m_path.get());
}

bool ProfileRow::setPath(std::string_view path)
{
    const bool taken = fixedtext::copyWhole(m_path.get(), DDataManager::kPathBufferSize, path);
    dropStaleQuestion();
    return taken;
}

void ProfileRow::clearPath()
{
    std::fill_n(m_path.get(), DDataManager::kPathBufferSize, '\0');
    dropStaleQuestion();
}

void ProfileRow::setIndex(int index)
{
    m_index = index;
    dropStaleQuestion();
}

void ProfileRow::readCurrentIndex()
{
    const char *path = m_path.get();
    m_index = CQuelmoXML_GetCreateXMLFileProfileIndex(path);
    const auto dropStale = qScopeGuard([this] { dropStaleQuestion(); });
    if (m_index >= 0)
        return;
    // No stored current profile: fall back to the first one the file lists, and keep that.
    ProfileNodeList nodes;
    if (CQuelmoXML_SelectProFileAllNodes(path, &nodes) && !nodes.empty()) {
        m_index = QByteArray::fromStdString(nodes.front().first).toInt();
        // Not kept, the next start falls back to the same first profile again.
        if (!CQuelmoXML_ModifyXMLFileProfileIndex(path, m_index))
            qCWarning(lcProfileRow, "%s: cannot store the fallback current profile", path);
    }
    qCWarning(lcProfileRow, "%s had no current profile; using %d", path, m_index);
}

bool ProfileRow::openFolder(const QString &folder, bool magnetic)
{
    m_folder = folder;
    // Until this folder's file is taken, no file is the row's: nothing below may write into the
    // file of the keyboard shown before.
    clearPath();
    DDataManager *dm = DDataManager::getInstance();
    if (magnetic)
        dm->setMagneticProfileXmlPath(
            QFile::encodeName(DeviceProfileFiles::filePath(folder, DeviceProfileFiles::HeavyPress))
                .constData());
    const bool prepared = DeviceProfileFiles::prepare(folder, magnetic, [this](const char *newFile) {
        if (!setPath(newFile))
            return false;
        m_index = 1;
        const ProfileOperations::Defaults d = m_host->defaults();
        return CustomLightDefaults::addDefaultLightConfig(m_path.get(), 1, d.synchronise) &&
               CustomLightDefaults::addDefaultCustomLights(m_path.get(), 1, d.keyCount, d.modelKey);
    });
    // A file that is there but cannot be used (a folder in its place, say) is named below with its
    // reason; the folder is blamed only when the file could not be made in it.
    const QString defaultFile = DeviceProfileFiles::filePath(folder, DeviceProfileFiles::DefaultLayer);
    const QFileInfo defaultInfo(defaultFile);
    const bool fileInTheWay = QFileInfo(folder).isDir() && (defaultInfo.exists() || defaultInfo.isSymLink());
    if (!prepared && !defaultInfo.isFile() && !fileInTheWay) {
        emit sigNotice(QCoreApplication::translate(
                           "DDevicePage", "The profile folder %1 cannot be created; profiles cannot be saved")
                           .arg(QDir::toNativeSeparators(folder)));
    }
    reportDamagedFiles();
    // A file the user may not read, or no file at all, is left as it is; the window says which and
    // why, once, and the row refuses changes with that reason.
    for (int file = DeviceProfileFiles::DefaultLayer;
         file <= (magnetic ? DeviceProfileFiles::HeavyPress : DeviceProfileFiles::FnLayer); ++file) {
        const QString layer = DeviceProfileFiles::filePath(folder, file);
        QString why;
        if (!outsidefile::unreadable(layer, &why))
            continue;
        qCWarning(lcProfileRow, "%s", qUtf8Printable(why));
        dm->reportUnreadableStore(layer, why);
        if (m_refusal.isEmpty())
            m_refusal = why;
    }
    // Profiles an older version left half-built get their missing default items.
    for (int file = DeviceProfileFiles::DefaultLayer; file <= DeviceProfileFiles::FnLayer; ++file) {
        const QByteArray layer = QFile::encodeName(DeviceProfileFiles::filePath(folder, file));
        if (QFileInfo(QFile::decodeName(layer)).isFile())
            ProfileOperations::completeProfiles(layer.constData(), m_host->defaults());
    }
    return setPath(QFile::encodeName(DeviceProfileFiles::filePath(folder, DeviceProfileFiles::DefaultLayer))
                       .constData());
}

bool ProfileRow::refuseUnreadable()
{
    if (m_refusal.isEmpty())
        return false;
    emit sigNotice(m_refusal);
    return true;
}

bool ProfileRow::reportDamagedFiles()
{
    if (m_folder.isEmpty())
        return false;
    const auto moved = XmlStore::instance().takeMovedAside(m_folder);
    QStringList lines;
    for (const auto &pair : moved)
        lines << QCoreApplication::translate(
                     "DDevicePage",
                     "The profile file was damaged and has been reset; the damaged copy was kept as %1")
                     .arg(QDir::toNativeSeparators(pair.second));
    if (lines.isEmpty())
        return false;
    // A toast fades before a path this long is read: a box that stays until dismissed, without
    // blocking the window.
    auto *box = new QMessageBox(QMessageBox::Warning, QCoreApplication::translate("DDevicePage", "Profiles"),
                                lines.join(QLatin1Char('\n')), QMessageBox::Ok, m_window);
    box->setObjectName(QStringLiteral("profileFileDamagedBox"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
    return true;
}

bool ProfileRow::recoverDamagedFiles()
{
    // A write that found the file damaged moved it aside: make the files anew and load them now,
    // rather than leave an empty list until the next start.
    const char *path = m_path.get();
    if (m_folder.isEmpty() || !*path || QFileInfo(QFile::decodeName(path)).isFile())
        return false;
    return m_host->recoverDamagedFiles();
}

void ProfileRow::showList()
{
    const QSignalBlocker blocker(m_ui.list);
    m_ui.list->clear();
    const ProfileNodeList nodes = profilesOf(m_path.get());
    int current = 0;
    for (const auto &[index, name] : nodes) {
        const int value = QByteArray::fromStdString(index).toInt();
        if (value == m_index)
            current = m_ui.list->count();
        m_ui.list->addItem(QString::fromStdString(name), value);
    }
    m_ui.list->setCurrentIndex(nodes.empty() ? -1 : current);
}

void ProfileRow::showMenu()
{
    // Built once; every press shows the same menu again.
    if (!m_menu) {
        m_menu = new DProfileMenuToolWidget(m_window);
        m_menu->setWindowOpacity(1.0);
        connect(m_menu, &DProfileMenuToolWidget::sigCloseMenuWidow, this, &ProfileRow::closeMenu);
        connect(m_menu, &DProfileMenuToolWidget::sigProfileCreate, this, &ProfileRow::create);
        connect(m_menu, &DProfileMenuToolWidget::sigProfileDelete, this, &ProfileRow::remove);
        connect(m_menu, &DProfileMenuToolWidget::sigProfileExport, this, &ProfileRow::exportCurrent);
        connect(m_menu, &DProfileMenuToolWidget::sigProfileImport, this, &ProfileRow::importFile);
        connect(m_menu, &DProfileMenuToolWidget::sigProfileModifyName, this, &ProfileRow::startRename);
        m_menuPopup = new ArrowWidget(1, m_window);
        m_menuPopup->setCenterWidget(m_menu);
    }
    // Built once, shown in the language chosen since.
    m_menu->retranslate();
    // As wide as the longest entry needs in the chosen language, with a gap of 8 px to the menu's
    // frame (the pop-up's margins are 15 px a side), growing to the left so that its arrow stays
    // over the button.
    m_menu->ensurePolished();
    const int grow = qMax(0, m_menu->sizeHint().width() + 2 * 8 + 30 - 160);
    m_menuPopup->setWidgetSize(160 + grow, 180);
    m_menuPopup->setArrowStartX(120 + grow);
    QPushButton *button = m_ui.menuButton;
    const QPoint tip = button->mapToGlobal(QPoint(button->width() / 2, button->height() - 6));
    m_menuPopup->placeAt(tip - QPoint(127 + grow, 200));
    m_menuPopup->show();
    m_menuPopup->activateWindow();
}

void ProfileRow::closeMenu()
{
    if (m_menuPopup)
        m_menuPopup->hide();
}

void ProfileRow::create()
{
    const char *path = m_path.get();
    if (!*path || refuseUnreadable())
        return;
    const ProfileNodeList nodes = profilesOf(path);
    if (static_cast<int>(nodes.size()) >= kMaxProfiles) {
        emit sigNotice(
            QCoreApplication::translate("DDevicePage", "The number of profile has reached the maximum"));
        return;
    }
    const int index = (nodes.empty() ? 1 : QByteArray::fromStdString(nodes.back().first).toInt()) + 1;
    const QByteArray name = QStringLiteral("Profile%1").arg(index).toLatin1();
    if (profileExists(path, index)) {
        emit sigNotice(QCoreApplication::translate(
            "DDevicePage", "Create failed, the index node is already existence, please checked"));
        return;
    }
    if (!ProfileOperations::create(path, index, name, m_host->defaults())) {
        qCWarning(lcProfileRow, "Cannot create profile %d in %s", index, path);
        if (recoverDamagedFiles())
            return;
        emit sigNotice(QCoreApplication::translate("DDevicePage", "Create profile failed: %1")
                           .arg(DDataManager::storeNotWrittenText(QFile::decodeName(path))));
        return;
    }
    m_host->showProfiles();
    emit sigNotice(QCoreApplication::translate("DDevicePage", "Create profile successful"));
}

void ProfileRow::remove()
{
    const char *path = m_path.get();
    if (!*path || refuseUnreadable())
        return;
    if (profilesOf(path).size() <= 1) {
        emit sigNotice(QCoreApplication::translate("DDevicePage", "Need keep at least one profile"));
        return;
    }
    int next = 0;
    if (!ProfileOperations::remove(path, m_index, &next)) {
        qCWarning(lcProfileRow, "Cannot delete profile %d in %s", m_index, path);
        if (recoverDamagedFiles())
            return;
        emit sigNotice(QCoreApplication::translate("DDevicePage", "Delete profile failed: %1")
                           .arg(DDataManager::storeNotWrittenText(QFile::decodeName(path))));
        return;
    }
    m_index = next;
    m_host->loadProfile();
    emit sigNotice(QCoreApplication::translate("DDevicePage", "Delete profile successful"));
}

void ProfileRow::startRename()
{
    ProfileNodeInfo info{};
    const char *path = m_path.get();
    if (!*path || refuseUnreadable() ||
        !CQuelmoXML_SelectProfileNodeInfo(path, QByteArray::number(m_index).constData(), &info))
        return;
    QLineEdit *edit = m_ui.name;
    if (!edit->findChild<QShortcut *>(QStringLiteral("shortcut_CancelRename"))) {
        // Enter saves and Escape cancels, as in any inline editor.
        connect(edit, &QLineEdit::returnPressed, this, &ProfileRow::saveName);
        auto *cancel =
            new QShortcut(QKeySequence(Qt::Key_Escape), edit, nullptr, nullptr, Qt::WidgetShortcut);
        cancel->setObjectName(QStringLiteral("shortcut_CancelRename"));
        connect(cancel, &QShortcut::activated, this, &ProfileRow::cancelRename);
        // The profile store reads a name back into a field of fixed size.
        Utf8LimitValidator::limit(edit, static_cast<int>(sizeof(ProfileNodeInfo::name)) - 1);
        // Room for a twelve-character name besides the frame and the padding.
        edit->ensurePolished();
        edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance(QLatin1Char('M')) * 12 + 12);
    }
    // The row widens for the name and its save and cancel buttons, which would otherwise sit on
    // the name's end; it narrows again when the editor closes.
    m_ui.nameLayout->invalidate(); // the field's new minimum is not in its sizes yet
    const QMargins margins = m_ui.rowLayout->contentsMargins();
    const int rowWidth =
        qMax(kProfileRowMaxWidth, m_ui.nameLayout->minimumSize().width() + margins.left() + margins.right());
    m_ui.row->setMinimumWidth(rowWidth);
    m_ui.row->setMaximumWidth(rowWidth);
    edit->setText(utf8Of(info.name));
    m_ui.stack->setCurrentWidget(m_ui.namePage);
    edit->selectAll();
    // The menu had the activation and has just closed: the window takes it back itself rather than
    // wait for the window manager to hand it back, so that typing reaches the name.
    m_window->window()->activateWindow();
    edit->setFocus(Qt::OtherFocusReason);
}

void ProfileRow::saveName()
{
    const QString name = m_ui.name->text();
    if (name.isEmpty()) {
        emit sigNotice(QCoreApplication::translate("DDevicePage", "Profile name can't empty"));
        return;
    }
    const char *path = m_path.get();
    // Two profiles of one name could not be told apart in the list or the profile-switch keys.
    for (const auto &node : profilesOf(path)) {
        if (node.first != std::to_string(m_index) && QString::fromStdString(node.second) == name) {
            emit sigNotice(
                QCoreApplication::translate("DDevicePage", "Another profile is already named \"%1\"")
                    .arg(name));
            return;
        }
    }
    if (!*path || !ProfileOperations::rename(path, m_index, name.toUtf8())) {
        // The editor stays open with the text, so nothing typed is lost.
        emit sigNotice(QCoreApplication::translate("DDevicePage", "Modify profile info failed: %1")
                           .arg(DDataManager::storeNotWrittenText(QFile::decodeName(path))));
        return;
    }
    m_host->showProfiles();
    closeRenameEditor();
    emit sigNotice(QCoreApplication::translate("DDevicePage", "Modify profile info successful"));
}

void ProfileRow::cancelRename()
{
    m_ui.name->clear();
    closeRenameEditor();
}

void ProfileRow::closeRenameEditor()
{
    m_ui.stack->setCurrentWidget(m_ui.listPage);
    m_ui.row->setMinimumWidth(0);
    m_ui.row->setMaximumWidth(kProfileRowMaxWidth);
}

QString ProfileRow::exportFilePath(const QString &folder, const QString &name)
{
    // Separators and the characters other file systems refuse become "_"; so does a leading dot,
    // which would hide the file.
    static const QString kUnsafe = QStringLiteral("/\\:*?\"<>|");
    QString safe;
    safe.reserve(name.size());
    for (const QChar c : name)
        safe += (c.unicode() < 0x20 || c.unicode() == 0x7f || kUnsafe.contains(c)) ? QChar('_') : c;
    safe = safe.trimmed();
    if (safe.startsWith(QLatin1Char('.')))
        safe[0] = QLatin1Char('_');
    if (safe.isEmpty() || folder.isEmpty())
        return QString();
    const QString dir = QDir(folder).absolutePath();
    const QString file = dir + QLatin1Char('/') + safe + QStringLiteral(".xml");
    if (QFileInfo(file).absolutePath() != dir)
        return QString();
    return file;
}

void ProfileRow::exportCurrent()
{
    if (m_exportFolder) {
        exportTo(m_exportFolder());
        return;
    }
    if (!beginQuestion())
        return;
    m_question = filechooser::ask(m_window, filechooser::Kind::Folder,
                                  QCoreApplication::translate("DDevicePage", "Save directory"),
                                  pickerfolder::start(), QString(), [this](const QString &folder) {
                                      if (takeAnswer(m_question))
                                          exportTo(folder);
                                  });
}

void ProfileRow::exportTo(const QString &folder)
{
    if (folder.isEmpty()) {
        emit sigNotice(QCoreApplication::translate("DDevicePage", "Please select save directory first"));
        return;
    }
    const char *path = m_path.get();
    const QByteArray index = QByteArray::number(m_index);
    ProfileNodeInfo info{};
    if (!*path || !CQuelmoXML_SelectProfileNodeInfo(path, index.constData(), &info)) {
        emit sigNotice(QCoreApplication::translate("DDevicePage", "This index node non-existent"));
        return;
    }

    const QString target = exportFilePath(folder, utf8Of(info.name));
    const QByteArray targetBytes = QFile::encodeName(target);
    const char *targetPath = targetBytes.constData();
    QString why;
    bool ok = !target.isEmpty() && outsidefile::pathFits(target, &why);
    if (ok) {
        const QFileInfo existing(target);
        if (existing.isSymLink() || existing.exists()) {
            // Only an earlier export (a store file of ours) is added to; anything else the user
            // keeps there is left untouched.
            ProfileNodeList nodes;
            ok = !existing.isSymLink() && existing.isFile() &&
                 CQuelmoXML_SelectProFileAllNodes(targetPath, &nodes);
            if (!ok)
                qCWarning(lcProfileRow, "%s exists and is not a profile file; not overwritten",
                          qUtf8Printable(target));
        } else {
            ok = CQuelmoXML_CreateXMLFile(targetPath);
        }
    } else {
        qCWarning(lcProfileRow, "No usable export file for profile \"%s\" in %s: %s", info.name,
                  qUtf8Printable(folder), qUtf8Printable(why));
    }
    ok = ok && CQuelmoXML_ProFileExport(path, targetPath, index.constData(), 0);
    if (!why.isEmpty())
        emit sigNotice(QCoreApplication::translate("DDevicePage", "Export profile failed: %1").arg(why));
    else
        emit sigNotice(ok ? QCoreApplication::translate("DDevicePage", "Export profile successful")
                          : QCoreApplication::translate("DDevicePage", "Export profile failed"));
}

void ProfileRow::importFile()
{
    const char *path = m_path.get();
    if (!*path || refuseUnreadable())
        return;
    // Said before the file dialog opens: a file picked then could not be imported anyway.
    if (static_cast<int>(profilesOf(path).size()) >= kMaxProfiles) {
        emit sigNotice(
            QCoreApplication::translate("DDevicePage", "The number of profile has reached the maximum"));
        return;
    }
    if (m_importFile) {
        importChosen(m_importFile());
        return;
    }
    if (!beginQuestion())
        return;
    m_question = filechooser::ask(
        m_window, filechooser::Kind::OpenFile,
        QCoreApplication::translate("DDevicePage", "Open profile file"), pickerfolder::start(),
        QCoreApplication::translate("DDevicePage", "Profile files(*.xml)"), [this](const QString &file) {
            if (takeAnswer(m_question))
                importChosen(file);
        });
}

void ProfileRow::importChosen(const QString &file)
{
    const char *path = m_path.get();
    if (!*path || refuseUnreadable())
        return;
    if (file.isEmpty()) {
        emit sigNotice(QCoreApplication::translate("DDevicePage", "Please select import file first"), true);
        return;
    }
    // Whatever was picked (a FIFO, a device, a huge or hostile file) is refused here at once, with
    // its name, before the store looks into it.
    QByteArray text;
    QString why;
    if (!outsidefile::read(file, outsidefile::Kind::ProfileFile, &text, &why) ||
        !outsidefile::checkXmlText(text, outsidefile::Kind::ProfileFile, file, &why)) {
        qCWarning(lcProfileRow, "Import of %s refused: %s", qUtf8Printable(file), qUtf8Printable(why));
        emit sigNotice(QCoreApplication::translate("DDevicePage", "Import profile failed: %1").arg(why));
        return;
    }
    const QByteArray sourcePath = QFile::encodeName(file);
    const ProfileNodeList nodes = profilesOf(sourcePath.constData());
    const std::string sourceIndex = nodes.empty() ? std::string("1") : nodes.back().first;
    const bool ok =
        ProfileOperations::import(path, sourcePath.constData(), sourceIndex.c_str(), m_host->defaults());
    if (ok)
        m_host->showProfiles();
    else if (recoverDamagedFiles())
        return;
    else
        qCWarning(lcProfileRow, "Import of %s refused", qUtf8Printable(file));
    emit sigNotice(ok ? QCoreApplication::translate("DDevicePage", "Import profile successful")
                      : QCoreApplication::translate("DDevicePage", "Import profile failed"));
}

void ProfileRow::switchTo(int index)
{
    if (m_host->refuseWhileDownloading()) {
        if (index != m_index)
            m_host->showProfiles();
        return;
    }
    const char *path = m_path.get();
    // A request for a profile the file does not hold would leave every page without a profile.
    if (!profileExists(path, index)) {
        qCInfo(lcProfileRow, "Profile %d is not in %s; switch ignored", index, path);
        m_host->showProfiles();
        return;
    }
    // A switch the file cannot hold would be undone by the next start: it is not made.
    if (!CQuelmoXML_ModifyXMLFileProfileIndex(path, index)) {
        qCWarning(lcProfileRow, "Profile %d cannot be stored as current in %s; switch refused", index, path);
        if (!refuseUnreadable())
            emit sigNotice(DDataManager::storeNotWrittenText(QFile::decodeName(path)));
        m_host->showProfiles();
        return;
    }
    setIndex(index);
    m_host->loadProfile();
}

void ProfileRow::listChosen()
{
    const QVariant data = m_ui.list->currentData();
    if (data.isValid())
        switchTo(data.toInt());
}

ProfileRow::Subject ProfileRow::shownSubject() const
{
    return {QByteArray(m_path.get()), m_index};
}

QDialog *ProfileRow::openQuestion() const
{
    return m_question.data();
}

bool ProfileRow::beginQuestion()
{
    // One question at a time: a second click while one is under way changes nothing.
    if (m_questionPending)
        return false;
    m_questionPending = true;
    m_asked = shownSubject();
    return true;
}

bool ProfileRow::takeAnswer(QDialog *dialog)
{
    // A question closed because its profile is no longer shown has had its answer.
    if (!m_questionPending || !dialog || m_question != dialog)
        return false;
    m_question.clear();
    if (!(shownSubject() == m_asked)) {
        dropStaleQuestion();
        return false;
    }
    endQuestion();
    return true;
}

void ProfileRow::endQuestion()
{
    m_questionPending = false;
    m_question.clear();
    m_beforeRestore = nullptr;
}

void ProfileRow::confirmReset(BeforeRestore beforeRestore)
{
    if (!beginQuestion())
        return;
    m_beforeRestore = std::move(beforeRestore);
    if (m_resetConfirmation) {
        resetAnswered(m_resetConfirmation());
        return;
    }
    auto *box =
        new QMessageBox(QMessageBox::Question, QCoreApplication::translate("DDevicePage", "Tip"),
                        QCoreApplication::translate("DDevicePage", "Whether to reset the current profile?"),
                        QMessageBox::NoButton, m_window);
    box->setObjectName(QStringLiteral("resetQuestion"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    QPushButton *yesButton =
        box->addButton(QCoreApplication::translate("DDevicePage", "Yes"), QMessageBox::YesRole);
    box->addButton(QCoreApplication::translate("DDevicePage", "No"), QMessageBox::NoRole);
    box->setDefaultButton(yesButton);
    box->setEscapeButton(static_cast<QAbstractButton *>(nullptr));
    connect(box, &QMessageBox::finished, this, [this, box, yesButton] {
        if (m_question != box)
            return;
        m_question.clear();
        resetAnswered(box->clickedButton() == yesButton);
    });
    m_question = box;
    box->open();
}

void ProfileRow::resetAnswered(bool yes)
{
    if (!m_questionPending)
        return;
    if (!yes) {
        endQuestion();
        return;
    }
    if (!(shownSubject() == m_asked)) {
        dropStaleQuestion();
        return;
    }
    const std::chrono::milliseconds pause =
        m_beforeRestore ? m_beforeRestore() : std::chrono::milliseconds(0);
    m_beforeRestore = nullptr;
    if (pause.count() <= 0) {
        resetAfterPause();
        return;
    }
    // The keyboard takes what was sent before the reset in its own time; the window stays live.
    QTimer::singleShot(pause, this, &ProfileRow::resetAfterPause);
}

void ProfileRow::resetAfterPause()
{
    // Dropped meanwhile: the keyboard or its profile changed during the pause.
    if (!m_questionPending || m_question)
        return;
    endQuestion();
    restore();
}

void ProfileRow::keyboardLeft()
{
    dropStaleQuestion(true);
}

void ProfileRow::dropStaleQuestion(bool keyboardLeft)
{
    if (!m_questionPending || (!keyboardLeft && shownSubject() == m_asked))
        return;
    QPointer<QDialog> dialog = m_question;
    endQuestion();
    qCInfo(lcProfileRow, "Profile %d of %s is no longer shown; what was asked about it is not done",
           m_asked.index, m_asked.file.constData());
    if (dialog)
        dialog->close();
    emit sigNotice(QCoreApplication::translate(
        "DDevicePage", "The keyboard or profile shown changed before the answer: nothing was done"));
}

void ProfileRow::restore()
{
    if (refuseUnreadable())
        return;
    const char *path = m_path.get();
    const QByteArray index = QByteArray::number(m_index);
    ProfileNodeInfo info{};
    if (!*path || !CQuelmoXML_SelectProfileNodeInfo(path, index.constData(), &info)) {
        emit sigNotice(QCoreApplication::translate("DDevicePage", "Operate failed"));
        return;
    }
    if (!ProfileOperations::restore(path, m_index, m_host->defaults())) {
        qCWarning(lcProfileRow, "Cannot restore profile %d in %s", m_index, path);
        m_host->loadProfile();
        emit sigNotice(QCoreApplication::translate("DDevicePage", "Operate failed"));
        return;
    }
    m_host->loadProfile();
    m_host->profileRestored();
}

bool ProfileRow::keysUseMacro(const QString &macroIndex) const
{
    return DeviceProfileFiles::usesMacroInEitherLayer(m_path.get(), m_index, macroIndex.toLatin1());
}

void ProfileRow::refreshMacroCopies(const QString &macroIndex)
{
    char macroFile[DDataManager::kPathBufferSize] = {};
    DDataManager::getInstance()->copyMacroXmlPath(macroFile);
    DeviceProfileFiles::refreshMacroCopies(m_path.get(), m_index, macroIndex.toLatin1(), macroFile);
}
