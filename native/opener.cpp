#include "opener.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>

namespace opener {

namespace {

Handler &handler()
{
    static Handler current = [](const QUrl &url) { return QDesktopServices::openUrl(url); };
    return current;
}

QString addressRefusal(const QUrl &url)
{
    return QStringLiteral("Cette adresse ne peut pas être ouverte : %1")
        .arg(url.toDisplayString(QUrl::RemovePassword).toHtmlEscaped());
}

QString fileTypeRefusal(const QString &name)
{
    return QStringLiteral("Ce type de fichier ne peut pas être ouvert : %1").arg(name.toHtmlEscaped());
}

// A local file is refused by its name, by its permissions, and, for a link, by its target.
QString localRefusal(const QUrl &url)
{
    // A host in a file URL, or a path starting with two slashes, reaches a network share.
    const QString path = url.toLocalFile();
    if (!url.host().isEmpty() || path.isEmpty() || path.startsWith(u"//"))
        return addressRefusal(url);
    const QFileInfo info(path);
    if (isExecutableType(info.fileName()))
        return fileTypeRefusal(info.fileName());
    if (info.isSymLink() && isExecutableType(QFileInfo(info.canonicalFilePath()).fileName()))
        return fileTypeRefusal(info.fileName());
    if (info.exists() && !info.isDir() && info.isExecutable())
        return fileTypeRefusal(info.fileName());
    return {};
}

} // namespace

QUrl fromText(const QString &text)
{
    if (!text.contains(u"://") && QDir::isAbsolutePath(text))
        return QUrl::fromLocalFile(text);
    return QUrl(text, QUrl::TolerantMode);
}

bool isExecutableType(const QString &fileName)
{
    static const QStringList types = QStringLiteral("exe bat cmd com msi ps1 vbs js jse wsf hta lnk scr pif "
                                                    "reg jar sh desktop appimage run")
                                         .split(u' ');
    // Windows ignores trailing dots and blanks, so "setup.exe. " is still a program.
    QString name = fileName;
    while (name.endsWith(u'.') || name.endsWith(u' '))
        name.chop(1);
    const qsizetype dot = name.lastIndexOf(u'.');
    return dot >= 0 && types.contains(name.mid(dot + 1).toLower());
}

QString refusal(const QUrl &url, Scope scope)
{
    const QString scheme = url.scheme().toLower();
    if (url.isValid() && (scheme == u"http" || scheme == u"https") && !url.host().isEmpty()) {
        const QString name = url.fileName();
        return isExecutableType(name) ? fileTypeRefusal(name) : QString();
    }
    if (scope == Scope::WebAndLocal && url.isValid() && url.isLocalFile())
        return localRefusal(url);
    return addressRefusal(url);
}

QString open(const QUrl &url, Scope scope)
{
    return tryOpen(url, scope).refusal;
}

Outcome tryOpen(const QUrl &url, Scope scope)
{
    Outcome outcome { refusal(url, scope) };
    if (outcome.refusal.isEmpty())
        outcome.opened = handler()(url);
    return outcome;
}

QString notOpenedMessage(const QString &filePath)
{
    const QFileInfo file(filePath);
    return QStringLiteral("Le document « %1 » a été enregistré dans %2 mais aucun programme n'a pu l'ouvrir.")
        .arg(file.fileName(), QDir::toNativeSeparators(file.absolutePath()));
}

HandlerOverride::HandlerOverride(Handler replacement)
    : m_previous(std::exchange(handler(), std::move(replacement)))
{
}

HandlerOverride::~HandlerOverride()
{
    handler() = std::move(m_previous);
}

} // namespace opener
