#pragma once

// A benchmark that starts the program's main window runs in a folder of its own: the window
// writes the server address it was given into its working folder, and that must never land
// in the checkout or wherever the benchmark was started from.

#include <QDir>
#include <QTemporaryDir>

namespace bench {

class WorkFolder
{
public:
    WorkFolder()
        : m_previous(QDir::currentPath())
    {
        if (!m_folder.isValid() || !QDir::setCurrent(m_folder.path()))
            qFatal("The benchmark's working folder cannot be made");
    }
    ~WorkFolder() { QDir::setCurrent(m_previous); }
    WorkFolder(const WorkFolder &) = delete;
    WorkFolder &operator=(const WorkFolder &) = delete;

private:
    QTemporaryDir m_folder;
    QString m_previous;
};

} // namespace bench
