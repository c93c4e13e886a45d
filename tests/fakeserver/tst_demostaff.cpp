/*
 * Posts staff, account and salary forms to a fake server over HTTP, then reads the matching lists
 * back and compares them with what they were before. The work goes through helpers that post a
 * request and flatten or return its JSON, while post, postParts, json and the two establishment
 * ids gsp and lmf come from DemoTest. A test reads a list, makes a change, reads again, and where
 * it added a record deletes it and expects the first reading back. Refusals are table-driven: a
 * _data slot fills the rows and its namesake runs once per row. Qt Test runs only slots that
 * return void and take no arguments, so the helpers declared among the slots are not run as tests.
 */
#include "demotest.h"

// The staff's roads (demostaff.h): the staff of each establishment, login accounts, salaries.

class TestDemoStaff : public DemoTest {
    Q_OBJECT

private slots:
    // --- Staff and accounts ---

    QJsonArray staffOf(const QString &establishment, const QString &endpoint = QStringLiteral("lstEmployes"))
    {
        // The answer may be several JSON documents joined by the _0FIN0_ marker, so it is cut
        // there, each piece is parsed by itself, and the message arrays are joined in the order
        // received. An answer without the marker is simply one piece. Parsing the whole text at
        // once would fail as soon as a marker appeared in it.
        QJsonArray rows;
        for (const QString &piece : QString::fromUtf8(post(endpoint,
                 { { "params", "" }, { "idEtablissement", establishment } }))
                                        .split(QStringLiteral("_0FIN0_")))
            for (const QJsonValue &row : json(piece.trimmed().toUtf8())[QStringLiteral("message")].toArray())
                rows.append(row);
        return rows;
    }

    // Keeps the order and any duplicates of the rows; a row without a text id gives an empty
    // string rather than being skipped.
    static QStringList idsOf(const QJsonArray &rows)
    {
        // An id is read as text, so an id sent as a JSON number would come out empty here.
        QStringList ids;
        for (const QJsonValue &row : rows)
            ids << row[QStringLiteral("id")].toString();
        return ids;
    }

    // The 21 parts of the staff form, a photo chosen or named back.
    static Fields staffParts(const QString &id, const QString &surname, const QString &number,
        const QString &establishment, const QString &photoName = QString(), const QString &born = QStringLiteral("1984-03-02"))
    {
        // The order matters to the layout of the form: id first, then the photo if it is sent as
        // text, then the rest.
        Fields parts { { "id", id } };
        // The value *file* is a mark for this helper and is not sent: it leaves the text photo
        // part out, because the caller then adds a file part of the same name. Any other value,
        // the empty one included, goes out as a plain text part.
        if (photoName != QLatin1String("*file*"))
            parts.append({ "photo", photoName });
        parts.append({ { "matricule", number }, { "nom", surname }, { "prenom", "Awa Christelle" },
            { "datenaiss", born }, { "lieunaiss", "Daloa" }, { "nationalite", "Ivoirienne" },
            { "numpiece", "CI0099" }, { "situation_matrimoniale", "CELIBATAIRE" }, { "nbr_enfant", "0" },
            { "fonction", "Institutrice" }, { "tel", "+225 07 11 22 33 44" }, { "a_contacter", "" },
            { "date_embauche", "2025-09-01" }, { "type_contrat", "CDD" }, { "info_supp", "" }, { "etat", "ACTIF" },
            { "dateEdit", "" }, { "idEtablissement", establishment }, { "storedb", "{}" } });
        return parts;
    }

    // Each establishment lists its own staff, in Personnel and in the account drawer.
    void eachEstablishmentHasItsOwnStaff()
    {
        // Both lists are read before any check, since the ids of one are searched for in the
        // other.
        const QJsonArray theirs = staffOf(gsp);
        const QJsonArray ours = staffOf(lmf);
        // The sizes are lower bounds, so staff can be added to the demo data without touching this
        // test; they also keep the loops below from passing on empty lists.
        QVERIFY(theirs.size() >= 4);
        QVERIFY(ours.size() >= 10);
        for (const QString &id : idsOf(theirs))
            QVERIFY2(!idsOf(ours).contains(id), qPrintable(id));
        for (const QJsonValue &row : theirs)
            QVERIFY(row[QStringLiteral("matricule")].toString().startsWith(QStringLiteral("GSP-")));
        // The drawer's list comes from another endpoint and need only be a subset of the
        // establishment's staff: a member may be missing from it, but a stranger may not appear.
        // The check for emptiness makes sure the loop has something to look at.
        const QJsonArray drawer = staffOf(gsp, QStringLiteral("lstEmployes2"));
        QVERIFY(!drawer.isEmpty());
        for (const QString &id : idsOf(drawer))
            QVERIFY2(idsOf(theirs).contains(id), qPrintable(id));
        for (const QString &id : idsOf(staffOf(lmf, QStringLiteral("lstEmployes2"))))
            QVERIFY2(idsOf(ours).contains(id), qPrintable(id));
    }

    // A member added with a photo to the second establishment shows in its list and its account
    // drawer's, with the photo served, and not in the first's; corrected he keeps his place,
    // deleted he is gone.
    void aStaffMemberAddedWithAPhoto()
    {
        // Both establishments are read first: the one that gains a member to measure the change,
        // the other to show at the end that it did not move.
        const QJsonArray ours = staffOf(lmf);
        const QJsonArray before = staffOf(gsp);
        // The id is empty, which asks for a new member. The file name has a directory and a space
        // on purpose, to see what the server makes of them. In the content, the escape \x89 ends
        // at the P, which is not a hexadecimal digit, so the first byte is 0x89 followed by the
        // letters PNG.
        const QByteArray answer = postParts(QStringLiteral("enrEmploye"), staffParts("", "DIALLO", "GSP-DIA9001", gsp, "*file*"),
            { filePart("form-data; name=\"photo\"; filename=\"/home/x/diallo awa.png\"", "\x89PNG photo", "image/png") });
        QCOMPARE(json(answer)[QStringLiteral("message")].toString(),
            QStringLiteral("Les informations du membre du personnel ont été enregistrées."));
        QJsonArray rows = staffOf(gsp);
        QCOMPARE(rows.size(), before.size() + 1);
        // A new member is expected at the end of the list, which is why the last row is taken as
        // the one just added.
        const QJsonObject added = rows.last().toObject();
        QCOMPARE(added[QStringLiteral("nom")].toString() + QLatin1Char(' ') + added[QStringLiteral("prenom")].toString(),
            QStringLiteral("DIALLO Awa Christelle"));
        // Dates are sent as year-month-day and listed as day/month/year: 1984-03-02 comes back as
        // 02/03/1984.
        QCOMPARE(added[QStringLiteral("datenaiss")].toString(), QStringLiteral("02/03/1984"));
        QCOMPARE(added[QStringLiteral("date_embauche")].toString(), QStringLiteral("01/09/2025"));
        // This field is a string that itself holds JSON, so it is compared as text: the order of
        // the keys and the absence of spaces count as much as the values.
        QCOMPARE(added[QStringLiteral("colonnes")].toString(),
            QStringLiteral("[{\"colonne\":\"GSP-DIA9001\",\"alignment\":\"center\"},{\"colonne\":\"DIALLO Awa "
                           "Christelle\",\"alignment\":\"left\"},{\"colonne\":\"Institutrice\",\"alignment\":\"left\"},{"
                           "\"colonne\":\"+225 07 11 22 33 44\",\"alignment\":\"center\"},{\"colonne\":\"CDD\","
                           "\"alignment\":\"center\"},{\"colonne\":\"ACTIF\",\"alignment\":\"center\"}]"));
        const QString id = added[QStringLiteral("id")].toString();
        // The id given by the server must be new in both establishments, not just in the one that
        // received the member.
        QVERIFY(!id.isEmpty() && !idsOf(before).contains(id) && !idsOf(ours).contains(id));
        const QString photo = added[QStringLiteral("photo")].toString();
        // From /home/x/diallo awa.png only the last part of the path is kept, and its space
        // becomes an underscore.
        QCOMPARE(photo, server->baseAddress() + QStringLiteral("/medias/personnel/diallo_awa.png"));
        // The caller owns the reply that get returns, hence the unique_ptr. The spy can be set
        // after the request has started because the reply signals through the event loop, which
        // does not run until wait.
        std::unique_ptr<QNetworkReply> picture(network->get(QNetworkRequest(QUrl(photo))));
        QSignalSpy got(picture.get(), &QNetworkReply::finished);
        QVERIFY(got.wait(20000));
        // The bytes served must be those uploaded, including the first one, which is not valid
        // text by itself.
        QCOMPARE(picture->readAll(), QByteArray("\x89PNG photo"));
        QVERIFY(idsOf(staffOf(gsp, QStringLiteral("lstEmployes2"))).contains(id));
        QCOMPARE(staffOf(lmf), ours);

        // Corrected, the photo named back: in his place, the photo kept.
        postParts(QStringLiteral("enrEmploye"), staffParts(id, "DIALLO-KONE", "GSP-DIA9001", gsp, "diallo_awa.png"));
        rows = staffOf(gsp);
        QCOMPARE(rows.size(), before.size() + 1);
        // The same id still in last position, with the size unchanged, shows a correction in place
        // rather than a removal and a new row.
        QCOMPARE(rows.last()[QStringLiteral("id")].toString(), id);
        QCOMPARE(rows.last()[QStringLiteral("nom")].toString(), QStringLiteral("DIALLO-KONE"));
        QCOMPARE(rows.last()[QStringLiteral("photo")].toString(), photo);
        // Deleted: gone from both lists.
        QCOMPARE(json(post(QStringLiteral("supprEmploye"), { { "id", id }, { "idEtablissement", gsp } }))
                     [QStringLiteral("action")]
                         .toString(),
            QStringLiteral("supprEmploye"));
        // The arrays are compared whole, so the other members must also have kept their values and
        // their order.
        QCOMPARE(staffOf(gsp), before);
        QVERIFY(!idsOf(staffOf(gsp, QStringLiteral("lstEmployes2"))).contains(id));
    }

    void aRefusedStaffMemberChangesNothing_data()
    {
        // Each row spoils one thing in an otherwise acceptable form, so that the message expected
        // can only come from that one thing.
        QTest::addColumn<Fields>("parts");
        QTest::addColumn<QString>("erreur");
        // The surname is a single space, so a blank name must be refused like an empty one.
        QTest::newRow("no surname") << staffParts("", " ", "GSP-X1", gsp)
                                    << "Le nom et les prénoms du membre du personnel sont obligatoires.";
        // The text has the right shape but 1984 had no 31 February, so checking the pattern of the
        // date alone would let it through.
        QTest::newRow("no such birthday") << staffParts("", "DIALLO", "GSP-X1", gsp, "", "1984-02-31")
                                          << "Date de naissance incorrecte : « 1984-02-31 » n'est pas un jour (aaaa-mm-jj).";
        QTest::newRow("another member's matricule")
            << staffParts("", "DIALLO", "GSP-ASM4660", gsp) << "Le matricule GSP-ASM4660 est déjà celui de ASSI Marie-Laure.";
        // An id that matches nobody must be an error, and must not fall back to adding a member as
        // an empty id does.
        QTest::newRow("an unknown member") << staffParts("EMP-X", "DIALLO", "GSP-X1", gsp)
                                           << "Membre du personnel introuvable : aucun n'a l'identifiant « EMP-X ».";
        QTest::newRow("an unknown establishment")
            << staffParts("", "DIALLO", "GSP-X1", "ECL-X") << "Établissement introuvable : « ECL-X ».";
    }

    void aRefusedStaffMemberChangesNothing()
    {
        QFETCH(Fields, parts);
        QFETCH(QString, erreur);
        // The staff form goes out in parts, so this test posts with postParts and makes its own
        // comparison of the list before and after.
        const QJsonArray before = staffOf(gsp);
        QCOMPARE(json(postParts(QStringLiteral("enrEmploye"), parts))[QStringLiteral("erreur")].toString(), erreur);
        QCOMPARE(staffOf(gsp), before);
    }

    // The accounts are always asked for with lmf, even though accountFields gives access to gsp;
    // before and after are therefore readings of the same list.
    QJsonArray accounts()
    {
        // The answer is cut at the marker and joined again as in staffOf, but the request carries
        // only the establishment.
        QJsonArray rows;
        for (const QString &piece : QString::fromUtf8(post(QStringLiteral("lstUsers"), { { "idEtablissement", lmf } }))
                                        .split(QStringLiteral("_0FIN0_")))
            for (const QJsonValue &row : json(piece.trimmed().toUtf8())[QStringLiteral("message")].toArray())
                rows.append(row);
        return rows;
    }

    static Fields accountFields(const QString &member, const QString &name, const QString &login,
        const QString &type = QStringLiteral("SECRETARIAT"), const QString &schools = QStringLiteral("[\"%1\"]"))
    {
        // The schools are a JSON array written as text, placed inside the JSON text of
        // acces_aux_pages. The %1 in schools is filled with gsp first, on a copy since replace
        // changes its string in place, and the result then fills the %1 of the outer text. A value
        // without %1, such as ["ECL-X"], passes through unchanged.
        return { { "id_utilisateur", member }, { "nom", name }, { "fonction", "" }, { "login", login }, { "pwd", "Ak 2026!" },
            { "type_compte", type },
            { "acces_aux_pages", QStringLiteral("{\"pages\":[],\"ecoles\":%1}").arg(QString(schools).replace(QStringLiteral("%1"), gsp)) },
            { "anneeScolaire", "2025-2026" }, { "storedb", "{}" } };
    }

    // An account created shows in the accounts' list; saved again for the same member it is
    // corrected; deleted it is gone.
    void anAccountCreated()
    {
        const QJsonArray before = accounts();
        QCOMPARE(json(post(QStringLiteral("enrUser"),
                     accountFields("EMP1503-0924-2511-302", "KOFFI Ange Désiré", "akoffi")))[QStringLiteral("message")]
                     .toString(),
            QStringLiteral("Le compte utilisateur a été enregistré."));
        QJsonArray rows = accounts();
        QCOMPARE(rows.size(), before.size() + 1);
        QJsonObject added = rows.last().toObject();
        QCOMPARE(added[QStringLiteral("nom")].toString(), QStringLiteral("KOFFI Ange Désiré"));
        QCOMPARE(added[QStringLiteral("login")].toString(), QStringLiteral("akoffi"));
        // The password is expected back exactly as sent, with its space and exclamation mark, both
        // here and in the displayed columns below.
        QCOMPARE(added[QStringLiteral("pwd")].toString(), QStringLiteral("Ak 2026!"));
        QCOMPARE(added[QStringLiteral("typeCpte")].toString(), QStringLiteral("SECRETARIAT"));
        // The establishments go out as plain ids inside acces_aux_pages and come back as objects
        // with an id key, one for each establishment.
        QCOMPARE(added[QStringLiteral("ecoles")].toArray(), QJsonArray({ QJsonObject({ { "id", gsp } }) }));
        QCOMPARE(added[QStringLiteral("colonnes")].toString(),
            QStringLiteral("[{\"colonne\":\"KOFFI Ange Désiré\",\"alignment\":\"left\"},{\"colonne\":\"akoffi\","
                           "\"alignment\":\"left\"},{\"colonne\":\"Ak 2026!\",\"alignment\":\"center\"},{\"colonne\":"
                           "\"SECRETARIAT\",\"alignment\":\"center\"}]"));
        const QString id = added[QStringLiteral("id")].toString();
        QVERIFY(!idsOf(before).contains(id));
        // The same member again: his account corrected.
        post(QStringLiteral("enrUser"), accountFields("EMP1503-0924-2511-302", "KOFFI Ange Désiré", "akoffi2", "DIRECTION"));
        rows = accounts();
        QCOMPARE(rows.size(), before.size() + 1);
        // An unchanged id and count show that the account was corrected and not replaced or
        // doubled.
        QCOMPARE(rows.last()[QStringLiteral("id")].toString(), id);
        QCOMPARE(rows.last()[QStringLiteral("login")].toString(), QStringLiteral("akoffi2"));
        QCOMPARE(rows.last()[QStringLiteral("typeCpte")].toString(), QStringLiteral("DIRECTION"));
        // The account is removed by the id read from its row in the list, sent as idUser.
        QCOMPARE(json(post(QStringLiteral("rmvUser"), { { "idUser", id } }))[QStringLiteral("action")].toString(),
            QStringLiteral("rmvUser"));
        QCOMPARE(accounts(), before);
    }

    void aRefusedAccountChangesNothing_data()
    {
        // The endpoint is a column because the last row tries a removal, while the others try to
        // save an account.
        QTest::addColumn<QString>("endpoint");
        QTest::addColumn<Fields>("fields");
        QTest::addColumn<QString>("erreur");
        // The login secretaire already belongs to someone else's account in the demo data, and the
        // message must name that person.
        QTest::newRow("a user name taken") << "enrUser" << accountFields("EMP1503-0924-2511-302", "KOFFI Ange Désiré", "secretaire")
                                           << "Le nom utilisateur « secretaire » est déjà celui du compte de YAO Amenan Pélagie.";
        QTest::newRow("no user name") << "enrUser" << accountFields("EMP1503-0924-2511-302", "KOFFI Ange Désiré", " ")
                                      << "Le nom utilisateur et le mot de passe sont obligatoires.";
        // Both the member's id and the name are empty, so there is nobody to attach the account
        // to.
        QTest::newRow("nobody's") << "enrUser" << accountFields("", "", "akoffi")
                                  << "Le compte n'est celui de personne : le nom est vide.";
        QTest::newRow("no type") << "enrUser" << accountFields("EMP1503-0924-2511-302", "KOFFI Ange Désiré", "akoffi", "")
                                 << "Le type de compte est obligatoire.";
        // This schools value has no %1, so the unknown id reaches the server as written.
        QTest::newRow("an unknown establishment")
            << "enrUser" << accountFields("EMP1503-0924-2511-302", "KOFFI Ange Désiré", "akoffi", "SECRETARIAT", "[\"ECL-X\"]")
            << "Établissement introuvable : « ECL-X ».";
        QTest::newRow("an unknown account deleted") << "rmvUser" << Fields { { "idUser", "USR-X" } }
                                                    << "Compte introuvable : aucun n'a l'identifiant « USR-X ».";
    }

    void aRefusedAccountChangesNothing()
    {
        QFETCH(QString, endpoint);
        QFETCH(Fields, fields);
        QFETCH(QString, erreur);
        // Hands over the request to be refused and the message expected, then the list to read,
        // which is the one accounts() uses.
        refusalChangesNothing(endpoint, fields, erreur, QStringLiteral("lstUsers"), { { "idEtablissement", lmf } });
    }

    // --- Salaries ---

    QJsonObject salaryGrid(const QString &establishment)
    {
        // Returns the whole answer and not just its lines, because the tests also need the month,
        // the names and the totals beside them.
        return json(post(QStringLiteral("appComptabiliteSalaires"),
            { { "params", "" }, { "filtre", "" }, { "idEtablissement", establishment } }));
    }

    // The lines are JSON text holding an array; it may carry the whole grid or a single line, and
    // both are used below.
    QByteArray saveSalaries(const QString &establishment, const QString &month, const QString &lines)
    {
        return post(QStringLiteral("enr_salaires"),
            { { "salaires", lines }, { "mois", month }, { "idEtablissement", establishment },
                { "anneeScolaire", "2025-2026" } });
    }

    // A line saved as it is changes nothing; a base salary raised raises the line's gross and
    // net and the grid's totals, in that establishment only.
    void salaries()
    {
        const QJsonObject before = salaryGrid(lmf);
        // The other establishment's grid is kept as raw bytes, so the comparison at the end
        // catches even a change of layout.
        const QByteArray gspBefore
            = post(QStringLiteral("appComptabiliteSalaires"), { { "idEtablissement", gsp } });
        const QJsonArray lines = before[QStringLiteral("message")].toArray();
        // The month is taken from the grid itself, because a save for any month but the one being
        // paid is refused.
        const QString month = before[QStringLiteral("mois")].toString();
        QCOMPARE(json(saveSalaries(
                     lmf, month, QString::fromUtf8(QJsonDocument(lines).toJson())))[QStringLiteral("action")]
                     .toString(),
            QStringLiteral("enr_salaires"));
        // Lines sent back as they were read must leave the lines, names and totals alike
        // untouched, so reading and saving agree on the format.
        QCOMPARE(salaryGrid(lmf), before);

        // The second line is changed so that the first can serve as a neighbour that must not
        // move; the grid needs at least two lines for this.
        QJsonObject line = lines.at(1).toObject();
        // Amounts travel as strings. A text that is not a whole number would count as 0 here.
        const auto n = [](const QJsonValue &v) { return v.toString().toLongLong(); };
        line.insert(QStringLiteral("salaire_de_base"),
            QString::number(n(line[QStringLiteral("salaire_de_base")]) + 10000));
        // Only the changed line is sent, so the save must not drop or reset the lines left out of
        // it.
        saveSalaries(lmf, month, QString::fromUtf8(QJsonDocument(QJsonArray { line }).toJson()));
        const QJsonObject after = salaryGrid(lmf);
        const QJsonObject saved = after[QStringLiteral("message")][1].toObject();
        // The key is spelled saliare_brut in the data, and must be written that way here to find
        // the value.
        QCOMPARE(
            n(saved[QStringLiteral("saliare_brut")]), n(lines.at(1)[QStringLiteral("saliare_brut")]) + 10000);
        QCOMPARE(
            n(saved[QStringLiteral("salaire_net")]), n(lines.at(1)[QStringLiteral("salaire_net")]) + 10000);
        // The totals are an array read by position, and these three entries must each grow by the
        // same 10000 as the line.
        for (int column : { 1, 9, 20 })
            QCOMPARE(n(after[QStringLiteral("totaux")][column]),
                n(before[QStringLiteral("totaux")][column]) + 10000);
        QCOMPARE(after[QStringLiteral("message")][0], lines.at(0));
        QCOMPARE(post(QStringLiteral("appComptabiliteSalaires"), { { "idEtablissement", gsp } }), gspBefore);
    }

    void aRefusedSalaryChangesNothing_data()
    {
        // The month and the lines vary from row to row; the establishment stays lmf.
        QTest::addColumn<QString>("month");
        QTest::addColumn<QString>("lines");
        QTest::addColumn<QString>("erreur");
        // The line itself names an id of the demo data, so the month is what gets it refused.
        QTest::newRow("another month")
            << "12/2025"
            << "[{\"idsalaire\":\"SAL1125-001\"}]"
            << "Mois incorrect : « 12/2025 » n'est pas le mois de la paie, 11/2025.";
        // A lone opening brace is not valid JSON, while the next row is valid JSON with no line in
        // it; both must give the same message.
        QTest::newRow("unreadable")
            << "11/2025"
            << "{"
            << "Salaires illisibles : aucune ligne de salaire lisible n'a été envoyée.";
        QTest::newRow("no line") << "11/2025"
                                 << "[]"
                                 << "Salaires illisibles : aucune ligne de salaire lisible n'a été envoyée.";
        QTest::newRow("unknown line") << "11/2025"
                                      << "[{\"idsalaire\":\"SAL-X\"}]"
                                      << "Ligne de salaire introuvable : « SAL-X ».";
        // The amount begins with digits, so a reading that stopped at the first letter would
        // accept 12. The message names the employee and the field, though only the line's id was
        // sent.
        QTest::newRow("an amount that is none")
            << "11/2025"
            << "[{\"idsalaire\":\"SAL1125-002\",\"sursalaire\":\"12abc\"}]"
            << "Montant incorrect pour DIABATE Souleymane : « 12abc » n'est pas un nombre entier de francs "
               "(sursalaire).";
    }

    void aRefusedSalaryChangesNothing()
    {
        QFETCH(QString, month);
        QFETCH(QString, lines);
        QFETCH(QString, erreur);
        // The grid read for the comparison is that of lmf, the establishment the refused lines are
        // sent for.
        refusalChangesNothing(QStringLiteral("enr_salaires"),
            { { "salaires", lines }, { "mois", month }, { "idEtablissement", lmf } }, erreur,
            QStringLiteral("appComptabiliteSalaires"), { { "idEtablissement", lmf } });
    }

    // --- A new member of the staff in the salaries ---

    // Added active, he has a line of his own in his establishment's grid, nothing paid yet (the
    // totals as they were); corrected, his line carries his new name; deleted, the grid is as it
    // was. The other establishment's grid is untouched.
    void aNewStaffMemberInTheSalaries()
    {
        // Both grids are read before the member is added, as they are what the later checks and
        // the final one after deletion compare against.
        const QJsonObject before = salaryGrid(lmf);
        const QJsonObject theirs = salaryGrid(gsp);
        // No photo name is given, so the photo part is sent empty. The form's etat is ACTIF, which
        // matters for having a salary line.
        postParts(QStringLiteral("enrEmploye"), staffParts("", "DIALLO", "LMF-DIA9001", lmf));
        // The answer to the form is not used; the id comes from the end of the staff list, where a
        // new member stands.
        const QString id = staffOf(lmf).last()[QStringLiteral("id")].toString();
        QJsonObject grid = salaryGrid(lmf);
        const QJsonArray lines = grid[QStringLiteral("message")].toArray();
        QCOMPARE(lines.size(), before[QStringLiteral("message")].toArray().size() + 1);
        const QJsonObject line = lines.last().toObject();
        QCOMPARE(line[QStringLiteral("idemploye")].toString(), id);
        // The form sent says CELIBATAIRE with 0 children, for which one part is expected.
        QCOMPARE(line[QStringLiteral("nbr_part")].toString(), QStringLiteral("1"));
        QCOMPARE(line[QStringLiteral("salaire_net")].toString(), QStringLiteral("0"));
        // An empty result means that the new line's id was not used by an earlier line, so saving
        // one cannot touch the other.
        QVERIFY(rowWith(before[QStringLiteral("message")].toArray(), QStringLiteral("idsalaire"), line[QStringLiteral("idsalaire")].toString()).isEmpty());
        // The names are a separate array beside the lines, with the new member last in both. The
        // whole object is compared, so an extra key would fail too.
        QCOMPARE(grid[QStringLiteral("noms")].toArray().last().toObject(),
            QJsonObject({ { "matricule", "LMF-DIA9001" }, { "nom", "DIALLO Awa Christelle" } }));
        // The new line counts for nothing until it is paid, so every total must be the same as
        // before.
        QCOMPARE(grid[QStringLiteral("totaux")], before[QStringLiteral("totaux")]);
        QCOMPARE(salaryGrid(gsp), theirs);

        // His salary can be saved as any other's.
        QJsonObject paid = line;
        // Starting from a line at zero, a base of 150000 must give a net of 150000, with nothing
        // taken off it.
        paid.insert(QStringLiteral("salaire_de_base"), QStringLiteral("150000"));
        QCOMPARE(json(saveSalaries(lmf, before[QStringLiteral("mois")].toString(),
                     QString::fromUtf8(QJsonDocument(QJsonArray { paid }).toJson())))[QStringLiteral("action")].toString(),
            QStringLiteral("enr_salaires"));
        QCOMPARE(salaryGrid(lmf)[QStringLiteral("message")].toArray().last()[QStringLiteral("salaire_net")].toString(), QStringLiteral("150000"));

        // The correction is made through the staff form alone; the grid must pick up the new
        // surname without any salary being saved again.
        postParts(QStringLiteral("enrEmploye"), staffParts(id, "DIALLO-KONE", "LMF-DIA9001", lmf));
        QCOMPARE(salaryGrid(lmf)[QStringLiteral("noms")].toArray().last()[QStringLiteral("nom")].toString(),
            QStringLiteral("DIALLO-KONE Awa Christelle"));
        post(QStringLiteral("supprEmploye"), { { "id", id }, { "idEtablissement", lmf } });
        // The member now has a salary of 150000, so deleting him must remove his line, his name
        // and his share of the totals for the grid to match.
        QCOMPARE(salaryGrid(lmf), before);
    }
};

// Supplies main and runs the class. The class is declared in a .cpp file with Q_OBJECT, so the moc
// file included below is needed for its slots to be found and linked.
QTEST_MAIN(TestDemoStaff)

#include "tst_demostaff.moc"
