#include "dkeycommandpage.h"

#include "ddatamanager.h"
#include "keypagestyle.h"
#include "modelinfo.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>

#include <algorithm>
#include <map>

namespace {

// Whether a stored value has the pattern's parts: as many comma-separated parts, each a number
// equal to the pattern's or matched by its "*". A garbled or short value is nobody's.
bool valueMatches(const QByteArray &pattern, const QByteArray &value)
{
    const QList<QByteArray> want = pattern.split(',');
    const QList<QByteArray> have = value.split(',');
    if (want.size() != have.size())
        return false;
    for (int i = 0; i < want.size(); ++i) {
        if (want.at(i) == "*")
            continue;
        const std::optional<int> n = keyfunctionitem::number(have.at(i).constData());
        if (!n || *n != want.at(i).toInt())
            return false;
    }
    return true;
}

} // namespace

DKeyCommandPage::DKeyCommandPage(QWidget *parent) : DKeyItemPage(parent), m_group(new QButtonGroup(this))
{
    m_group->setExclusive(true);
    connect(m_group, &QButtonGroup::idClicked, this, &DKeyCommandPage::write);
}

DKeyCommandPage::~DKeyCommandPage() = default;

void DKeyCommandPage::setTitle(QLabel *title, const char *text)
{
    m_title = title;
    m_titleText = text;
    setTexts();
}

void DKeyCommandPage::addCommand(const char *button, const char *label, int type, int playMode,
                                 const QByteArray &value, bool playModeMatters,
                                 const std::optional<QByteArray> &valuePattern, Shown shown)
{
    auto *radio = findChild<QRadioButton *>(QLatin1String(button));
    Q_ASSERT(radio);
    if (!m_grid)
        findGrid(radio);
    m_group->addButton(radio, int(m_entries.size()));
    m_entries.push_back({radio, label, type, playMode, value, playModeMatters, valuePattern, shown});
    radio->setText(QCoreApplication::translate(metaObject()->className(), label));
    if (shown == Shown::Never)
        radio->hide();
}

void DKeyCommandPage::findGrid(QRadioButton *button)
{
    for (QGridLayout *grid : findChildren<QGridLayout *>()) {
        if (grid->indexOf(button) < 0 || !grid->parentWidget())
            continue;
        std::map<int, std::map<int, QWidget *>> cells;
        for (int i = 0; i < grid->count(); ++i) {
            QWidget *w = grid->itemAt(i)->widget();
            if (!w)
                return; // a grid with other items keeps the form's placing
            int row = 0, column = 0, rows = 0, columns = 0;
            grid->getItemPosition(i, &row, &column, &rows, &columns);
            if (rows != 1 || columns != 1)
                return;
            cells[row][column] = w;
        }
        for (const auto &row : cells) {
            QList<QWidget *> widgets;
            for (const auto &cell : row.second)
                widgets << cell.second;
            m_formColumns = std::max(m_formColumns, int(widgets.size()));
            m_formRows << widgets;
        }
        m_grid = grid;
        m_columns = m_formColumns;
        // Its widget hears of every new text (a layout request) and of every new width.
        grid->parentWidget()->installEventFilter(this);
        return;
    }
}

bool DKeyCommandPage::eventFilter(QObject *watched, QEvent *event)
{
    if (m_grid && watched == m_grid->parentWidget() &&
        (event->type() == QEvent::LayoutRequest || event->type() == QEvent::Resize))
        fitGrid();
    return DKeyItemPage::eventFilter(watched, event);
}

// The buttons in as many columns as fit the grid's width, at most the form's. Full rows flow on as
// one sequence; a form whose rows are groups of different lengths keeps each group on rows of its
// own.
void DKeyCommandPage::fitGrid()
{
    QWidget *host = m_grid->parentWidget();
    QLayout *outer = host->layout();
    int room = host->contentsRect().width();
    if (outer && outer != m_grid) {
        const QMargins m = outer->contentsMargins();
        room -= m.left() + m.right();
    }
    const QMargins own = m_grid->contentsMargins();
    room -= own.left() + own.right();
    const int spacing = std::max(0, m_grid->horizontalSpacing());

    bool full = true;
    for (int r = 0; r + 1 < m_formRows.size(); ++r)
        full = full && m_formRows.at(r).size() == m_formColumns;
    auto arrange = [&](int columns) {
        QList<QList<QWidget *>> rows;
        if (full) {
            QList<QWidget *> all;
            for (const QList<QWidget *> &row : qAsConst(m_formRows))
                all << row;
            for (int i = 0; i < all.size(); i += columns)
                rows << all.mid(i, columns);
        } else {
            for (const QList<QWidget *> &row : qAsConst(m_formRows)) {
                for (int i = 0; i < row.size(); i += columns)
                    rows << row.mid(i, columns);
            }
        }
        return rows;
    };
    auto width = [&](const QList<QList<QWidget *>> &rows, int columns) {
        QVector<int> widths(columns, 0);
        for (const QList<QWidget *> &row : rows) {
            for (int c = 0; c < row.size(); ++c) {
                if (!row.at(c)->isHidden())
                    widths[c] = std::max(widths[c], row.at(c)->sizeHint().width());
            }
        }
        int total = 0;
        for (int w : qAsConst(widths))
            total += w;
        return total + spacing * (columns - 1);
    };

    // Inside a scroll area the columns decide whether its vertical bar shows, and the bar takes
    // width: more columns than now are taken only with room for the bar to spare. Without that
    // margin a width at the edge flips between fewer columns with the bar and more without it
    // and back, each change resizing the grid's widget again from inside its own resize.
    int barRoom = 0;
    for (QWidget *w = host->parentWidget(); w; w = w->parentWidget()) {
        if (auto *area = qobject_cast<QScrollArea *>(w)) {
            if (area->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff)
                barRoom = std::max(area->verticalScrollBar()->sizeHint().width(),
                                   area->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr,
                                                              area->verticalScrollBar()));
            break;
        }
    }
    int columns = m_formColumns;
    while (columns > 1 && width(arrange(columns), columns) > room - (columns > m_columns ? barRoom : 0))
        --columns;
    if (columns == m_columns)
        return;
    m_columns = columns;
    const QList<QList<QWidget *>> rows = arrange(columns);
    for (const QList<QWidget *> &row : rows) {
        for (QWidget *w : row)
            m_grid->removeWidget(w);
    }
    for (int r = 0; r < rows.size(); ++r) {
        for (int c = 0; c < rows.at(r).size(); ++c)
            m_grid->addWidget(rows.at(r).at(c), r, c);
    }
}

void DKeyCommandPage::setTexts()
{
    const char *context = metaObject()->className();
    if (m_title)
        m_title->setText(QCoreApplication::translate(context, m_titleText));
    for (const Entry &e : m_entries)
        e.button->setText(QCoreApplication::translate(context, e.label));
}

void DKeyCommandPage::retranslate()
{
    // The form's set-up touches texts only: checked and hidden buttons stay as they are.
    retranslateForm();
    setTexts();
}

void DKeyCommandPage::applyTheme()
{
    const ThemeColors c = DDataManager::getInstance()->getThemeColors();
    setStyleSheet(ThemeColors::radioSheet(c));
    if (m_title)
        keypagestyle::styleTitle(m_title, c);
}

void DKeyCommandPage::uncheckAll()
{
    // An exclusive group never lets its checked button go on request.
    m_group->setExclusive(false);
    for (const Entry &e : m_entries)
        e.button->setChecked(false);
    m_group->setExclusive(true);
}

bool DKeyCommandPage::shows(const Entry &e, int type, std::optional<int> playMode,
                            const QByteArray &value) const
{
    if (e.type != type)
        return false;
    if (e.playModeMatters && playMode != e.playMode)
        return false;
    return !e.valuePattern || valueMatches(*e.valuePattern, value);
}

void DKeyCommandPage::loadCurrentKeyInfo()
{
    DDataManager *dm = DDataManager::getInstance();
    const bool hallLayout = devicetype::isHallEffect(dm->hidDeviceType());
    for (const Entry &e : m_entries) {
        if (e.shown == Shown::UnlessHallKb)
            e.button->setVisible(!hallLayout);
    }
    takeCurrentKey();
    uncheckAll();

    KeyOperateInfo info{};
    if (!readItem(info))
        return;
    const std::optional<int> type = keyfunctionitem::number(info.type);
    if (!type)
        return;
    const std::optional<int> playMode = keyfunctionitem::number(info.playMode);
    for (const Entry &e : m_entries) {
        if (shows(e, *type, playMode, QByteArray(info.value))) {
            e.button->setChecked(true);
            return;
        }
    }
}

void DKeyCommandPage::write(int index)
{
    const Entry &e = m_entries.at(std::size_t(index));
    if (keyCode() == -1) {
        // Nothing loaded yet: there is no key to give the command to.
        uncheckAll();
        return;
    }
    writeItem(e.type, e.value, 1, e.playMode);
}
