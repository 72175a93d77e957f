#include "keyboardviewframe.h"

#include "ddatamanager.h"
#include "dragshowarea.h"
#include "fixedtext.h"
#include "hiddevicejoinframe.h"
#include "hidstructinfoall.h"
#include "keyboardbutcustom.h"
#include "keyselectframe.h"

#include <QLabel>
#include <QLayout>
#include <QLoggingCategory>
#include <QScrollArea>
#include <QStackedLayout>

#include <algorithm>

namespace {
Q_LOGGING_CATEGORY(lcView, "tidelumen.device.opening")
} // namespace

KeyboardViewFrame::KeyboardViewFrame(QWidget *frame, QLabel *zoomLabel, QObject *parent)
    : QObject(parent), m_frame(frame), m_zoomLabel(zoomLabel)
{
}

void KeyboardViewFrame::build(const hidStructInfoAll &record)
{
    m_zoom = 1.0f;
    showZoom();

    // Nothing may keep pointing at the buttons of the view about to be deleted.
    for (auto &row : m_keyGrid)
        std::fill(std::begin(row), std::end(row), nullptr);
    delete m_container;
    m_container = nullptr;
    m_view = nullptr;
    m_drag = nullptr;

    auto *scroll = m_frame->findChild<QScrollArea *>(QStringLiteral("scrollArea_KeyboardView"));
    if (!scroll) {
        scroll = new QScrollArea(m_frame);
        scroll->setObjectName(QStringLiteral("scrollArea_KeyboardView"));
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setWidgetResizable(true);
        scroll->setAlignment(Qt::AlignCenter);
        scroll->setStyleSheet(
            QStringLiteral("QScrollArea#scrollArea_KeyboardView{background: transparent;}"));
        scroll->viewport()->setAutoFillBackground(false);
        m_frame->layout()->addWidget(scroll);
    }
    auto *container = new QWidget(scroll->viewport());
    container->setAutoFillBackground(false);
    auto *view = new hidDeviceJoinFrame(container);
    auto *drag = new dragShowArea(container);
    m_container = container;
    install(view, drag);
    const QStringList rgb =
        DDataManager::getInstance()->getThemeColors().TextCheckedColor.split(QLatin1Char(','));
    if (rgb.size() == 3)
        drag->setColor(rgb[0].trimmed().toInt(), rgb[1].trimmed().toInt(), rgb[2].trimmed().toInt());

    view->setWindowFlag(Qt::WindowStaysOnTopHint);
    view->buildKeyboardView(record);
    emit sigKeysBuilt();

    auto *stack = new QStackedLayout(container);
    stack->setStackingMode(QStackedLayout::StackAll);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->addWidget(view);
    stack->addWidget(drag);
    scroll->setWidget(container);

    const QList<keyboardButCustom *> buttons = keyButtons();
    if (buttons.size() == kRows * kColumns) {
        for (int n = 0; n < buttons.size(); ++n)
            m_keyGrid[n / kColumns][n % kColumns] = buttons[n];
    } else {
        const std::string_view model = fixedtext::view(record.modelKey);
        qCWarning(lcView, "Keyboard view of %s has %d key buttons; the key grid stays empty",
                  qUtf8Printable(QString::fromUtf8(model.data(), static_cast<int>(model.size()))),
                  static_cast<int>(buttons.size()));
    }

    view->showMode(hidDeviceJoinFrame::ViewMode::Keys);
}

void KeyboardViewFrame::install(hidDeviceJoinFrame *view, dragShowArea *drag)
{
    m_view = view;
    m_drag = drag;
    m_zoom = 1.0f;
    if (m_view)
        m_view->setSelectionOverlay(m_drag);
    emit sigInstalled();
}

keySelectFrame *KeyboardViewFrame::keyLayer() const
{
    return m_view ? m_view->keyLayer() : nullptr;
}

QList<keyboardButCustom *> KeyboardViewFrame::keyButtons() const
{
    return keyLayer() ? keyLayer()->keyButtons() : QList<keyboardButCustom *>();
}

QMap<int, keyboardButCustom *> KeyboardViewFrame::keyButtonMap() const
{
    return keyLayer() ? keyLayer()->keyButtonMap() : QMap<int, keyboardButCustom *>();
}

void KeyboardViewFrame::copyKeyGrid(keyboardButCustom *(&grid)[kRows][kColumns]) const
{
    for (int row = 0; row < kRows; ++row)
        std::copy(std::begin(m_keyGrid[row]), std::end(m_keyGrid[row]), std::begin(grid[row]));
}

void KeyboardViewFrame::zoomIn()
{
    if (m_zoomLabel->text() == QLatin1String("2.0"))
        return;
    m_zoom += 0.1f;
    showZoom();
    if (m_view)
        m_view->setScale(m_zoom, true);
}

void KeyboardViewFrame::zoomOut()
{
    if (m_zoomLabel->text() == QLatin1String("1.0"))
        return;
    m_zoom -= 0.1f;
    showZoom();
    if (m_view)
        m_view->setScale(m_zoom, true);
}

void KeyboardViewFrame::showZoom()
{
    m_zoomLabel->setText(QString::number(static_cast<double>(m_zoom), 'f', 1));
}
