#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

// The rich-text rules of module "QVECOLE" for the screens' scripts (js/texteRiche.js): a
// façade over the plain module richtext, so that prints of thousands of server recaps are
// reduced at native speed.
class RichText : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit RichText(QObject *parent = nullptr);

    Q_INVOKABLE QString reduire(const QString &html) const;
    Q_INVOKABLE QString reduire(const QString &html, const QStringList &balises) const;
    Q_INVOKABLE QString echapper(const QString &texte) const;
    Q_INVOKABLE QString style(const QString &valeur) const;
    Q_INVOKABLE bool lienOuvrable(const QString &url) const;
    Q_INVOKABLE QString texteSimple(const QString &texte) const;
};
