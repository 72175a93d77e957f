#pragma once

#include "seniorkeyinfostu.h"

#include <QFont>
#include <QMap>
#include <QString>
#include <QWidget>

#include <memory>

namespace Ui {
class DSeniorKeyEventListItem;
}

// One advanced key in the advanced-keys list: its name and the keys bound to it, with a delete
// button. The row only reports; the dialog stores and selects.
class DSeniorKeyEventListItem : public QWidget
{
    Q_OBJECT

public:
    explicit DSeniorKeyEventListItem(QWidget *parent = nullptr);
    ~DSeniorKeyEventListItem() override;

    void setKeyNameMap(QMap<int, QString> map) { m_keyNameMap = std::move(map); }
    void setSeniorKeyInfoStu(SeniorKeyInfoStu record);
    SeniorKeyInfoStu seniorKeyInfoStu() const { return m_record; }
    void setSelectedStyle(bool selected);

signals:
    void sigSeniorKeyEventItemClick(int bindingIndex);
    // After the click: the press lay on the key box of `slot` (1..4, the record's K1..K4).
    void sigSeniorKeyEventItemSlotClick(int bindingIndex, int slot);
    void sigDeleteSeniorKeyEventItem(int keyType, int bindingIndex);

private slots:
    void on_pushButton_DeleteEvent_clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // Widens each shown key to its whole text; a row without room for them all sets them smaller.
    void fitKeyLabels();

    std::unique_ptr<Ui::DSeniorKeyEventListItem> ui;
    SeniorKeyInfoStu m_record{};
    QMap<int, QString> m_keyNameMap;
    QString m_keyTexts[4];
    QFont m_keyFont;
    int m_shownKeys = 0;
};
