#include "lightenginerun.h"

#include "keyboardviewframe.h"
#include "keyselectframe.h"
#include "lightdealmain.h"

#include <QEvent>
#include <QWidget>

#include <algorithm>

LightEngineRun::LightEngineRun(lightDealMain *engine, QWidget *page, QObject *parent)
    : QObject(parent), m_engine(engine), m_page(page)
{
    m_page->installEventFilter(this);
}

void LightEngineRun::start(const KeyboardViewFrame &view, int keyCount)
{
    view.copyKeyGrid(m_engine->keyGrid);
    keySelectFrame *keys = view.keyLayer();
    m_engine->sideButtons = keys ? keys->sideLightButtons() : QList<sideLightButtonCustom *>();
    m_engine->initMusicalRhythm(keyCount, 11, 30.0, 930.0);
    m_engine->loadLightConfigFromProfile();
    m_engine->setPreviewEnabled(true);
    m_engine->setLightThreadsRunning(true);
    m_engine->setLightSynchronous(true);
}

void LightEngineRun::stop()
{
    if (m_engine->isEffectThreadsRunning() || m_engine->isStreamingRunning())
        stopThreads();
}

void LightEngineRun::stopThreads()
{
    m_engine->setLightSynchronous(false);
    m_engine->setPreviewEnabled(false);
    m_engine->setLightThreadsRunning(false);
}

void LightEngineRun::forgetKeys()
{
    for (auto &row : m_engine->keyGrid)
        std::fill(std::begin(row), std::end(row), nullptr);
    m_engine->sideButtons.clear();
}

bool LightEngineRun::eventFilter(QObject *watched, QEvent *event)
{
    if (!m_engine)
        return QObject::eventFilter(watched, event);
    if (watched == m_page && event->type() == QEvent::Show) {
        if (QWidget *top = m_page->window(); top != m_window) {
            // The page may be its own window: its filter stays.
            if (m_window && m_window != m_page)
                m_window->removeEventFilter(this);
            m_window = top;
            top->installEventFilter(this);
        }
        m_engine->setOnScreen(!m_page->window()->isMinimized());
    } else if (watched == m_page && event->type() == QEvent::Hide) {
        m_engine->setOnScreen(false);
    }
    // Every event of the top-level window passes here: only its state changes matter.
    if (watched == m_window && event->type() == QEvent::WindowStateChange)
        m_engine->setOnScreen(m_page->isVisible() && !m_page->window()->isMinimized());
    return QObject::eventFilter(watched, event);
}
