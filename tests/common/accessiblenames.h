#pragma once
// What a screen reader reads of the controls a user sees: every shown control that carries a
// picture and no text (an icon, a style-sheet image, or nothing but its drawn look) must have a
// name, or AT-SPI offers the user an unnamed "button". The name read is the one the widget's
// accessible interface gives, as the AT-SPI bridge exposes it.
#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QString>
#include <QStringList>
#include <QWidget>

namespace accessiblenames {

// A shown button (push, tool, check or radio) whose face has no text: what it does is shown by a
// picture only.
inline bool isIconOnly(const QWidget *w)
{
    const auto *button = qobject_cast<const QAbstractButton *>(w);
    return button && button->isVisible() && button->text().trimmed().isEmpty();
}

inline QString describe(const QWidget *w)
{
    QString path;
    for (const QWidget *p = w; p; p = p->parentWidget()) {
        const QString part =
            p->objectName().isEmpty() ? QLatin1String(p->metaObject()->className()) : p->objectName();
        path = path.isEmpty() ? part : part + QLatin1Char('/') + path;
        if (p->isWindow())
            break;
    }
    return path;
}

// The name a screen reader reads for `w`.
inline QString spokenName(QWidget *w)
{
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(w);
    return face ? face->text(QAccessible::Name).trimmed() : QString();
}

// The shown icon-only controls in `root`'s whole tree (`root` included) that read without a name,
// one line each; how many were looked at is added to `checked` when given.
inline QStringList unnamedIconControls(QWidget *root, int *checked = nullptr)
{
    QStringList problems;
    QList<QWidget *> all = root->findChildren<QWidget *>();
    all.prepend(root);
    for (QWidget *w : qAsConst(all)) {
        if (!isIconOnly(w))
            continue;
        if (checked)
            ++*checked;
        if (spokenName(w).isEmpty())
            problems << QStringLiteral("%1 has no accessible name").arg(describe(w));
    }
    return problems;
}

// The same for every window the program shows at the moment (the main window, its dialogs and
// pop-ups).
inline QStringList unnamedIconControlsOfShownWindows(int *checked = nullptr)
{
    QStringList problems;
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (top->isVisible())
            problems << unnamedIconControls(top, checked);
    }
    return problems;
}

} // namespace accessiblenames
