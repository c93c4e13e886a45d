#include "demostate.h"

#include "demoprint.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QRegularExpression>
#include <algorithm>

namespace fake {

namespace {

const QByteArray addressToken = QByteArrayLiteral("{adresse_serveur}");

// The six fees of a pupil's recap: the recap's key, the label lists, payments and receipts
// give it, the label of its payments in the pupil's file, and whether those are numbered
// instalments.
struct Fee {
    QString key;
    QString label;
    QString line;
    bool instalments;
};
const QList<Fee> &fees()
{
    static const QList<Fee> list {
        { QStringLiteral("inscription_reinscription"), QStringLiteral("INSCRIPTION / REINSCRIPTION"),
            QStringLiteral("FRAIS D'INSCRIPTION"), false },
        { QStringLiteral("scolarite"), QStringLiteral("SCOLARITE"), QStringLiteral("SCOLARITE"), true },
        { QStringLiteral("droit_dexamen"), QStringLiteral("DROIT D'EXAMEN"), QStringLiteral("DROIT D'EXAMEN"), false },
        { QStringLiteral("frais_annexes"), QStringLiteral("FRAIS ANNEXES"), QStringLiteral("FRAIS ANNEXES"), false },
        { QStringLiteral("cantine"), QStringLiteral("CANTINE"), QStringLiteral("CANTINE"), true },
        { QStringLiteral("transport"), QStringLiteral("TRANSPORT"), QStringLiteral("TRANSPORT"), true },
    };
    return list;
}
const Fee *feeLabelled(const QString &label)
{
    for (const Fee &fee : fees())
        if (fee.label == label)
            return &fee;
    return nullptr;
}

// "150000" → "150 000", as the server groups amounts.
QString grouped(qint64 n)
{
    QString digits = QString::number(n < 0 ? -n : n);
    for (qsizetype i = digits.size() - 3; i > 0; i -= 3)
        digits.insert(i, u' ');
    return n < 0 ? QLatin1Char('-') + digits : digits;
}

// An amount as the replies hold it: a number, or its digits as text.
qint64 amountOf(const QJsonValue &value)
{
    if (value.isDouble())
        return qRound64(value.toDouble());
    return value.toString().trimmed().toLongLong();
}

// An amount typed by a user: whole francs, digits only, within reason.
bool readAmount(const QString &text, qint64 &amount)
{
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,12}$"));
    if (!digits.match(text.trimmed()).hasMatch())
        return false;
    amount = text.trimmed().toLongLong();
    return amount <= 1000000000;
}

QString frenchDate(const QDate &date)
{
    return date.toString(QStringLiteral("dd/MM/yyyy"));
}

// A text as JSON.stringify writes it.
QString jsonText(const QString &text)
{
    QString out = QStringLiteral("\"");
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '"':
            out += QLatin1String("\\\"");
            break;
        case '\\':
            out += QLatin1String("\\\\");
            break;
        case '\b':
            out += QLatin1String("\\b");
            break;
        case '\f':
            out += QLatin1String("\\f");
            break;
        case '\n':
            out += QLatin1String("\\n");
            break;
        case '\r':
            out += QLatin1String("\\r");
            break;
        case '\t':
            out += QLatin1String("\\t");
            break;
        default:
            if (c.unicode() < 0x20)
                out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
            else
                out += c;
        }
    }
    return out + QLatin1Char('"');
}

// The cell list a table row carries ("colonnes"), as the demo's replies write it; `span` adds
// each cell's span and lock, as most tables have them.
struct Cell {
    QString text;
    QString alignment;
};
QString cells(const QList<Cell> &list, bool span = true)
{
    QStringList out;
    for (const Cell &cell : list)
        out << QStringLiteral("{\"colonne\":%1,\"alignment\":%2%3}")
                   .arg(jsonText(cell.text), jsonText(cell.alignment),
                       span ? QStringLiteral(",\"columnSpan\":1,\"modifiable\":false") : QString());
    return QLatin1Char('[') + out.join(QLatin1Char(',')) + QLatin1Char(']');
}

// Text a user typed, inside markup the server composes.
QString markup(const QString &text)
{
    QString out = text;
    return out.replace(u'&', QLatin1String("&amp;")).replace(u'<', QLatin1String("&lt;")).replace(u'>', QLatin1String("&gt;"));
}

// A request's value, from its URL-encoded fields or from its multipart parts.
QString valueOf(const Request &request, const QString &name)
{
    for (const auto &[key, value] : request.fields)
        if (key == name)
            return value;
    for (const Part &part : request.parts)
        if (part.name == name && !part.isFile())
            return QString::fromUtf8(part.body);
    return {};
}

QByteArray compact(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

Reply refusal(const QString &text)
{
    return Reply::errorEnvelope(text);
}

} // namespace

DemoState::DemoState(FakeServer &server, const QString &folder)
    : QObject(&server)
    , m_server(server)
    , m_folder(folder)
{
    m_fixtures = server.loadFixtures(folder);
    // The reads that show what users record, and the writes' success envelopes.
    const QStringList reads { QStringLiteral("appComptabiliteRPaiementEleve"), QStringLiteral("appComptabiliteEleve"),
        QStringLiteral("appComptabiliteEleves"), QStringLiteral("appEducateurPaieEleve") };
    const QStringList writes { QStringLiteral("paiement"), QStringLiteral("reduction") };
    for (const QString &endpoint : reads + writes)
        if (!load(endpoint))
            return;
    readFees();
    for (const QString &endpoint : reads)
        m_server.setHandler(QStringLiteral("quorvin/") + endpoint,
            [this, endpoint](const Request &request) { return read(endpoint, request); });
    serve(QStringLiteral("paiement"), &DemoState::payment);
    serve(QStringLiteral("reduction"), &DemoState::reduction);
    serve(QStringLiteral("appComptabilitePaiementEleve"), &DemoState::receipt);
    serve(QStringLiteral("toPrint"), &DemoState::print);
}

void DemoState::serve(const QString &endpoint, Reply (DemoState::*road)(const Request &))
{
    m_server.setHandler(QStringLiteral("quorvin/") + endpoint, [this, road](const Request &request) { return (this->*road)(request); });
}

// --- The replies ---

bool DemoState::load(const QString &endpoint)
{
    if (m_replies.contains(endpoint))
        return true;
    const QDir dir(m_folder);
    QFile own(dir.filePath(endpoint + QLatin1String(".json")));
    if (!own.open(QIODevice::ReadOnly)) {
        m_error = QStringLiteral("no reply %1 in %2").arg(endpoint, m_folder);
        return false;
    }
    Replies replies;
    replies.own = own.readAll();
    QFile variants(dir.filePath(endpoint + QLatin1String(".selon.json")));
    if (variants.open(QIODevice::ReadOnly)) {
        const QJsonObject description = QJsonDocument::fromJson(variants.readAll()).object();
        const QJsonValue named = description.value(QStringLiteral("champ"));
        if (named.isArray()) {
            for (const QJsonValue &field : named.toArray())
                replies.fields << field.toString();
        } else {
            replies.fields << named.toString();
        }
        const QJsonObject chosen = description.value(QStringLiteral("reponses")).toObject();
        for (auto it = chosen.begin(); it != chosen.end(); ++it)
            if (it.value().isObject())
                replies.chosen.insert(it.key(), it.value().toObject());
        if (replies.fields.contains(QString()) || replies.chosen.isEmpty()) {
            m_error = QStringLiteral("unreadable variants of %1 in %2").arg(endpoint, m_folder);
            return false;
        }
    }
    m_replies.insert(endpoint, replies);
    return true;
}

Reply DemoState::read(const QString &endpoint, const Request &request) const
{
    const Replies &replies = m_replies[endpoint];
    Reply reply;
    reply.body = replies.own;
    if (!replies.fields.isEmpty()) {
        QStringList values;
        for (const QString &field : replies.fields)
            values << request.field(field);
        const auto it = replies.chosen.constFind(values.join(QLatin1Char('|')));
        if (it != replies.chosen.constEnd())
            reply.body = compact(*it);
    }
    reply.body.replace(addressToken, m_server.baseAddress().toUtf8());
    return reply;
}

Reply DemoState::done(const QString &endpoint) const
{
    Reply reply;
    reply.body = m_replies[endpoint].own;
    return reply;
}

QJsonObject DemoState::chosen(const QString &endpoint, const QString &key) const
{
    return m_replies[endpoint].chosen.value(key);
}

void DemoState::choose(const QString &endpoint, const QString &key, const QJsonObject &reply)
{
    m_replies[endpoint].chosen.insert(key, reply);
}

// --- Fees ---

// The pupils' recaps are the school's ledger: what each pupil paid, per fee, and what remains.
// What a pupil owes for a fee is what remains plus what he paid (and the reductions he has);
// a fee owed nothing is not charged to him.
void DemoState::readFees()
{
    static const QRegularExpression serial(QStringLiteral("^PAI(\\d+)$"));
    const Replies &recaps = m_replies[QStringLiteral("appComptabiliteRPaiementEleve")];
    for (auto it = recaps.chosen.begin(); it != recaps.chosen.end(); ++it) {
        const QJsonObject recap = it->value(QStringLiteral("message")).toObject();
        const QJsonObject reductions = it->value(QStringLiteral("reductions")).toObject();
        QHash<QString, qint64> &owed = m_owed[it.key()];
        for (const Fee &fee : fees()) {
            const QJsonObject zone = recap.value(fee.key).toObject();
            qint64 total = amountOf(zone.value(QStringLiteral("reste"))) + amountOf(reductions.value(fee.label));
            for (const QJsonValue &payment : zone.value(QStringLiteral("paiements")).toArray()) {
                total += amountOf(payment[QStringLiteral("montant")]);
                const auto match = serial.match(payment[QStringLiteral("id")].toString());
                if (match.hasMatch())
                    m_lastPayment = std::max(m_lastPayment, match.captured(1).toInt());
            }
            owed.insert(fee.key, total);
        }
    }
    const Replies &lists = m_replies[QStringLiteral("appComptabiliteEleves")];
    for (auto it = lists.chosen.begin(); it != lists.chosen.end(); ++it) {
        const QString establishment = it.key().section(u'|', 1);
        for (const QJsonValue &row : it->value(QStringLiteral("message")).toArray())
            m_establishmentOf.insert(row[QStringLiteral("ideleve")].toString(), establishment);
    }
}

QJsonObject DemoState::recap(const QString &pupil) const
{
    return chosen(QStringLiteral("appComptabiliteRPaiementEleve"), pupil).value(QStringLiteral("message")).toObject();
}

QJsonObject DemoState::reductions(const QString &pupil) const
{
    return chosen(QStringLiteral("appComptabiliteRPaiementEleve"), pupil).value(QStringLiteral("reductions")).toObject();
}

Reply DemoState::payment(const Request &request)
{
    const QString pupil = request.field(QStringLiteral("idEleve"));
    if (!m_owed.contains(pupil))
        return refusal(QStringLiteral("Élève introuvable."));
    const Fee *fee = feeLabelled(request.field(QStringLiteral("payer")));
    if (!fee)
        return refusal(QStringLiteral("Frais inconnus : %1.").arg(request.field(QStringLiteral("payer"))));
    qint64 amount = 0;
    if (!readAmount(request.field(QStringLiteral("somme_verse")), amount) || amount == 0)
        return refusal(QStringLiteral("Montant incorrect."));
    const QDate date = QDate::fromString(request.field(QStringLiteral("datepaiement")), QStringLiteral("yyyy-MM-dd"));
    if (!date.isValid())
        return refusal(QStringLiteral("Date incorrecte."));
    const qint64 owed = m_owed[pupil].value(fee->key);
    if (owed <= 0)
        return refusal(QStringLiteral("L'élève ne doit pas de frais « %1 ».").arg(fee->label));

    QJsonObject all = recap(pupil);
    QJsonObject zone = all.value(fee->key).toObject();
    QJsonArray payments = zone.value(QStringLiteral("paiements")).toArray();
    const QString id = request.field(QStringLiteral("id"));
    qint64 remaining = amountOf(zone.value(QStringLiteral("reste")));
    QJsonObject line;
    qsizetype at = payments.size();
    if (!id.isEmpty()) {
        at = std::find_if(payments.begin(), payments.end(), [&id](const QJsonValue &p) { return p[QStringLiteral("id")].toString() == id; })
            - payments.begin();
        if (at == payments.size())
            return refusal(QStringLiteral("Paiement introuvable."));
        line = payments.at(at).toObject();
        remaining += amountOf(line.value(QStringLiteral("montant")));
    } else {
        line.insert(QStringLiteral("id"), QStringLiteral("PAI%1").arg(m_lastPayment + 1, 5, 10, QLatin1Char('0')));
    }
    if (amount > remaining)
        return refusal(QStringLiteral("Le montant versé dépasse le reste à payer (%1 F).").arg(grouped(remaining)));
    if (id.isEmpty())
        ++m_lastPayment;
    const qint64 before = amountOf(line.value(QStringLiteral("montant")));
    line.insert(QStringLiteral("montant"), QString::number(amount));
    line.insert(QStringLiteral("date"), frenchDate(date));
    if (at == payments.size())
        payments.append(line);
    else
        payments.replace(at, line);
    zone.insert(QStringLiteral("paiements"), payments);
    zone.insert(QStringLiteral("reste"), double(remaining - amount));
    all.insert(fee->key, zone);
    QJsonObject reply = chosen(QStringLiteral("appComptabiliteRPaiementEleve"), pupil);
    reply.insert(QStringLiteral("message"), all);
    choose(QStringLiteral("appComptabiliteRPaiementEleve"), pupil, reply);
    m_collected += amount - before;
    feesChanged(pupil);
    return done(QStringLiteral("paiement"));
}

Reply DemoState::reduction(const Request &request)
{
    const QString pupil = request.field(QStringLiteral("idEleve"));
    if (!m_owed.contains(pupil))
        return refusal(QStringLiteral("Élève introuvable."));
    const QJsonDocument sent = QJsonDocument::fromJson(request.field(QStringLiteral("reduction")).toUtf8());
    if (!sent.isArray())
        return refusal(QStringLiteral("Réductions illisibles."));
    static const QStringList reducible { QStringLiteral("INSCRIPTION / REINSCRIPTION"), QStringLiteral("SCOLARITE"),
        QStringLiteral("CANTINE"), QStringLiteral("TRANSPORT") };
    QHash<QString, qint64> asked; // fee key → reduction
    QJsonObject kept;
    for (const QJsonValue &element : sent.array()) {
        const QString label = element[QStringLiteral("reductionDe")].toString();
        const Fee *fee = feeLabelled(label);
        qint64 amount = 0;
        if (!fee || !reducible.contains(label))
            return refusal(QStringLiteral("Réduction impossible sur « %1 ».").arg(label));
        if (!readAmount(element[QStringLiteral("montant")].toString(), amount))
            return refusal(QStringLiteral("Montant de réduction incorrect (%1).").arg(label));
        asked.insert(fee->key, amount);
        kept.insert(label, QString::number(amount));
    }
    QJsonObject all = recap(pupil);
    for (const Fee &fee : fees()) {
        const QJsonObject zone = all.value(fee.key).toObject();
        qint64 paid = 0;
        for (const QJsonValue &payment : zone.value(QStringLiteral("paiements")).toArray())
            paid += amountOf(payment[QStringLiteral("montant")]);
        const qint64 owed = m_owed[pupil].value(fee.key);
        if (asked.value(fee.key) > 0 && asked.value(fee.key) > owed - paid)
            return refusal(QStringLiteral("La réduction « %1 » dépasse le reste à payer (%2 F).")
                               .arg(fee.label, grouped(std::max<qint64>(0, owed - paid))));
    }
    for (const Fee &fee : fees()) {
        QJsonObject zone = all.value(fee.key).toObject();
        qint64 paid = 0;
        for (const QJsonValue &payment : zone.value(QStringLiteral("paiements")).toArray())
            paid += amountOf(payment[QStringLiteral("montant")]);
        const qint64 owed = m_owed[pupil].value(fee.key);
        zone.insert(QStringLiteral("reste"), double(owed > 0 ? owed - asked.value(fee.key) - paid : 0));
        all.insert(fee.key, zone);
    }
    QJsonObject reply = chosen(QStringLiteral("appComptabiliteRPaiementEleve"), pupil);
    reply.insert(QStringLiteral("message"), all);
    reply.insert(QStringLiteral("reductions"), kept);
    choose(QStringLiteral("appComptabiliteRPaiementEleve"), pupil, reply);
    feesChanged(pupil);
    return done(QStringLiteral("reduction"));
}

// Every reply that shows the pupil's fees: the drawer's record (asked by id or by registration
// number), the fee list's row and the payments of the pupil's file.
void DemoState::feesChanged(const QString &pupil)
{
    const QJsonObject all = recap(pupil);
    const QJsonObject reduced = reductions(pupil);

    const QString drawer = QStringLiteral("appComptabiliteEleve");
    QJsonObject record = chosen(drawer, pupil + QLatin1Char('|'));
    QJsonObject message = record.value(QStringLiteral("message")).toObject();
    message.insert(QStringLiteral("recap_paiement"), all);
    message.insert(QStringLiteral("reductions"), reduced);
    record.insert(QStringLiteral("message"), message);
    choose(drawer, pupil + QLatin1Char('|'), record);
    choose(drawer, QLatin1Char('|') + message.value(QStringLiteral("matricule")).toString(), record);

    // What was paid and what remains of each fee charged to the pupil.
    struct Line {
        QString label;
        qint64 paid;
        qint64 remaining;
    };
    QList<Line> lines;
    for (const Fee &fee : fees()) {
        if (m_owed[pupil].value(fee.key) <= 0)
            continue;
        const QJsonObject zone = all.value(fee.key).toObject();
        qint64 paid = 0;
        for (const QJsonValue &payment : zone.value(QStringLiteral("paiements")).toArray())
            paid += amountOf(payment[QStringLiteral("montant")]);
        lines.append({ fee.label, paid, amountOf(zone.value(QStringLiteral("reste"))) });
    }
    const QString listEndpoint = QStringLiteral("appComptabiliteEleves");
    const QString listKey = QLatin1Char('|') + m_establishmentOf.value(pupil);
    QJsonObject list = chosen(listEndpoint, listKey);
    QJsonArray rows = list.value(QStringLiteral("message")).toArray();
    for (qsizetype i = 0; i < rows.size(); ++i) {
        QJsonObject row = rows.at(i).toObject();
        if (row.value(QStringLiteral("ideleve")).toString() != pupil)
            continue;
        QStringList cell, divs;
        for (const Line &line : lines) {
            const QString colour = line.remaining > 0 ? QStringLiteral("darkred") : QStringLiteral("darkgreen");
            cell << QStringLiteral("<b>%1</b> : versé %2 / reste <font color=\"%3\">%4</font>")
                        .arg(line.label, grouped(line.paid), colour, grouped(line.remaining));
            divs << QStringLiteral("<div style=\"margin-bottom:5px;\"><span style=\"font-weight:600;\">%1</span> : versé %2 / "
                                   "reste <span style=\"color:%3;\">%4</span></div>")
                        .arg(line.label, grouped(line.paid), colour, grouped(line.remaining));
        }
        const QString name = row.value(QStringLiteral("nom")).toString() + QLatin1Char(' ') + row.value(QStringLiteral("prenom")).toString();
        row.insert(QStringLiteral("colonnes"),
            cells({ { QStringLiteral("<b>%1</b><br><small>%2</small>").arg(markup(name), markup(row.value(QStringLiteral("matricule")).toString())),
                        QStringLiteral("left") },
                { row.value(QStringLiteral("classe")).toString(), QStringLiteral("center") },
                { cell.join(QStringLiteral("<br>")), QStringLiteral("left") } }));
        row.insert(QStringLiteral("recap paiement"), divs.join(QString()));
        rows.replace(i, row);
    }
    list.insert(QStringLiteral("message"), rows);
    choose(listEndpoint, listKey, list);

    // The pupil's file: his payments by date, then what he paid and what remains of the
    // registration and the schooling.
    struct Paid {
        QDate date;
        QString label;
        qint64 amount;
    };
    QList<Paid> paid;
    for (const Fee &fee : fees()) {
        int instalment = 0;
        for (const QJsonValue &payment : all.value(fee.key)[QStringLiteral("paiements")].toArray()) {
            ++instalment;
            const QString label = !fee.instalments ? fee.line
                : QStringLiteral("%1 - %2 VERSEMENT")
                      .arg(fee.line, instalment == 1 ? QStringLiteral("1er") : QStringLiteral("%1eme").arg(instalment));
            paid.append({ QDate::fromString(payment[QStringLiteral("date")].toString(), QStringLiteral("dd/MM/yyyy")), label,
                amountOf(payment[QStringLiteral("montant")]) });
        }
    }
    std::stable_sort(paid.begin(), paid.end(), [](const Paid &a, const Paid &b) { return a.date < b.date; });
    QJsonArray fileRows;
    for (const Paid &p : paid)
        fileRows.append(QJsonObject { { QStringLiteral("colonnes"),
            cells({ { frenchDate(p.date), QStringLiteral("center") }, { p.label, QStringLiteral("left") },
                { grouped(p.amount), QStringLiteral("center") } }) } });
    const auto total = [&all](const QString &key) {
        qint64 sum = 0;
        for (const QJsonValue &payment : all.value(key)[QStringLiteral("paiements")].toArray())
            sum += amountOf(payment[QStringLiteral("montant")]);
        return sum;
    };
    const QJsonArray totals {
        QJsonObject { { QStringLiteral("inscription"), grouped(total(QStringLiteral("inscription_reinscription"))) },
            { QStringLiteral("reste"), grouped(amountOf(all.value(QStringLiteral("inscription_reinscription"))[QStringLiteral("reste")])) } },
        QJsonObject { { QStringLiteral("scolarite"), grouped(total(QStringLiteral("scolarite"))) },
            { QStringLiteral("reste"), grouped(amountOf(all.value(QStringLiteral("scolarite"))[QStringLiteral("reste")])) } },
    };
    choose(QStringLiteral("appEducateurPaieEleve"), pupil,
        { { QStringLiteral("action"), QStringLiteral("appEducateurPaieEleve") }, { QStringLiteral("message"), fileRows },
            { QStringLiteral("totaux"), totals } });
}

// The receipt of one payment, found by its id among the pupil's: the school's receipt layout
// filled with what the client sent (the school, the pupil, the balance) and the payment's
// amount and date.
Reply DemoState::receipt(const Request &request)
{
    const QString pupil = request.field(QStringLiteral("idEleve"));
    const QString id = request.field(QStringLiteral("num"));
    const QJsonObject all = recap(pupil);
    QJsonObject found;
    for (const Fee &fee : fees())
        for (const QJsonValue &payment : all.value(fee.key)[QStringLiteral("paiements")].toArray())
            if (!id.isEmpty() && payment[QStringLiteral("id")].toString() == id)
                found = payment.toObject();
    if (found.isEmpty())
        return Reply::text("Erreur : paiement introuvable.");
    QFile layout(QStringLiteral(":/ecoledemo/r_paiement.html"));
    if (!layout.open(QIODevice::ReadOnly))
        return Reply::text("Erreur : modèle de reçu introuvable.");
    QHash<QString, QString> values;
    for (const auto &[key, value] : request.fields)
        values.insert(key, value);
    values.insert(QStringLiteral("logo-ecole"), QString());
    values.insert(QStringLiteral("montant"), grouped(amountOf(found.value(QStringLiteral("montant")))));
    values.insert(QStringLiteral("date"), found.value(QStringLiteral("date")).toString());
    return Reply::text(demoprint::pdf(demoprint::fill(QString::fromUtf8(layout.readAll()), values, true)), "application/pdf");
}

// The page the client composed, on the sheet its parameters describe.
Reply DemoState::print(const Request &request)
{
    const QString html = valueOf(request, QStringLiteral("html"));
    if (html.trimmed().isEmpty())
        return Reply::text("Erreur : la page à imprimer est vide.");
    const QJsonObject params = QJsonDocument::fromJson(valueOf(request, QStringLiteral("params")).toUtf8()).object();
    return Reply::text(demoprint::pdf(html, demoprint::pageOf(params)), "application/pdf");
}

} // namespace fake
