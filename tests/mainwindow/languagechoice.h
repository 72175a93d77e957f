#pragma once
// Choosing the program's language the user's way, with the catalogues where an installed program
// finds them.
#include "dmainwidget.h"
#include "dsettingsdia.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QStandardPaths>

#include <gtest/gtest.h>

// Copies the built catalogues to where an installed program looks for them.
inline void installCatalogues()
{
    const QString installed = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                              QStringLiteral("/tidelumen/translation");
    QDir().mkpath(installed);
    for (const QString &qm : QDir(QStringLiteral(TL_TRANSLATION_DIR)).entryList({QStringLiteral("*.qm")}))
        QFile::copy(QStringLiteral(TL_TRANSLATION_DIR "/") + qm, installed + QLatin1Char('/') + qm);
}

// Picks `entry` in the settings dialog's language list and closes the dialog.
inline void chooseLanguage(DMainWidget &window, const QString &entry)
{
    window.findChild<QPushButton *>(QStringLiteral("pushButton_Setting"))->click();
    auto *settings = window.findChild<DSettingsDia *>();
    ASSERT_NE(settings, nullptr);
    auto *list = settings->findChild<QComboBox *>(QStringLiteral("comboBox_Language"));
    const int row = list->findText(entry);
    ASSERT_GE(row, 0) << entry.toStdString();
    list->setCurrentIndex(row);
    settings->findChild<QPushButton *>(QStringLiteral("pushButton_Close"))->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
