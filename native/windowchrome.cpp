/*
 * Follows one window and republishes its safe-area margins: setWindow moves the connection from
 * the old window to the new one, and setMargins signals only real changes.
 */
#include "windowchrome.h"

WindowChrome::WindowChrome(QObject *parent)
    : QObject(parent)
{
}

bool WindowChrome::supported()
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 9, 0)
    return true;
#else
    return false;
#endif
}

void WindowChrome::setWindow(QWindow *window)
{
    if (m_window == window)
        return;
    if (m_window)
        disconnect(m_window, nullptr, this, nullptr);
    m_window = window;
#if QT_VERSION >= QT_VERSION_CHECK(6, 9, 0)
    if (m_window) {
        m_window->setFlag(Qt::ExpandedClientAreaHint, true);
        m_window->setFlag(Qt::NoTitleBarBackgroundHint, true);
        connect(m_window, &QWindow::safeAreaMarginsChanged, this,
                [this](QMargins margins) { setMargins(margins); });
        // The signal tells of later changes only, so the margins the window already has are read
        // once here.
        setMargins(m_window->safeAreaMargins());
    } else {
        setMargins(QMargins());
    }
#endif
    emit windowChanged();
}

void WindowChrome::setMargins(const QMargins &margins)
{
    if (m_margins == margins)
        return;
    m_margins = margins;
    emit marginsChanged();
}
