#pragma once
// Whether the texts a user sees in a window fit: every text is measured in its widget's own font
// (the theme's, through its style sheet) against the room its widget leaves it, nothing is cut by
// the widgets around it, every character has a glyph, and no two texts or laid-out boxes lie over
// each other.
#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QGlyphRun>
#include <QGroupBox>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QTextDocument>
#include <QTextLayout>
#include <QToolButton>
#include <QtMath>

#include <climits>

namespace textfit {

// One text a user can see, where it is, and how much room it has.
struct ShownText
{
    QWidget *widget;
    QString what;
    QString text;
    int room = -1;        // width the text may take; -1: only checked for its language
    bool wrapped = false; // word-wrapped label: the height must hold it
    bool rich = false;
};

inline QString plain(const QString &text)
{
    QString out = text;
    // A single '&' marks the mnemonic and is not drawn.
    out.replace(QLatin1String("&&"), QString(QChar(0x1)));
    out.remove(QLatin1Char('&'));
    out.replace(QChar(0x1), QLatin1Char('&'));
    return out;
}

inline int iconRoom(const QAbstractButton *b)
{
    return b->icon().isNull() ? 0 : b->iconSize().width() + 4;
}

// Width the style leaves a button's text (after indicator, border, padding and icon).
inline int buttonRoom(QAbstractButton *b, QStyle::SubElement contents)
{
    QStyleOptionButton opt;
    opt.initFrom(b);
    opt.text = b->text();
    opt.icon = b->icon();
    opt.iconSize = b->iconSize();
    return b->style()->subElementRect(contents, &opt, b).width() - iconRoom(b);
}

inline QString describe(const QWidget *w)
{
    QStringList path;
    for (const QObject *o = w; o && path.size() < 3; o = o->parent())
        path.prepend(o->objectName().isEmpty() ? QLatin1String(o->metaObject()->className())
                                               : o->objectName());
    return path.join(QLatin1Char('/'));
}

// How much of the widget's width its ancestors cut off (a row wider than its window, say).
inline int cutWidth(const QWidget *w)
{
    QRect shown = w->rect();
    for (const QWidget *p = w; p->parentWidget() && !p->isWindow(); p = p->parentWidget()) {
        // What lies beyond a scroll area's viewport is reached by scrolling.
        if (qobject_cast<QAbstractScrollArea *>(p->parentWidget()->parentWidget()) &&
            p->parentWidget()->objectName() == QLatin1String("qt_scrollarea_viewport"))
            break;
        shown = shown.translated(p->pos()) & p->parentWidget()->rect();
    }
    return w->width() - shown.width();
}

inline void collect(QWidget *root, QList<ShownText> *out)
{
    QList<QWidget *> widgets = root->findChildren<QWidget *>();
    widgets.prepend(root);
    for (QWidget *w : qAsConst(widgets)) {
        if (!w->isVisible() || w->width() <= 0 || w->height() <= 0 || w->window() != root->window())
            continue;
        if (!w->toolTip().isEmpty())
            out->append({w, QStringLiteral("tool tip"), w->toolTip()});
        if (auto *label = qobject_cast<QLabel *>(w)) {
            if (label->text().isEmpty())
                continue;
            const QRect r = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(),
                                                           -label->margin());
            // A marquee's text moves through its box by design.
            if (label->parentWidget()->inherits("TextMoveWidget")) {
                out->append({w, QStringLiteral("moving text"), label->text()});
                continue;
            }
            const bool rich = label->textFormat() == Qt::RichText ||
                              (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
            out->append({w, QStringLiteral("label"), label->text(), r.width() - qMax(0, label->indent()),
                         label->wordWrap(), rich});
        } else if (auto *box = qobject_cast<QCheckBox *>(w)) {
            out->append(
                {w, QStringLiteral("check box"), box->text(), buttonRoom(box, QStyle::SE_CheckBoxContents)});
        } else if (auto *radio = qobject_cast<QRadioButton *>(w)) {
            out->append({w, QStringLiteral("radio button"), radio->text(),
                         buttonRoom(radio, QStyle::SE_RadioButtonContents)});
        } else if (auto *push = qobject_cast<QPushButton *>(w)) {
            out->append(
                {w, QStringLiteral("button"), push->text(), buttonRoom(push, QStyle::SE_PushButtonContents)});
        } else if (auto *tool = qobject_cast<QToolButton *>(w)) {
            if (tool->toolButtonStyle() == Qt::ToolButtonIconOnly && !tool->icon().isNull())
                continue;
            const int icon = tool->toolButtonStyle() == Qt::ToolButtonTextBesideIcon ? iconRoom(tool) : 0;
            out->append(
                {w, QStringLiteral("tool button"), tool->text(), tool->contentsRect().width() - icon});
        } else if (auto *tabs = qobject_cast<QTabBar *>(w)) {
            for (int i = 0; i < tabs->count(); ++i)
                out->append({w, QStringLiteral("tab"), tabs->tabText(i), tabs->tabRect(i).width()});
        } else if (auto *combo = qobject_cast<QComboBox *>(w)) {
            QStyleOptionComboBox opt;
            opt.initFrom(combo);
            opt.editable = combo->isEditable();
            opt.frame = combo->hasFrame();
            opt.currentText = combo->currentText();
            const QRect r = combo->style()->subControlRect(QStyle::CC_ComboBox, &opt,
                                                           QStyle::SC_ComboBoxEditField, combo);
            out->append({w, QStringLiteral("list"), combo->currentText(), r.width()});
            for (int i = 0; i < combo->count(); ++i)
                out->append({w, QStringLiteral("list entry"), combo->itemText(i)});
        } else if (auto *group = qobject_cast<QGroupBox *>(w)) {
            out->append({w, QStringLiteral("group"), group->title()});
        } else if (auto *edit = qobject_cast<QLineEdit *>(w)) {
            if (edit->text().isEmpty() && !edit->placeholderText().isEmpty())
                out->append({w, QStringLiteral("placeholder"), edit->placeholderText()});
        }
    }
}

// Width and height the text takes in the widget's own font (the theme's, through its style sheet).
inline QSize textSize(const ShownText &t, int wrapWidth)
{
    const QFont font = t.widget->font();
    if (t.rich) {
        QTextDocument doc;
        doc.setDefaultFont(font);
        doc.setDocumentMargin(0);
        doc.setHtml(t.text);
        if (t.wrapped)
            doc.setTextWidth(wrapWidth);
        return QSize(qCeil(doc.idealWidth()), qCeil(doc.size().height()));
    }
    const QFontMetrics fm(font);
    const int flags = Qt::TextExpandTabs | (t.wrapped ? Qt::TextWordWrap : 0);
    return fm.boundingRect(QRect(0, 0, t.wrapped ? wrapWidth : 100000, 100000), flags, plain(t.text)).size();
}

// Characters the fonts on this system cannot draw (they come out as empty boxes).
inline QString undrawable(const ShownText &t)
{
    QTextLayout layout(plain(t.text), t.widget->font());
    layout.beginLayout();
    while (layout.createLine().isValid()) {
    }
    layout.endLayout();
    QString missing;
    for (const QGlyphRun &run : layout.glyphRuns()) {
        const QVector<quint32> glyphs = run.glyphIndexes();
        if (glyphs.contains(0))
            missing += run.rawFont().familyName() + QLatin1Char(' ');
    }
    return missing;
}

// The part of `w` its parents leave visible, in its window's coordinates.
inline QRect seenArea(const QWidget *w)
{
    const QRect seen = w->visibleRegion().boundingRect();
    return seen.isEmpty() ? QRect() : QRect(w->mapTo(w->window(), seen.topLeft()), seen.size());
}

// Where a text is drawn: its widget's area, and at least a line high around the widget's middle
// (a widget squeezed below its line draws its text past its edges, over its neighbours').
inline QRect drawnArea(const QWidget *w)
{
    const int line = QFontMetrics(w->font()).height();
    QRect r(w->mapTo(w->window(), QPoint(0, 0)), w->size());
    if (r.height() < line)
        r.adjust(0, -(line - r.height()) / 2, 0, (line - r.height() + 1) / 2);
    // Only the parts left uncovered by the parents' edges are drawn (a scrolled-out row is not); a
    // text running past its own widget is cut where that widget's parents cut it.
    const QRect seen = seenArea(w);
    if (seen.isEmpty())
        return QRect();
    const int grown = r.height() - w->height();
    return r & seen.adjusted(0, -grown, 0, grown);
}

// Texts drawn over each other: two visible widgets with text whose drawn areas cross, neither
// inside the other (a frame running through a box moves its text into the box's).
inline QStringList overlaps(const QList<ShownText> &shown)
{
    QList<const ShownText *> drawn;
    for (const ShownText &t : shown) {
        if (t.room >= 0 && !t.text.trimmed().isEmpty())
            drawn << &t;
    }
    QStringList problems;
    for (int i = 0; i < drawn.size(); ++i) {
        const QWidget *a = drawn[i]->widget;
        const QRect ra = drawnArea(a);
        for (int j = i + 1; j < drawn.size(); ++j) {
            const QWidget *b = drawn[j]->widget;
            if (a == b || a->isAncestorOf(b) || b->isAncestorOf(a))
                continue;
            const QRect common = ra & drawnArea(b);
            if (common.width() > 1 && common.height() > 1)
                problems << QStringLiteral("%1 \"%2\" and %3 \"%4\" lie over each other (%5x%6 px)")
                                .arg(describe(a), drawn[i]->text, describe(b), drawn[j]->text)
                                .arg(common.width())
                                .arg(common.height());
        }
    }
    return problems;
}

// Boxes run through each other: two visible widgets that one layout places side by side overlap,
// or a laid-out widget reaches past its parent's edge (its frame or text is cut there).
inline QStringList layoutOverlaps(QWidget *root)
{
    QList<QWidget *> widgets = root->findChildren<QWidget *>();
    widgets.prepend(root);
    QStringList problems;
    for (QWidget *parent : qAsConst(widgets)) {
        // A grid may stack layers in one cell on purpose; a row or column never overlaps its boxes.
        auto *layout = qobject_cast<QBoxLayout *>(parent->layout());
        if (!parent->isVisible() || !layout || parent->window() != root->window())
            continue;
        QList<QWidget *> placed;
        for (QWidget *w :
             layout->parentWidget()->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
            if (w->isVisible() && !w->isWindow() && layout->indexOf(w) >= 0 && w->width() > 0 &&
                w->height() > 0)
                placed << w;
        }
        for (int i = 0; i < placed.size(); ++i) {
            const QRect inside = placed[i]->geometry() & parent->rect();
            if (inside.height() + 1 < placed[i]->height() || inside.width() + 1 < placed[i]->width())
                problems << QStringLiteral("%1 reaches past %2 (%3x%4 of %5x%6 inside)")
                                .arg(describe(placed[i]), describe(parent))
                                .arg(inside.width())
                                .arg(inside.height())
                                .arg(placed[i]->width())
                                .arg(placed[i]->height());
            for (int j = i + 1; j < placed.size(); ++j) {
                const QRect common = placed[i]->geometry() & placed[j]->geometry();
                if (common.width() > 1 && common.height() > 1)
                    problems << QStringLiteral("%1 and %2 overlap (%3x%4 px)")
                                    .arg(describe(placed[i]), describe(placed[j]))
                                    .arg(common.width())
                                    .arg(common.height());
            }
        }
    }
    return problems;
}

// Widgets laid out lower than they need: a laid-out widget shorter than its minimum size hint, in
// any kind of layout (rows, columns, grids, forms), or a widget with text shorter than its line.
inline QStringList heightProblems(QWidget *root)
{
    QList<QWidget *> widgets = root->findChildren<QWidget *>();
    widgets.prepend(root);
    QStringList problems;
    for (QWidget *w : qAsConst(widgets)) {
        if (!w->isVisible() || w->isWindow() || w->window() != root->window() || w->height() <= 0)
            continue;
        QWidget *parent = w->parentWidget();
        const bool laidOut = parent && parent->layout() && parent->layout()->indexOf(w) >= 0;
        const QSize hint = w->minimumSizeHint();
        // A widget held lower on purpose (a maximum below its hint) draws what it was made to.
        if (laidOut && hint.isValid() && w->height() + 1 < qMin(hint.height(), w->maximumHeight()))
            problems << QStringLiteral("%1 is %2 px high, needs %3")
                            .arg(describe(w))
                            .arg(w->height())
                            .arg(hint.height());
        QString text;
        if (auto *label = qobject_cast<QLabel *>(w))
            text = !label->pixmap(Qt::ReturnByValue).isNull() || label->movie() ? QString() : label->text();
        else if (auto *tool = qobject_cast<QToolButton *>(w))
            text = tool->toolButtonStyle() == Qt::ToolButtonIconOnly && !tool->icon().isNull() ? QString()
                                                                                               : tool->text();
        else if (auto *button = qobject_cast<QAbstractButton *>(w))
            text = button->text();
        else if (auto *combo = qobject_cast<QComboBox *>(w))
            text = combo->currentText();
        else if (auto *edit = qobject_cast<QLineEdit *>(w))
            text = edit->text().isEmpty() ? edit->placeholderText() : edit->text();
        const int line = QFontMetrics(w->font()).height();
        if (!text.trimmed().isEmpty() && w->height() + 1 < line)
            problems << QStringLiteral("%1 \"%2\" is %3 px high, its text's line %4")
                            .arg(describe(w), text)
                            .arg(w->height())
                            .arg(line);
    }
    return problems;
}

// Panes whose contents are wider than the pane: the user gets a bar to scroll sideways (or, with
// the bar turned off, loses the right-hand side), where the texts should wrap into the width given.
// Lists that scroll sideways by nature (rows of a table) are not panes of texts and are left out.
inline QStringList paneOverflows(QWidget *root)
{
    QStringList problems;
    for (QScrollArea *pane : root->findChildren<QScrollArea *>()) {
        QWidget *contents = pane->widget();
        if (!pane->isVisible() || pane->window() != root->window() || !contents || !contents->isVisible())
            continue;
        const int over = contents->width() - pane->viewport()->width();
        if (over > 1)
            problems << QStringLiteral("%1 is %2 px wider than its pane (%3 px): it scrolls sideways")
                            .arg(describe(contents))
                            .arg(over)
                            .arg(pane->viewport()->width());
    }
    return problems;
}

// The least room a button's text (or picture) keeps to the edge of the ground it is drawn on, each
// side: a checked choice's rounded ground, a frame's border.
constexpr int kGroundRoom = 6;

inline bool sameColour(QRgb a, QRgb b)
{
    return qAbs(qRed(a) - qRed(b)) <= 24 && qAbs(qGreen(a) - qGreen(b)) <= 24 &&
           qAbs(qBlue(a) - qBlue(b)) <= 24;
}

// The colour that most of `r` shows in `shot`.
inline QRgb commonColour(const QImage &shot, const QRect &r)
{
    QHash<QRgb, int> count;
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x)
            ++count[shot.pixel(x, y) | 0xff000000u];
    }
    QRgb most = 0;
    int seen = -1;
    for (auto it = count.cbegin(); it != count.cend(); ++it) {
        if (it.value() > seen) {
            seen = it.value();
            most = it.key();
        }
    }
    return most;
}

// How near what a button draws on its ground (text, picture) comes to that ground's edge on each
// side, read from the pixels of `shot` inside `r`: the ground is the colour most of the button
// shows; a side has an edge where the ground gives way to a border inside the button, or where the
// button's ground differs from what lies around it. -1: no edge on that side, or nothing drawn.
struct GroundGap
{
    int left = -1;
    int right = -1;
};

inline GroundGap groundGap(const QImage &shot, const QRect &r)
{
    GroundGap gap;
    if (r.width() < 8 || r.height() < 8 || !shot.rect().contains(r))
        return gap;
    const QRgb ground = commonColour(shot, r);
    const QRect ring = r.adjusted(-1, -1, 1, 1) & shot.rect();
    QHash<QRgb, int> around;
    for (int x = ring.left(); x <= ring.right(); ++x) {
        ++around[shot.pixel(x, ring.top()) | 0xff000000u];
        ++around[shot.pixel(x, ring.bottom()) | 0xff000000u];
    }
    for (int y = ring.top(); y <= ring.bottom(); ++y) {
        ++around[shot.pixel(ring.left(), y) | 0xff000000u];
        ++around[shot.pixel(ring.right(), y) | 0xff000000u];
    }
    QRgb outside = ground;
    int most = -1;
    for (auto it = around.cbegin(); it != around.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            outside = it.key();
        }
    }
    const bool ownGround = !sameColour(ground, outside);
    const auto same = [&](int x, int y) { return sameColour(shot.pixel(x, y), ground); };
    // The ground's sides, where the rows of its middle half begin and end in it (the rows above and
    // below the text reach the ground's full width; the middle half is clear of rounded corners).
    int x0 = r.right();
    int x1 = r.left();
    for (int y = r.top() + r.height() / 4; y <= r.bottom() - r.height() / 4; ++y) {
        int first = r.left();
        while (first <= r.right() && !same(first, y))
            ++first;
        int last = r.right();
        while (last >= first && !same(last, y))
            --last;
        if (first <= last) {
            x0 = qMin(x0, first);
            x1 = qMax(x1, last);
        }
    }
    if (x1 - x0 < r.width() / 2)
        return gap;
    // What is drawn on the ground, on every row that crosses the ground from edge to edge (near a
    // rounded corner a border bends inwards, and the row meets it before the ground's side).
    int left = INT_MAX;
    int right = INT_MAX;
    for (int y = r.top(); y <= r.bottom(); ++y) {
        if (!same(x0, y) || !same(x1, y) || (x0 > r.left() && same(x0 - 1, y)) ||
            (x1 < r.right() && same(x1 + 1, y)))
            continue;
        int c0 = x0;
        while (c0 <= x1 && same(c0, y))
            ++c0;
        if (c0 > x1)
            continue;
        int c1 = x1;
        while (c1 >= c0 && same(c1, y))
            --c1;
        left = qMin(left, c0 - x0);
        right = qMin(right, x1 - c1);
    }
    const bool leftEdge = ownGround || x0 > r.left();
    const bool rightEdge = ownGround || x1 < r.right();
    if (left != INT_MAX && leftEdge)
        gap.left = left;
    if (right != INT_MAX && rightEdge)
        gap.right = right;
    return gap;
}

// Buttons whose text (or picture) comes nearer than kGroundRoom to the edge of the ground it is
// drawn on, measured in `shot`, the picture of `root`'s window as the user sees it.
inline QStringList groundGapProblems(QWidget *root, const QImage &shot)
{
    QStringList problems;
    QList<QAbstractButton *> buttons = root->findChildren<QAbstractButton *>();
    for (QAbstractButton *b : qAsConst(buttons)) {
        if (!b->isVisible() || b->window() != root->window() || b->text().trimmed().isEmpty() ||
            qobject_cast<QCheckBox *>(b) || qobject_cast<QRadioButton *>(b))
            continue;
        const QRect r(b->mapTo(root, QPoint(0, 0)), b->size());
        // A button partly scrolled away or cut is measured where it is whole.
        if (seenArea(b).size() != b->size())
            continue;
        const GroundGap gap = groundGap(shot, r);
        const int least = qMin(gap.left < 0 ? INT_MAX : gap.left, gap.right < 0 ? INT_MAX : gap.right);
        if (least < kGroundRoom)
            problems << QStringLiteral("%1 \"%2\": %3 px to the left edge of its ground, %4 px to the right")
                            .arg(describe(b), plain(b->text()))
                            .arg(gap.left)
                            .arg(gap.right);
    }
    return problems;
}

inline double luminance(QRgb c)
{
    const auto channel = [](int v) {
        const double s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : qPow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
}

// Scroll boxes that hold more below than they show and do not show it: their bar must be shown,
// whole inside the window, and its handle must stand out by 3:1 from what lies around it in `shot`.
inline QStringList unmarkedScrolls(QWidget *root, const QImage &shot)
{
    QStringList problems;
    for (QAbstractScrollArea *area : root->findChildren<QAbstractScrollArea *>()) {
        if (!area->isVisible() || area->window() != root->window() || seenArea(area->viewport()).isEmpty())
            continue;
        const QScrollBar *bar = area->verticalScrollBar();
        if (bar->maximum() <= bar->minimum())
            continue;
        const QString where =
            QStringLiteral("%1 holds %2 px more than it shows").arg(describe(area)).arg(bar->maximum());
        if (!bar->isVisible()) {
            problems << where + QStringLiteral(", with no bar");
            continue;
        }
        const QRect seen = seenArea(bar);
        if (seen.size() != bar->size()) {
            problems << where + QStringLiteral(", its bar cut to %1x%2 of %3x%4")
                                    .arg(seen.width())
                                    .arg(seen.height())
                                    .arg(bar->width())
                                    .arg(bar->height());
            continue;
        }
        const QRect r(bar->mapTo(root, QPoint(0, 0)), bar->size());
        double darkest = 1.0;
        double lightest = 0.0;
        for (int y = r.top(); y <= r.bottom(); ++y) {
            for (int x = r.left(); x <= r.right(); ++x) {
                const double l = luminance(shot.pixel(x, y));
                darkest = qMin(darkest, l);
                lightest = qMax(lightest, l);
            }
        }
        const double ratio = (lightest + 0.05) / (darkest + 0.05);
        if (ratio < 3.0)
            problems
                << where + QStringLiteral(", its bar's handle stands out by %1:1 only").arg(ratio, 0, 'f', 2);
    }
    return problems;
}

// Whether one text fits: a line for each problem.
inline QStringList fitProblems(const ShownText &t)
{
    QStringList problems;
    if (t.text.trimmed().isEmpty())
        return problems;
    const QString where = QStringLiteral("%1 %2 \"%3\"").arg(t.what, describe(t.widget), t.text);
    const QString missing = undrawable(t);
    if (!missing.isEmpty())
        problems << where + QStringLiteral(": characters without a glyph (") + missing.trimmed() +
                        QLatin1Char(')');
    if (t.room < 0)
        return problems;
    const int cut = cutWidth(t.widget);
    if (cut > 1)
        problems << where + QStringLiteral(": %1 px of it lie outside its window").arg(cut);
    const int room = t.room - cut;
    const QSize need = textSize(t, t.room);
    if (t.wrapped) {
        const int height = t.widget->contentsRect().height();
        if (need.height() > height + 1 || need.width() > room + 1)
            problems << where + QStringLiteral(": needs %1x%2, has %3x%4")
                                    .arg(need.width())
                                    .arg(need.height())
                                    .arg(room)
                                    .arg(height);
    } else if (need.width() > room + 1) {
        problems << where + QStringLiteral(": needs %1 px, has %2").arg(need.width()).arg(room);
    }
    return problems;
}

// A menu's entries, each measured in the font it is drawn in against its row: a menu held narrower
// than its entries need cuts them.
inline QStringList menuFitProblems(QMenu *menu)
{
    QStringList problems;
    if (menu->width() + 1 < menu->sizeHint().width())
        problems << QStringLiteral("%1: %2 px wide, its entries need %3")
                        .arg(describe(menu))
                        .arg(menu->width())
                        .arg(menu->sizeHint().width());
    for (QAction *action : menu->actions()) {
        if (!action->isVisible() || action->isSeparator())
            continue;
        const QString text = plain(action->text().section(QLatin1Char('\t'), 0, 0));
        const QFont font = action->font().resolve(menu->font());
        const int need = QFontMetrics(font).horizontalAdvance(text);
        const int room = menu->actionGeometry(action).width();
        if (need > room)
            problems << QStringLiteral("%1 entry \"%2\": needs %3 px, has %4")
                            .arg(describe(menu), text)
                            .arg(need)
                            .arg(room);
    }
    return problems;
}

// Every text of `root`'s window that does not fit, one line each.
inline QStringList windowFitProblems(QWidget *root)
{
    QList<ShownText> shown;
    collect(root, &shown);
    QStringList problems;
    if (auto *menu = qobject_cast<QMenu *>(root->window()))
        problems << menuFitProblems(menu);
    for (const ShownText &t : qAsConst(shown))
        problems << fitProblems(t);
    return problems + overlaps(shown) + layoutOverlaps(root) + heightProblems(root) + paneOverflows(root);
}

} // namespace textfit
