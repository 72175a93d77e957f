#include "dkeywithapppage.h"

#include "ddatamanager.h"
#include "filechooser.h"
#include "keypagestyle.h"
#include "pickerfolder.h"
#include "ui_dkeywithapppage.h"

#include <QFileDialog>
#include <QFileInfo>

namespace {
constexpr int kTypeLaunchApp = 8;
} // namespace

DKeyWithAppPage::DKeyWithAppPage(QWidget *parent)
    : DKeyItemPage(parent), ui(std::make_unique<Ui::DKeyWithAppPage>())
{
    ui->setupUi(this);
    setTexts();
}

DKeyWithAppPage::~DKeyWithAppPage() = default;

void DKeyWithAppPage::setTexts()
{
    ui->label_10->setText(tr("Select App"));
    ui->textEdit_appPath->setPlaceholderText(tr("Please select the path where your app is located"));
    ui->pushButton_selectAppPath->setText(tr("Select application"));
}

void DKeyWithAppPage::retranslate()
{
    setTexts();
}

void DKeyWithAppPage::applyTheme()
{
    const ThemeColors c = DDataManager::getInstance()->getThemeColors();
    keypagestyle::styleTitle(ui->label_10, c);
    keypagestyle::styleButton(ui->pushButton_selectAppPath, c);
    ui->textEdit_appPath->setStyleSheet(keypagestyle::fieldSheet("QTextEdit", c));
}

void DKeyWithAppPage::loadCurrentKeyInfo()
{
    // Another key, profile or keyboard is shown: a file chosen for the one before would land on
    // the wrong key, so its chooser closes unanswered.
    if (m_chooser)
        m_chooser->close();
    takeCurrentKey();
    ui->textEdit_appPath->clear();
    KeyOperateInfo info{};
    if (readItem(info) && keyfunctionitem::number(info.type) == kTypeLaunchApp)
        ui->textEdit_appPath->setPlainText(QString::fromUtf8(info.value));
}

void DKeyWithAppPage::on_pushButton_selectAppPath_clicked()
{
    if (m_chooser || keyCode() == -1)
        return;
    // Linux programs carry no extension: any file may be chosen; the launcher opens what is not
    // a program with its default handler.
    const int key = keyCode();
    const keyfunctionitem::Target asked = target();
    m_chooser = filechooser::ask(this, filechooser::Kind::OpenFile, tr("Select App"), pickerfolder::start(),
                                 QStringLiteral("App(*)"), [this, key, asked](const QString &name) {
                                     m_chooser.clear();
                                     // Written only for the key and profile it was chosen for, and only while
                                     // they are still the selected ones.
                                     const DDataManager *dm = DDataManager::getInstance();
                                     const keyfunctionitem::Target now = keyfunctionitem::lightPressTarget();
                                     if (name.isEmpty() || keyCode() != key || dm->currentKeyCode() != key ||
                                         target().path != asked.path || target().index != asked.index ||
                                         now.path != asked.path || now.index != asked.index)
                                         return;
                                     if (!QFileInfo(name).isFile())
                                         return;
                                     m_appPath = name;
                                     ui->textEdit_appPath->setPlainText(name);
                                     saveKeyInfo();
                                 });
}

void DKeyWithAppPage::saveKeyInfo()
{
    // The file may have gone since it was chosen.
    if (!QFileInfo(m_appPath).isFile())
        return;
    writeItem(kTypeLaunchApp, m_appPath.toUtf8());
}
