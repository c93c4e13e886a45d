#pragma once

#include "backend.h"
#include "printing.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTextDocument>

#include <memory>

// Stands in for the print dialog while the Qt Quick tests run: a backend given to `installer`
// records every local print as the text of the page it laid out, and nothing reaches a printer
// (the system dialog would need widgets, and a person).
class PrintStandIn : public QObject
{
    Q_OBJECT
    // The pages printed so far, in order, as plain text.
    Q_PROPERTY(QStringList pages READ pages NOTIFY pagesChanged)

public:
    using QObject::QObject;

    QStringList pages() const { return m_pages; }

    Q_INVOKABLE void clear()
    {
        m_pages.clear();
        emit pagesChanged();
    }

    Q_INVOKABLE bool installer(QObject *backend)
    {
        auto *target = qobject_cast<Backend *>(backend);
        if (!target)
            return false;
        target->setPrintDialog(std::make_unique<Dialog>(this, target));
        return true;
    }

signals:
    void pagesChanged();

private:
    class Dialog : public printing::PrintDialog
    {
    public:
        Dialog(PrintStandIn *owner, const Backend *backend) : m_owner(owner), m_backend(backend) { }
        void exec(QPrinter &, const Accepted &) override
        {
            if (!m_owner)
                return;
            const QTextDocument *document = m_backend->printDocument();
            m_owner->m_pages.append(document ? document->toPlainText() : QString());
            emit m_owner->pagesChanged();
        }

    private:
        QPointer<PrintStandIn> m_owner;
        const Backend *m_backend;
    };

    QStringList m_pages;
};
