#include "demoformats.h"
#include "demopictures.h"

#include <QImage>
#include <QJsonDocument>

// The demo school's pictures: the gallery of each establishment.

namespace fake {

using namespace demo;

// --- The gallery ---

// A picture joins the gallery (last in the server's list, which the page shows first), its file
// served from then on; fifteen pictures at most, as the page says. A file that is no picture is
// refused.
Reply DemoPictures::galleryImageAdded(const Request &request)
{
    const Part *file = nullptr;
    for (const Part &part : request.parts)
        if (part.name == QLatin1String("media") && part.isFile())
            file = &part;
    if (!file || file->body.isEmpty())
        return refusal(QStringLiteral("Aucune image reçue : choisissez un fichier d'image."));
    if (QImage::fromData(file->body).isNull())
        return refusal(QStringLiteral("« %1 » n'est pas une image que le serveur sait lire.").arg(file->fileName.section(u'/', -1)));
    QJsonArray rows = m_replies.rowsOf(QStringLiteral("loadImageGalerie"));
    if (rows.size() >= 15)
        return refusal(QStringLiteral("La galerie compte déjà 15 images : supprimez-en une avant d'en ajouter."));
    QStringList ids;
    for (const QJsonValue &row : std::as_const(rows))
        ids << row[QStringLiteral("id_")].toString();
    QString id;
    for (int n = int(rows.size()) + 1; id.isEmpty() || ids.contains(id); ++n)
        id = QStringLiteral("GAL-%1").arg(n, 2, 10, QLatin1Char('0'));
    // Under a name of its own: a picture of the same name stays what it is.
    Part named = *file;
    named.fileName = id + QLatin1Char('-') + file->fileName.section(u'/', -1);
    const QJsonObject record { { QStringLiteral("id_"), id },
        { QStringLiteral("nom"), m_replies.keepFile(QStringLiteral("galerie"), named) } };
    rows.append(record);
    m_replies.setRows(QStringLiteral("loadImageGalerie"), QString(), rows, 0);
    return m_replies.doneWith(QStringLiteral("enrImagesloaded"), { { QStringLiteral("message"), record } });
}

Reply DemoPictures::galleryImageDeleted(const Request &request)
{
    const QString id = request.field(QStringLiteral("id"));
    return m_replies.rowDeleted(QStringLiteral("loadImageGalerie"), 0, QStringLiteral("id_"), id, QStringLiteral("supprImageGalerie"),
        QStringLiteral("Image introuvable : aucune image de la galerie n'a l'identifiant « %1 »."));
}

} // namespace fake
