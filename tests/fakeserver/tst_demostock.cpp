#include "demotest.h"

// The stock's roads (demostock.h): lines that come in, go out, are scrapped, move, are deleted.

class TestDemoStock : public DemoTest {
    Q_OBJECT

private slots:
    // --- Stock ---

    QJsonObject stock()
    {
        return json(post(QStringLiteral("liste_articles"), {}))[QStringLiteral("message")].toObject();
    }

    Fields movementFields(const QString &movement, const QString &article, const QString &quantity,
        const QString &id, const QString &moved = QString(), const QString &n = QString())
    {
        Fields f { { "date", "2026-02-10" }, { "mvt", movement }, { "article", article }, { "qte", quantity },
            { "groupe", "" }, { "motif", movement == QLatin1String("ENTREE") ? "" : "Salle 12" },
            { "descript_ou_observation", "Remis au surveillant" } };
        if (!moved.isEmpty())
            f.append({ "id_article", moved });
        f.append({ { "id", id }, { "n", n },
            { "operation", moved.isEmpty() ? "ajout/modif" : "entree-sortie" }, { "idEtablissement", lmf } });
        return f;
    }

    // What the lines hold of an article.
    static double level(const QJsonObject &lists, const QString &article)
    {
        // The lines in stock hold what the article has.
        double total = 0;
        for (const QJsonValue &line : lists[QStringLiteral("enstock")].toArray())
            if (line[QStringLiteral("article")].toString() == article)
                total += line[QStringLiteral("quantite")].toString().toDouble();
        return total;
    }

    void stockMovements()
    {
        const QString article = QStringLiteral("Ballon de football");
        const QJsonObject before = stock();
        const double had = level(before, article);
        QVERIFY(had > 0);
        // An entry goes first among the articles in stock, with the next number.
        QCOMPARE(json(post(QStringLiteral("enrArticle"),
                     movementFields("ENTREE", article, "12", "STC1771000000")))[QStringLiteral("action")]
                     .toString(),
            QStringLiteral("enrArticle"));
        QJsonObject now = stock();
        QCOMPARE(now[QStringLiteral("enstock")].toArray().size(),
            before[QStringLiteral("enstock")].toArray().size() + 1);
        QJsonObject line = now[QStringLiteral("enstock")][0].toObject();
        QCOMPARE(line[QStringLiteral("id")].toString(), QStringLiteral("STC1771000000"));
        QCOMPARE(line[QStringLiteral("n")].toString(), QStringLiteral("101"));
        QCOMPARE(line[QStringLiteral("quantite")].toString(), QStringLiteral("12"));
        QCOMPARE(line[QStringLiteral("date")].toString(), QStringLiteral("10/02/2026"));
        QCOMPARE(level(now, article), had + 12);
        // An exit says how many of how many left.
        post(QStringLiteral("enrArticle"), movementFields("SORTIE", article, "5", "SRT1771000001"));
        now = stock();
        line = now[QStringLiteral("sorties")][0].toObject();
        QCOMPARE(line[QStringLiteral("quantite")].toString(), QStringLiteral("5/%1").arg(had + 12));
        QCOMPARE(line[QStringLiteral("html")].toString(),
            QStringLiteral("<tr><td align=\"center\">10/02/2026</td><td>Ballon de football</td><td "
                           "align=\"center\">5/%1</td>"
                           "<td>Salle 12 — Remis au surveillant</td></tr>")
                .arg(had + 12));
        // No more than the article has may leave.
        QCOMPARE(
            json(post(QStringLiteral("enrArticle"),
                movementFields("REBUT", article, QString::number(had + 8), "RBT1")))[QStringLiteral("erreur")]
                .toString(),
            QStringLiteral("Quantité supérieure au stock de l'article (%1).").arg(had + 7));
        // Corrected under its id, the exit stays in its place.
        post(QStringLiteral("enrArticle"),
            movementFields("SORTIE", article, "3", "SRT1771000001", QString(), "102"));
        now = stock();
        QCOMPARE(now[QStringLiteral("sorties")].toArray().size(),
            before[QStringLiteral("sorties")].toArray().size() + 1);
        QCOMPARE(now[QStringLiteral("sorties")][0][QStringLiteral("quantite")].toString(),
            QStringLiteral("3/%1").arg(had + 12));
        // Moved whole, the entry leaves the articles in stock and becomes an exit under its new id
        // and its number.
        post(QStringLiteral("enrArticle"),
            movementFields("SORTIE", article, "12", "SRT1771000000", "STC1771000000", "101"));
        now = stock();
        QCOMPARE(now[QStringLiteral("enstock")].toArray().size(),
            before[QStringLiteral("enstock")].toArray().size());
        QCOMPARE(now[QStringLiteral("sorties")][0][QStringLiteral("id")].toString(),
            QStringLiteral("SRT1771000000"));
        QCOMPARE(now[QStringLiteral("sorties")][0][QStringLiteral("n")].toString(), QStringLiteral("101"));
        QCOMPARE(now[QStringLiteral("sorties")][0][QStringLiteral("quantite")].toString(),
            QStringLiteral("12/%1").arg(had + 9));
    }

    // An exit that names no line takes its quantity out of the article's lines in stock, the
    // oldest first, a line emptied leaving the list: its "32/76" agrees with the lines, which
    // hold the 44 left. Corrected, it takes or gives back the difference; deleted, all it took.
    void anExitTakesFromTheLinesInStock()
    {
        const QString article = QStringLiteral("Ballon de football");
        const auto linesOf = [&article](const QJsonObject &lists) {
            QStringList held;
            for (const QJsonValue &line : lists[QStringLiteral("enstock")].toArray())
                if (line[QStringLiteral("article")].toString() == article) {
                    // The printed row shows what the line holds.
                    const QString quantity = line[QStringLiteral("quantite")].toString();
                    held << quantity
                            + (line[QStringLiteral("html")].toString().contains(QLatin1Char('>') + quantity + QLatin1Char('<'))
                                    ? QString()
                                    : QStringLiteral(" (printed otherwise)"));
                }
            return held;
        };
        const QJsonObject before = stock();
        const double had = level(before, article);
        const QStringList lines = linesOf(before);
        QVERIFY(lines.size() >= 3);
        const double oldest = lines.last().toDouble(), next = lines.at(lines.size() - 2).toDouble();
        QVERIFY(next > 2);
        const double out = oldest + 2; // the oldest line and two of the next
        post(QStringLiteral("enrArticle"), movementFields("SORTIE", article, QString::number(out), "SRT8000"));
        QJsonObject now = stock();
        QCOMPARE(now[QStringLiteral("sorties")][0][QStringLiteral("quantite")].toString(),
            QStringLiteral("%1/%2").arg(out).arg(had));
        QCOMPARE(level(now, article), had - out);
        QCOMPARE(linesOf(now), lines.mid(0, lines.size() - 2) << QString::number(next - 2));

        post(QStringLiteral("enrArticle"), movementFields("SORTIE", article, QString::number(out + 1), "SRT8000", QString(), "101"));
        QCOMPARE(level(stock(), article), had - out - 1);
        post(QStringLiteral("enrArticle"), movementFields("SORTIE", article, QString::number(out - 2), "SRT8000", QString(), "101"));
        QCOMPARE(level(stock(), article), had - out + 2);
        post(QStringLiteral("supprArticle"),
            { { "params", "{\"n\":\"101\",\"id_article\":\"SRT8000\",\"annee\":\"\",\"tri\":\"TOUT\",\"groupe\":\"\"}" } });
        QCOMPARE(level(stock(), article), had);
    }

    // A move takes its own quantity out of the line it names; the rest stays in that line where
    // it was, and the article's stock loses what left it, once. A line of 29 in stock (39 came
    // in, 10 moved out of it), then one move.
    void aMoveMovesItsOwnQuantity_data()
    {
        QTest::addColumn<QString>("moved"); // the line moved
        QTest::addColumn<QString>("movement");
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<QString>("id"); // the id the client sends
        QTest::addColumn<QString>("rest"); // the moved line's quantity after, empty when it left
        QTest::addColumn<QString>("newId"); // the line the move made, first in its list
        QTest::addColumn<QString>("shown"); // its quantity; {L} is the article's stock before the move
        QTest::addColumn<int>("change"); // of the article's stock
        // The client sends the moved line's id with the new movement's prefix: the 10 that left
        // already took it.
        QTest::newRow("4 of the 29 in stock leave") << "STC9000" << "SORTIE" << "4" << "SRT9000" << "25"
                                                   << "SRT9000-2" << "4/{L}" << -4;
        QTest::newRow("all 29 leave") << "STC9000" << "SORTIE" << "29" << "SRT9000" << ""
                                      << "SRT9000-2" << "29/{L}" << -29;
        QTest::newRow("4 of the 29 scrapped") << "STC9000" << "REBUT" << "4" << "RBT9000" << "25"
                                              << "RBT9000" << "4/{L}" << -4;
        QTest::newRow("4 of the 10 that left come back") << "SRT9000" << "ENTREE" << "4" << "STC9000" << "6/{L+10}"
                                                         << "STC9000-2" << "4" << 4;
        QTest::newRow("4 of the 10 that left scrapped")
            << "SRT9000" << "REBUT" << "4" << "RBT9000" << "6/{L+10}" << "RBT9000" << "4/{L}" << 0;
        QTest::newRow("all 10 that left scrapped")
            << "SRT9000" << "REBUT" << "10" << "RBT9000" << "" << "RBT9000" << "10/{L}" << 0;
    }

    void aMoveMovesItsOwnQuantity()
    {
        QFETCH(QString, moved);
        QFETCH(QString, movement);
        QFETCH(QString, quantity);
        QFETCH(QString, id);
        QFETCH(QString, rest);
        QFETCH(QString, newId);
        QFETCH(QString, shown);
        QFETCH(int, change);
        const QString article = QStringLiteral("Balai");
        const auto lineOf = [](const QJsonObject &lists, const QString &lineId) {
            for (const QString &list : { "enstock", "sorties", "rebut" })
                for (const QJsonValue &line : lists[list].toArray())
                    if (line[QStringLiteral("id")].toString() == lineId)
                        return line.toObject();
            return QJsonObject();
        };
        const double had = level(stock(), article);
        post(QStringLiteral("enrArticle"), movementFields("ENTREE", article, "39", "STC9000"));
        QCOMPARE(json(post(QStringLiteral("enrArticle"),
                     movementFields("SORTIE", article, "10", "SRT9000", "STC9000")))[QStringLiteral("action")]
                     .toString(),
            QStringLiteral("enrArticle"));
        QJsonObject lists = stock();
        QCOMPARE(lineOf(lists, QStringLiteral("STC9000"))[QStringLiteral("quantite")].toString(), QStringLiteral("29"));
        QCOMPARE(lineOf(lists, QStringLiteral("SRT9000"))[QStringLiteral("quantite")].toString(),
            QStringLiteral("10/%1").arg(had + 39));
        const double l = had + 29;
        QCOMPARE(level(lists, article), l); // the 10 that left count once

        const QString n = lineOf(lists, moved)[QStringLiteral("n")].toString();
        const QJsonObject answer = json(post(QStringLiteral("enrArticle"), movementFields(movement, article, quantity, id, moved, n)));
        QCOMPARE(answer[QStringLiteral("action")].toString() + answer[QStringLiteral("erreur")].toString(),
            QStringLiteral("enrArticle"));
        lists = stock();
        const auto expand = [l](QString text) {
            return text.replace(QStringLiteral("{L+10}"), QString::number(l + 10)).replace(QStringLiteral("{L}"), QString::number(l));
        };
        QCOMPARE(lineOf(lists, moved)[QStringLiteral("quantite")].toString(), expand(rest));
        const QString to = movement == QLatin1String("ENTREE") ? "enstock" : movement == QLatin1String("SORTIE") ? "sorties" : "rebut";
        const QJsonObject made = lists[to][0].toObject();
        QCOMPARE(made[QStringLiteral("id")].toString(), newId);
        QCOMPARE(made[QStringLiteral("quantite")].toString(), expand(shown));
        // A part has a number of its own; a whole line keeps its number.
        QCOMPARE(made[QStringLiteral("n")].toString() == n, rest.isEmpty());
        // What the article has now: an exit of it tells it, and no more may leave.
        const QJsonObject refused = json(post(QStringLiteral("enrArticle"),
            movementFields("SORTIE", article, QString::number(l + change + 1), "SRT9999")));
        QCOMPARE(refused[QStringLiteral("erreur")].toString(),
            QStringLiteral("Quantité supérieure au stock de l'article (%1).").arg(l + change));
    }

    void aRefusedMovementChangesNothing_data()
    {
        QTest::addColumn<Fields>("fields");
        QTest::addColumn<QString>("erreur");
        QTest::newRow("no movement") << movementFields("", "Balai", "1", "X1")
                                     << "Mouvement inconnu : « » n'est ni ENTREE, ni SORTIE, ni REBUT.";
        QTest::newRow("no article") << movementFields("ENTREE", " ", "1", "STC1")
                                    << "Article incorrect : le nom de l'article est vide.";
        QTest::newRow("no line id") << movementFields("ENTREE", "Balai", "1", "")
                                    << "Article incorrect : la ligne n'a pas d'identifiant.";
        QTest::newRow("no quantity") << movementFields("ENTREE", "Balai", "0", "STC1")
                                     << "Quantité incorrecte : « 0 » n'est pas un nombre plus grand que 0.";
        QTest::newRow("a quantity with letters")
            << movementFields("ENTREE", "Balai", "3kg", "STC1")
            << "Quantité incorrecte : « 3kg » n'est pas un nombre plus grand que 0.";
        QTest::newRow("an unknown line moved") << movementFields("SORTIE", "Balai", "1", "SRT9", "STC9")
                                               << "Ligne de stock introuvable : aucune ligne n'a l'identifiant « STC9 ».";
    }

    void aRefusedMovementChangesNothing()
    {
        QFETCH(Fields, fields);
        QFETCH(QString, erreur);
        refusalChangesNothing(QStringLiteral("enrArticle"), fields, erreur, QStringLiteral("liste_articles"));
    }

    // A stock line deleted leaves its list, and the article's stock no longer counts it.
    void aStockLineDeleted()
    {
        const QString article = QStringLiteral("Balai");
        const double had = level(stock(), article);
        post(QStringLiteral("enrArticle"), movementFields("ENTREE", article, "7", "STC9100"));
        QCOMPARE(level(stock(), article), had + 7);
        QCOMPARE(json(post(QStringLiteral("supprArticle"),
                     { { "params", "{\"n\":\"101\",\"id_article\":\"STC9100\",\"annee\":\"\",\"tri\":\"TOUT\",\"groupe\":\"\"}" } }))
                     [QStringLiteral("action")]
                         .toString(),
            QStringLiteral("supprArticle"));
        const QJsonObject lists = stock();
        QCOMPARE(level(lists, article), had);
        QCOMPARE(lists[QStringLiteral("enstock")][0][QStringLiteral("id")].toString() == QLatin1String("STC9100"), false);
        QCOMPARE(json(post(QStringLiteral("enrArticle"),
                     movementFields("SORTIE", article, QString::number(had + 1), "SRT9100")))[QStringLiteral("erreur")]
                     .toString(),
            QStringLiteral("Quantité supérieure au stock de l'article (%1).").arg(had));
    }
};

QTEST_MAIN(TestDemoStock)

#include "tst_demostock.moc"
