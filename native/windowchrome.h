#pragma once

#include <QMargins>
#include <QObject>
#include <QPointer>
#include <QWindow>
#include <QtQml/qqmlregistration.h>

// Lets the main window draw under the title bar and keep its content inside the safe area
// where the Qt in use can do so (6.9 and later). With an older Qt it changes nothing and
// every margin reads 0, so the window looks as an ordinary one.
class WindowChrome : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QWindow *window READ window WRITE setWindow NOTIFY windowChanged)
    Q_PROPERTY(bool supported READ supported CONSTANT)
    Q_PROPERTY(int top READ top NOTIFY marginsChanged)
    Q_PROPERTY(int left READ left NOTIFY marginsChanged)
    Q_PROPERTY(int right READ right NOTIFY marginsChanged)
    Q_PROPERTY(int bottom READ bottom NOTIFY marginsChanged)

public:
    explicit WindowChrome(QObject *parent = nullptr);

    QWindow *window() const { return m_window; }
    void setWindow(QWindow *window);

    static bool supported();
    int top() const { return m_margins.top(); }
    int left() const { return m_margins.left(); }
    int right() const { return m_margins.right(); }
    int bottom() const { return m_margins.bottom(); }

signals:
    void windowChanged();
    void marginsChanged();

private:
    void setMargins(const QMargins &margins);

    QPointer<QWindow> m_window;
    QMargins m_margins;
};
