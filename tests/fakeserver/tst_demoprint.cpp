#include "demostate.h"
#include "fakeserver.h"
#include "multipartpost.h"
#include "warnings.h"

#include <QFile>
#include <QHttpMultiPart>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace fake;

namespace {

// The marks sheet as the teacher's page writes it: each pupil's marks a wrapping row of
// small boxes in his row's cell, as many as the cell holds side by side.
QString marksSheet(int pupils, int marks)
{
    const QString cell = QStringLiteral("vertical-align:middle;border:1px solid black;border-collapse:collapse;padding:3px;");
    QString rows = QStringLiteral("<tr><td style=\"text-align:center;width:20%;\">NOM &amp; PRENOM(S)</td>"
                                  "<td style=\"text-align:center;width:74%;\">NOTES</td>"
                                  "<td style=\"text-align:center;width:6%;\">MOYENNES</td></tr>");
    for (int p = 1; p <= pupils; ++p) {
        QString boxes;
        for (int m = 1; m <= marks; ++m)
            boxes += QStringLiteral("<div style=\"width:43px;height:27px;border:1px solid black;\"><small>%1%2</small><br>"
                                    "<span style=\"font-weight:700;\">1%3/20</span><br><small>0%3/10/2025</small></div>")
                         .arg(m == marks ? QStringLiteral("Z") : QStringLiteral("M"))
                         .arg(p, 2, 10, QLatin1Char('0'))
                         .arg(m % 10);
        rows += QStringLiteral("<tr><td style=\"%1text-align:center;\">ELEVE %2 Nom</td>"
                               "<td style=\"%1text-align:center;\"><div style=\"display:flex;flex-wrap:wrap;gap:3px;\">%3</div></td>"
                               "<td style=\"%1text-align:center;\">12.50</td></tr>")
                    .arg(cell)
                    .arg(p, 2, 10, QLatin1Char('0'))
                    .arg(boxes);
    }
    return QStringLiteral("<html><head><style>body{font-size:10px;}table,th,td{border:1px solid black;border-collapse:collapse;"
                          "font-size:10px;}td{padding:3px;}</style></head><body><h2 style=\"text-align:center;\">LIVRET DE NOTE</h2>"
                          "<table style=\"width:100%;\">")
        + rows + QStringLiteral("</table></body></html>");
}
// A pupil's report card as the report-card page sends it: the client's template for the cycle
// filled with the demo's first card of a class of that cycle (its groups of subjects, the
// conduct line, both remarks and the barcode block), in the page the client writes around it.
QString reportCard(bool secondary)
{
    QFile file(QString::fromUtf8(QUORVIN_TEMPLATE_DIR) + QStringLiteral("/bulletin_%1.html")
                   .arg(secondary ? QStringLiteral("secondaire") : QStringLiteral("primaire")));
    QFile cards(FakeServer::fixturePath(QStringLiteral("demo")) + QStringLiteral("/appEnseignantBulletins.selon.json"));
    if (!file.open(QIODevice::ReadOnly) || !cards.open(QIODevice::ReadOnly))
        return {};
    const QString key = secondary ? QStringLiteral("CLS0109-0825-2500-001|1er TRIMESTRE") : QStringLiteral("CLS0109-0825-2500-006|OCTOBRE");
    const QJsonObject card = QJsonDocument::fromJson(cards.readAll())[QStringLiteral("reponses")][key][QStringLiteral("message")][0].toObject();
    QString page = QString::fromUtf8(file.readAll());
    QString rows;
    for (const QJsonValue &d : card[QStringLiteral("disciplines")].toArray()) {
        const QString subject = d[QStringLiteral("matiere_")].toString();
        const bool group = subject == QLatin1String("LETTRES") || subject == QLatin1String("SCIENCES") || subject == QLatin1String("AUTRES");
        const QString style = group ? QStringLiteral(" style=\"background:lightgray;\"") : QString();
        const auto td = [&](const char *align, const QString &content, bool high = false) {
            return QStringLiteral("<td%1 valign=\"middle\" align=\"%2\"%3>%4</td>")
                .arg(style, QLatin1String(align), high ? QStringLiteral(" height=\"15px\"") : QString(), content);
        };
        rows += QStringLiteral("<tr>") + td("left", subject.toHtmlEscaped(), true) + td("center", d[QStringLiteral("moy")].toString());
        if (secondary)
            rows += td("center", d[QStringLiteral("coef")].toString()) + td("center", d[QStringLiteral("moy_coef")].toString())
                + td("center", d[QStringLiteral("rang_")].toString());
        const QString teacher = d[QStringLiteral("enseignant")].toString();
        rows += td("left", (teacher.isEmpty() ? QString() : QStringLiteral("<small>%1</small><br>").arg(teacher.toHtmlEscaped()))
                           + (group ? QString() : QStringLiteral("Assez-bien")))
            + QStringLiteral("</tr>");
    }
    const auto field = [&card](const char *name) { return card[QLatin1String(name)].toString().toHtmlEscaped(); };
    const QList<std::pair<const char *, QString>> values {
        { "nom_ets", QStringLiteral("LYCÉE MODERNE LES FLAMBOYANTS") }, { "situation-geo", QStringLiteral("Abidjan, Cocody Angré") },
        { "bp", QStringLiteral("08 BP 1520 Abidjan 08") }, { "tel", QStringLiteral("Secrétariat 27 22 41 00 00 - Direction 07 07 10 10 10") },
        { "slogan", QStringLiteral("Discipline - Travail - Succès") }, { "titre", key.section(u'|', 1) },
        { "annee-scolaire", QStringLiteral("2025-2026") }, { "nom_elev", field("nom") }, { "nom_prenom", field("prenom") },
        { "datenaiss", field("datenaiss") }, { "matricule", field("matricule") }, { "redoublant", field("redoublant") },
        { "classe", secondary ? QStringLiteral("6EME A") : QStringLiteral("CP1 A") }, { "effectif", field("effectif") }, { "disciplines", rows },
        { "totalmoy", field("total") }, { "moyenne", field("moyenne") }, { "rang", field("rang") + QStringLiteral("ème") },
        { "tableau_dhonneur", field("tableaudhonneur") }, { "absences", field("absence") },
        { "moyenne_classe", field("moyenne_de_classe") }, { "moyenne_forte", field("moyenne_forte_classe") },
        { "moyenne_faible", field("moyenne_faible_classe") }, { "sanction", field("sanction") }, { "rappel", field("rappel") },
        { "moyenne_annuelle", QString() }, { "appreciation_enseignant", card[QStringLiteral("appreciation_proviseur")].toString() },
        { "mention_conseil", card[QStringLiteral("appreciation_conseil")].toString() },
        { "codebarre", QStringLiteral("<div style=\"text-align:center; color:lightgray;\"><small style=\"color:black;\">Edité par Quorvin 6.0</small>"
                                      "<br><img src=\"%1\" style=\"width:200px; height:40px;\" alt=\"\"></div>").arg(field("codebarre")) },
    };
    for (const auto &[name, value] : values)
        page.replace(QLatin1Char('{') + QLatin1String(name) + QLatin1Char('}'), value);
    return QStringLiteral("<!DOCTYPE html><html lang=\"fr_CI\"><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=UTF-8\">"
                          "<style type=\"text/css\">html, body {height: 99.8%; font-family: Arial;}body { font-size:10px; margin:0px;  padding:0px; }"
                          ".notes, .notes th, .notes td { border: 1px solid black; border-collapse: collapse; }"
                          ".n_ { border: 1px solid black; border-collapse: collapse; }</style></head><body>")
        + page + QStringLiteral("</body></html>");
}
constexpr auto cardPage = R"({"keymodule":"bull_eleve","images_pour_bulletin":{"logo":"{base}/medias/etablissements/lmf_couverture.png","photo":"{base}/medias/eleves/kone_aya.png","signature":"{base}/medias/etablissements/lmf_signature.png"},"urlimg":"","format":"Native","orientation":"Portrait","w":1100,"h":793,"pageSize":"A4","margins":[10,10,10,6]})";

constexpr auto landscape = R"({"orientation":"Landscape","pageSize":"A4","margins":[10,10,10,10]})";

} // namespace

// The demo's print service as the client meets it: the page posted to "toPrint" comes back as
// a PDF laid out as a browser lays the page out, with the pictures the page's parameters name
// where the page's placeholders stand, read only from what a school server has.
class TestDemoPrint : public QObject {
    Q_OBJECT

    FakeServer *server = nullptr;
    DemoState *school = nullptr;
    QNetworkAccessManager *network = nullptr;
    QTemporaryDir folder;

    QByteArray print(const QString &html, const QString &params)
    {
        return postMultipart(*network, QUrl(server->baseAddress() + QStringLiteral("/quorvin/toPrint")),
            { { QStringLiteral("html"), html }, { QStringLiteral("params"), params },
                { QStringLiteral("user"), QStringLiteral("USR-DEMO-01") } });
    }

    // Runs a poppler tool on the PDF (`after`: its arguments after the file's name); its output.
    QString poppler(const QString &tool, const QStringList &options, const QByteArray &pdf, const QStringList &after = {})
    {
        const QString path = folder.filePath(QStringLiteral("page.pdf"));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(pdf) != pdf.size())
            return {};
        file.close();
        QProcess tool_;
        tool_.start(tool, options + QStringList { path } + after);
        tool_.waitForFinished(-1); // however long a loaded machine takes
        return QString::fromUtf8(tool_.readAllStandardOutput());
    }
    // The pictures of the PDF, as pdfimages lists them: one line each. The 1 x 1 blanks that
    // keep the room of a picture the service could not read are no pictures.
    QStringList pictures(const QByteArray &pdf)
    {
        QStringList list;
        const QStringList lines = poppler(QStringLiteral("pdfimages"), { QStringLiteral("-list") }, pdf).split(u'\n', Qt::SkipEmptyParts);
        for (const QString &line : lines.mid(2)) {
            const QStringList cells = line.simplified().split(u' ');
            if (cells.size() > 4 && cells.at(2) == QLatin1String("image") && (cells.at(3) != QLatin1String("1") || cells.at(4) != QLatin1String("1")))
                list << line.simplified();
        }
        return list;
    }
    // The first page, drawn at 50 dots per inch in grey.
    QImage render(const QByteArray &pdf)
    {
        const QString root = folder.filePath(QStringLiteral("sheet"));
        QFile::remove(root + QStringLiteral("-1.png"));
        poppler(QStringLiteral("pdftoppm"),
            { QStringLiteral("-gray"), QStringLiteral("-r"), QStringLiteral("50"), QStringLiteral("-f"), QStringLiteral("1"),
                QStringLiteral("-l"), QStringLiteral("1"), QStringLiteral("-png") },
            pdf, { root });
        return QImage(root + QStringLiteral("-1.png"));
    }
    QString text(const QByteArray &pdf)
    {
        return poppler(QStringLiteral("pdftotext"), { QStringLiteral("-layout") }, pdf, { QStringLiteral("-") });
    }
    // "{base}" in a test's text is the server's own address.
    QString here(QString text) const
    {
        return text.replace(QLatin1String("{base}"), server->baseAddress());
    }

private slots:
    // A warning the test does not declare fails it.
    void init() { testwarnings::failOnUndeclaredWarnings(); }
    void initTestCase()
    {
        QVERIFY(folder.isValid());
        QVERIFY(FakeServer::trustAuthority());
        server = new FakeServer(this);
        QVERIFY2(server->start(), qPrintable(server->errorString()));
        school = new DemoState(*server, FakeServer::fixturePath(QStringLiteral("demo")));
        QVERIFY2(school->isValid(), qPrintable(school->errorString()));
        network = new QNetworkAccessManager(this);
        // A picture of this machine, which the page may name but the service never reads.
        QImage local(20, 20, QImage::Format_RGB32);
        local.fill(Qt::red);
        QVERIFY(local.save(folder.filePath(QStringLiteral("local.png"))));
    }

    void picturesInPlaceOfThePlaceholders_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<QString>("params");
        QTest::addColumn<int>("count"); // pictures in the PDF
        QTest::addColumn<QString>("reads"); // text the PDF must show, "" for none

        const QString card = QStringLiteral("<table><tr><td>{logo}<br>Travail</td><td>KONÉ Aya Grâce</td>"
                                            "<td style=\"width:70px;\">{photo}</td></tr></table>"
                                            "<p>NOM, SIGNATURE ET CACHET<br>{signature}</p>");
        QTest::newRow("a card's three pictures of the server")
            << card
            << R"({"images_pour_bulletin":{"logo":"{base}/medias/etablissements/lmf_couverture.png","photo":"{base}/medias/eleves/kone_aya.png","signature":"{base}/medias/etablissements/lmf_signature.png"},"urlimg":"","orientation":"Portrait","pageSize":"A4"})"
            << 3 << "KONÉ Aya Grâce";
        QTest::newRow("the default logo, no photo, no signature")
            << card
            << R"({"images_pour_bulletin":{"logo":"qrc:/QVECOLE/icones/defaultLogoEcole.jpeg","photo":"","signature":""},"urlimg":""})"
            << 1 << "NOM, SIGNATURE ET CACHET";
        QTest::newRow("pictures the server does not have")
            << card
            << R"({"images_pour_bulletin":{"logo":"https://ecole.example.invalid/logo.png","photo":"file://{folder}/local.png","signature":"{base}/quorvin/getEcole"}})"
            << 0 << "KONÉ Aya Grâce";
        QTest::newRow("a picture in the page")
            << card
            << R"({"images_pour_bulletin":{"logo":"data:image/png;base64,iVBORw0KGgoAAAANSUhEUgAAAAIAAAACCAIAAAD91JpzAAAAFklEQVR4nGP8z8DAwMDAxMDAwMDAAAANHQEDasKb6QAAAABJRU5ErkJggg==","photo":"","signature":""}})"
            << 1 << "Travail";
        QTest::newRow("a list's logo as its image's source")
            << QStringLiteral("<div><img src=\"{logoEcole}\" style=\"height:40px; width:auto;\" alt=\"\"></div><h2>LISTE DES CLASSES</h2>")
            << R"({"urlimg":"{base}/medias/etablissements/lmf_couverture.png","orientation":"Portrait"})"
            << 1 << "LISTE DES CLASSES";
        QTest::newRow("a list without a logo")
            << QStringLiteral("<div><img src=\"{logoEcole}\" style=\"height:40px;\"></div><h2>LISTE DES CLASSES</h2>")
            << R"({"urlimg":""})"
            << 0 << "LISTE DES CLASSES";
    }
    void picturesInPlaceOfThePlaceholders()
    {
        QFETCH(QString, html);
        QFETCH(QString, params);
        QFETCH(int, count);
        QFETCH(QString, reads);
        const QByteArray pdf = print(html, here(params).replace(QLatin1String("{folder}"), folder.path()));
        QVERIFY2(pdf.startsWith("%PDF-"), pdf.left(100).constData());
        const QString shown = text(pdf);
        for (const char *placeholder : { "{logo}", "{photo}", "{signature}", "{logoEcole}" })
            QVERIFY2(!shown.contains(QLatin1String(placeholder)), qPrintable(shown));
        QVERIFY2(shown.contains(reads), qPrintable(shown));
        const QStringList found = pictures(pdf);
        QCOMPARE(found.size(), count);
    }

    // Text the page writes in braces is not a placeholder of the service when the parameters
    // name no picture for it.
    void aPlaceholderWithoutItsPictureParametersStays()
    {
        const QString shown = text(print(QStringLiteral("<p>Devoir {logo} page 42</p>"), QStringLiteral("{}")));
        QVERIFY2(shown.contains(QLatin1String("Devoir {logo} page 42")), qPrintable(shown));
    }

    // A picture sized by its style is drawn at that size: 40 page pixels high, whatever its own.
    void aPictureTakesTheSizeItsStyleGives()
    {
        const QByteArray pdf = print(QStringLiteral("<img src=\"{logoEcole}\" style=\"height:40px; width:auto\">"),
            here(QStringLiteral(R"({"urlimg":"qrc:/QVECOLE/icones/defaultLogoEcole.jpeg"})")));
        const QStringList found = pictures(pdf);
        QCOMPARE(found.size(), 1);
        // page num type width height color comp bpc enc interp object ID x-ppi y-ppi ...
        const QStringList cells = found.first().split(u' ');
        const double height = cells.at(4).toDouble() / cells.at(13).toDouble() * 96; // in page pixels
        QVERIFY2(qAbs(height - 40) < 2, qPrintable(found.first()));
    }

    // The week as the timetable print writes it: the day cells follow the header row without a
    // row of their own, and each hour's cell beside a subject's cell 100 % wide. A browser puts
    // the cells in a row of their own and keeps each hour whole; so does the service.
    void aWeekReadsDayByDay()
    {
        QString days;
        for (const char *day : { "lundi", "mardi", "mercredi", "jeudi", "vendredi", "samedi" }) {
            days += QStringLiteral("<td><table class=\"sansbordure\" style=\"width:100%;\" border=\"0\"><tr>"
                                   "<td style=\"font-size:11px; padding:2px;\" align=\"center\">07:30<br>09:30</td>"
                                   "<td style=\"font-size:11px;\" width=\"100%\">Histoire-Géographie %1<br><small>Salle 12</small></td>"
                                   "</tr></table></td>")
                        .arg(QLatin1String(day));
        }
        QString header;
        for (const char *day : { "LUNDI", "MARDI", "MERCREDI", "JEUDI", "VENDREDI", "SAMEDI" })
            header += QStringLiteral("<th class=\"myTH\" style=\"width:16%;text-align:center;\">%1</th>").arg(QLatin1String(day));
        const QString html = QStringLiteral("<html><body><h2>EMPLOI DU TEMPS 6EME A</h2><table style=\"width:100%;\"><tr>")
            + header + QStringLiteral("</tr>") + days + QStringLiteral("</table></body></html>");
        const QString shown = text(print(html, QStringLiteral(R"({"orientation":"Landscape","pageSize":"A4","margins":[6,6,6,6]})")));
        QVERIFY2(QRegularExpression(QStringLiteral("LUNDI {2,}MARDI {2,}MERCREDI {2,}JEUDI {2,}VENDREDI {2,}SAMEDI")).match(shown).hasMatch(),
            qPrintable(shown));
        // Each day's hour on the line of the next day's: six whole hours side by side.
        QVERIFY2(QRegularExpression(QStringLiteral("07:30(?:.*07:30){5}")).match(shown).hasMatch(), qPrintable(shown));
        QVERIFY2(!QRegularExpression(QStringLiteral("^\\s*[\\d:]{1,2}\\s*$"), QRegularExpression::MultilineOption).match(shown).hasMatch(),
            qPrintable(shown));
    }

    // A school hands out one sheet per pupil: the card on one page, its barcode and caption once
    // at its foot, its tables across the page's width.
    void aReportCardIsOneSheet_data()
    {
        QTest::addColumn<bool>("secondary");
        QTest::newRow("secondary") << true;
        QTest::newRow("primary") << false;
    }
    void aReportCardIsOneSheet()
    {
        QFETCH(bool, secondary);
        QString html = reportCard(secondary);
        QVERIFY(!html.isEmpty());
        const QByteArray pdf = print(html.replace(QLatin1String("{adresse_serveur}"), server->baseAddress()), here(QLatin1String(cardPage)));
        QVERIFY2(pdf.startsWith("%PDF-"), pdf.left(100).constData());
        const QString shown = text(pdf);
        QCOMPARE(shown.trimmed().count(u'\f'), 0);
        QCOMPARE(shown.count(QStringLiteral("Edité par Quorvin 6.0")), 1);
        QVERIFY2(shown.indexOf(QStringLiteral("Edité par")) > shown.indexOf(QStringLiteral("DU CHEF D'ETABLISSEMENT")), qPrintable(shown));
        QCOMPARE(pictures(pdf).size(), 4); // logo, photo, signature and barcode
        // The tables run across the same width, that of the page's area: each one's width is the
        // longest dark run of pixels in the rows of its borders.
        const QImage sheet = render(pdf);
        QVERIFY(!sheet.isNull());
        QList<double> spans;
        for (int y = 0; y < sheet.height(); ++y) {
            int run = 0, longest = 0;
            for (int x = 0; x < sheet.width(); ++x) {
                run = qGray(sheet.pixel(x, y)) < 100 ? run + 1 : 0;
                longest = std::max(longest, run);
            }
            if (longest > sheet.width() / 3 && (spans.isEmpty() || std::abs(spans.last() - longest) > 3))
                spans << double(longest) / sheet.width();
        }
        QVERIFY2(spans.size() >= 3, qPrintable(QString::number(spans.size())));
        const auto [narrowest, widest] = std::minmax_element(spans.cbegin(), spans.cend());
        QVERIFY2(*narrowest > 0.75 && *widest - *narrowest < 0.03,
            qPrintable(QStringLiteral("the tables span %1 % to %2 % of the sheet").arg(*narrowest * 100).arg(*widest * 100)));
    }

    // Eleven pupils with nine marks each: each pupil's marks side by side, two landscape pages.
    void aMarksSheetWrapsItsMarks()
    {
        const QString shown = text(print(marksSheet(11, 9), QLatin1String(landscape)));
        QVERIFY2(shown.trimmed().count(u'\f') <= 1, qPrintable(shown));
        for (int p = 1; p <= 11; ++p) {
            const QString pupil = QStringLiteral("%1").arg(p, 2, 10, QLatin1Char('0'));
            QVERIFY2(QRegularExpression(QStringLiteral("M%1 +M%1 +M%1 +M%1 +M%1 +M%1 +M%1 +M%1 +Z%1").arg(pupil)).match(shown).hasMatch(),
                qPrintable(shown));
        }
    }

    // A sheet longer than a page breaks between pupils: each pupil's name, his first mark and
    // his last are on the same page.
    void aMarksSheetKeepsEachPupilOnOnePage()
    {
        const QStringList pages = text(print(marksSheet(40, 20), QLatin1String(landscape))).split(u'\f');
        QVERIFY2(pages.size() > 2, qPrintable(pages.join(QStringLiteral("\n---\n"))));
        for (int p = 1; p <= 40; ++p) {
            const QString pupil = QStringLiteral("%1").arg(p, 2, 10, QLatin1Char('0'));
            const auto pageOf = [&](const QString &what) {
                for (qsizetype i = 0; i < pages.size(); ++i)
                    if (pages.at(i).contains(what))
                        return i;
                return qsizetype(-1);
            };
            const qsizetype page = pageOf(QStringLiteral("ELEVE %1").arg(pupil));
            QVERIFY(page >= 0);
            QCOMPARE(pageOf(QStringLiteral("M") + pupil), page);
            QCOMPARE(pageOf(QStringLiteral("Z") + pupil), page);
        }
    }
};

QTEST_MAIN(TestDemoPrint)

#include "tst_demoprint.moc"
