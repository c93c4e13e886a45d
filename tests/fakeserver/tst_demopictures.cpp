/*
 * Adds pictures to the school's gallery, deletes them and reads the gallery again after each step.
 * Each check compares whole lists, so a change to another picture or to the order fails as well.
 * Refused requests must give their exact message and leave the list as it was.
 */
#include "demotest.h"

// The gallery's roads (demopictures.h).

class TestDemoPictures : public DemoTest {
    Q_OBJECT

private slots:
    // --- The gallery ---

    QJsonArray gallery()
    {
        // Qt Test runs only slots that return void and take no arguments, so this helper is not
        // run as a test.
        return json(post(QStringLiteral("loadImageGalerie"), { { "idEtablissement", lmf }, { "storedb", "{}" } }))
            [QStringLiteral("message")]
                .toArray();
    }

    // The default name carries a folder, of which the server's messages show only the last part.
    // The declared type is the same for all bytes sent, pictures or not.
    QByteArray addPicture(const QByteArray &bytes, const QString &name = QStringLiteral("/home/x/salle de classe.png"))
    {
        return postParts(QStringLiteral("enrImagesloaded"), { { "idEtablissement", lmf } },
            { filePart(QStringLiteral("form-data; name=\"media\"; filename=\"%1\"").arg(name).toUtf8(), bytes,
                "application/octet-stream") });
    }

    // A picture added is the gallery's last (the page shows it first) and its file is served; a
    // picture of the same name as one the gallery has does not replace it. Deleted, it is gone.
    void aPictureAddedAndDeleted()
    {
        const QJsonArray before = gallery();
        const QByteArray bytes = picture();
        const QJsonObject answer = json(addPicture(bytes, QStringLiteral("/home/x/salle_de_classe.jpg")));
        QCOMPARE(answer[QStringLiteral("action")].toString(), QStringLiteral("enrImagesloaded"));
        const QJsonObject record = answer[QStringLiteral("message")].toObject();
        QJsonArray rows = gallery();
        QCOMPARE(rows.size(), before.size() + 1);
        // The record answered must be the very row the gallery now lists last.
        QCOMPARE(rows.last().toObject(), record);
        const QString id = record[QStringLiteral("id_")].toString();
        // The new id must not belong to a picture that was there before.
        QVERIFY(!id.isEmpty() && rowWith(before, QStringLiteral("id_"), id).isEmpty());
        const QString address = record[QStringLiteral("nom")].toString();
        QVERIFY2(address.startsWith(server->baseAddress() + QStringLiteral("/medias/galerie/")), qPrintable(address));
        QCOMPARE(server->ownFile(address), bytes);
        // The gallery's first picture must not have taken the new one's bytes.
        QVERIFY(server->ownFile(before[0][QStringLiteral("nom")].toString()) != bytes);

        QCOMPARE(json(post(QStringLiteral("supprImageGalerie"), { { "id", id }, { "filename", address }, { "storedb", "{}" } }))
                     [QStringLiteral("action")]
                         .toString(),
            QStringLiteral("supprImageGalerie"));
        // Equal lists mean that only the added picture went and the others kept their order.
        QCOMPARE(gallery(), before);
    }

    void aRefusedPictureChangesNothing_data()
    {
        QTest::addColumn<int>("added"); // pictures added first
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("erreur");
        QTest::newRow("no file") << 0 << QByteArray() << "Aucune image reçue : choisissez un fichier d'image.";
        QTest::newRow("no picture") << 0 << QByteArray("%PDF-1.4 pas une image")
                                    << "« salle de classe.png » n'est pas une image que le serveur sait lire.";
        // This counts on a gallery of 8 pictures: 8 + 7 = 15, and the next one is refused. With
        // fewer it would be accepted; with more, one of the seven would fail first.
        QTest::newRow("a sixteenth") << 7 << picture()
                                     << "La galerie compte déjà 15 images : supprimez-en une avant d'en ajouter.";
    }

    void aRefusedPictureChangesNothing()
    {
        QFETCH(int, added);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, erreur);
        // The same name is sent each time, and every addition must be accepted.
        for (int i = 0; i < added; ++i)
            QCOMPARE(json(addPicture(picture()))[QStringLiteral("action")].toString(), QStringLiteral("enrImagesloaded"));
        // Read after the additions, so that the comparison below covers the refused picture alone.
        const QJsonArray before = gallery();
        QCOMPARE(json(addPicture(bytes))[QStringLiteral("erreur")].toString(), erreur);
        QCOMPARE(gallery(), before);
    }

    void anUnknownPictureIsNotDeleted()
    {
        // The refusal quotes the unknown id back.
        refusalChangesNothing(QStringLiteral("supprImageGalerie"), { { "id", "GAL-X" }, { "filename", "" } },
            QStringLiteral("Image introuvable : aucune image de la galerie n'a l'identifiant « GAL-X »."),
            QStringLiteral("loadImageGalerie"));
    }
};

QTEST_MAIN(TestDemoPictures)

#include "tst_demopictures.moc"
