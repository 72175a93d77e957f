#pragma once

#include <QList>
#include <QObject>
#include <QPair>
#include <QString>

#include <memory>

class ArrowWidget;
class DToolTipExplain;
class QToolButton;

// The tips over the settings tab buttons: the pointer entering a button shows its tip in a pop-up
// under it, leaving hides it. One pop-up, made on the first hover, serves every button.
class TabTips : public QObject
{
    Q_OBJECT

public:
    // The buttons of key assignment, lighting, macros, performance, trigger settings and advanced
    // keys, in this order; watched from now on.
    explicit TabTips(const QList<QToolButton *> &buttons, QObject *parent = nullptr);
    ~TabTips() override;

    // The tab buttons and the texts of their tips, in the current language.
    QList<QPair<QToolButton *, QString>> tabTips() const;
    // Shows the tip of the button at `index`; an empty pop-up where no button is.
    void showTabTip(int index);

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QList<QToolButton *> m_buttons;
    // One tab-tip pop-up, reused for every hover.
    std::unique_ptr<ArrowWidget> tabTip;
    DToolTipExplain *tabTipBody = nullptr;
};
