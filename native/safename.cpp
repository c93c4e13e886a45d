#include "safename.h"

#include <QDir>
#include <QFileInfo>

namespace safename {

namespace {

constexpr qsizetype kMaxBytes = 200;

bool isDropped(QChar c)
{
    static const QString reserved = QStringLiteral("\\/:*?\"<>|");
    // Control characters, and format characters such as the right-to-left override that can
    // make "fdp.exe" read as "exe.pdf".
    return reserved.contains(c) || c.category() == QChar::Other_Control
        || c.category() == QChar::Other_Format;
}

bool isDeviceName(const QString &name)
{
    const QString base = name.section(u'.', 0, 0).trimmed().toUpper();
    static const QStringList devices
        = { QStringLiteral("CON"), QStringLiteral("PRN"), QStringLiteral("AUX"), QStringLiteral("NUL") };
    if (devices.contains(base))
        return true;
    return base.size() == 4 && (base.startsWith(u"COM") || base.startsWith(u"LPT")) && base.at(3) >= u'0'
        && base.at(3) <= u'9';
}

// Cuts the base name, never the type, until the UTF-8 form fits.
QString shortened(const QString &name)
{
    const qsizetype dot = name.lastIndexOf(u'.');
    const bool keepType = dot > 0 && name.size() - dot <= 16;
    QString base = keepType ? name.left(dot) : name;
    const QString type = keepType ? name.mid(dot) : QString();
    while (!base.isEmpty() && (base + type).toUtf8().size() > kMaxBytes) {
        base.chop(1);
        if (!base.isEmpty() && base.back().isHighSurrogate())
            base.chop(1);
    }
    return base.trimmed() + type;
}

} // namespace

QString component(const QString &text)
{
    QString name;
    name.reserve(text.size());
    for (QChar c : text) {
        if (!isDropped(c))
            name += c;
    }
    name = name.trimmed();
    while (name.startsWith(u'.') || name.startsWith(u' '))
        name.remove(0, 1);
    // Windows drops trailing dots and blanks itself, which would change the name's type.
    while (name.endsWith(u'.') || name.endsWith(u' '))
        name.chop(1);
    if (name.isEmpty())
        return {};
    if (isDeviceName(name))
        name.prepend(u'_');
    return shortened(name);
}

QString pathInside(const QString &folder, const QString &name)
{
    const QString safe = component(name);
    if (safe.isEmpty() || folder.isEmpty())
        return {};
    const QDir dir(folder);
    const QString path = dir.absoluteFilePath(safe);
    const QFileInfo info(path);
    if (info.exists() || info.isSymLink()) {
        const QString realFolder = QFileInfo(dir.absolutePath()).canonicalFilePath();
        const QString realPath = info.canonicalFilePath();
        if (realPath.isEmpty() || !realPath.startsWith(realFolder + u'/'))
            return {};
    }
    return path;
}

} // namespace safename
