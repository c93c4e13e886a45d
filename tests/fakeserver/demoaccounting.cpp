/*
 * Serves the money side of the demo school by editing replies already held in DemoReplies. A
 * payment or a reduction rewrites the pupil's recap, stores it, and then calls feesChanged, which
 * derives the other replies showing those fees from the stored recap; the store must therefore
 * come first. Payments of the first establishment also feed m_collected, and expensesChanged
 * recomputes the balance from it. Expenses live in the pieces of their reply: each change gathers
 * the rows, alters them and hands them to setExpenses, which cuts the pieces again. Checks precede
 * writes, so a refusal changes nothing.
 */
#include "demoformats.h"
#include "demoprint.h"
#include "demoaccounting.h"

#include <QFile>
#include <QJsonDocument>
#include <QRegularExpression>
#include <algorithm>

// The demo school's accounts: pupils' fees, payments, reductions and receipts, and expenses.

namespace fake {

using namespace demo;

// --- Fees ---

// The payments' ids the folder has taken, and what the first establishment had collected: its
// balance plus what it had spent.
DemoAccounting::DemoAccounting(DemoReplies &replies, const DemoConfig &config, const DemoPupils &pupils)
    : m_replies(replies)
    , m_config(config)
    , m_pupils(pupils)
{
    if (!m_replies.isValid())
        return;
    // The highest number found over all pupils and fees is kept, so that payment() can number the
    // next one past it: after PAI00041 comes PAI00042. Ids of another form are skipped.
    static const QRegularExpression serial(QStringLiteral("^PAI(\\d+)$"));
    for (const QJsonObject &recap : m_replies[QStringLiteral("appComptabiliteRPaiementEleve")].chosen)
        for (const Fee &fee : fees())
            for (const QJsonValue &payment : recap[QStringLiteral("message")][fee.key][QStringLiteral("paiements")].toArray()) {
                const auto match = serial.match(payment[QStringLiteral("id")].toString());
                if (match.hasMatch())
                    m_lastPayment = std::max(m_lastPayment, match.captured(1).toInt());
            }
    // The balance and the total are on the last piece, where setExpenses also writes them.
    const QJsonObject last = m_replies.pieces(QStringLiteral("appComptabiliteDepenses")).last();
    // Amounts are held as grouped text, so the spaces go before the conversion: "1 250 000" reads
    // as 1250000.
    const auto sum = [](const QJsonValue &v) { return v.toString().remove(u' ').toLongLong(); };
    // With a balance of 300 and 200 spent, the takings are 500. setExpenses subtracts the spending
    // again, so the folder's balance comes back unchanged until a payment or an expense moves it.
    m_takings = sum(last[QStringLiteral("solde")]) + sum(last[QStringLiteral("total")]);
}

// The pupil's fees by fee key, each with its "paiements" and its "reste". The object is empty when
// no reply is held for the pupil.
QJsonObject DemoAccounting::recap(const DemoReplies &replies, const QString &pupil)
{
    return replies.chosen(QStringLiteral("appComptabiliteRPaiementEleve"), pupil)
        .value(QStringLiteral("message"))
        .toObject();
}

// The reductions granted, by fee label and not by fee key, in the form reduction() stores them.
QJsonObject DemoAccounting::reductions(const DemoReplies &replies, const QString &pupil)
{
    return replies.chosen(QStringLiteral("appComptabiliteRPaiementEleve"), pupil)
        .value(QStringLiteral("reductions"))
        .toObject();
}

// Records a new instalment when no id is sent, or corrects the payment of that id. The remainder
// of the fee is adjusted with it, and the replies that show the fee follow.
Reply DemoAccounting::payment(const Request &request)
{
    const QString pupil = request.field(QStringLiteral("idEleve"));
    if (!m_pupils.owed().contains(pupil))
        return refusal(QStringLiteral("Élève introuvable."));
    const Fee *fee = feeLabelled(request.field(QStringLiteral("payer")));
    if (!fee)
        return refusal(QStringLiteral("Frais inconnus : %1.").arg(request.field(QStringLiteral("payer"))));
    qint64 amount = 0;
    if (!readAmount(request.field(QStringLiteral("somme_verse")), amount) || amount == 0)
        return refusal(wrongAmount(QStringLiteral("Montant"), request.field(QStringLiteral("somme_verse"))));
    const QDate date
        = QDate::fromString(request.field(QStringLiteral("datepaiement")), QStringLiteral("yyyy-MM-dd"));
    if (!date.isValid())
        return refusal(wrongDate(request.field(QStringLiteral("datepaiement"))));
    // What the pupil is charged for this fee. Zero or less means that the fee does not apply to
    // him, so there is nothing to pay against.
    const qint64 owed = m_pupils.owed()[pupil].value(fee->key);
    if (owed <= 0)
        return refusal(QStringLiteral("L'élève ne doit pas de frais « %1 ».").arg(fee->label));

    QJsonObject all = recap(m_replies, pupil);
    QJsonObject zone = all.value(fee->key).toObject();
    QJsonArray payments = zone.value(QStringLiteral("paiements")).toArray();
    const QString id = request.field(QStringLiteral("id"));
    qint64 remaining = amountOf(zone.value(QStringLiteral("reste")));
    QJsonObject line;
    // An index equal to the size stands for a line to append; a correction lowers it to the
    // position of its payment.
    qsizetype at = payments.size();
    if (!id.isEmpty()) {
        at = std::find_if(payments.begin(), payments.end(), [&id](const QJsonValue &p) {
            return p[QStringLiteral("id")].toString() == id;
        }) - payments.begin();
        if (at == payments.size())
            return refusal(QStringLiteral("Paiement introuvable."));
        line = payments.at(at).toObject();
        // The old amount is given back before the limit is checked. If 20 000 remains and the
        // payment was 30 000, the correction may go up to 50 000.
        remaining += amountOf(line.value(QStringLiteral("montant")));
    } else {
        // The number is only tried here; m_lastPayment moves once the amount has passed, so a
        // refused payment uses up no id. Five digits are padded with zeros: 41 gives PAI00042.
        line.insert(
            QStringLiteral("id"), QStringLiteral("PAI%1").arg(m_lastPayment + 1, 5, 10, QLatin1Char('0')));
    }
    if (amount > remaining)
        return refusal(
            QStringLiteral("Le montant versé dépasse le reste à payer (%1 F).").arg(grouped(remaining)));
    if (id.isEmpty())
        ++m_lastPayment;
    // Zero for a new payment, since its line has no amount yet. It must be read before the next
    // line overwrites it.
    const qint64 before = amountOf(line.value(QStringLiteral("montant")));
    line.insert(QStringLiteral("montant"), QString::number(amount));
    line.insert(QStringLiteral("date"), frenchDate(date));
    if (at == payments.size())
        payments.append(line);
    else
        payments.replace(at, line);
    zone.insert(QStringLiteral("paiements"), payments);
    // remaining already includes the old amount of a correction, so one subtraction fits both
    // cases: 50 000 less a corrected 35 000 leaves 15 000.
    zone.insert(QStringLiteral("reste"), double(remaining - amount));
    all.insert(fee->key, zone);
    QJsonObject reply = m_replies.chosen(QStringLiteral("appComptabiliteRPaiementEleve"), pupil);
    reply.insert(QStringLiteral("message"), all);
    // feesChanged reads the recap back from the replies, so the new one has to be stored before
    // that call.
    m_replies.choose(QStringLiteral("appComptabiliteRPaiementEleve"), pupil, reply);
    feesChanged(m_replies, m_pupils, pupil);
    // The expense list belongs to the first establishment, so payments made elsewhere leave its
    // balance alone, as does a correction that keeps the amount.
    if (m_pupils.establishmentOf(pupil) == m_config.firstEstablishment() && amount != before) {
        // Only the difference counts: correcting 30 000 to 35 000 adds 5 000, and correcting it to
        // 10 000 takes 20 000 off.
        m_collected += amount - before;
        expensesChanged();
    }
    return m_replies.done(QStringLiteral("paiement"));
}

// Replaces the whole set of a pupil's reductions by the list sent. A first pass over the fees
// checks the limits, and a second one writes the new remainders.
Reply DemoAccounting::reduction(const Request &request)
{
    const QString pupil = request.field(QStringLiteral("idEleve"));
    if (!m_pupils.owed().contains(pupil))
        return refusal(QStringLiteral("Élève introuvable."));
    const QJsonDocument sent = QJsonDocument::fromJson(request.field(QStringLiteral("reduction")).toUtf8());
    if (!sent.isArray())
        return refusal(QStringLiteral("Réductions illisibles : le serveur attend une liste de montants par frais."));
    // The labels a reduction may name; a known fee outside this list is refused like an unknown
    // one.
    static const QStringList reducible { QStringLiteral("INSCRIPTION / REINSCRIPTION"),
        QStringLiteral("SCOLARITE"), QStringLiteral("CANTINE"), QStringLiteral("TRANSPORT") };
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
        // A fee named twice keeps its last amount, in both maps.
        asked.insert(fee->key, amount);
        kept.insert(label, QString::number(amount));
    }
    QJsonObject all = recap(m_replies, pupil);
    for (const Fee &fee : fees()) {
        const QJsonObject zone = all.value(fee.key).toObject();
        qint64 paid = 0;
        for (const QJsonValue &payment : zone.value(QStringLiteral("paiements")).toArray())
            paid += amountOf(payment[QStringLiteral("montant")]);
        const qint64 owed = m_pupils.owed()[pupil].value(fee.key);
        // With 100 000 owed and 80 000 paid, a reduction may reach 20 000. Fees without a
        // reduction skip the test, so one that is already paid in full does not block the request.
        if (asked.value(fee.key) > 0 && asked.value(fee.key) > owed - paid)
            return refusal(QStringLiteral("La réduction « %1 » dépasse le reste à payer (%2 F).")
                               .arg(fee.label, grouped(std::max<qint64>(0, owed - paid))));
    }
    for (const Fee &fee : fees()) {
        QJsonObject zone = all.value(fee.key).toObject();
        qint64 paid = 0;
        for (const QJsonValue &payment : zone.value(QStringLiteral("paiements")).toArray())
            paid += amountOf(payment[QStringLiteral("montant")]);
        const qint64 owed = m_pupils.owed()[pupil].value(fee.key);
        // The remainder is worked out anew from what is owed, not from the old remainder, so
        // successive reductions do not add up: 100 000 owed, 60 000 paid and 10 000 reduced leave
        // 30 000. A fee missing from the request thereby loses its earlier reduction.
        zone.insert(QStringLiteral("reste"), double(owed > 0 ? owed - asked.value(fee.key) - paid : 0));
        all.insert(fee.key, zone);
    }
    QJsonObject reply = m_replies.chosen(QStringLiteral("appComptabiliteRPaiementEleve"), pupil);
    reply.insert(QStringLiteral("message"), all);
    reply.insert(QStringLiteral("reductions"), kept);
    m_replies.choose(QStringLiteral("appComptabiliteRPaiementEleve"), pupil, reply);
    feesChanged(m_replies, m_pupils, pupil);
    return m_replies.done(QStringLiteral("reduction"));
}

// Every reply that shows the pupil's fees: the drawer's record (asked by id or by registration
// number), the fee list's row and the payments of the pupil's file.
void DemoAccounting::feesChanged(DemoReplies &replies, const DemoPupils &pupils, const QString &pupil)
{
    // Both are read from the stored reply, which is why callers store their change before they
    // call this.
    const QJsonObject all = recap(replies, pupil);
    const QJsonObject reduced = reductions(replies, pupil);

    const QString drawer = QStringLiteral("appComptabiliteEleve");
    // The key is the id, a bar and the registration number, with one side left empty: "id|" or
    // "|number". The same record goes under both, so that either question gets the same answer.
    QJsonObject record = replies.chosen(drawer, pupil + QLatin1Char('|'));
    QJsonObject message = record.value(QStringLiteral("message")).toObject();
    message.insert(QStringLiteral("recap_paiement"), all);
    message.insert(QStringLiteral("reductions"), reduced);
    record.insert(QStringLiteral("message"), message);
    replies.choose(drawer, pupil + QLatin1Char('|'), record);
    replies.choose(drawer, QLatin1Char('|') + message.value(QStringLiteral("matricule")).toString(), record);

    // What was paid and what remains of each fee charged to the pupil.
    struct Line {
        QString label;
        qint64 paid;
        qint64 remaining;
    };
    QList<Line> lines;
    for (const Fee &fee : fees()) {
        // A fee the pupil is not charged gets no line, not even one with zeros.
        if (pupils.owed()[pupil].value(fee.key) <= 0)
            continue;
        const QJsonObject zone = all.value(fee.key).toObject();
        qint64 paid = 0;
        for (const QJsonValue &payment : zone.value(QStringLiteral("paiements")).toArray())
            paid += amountOf(payment[QStringLiteral("montant")]);
        lines.append({ fee.label, paid, amountOf(zone.value(QStringLiteral("reste"))) });
    }
    const QString listEndpoint = QStringLiteral("appComptabiliteEleves");
    // The establishment's whole list, with no class before the bar. This is the one list whose
    // rows are rewritten here.
    const QString listKey = QLatin1Char('|') + pupils.establishmentOf(pupil);
    QJsonObject list = replies.chosen(listEndpoint, listKey);
    QJsonArray rows = list.value(QStringLiteral("message")).toArray();
    for (qsizetype i = 0; i < rows.size(); ++i) {
        QJsonObject row = rows.at(i).toObject();
        if (row.value(QStringLiteral("ideleve")).toString() != pupil)
            continue;
        QStringList cell, divs;
        // The same figures are written twice, because the row carries them in two forms: font tags
        // for the table cell and styled blocks for the "recap paiement" text.
        for (const Line &line : lines) {
            const QString colour
                = line.remaining > 0 ? QStringLiteral("darkred") : QStringLiteral("darkgreen");
            cell << QStringLiteral("<b>%1</b> : versé %2 / reste <font color=\"%3\">%4</font>")
                        .arg(line.label, grouped(line.paid), colour, grouped(line.remaining));
            divs << QStringLiteral(
                "<div style=\"margin-bottom:5px;\"><span style=\"font-weight:600;\">%1</span> : versé %2 / "
                "reste <span style=\"color:%3;\">%4</span></div>")
                        .arg(line.label, grouped(line.paid), colour, grouped(line.remaining));
        }
        const QString name = row.value(QStringLiteral("nom")).toString() + QLatin1Char(' ')
            + row.value(QStringLiteral("prenom")).toString();
        row.insert(QStringLiteral("colonnes"),
            cells({ { QStringLiteral("<b>%1</b><br><small>%2</small>")
                            .arg(markup(name), markup(row.value(QStringLiteral("matricule")).toString())),
                        QStringLiteral("left") },
                { row.value(QStringLiteral("classe")).toString(), QStringLiteral("center") },
                { cell.join(QStringLiteral("<br>")), QStringLiteral("left") } }));
        row.insert(QStringLiteral("recap paiement"), divs.join(QString()));
        rows.replace(i, row);
    }
    list.insert(QStringLiteral("message"), rows);
    replies.choose(listEndpoint, listKey, list);

    // The pupil's file: his payments by date, then what he paid and what remains of the
    // registration and the schooling.
    struct Paid {
        QDate date;
        QString label;
        qint64 amount;
    };
    QList<Paid> paid;
    for (const Fee &fee : fees()) {
        // Instalments are numbered for each fee in the order they are stored, before the sort by
        // date: "1er VERSEMENT", then "2eme VERSEMENT". A fee without instalments shows its plain
        // line.
        int instalment = 0;
        for (const QJsonValue &payment : all.value(fee.key)[QStringLiteral("paiements")].toArray()) {
            ++instalment;
            const QString label = !fee.instalments
                ? fee.line
                : QStringLiteral("%1 - %2 VERSEMENT")
                      .arg(fee.line,
                          instalment == 1 ? QStringLiteral("1er") : QStringLiteral("%1eme").arg(instalment));
            paid.append(
                { QDate::fromString(payment[QStringLiteral("date")].toString(), QStringLiteral("dd/MM/yyyy")),
                    label, amountOf(payment[QStringLiteral("montant")]) });
        }
    }
    // A stable sort keeps payments of the same day in fee order, and in stored order within a fee.
    std::stable_sort(paid.begin(), paid.end(), [](const Paid &a, const Paid &b) { return a.date < b.date; });
    QJsonArray fileRows;
    for (const Paid &p : paid)
        fileRows.append(QJsonObject { { QStringLiteral("colonnes"),
            cells({ { frenchDate(p.date), QStringLiteral("center") }, { p.label, QStringLiteral("left") },
                { grouped(p.amount), QStringLiteral("center") } }) } });
    // Sums what was paid for one fee; a key missing from the recap gives 0.
    const auto total = [&all](const QString &key) {
        qint64 sum = 0;
        for (const QJsonValue &payment : all.value(key)[QStringLiteral("paiements")].toArray())
            sum += amountOf(payment[QStringLiteral("montant")]);
        return sum;
    };
    const QJsonArray totals {
        QJsonObject {
            { QStringLiteral("inscription"), grouped(total(QStringLiteral("inscription_reinscription"))) },
            { QStringLiteral("reste"),
                grouped(amountOf(
                    all.value(QStringLiteral("inscription_reinscription"))[QStringLiteral("reste")])) } },
        QJsonObject { { QStringLiteral("scolarite"), grouped(total(QStringLiteral("scolarite"))) },
            { QStringLiteral("reste"),
                grouped(amountOf(all.value(QStringLiteral("scolarite"))[QStringLiteral("reste")])) } },
    };
    replies.choose(QStringLiteral("appEducateurPaieEleve"), pupil,
        { { QStringLiteral("action"), QStringLiteral("appEducateurPaieEleve") },
            { QStringLiteral("message"), fileRows }, { QStringLiteral("totaux"), totals } });
}

// The receipt of one payment, found by its id among the pupil's: the school's receipt layout
// filled with what the client sent (the school, the pupil, the balance) and the payment's
// amount and date.
Reply DemoAccounting::receipt(const Request &request)
{
    const QString pupil = request.field(QStringLiteral("idEleve"));
    const QString id = request.field(QStringLiteral("num"));
    const QJsonObject all = recap(m_replies, pupil);
    QJsonObject found;
    // An empty id matches nothing, so a request without a number ends in the message below and not
    // in the receipt of some payment without an id.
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
    // These come after the client's fields and replace those of the same name, so the amount and
    // the date printed are the recorded ones whatever was sent.
    values.insert(QStringLiteral("logo-ecole"), QString());
    values.insert(QStringLiteral("montant"), grouped(amountOf(found.value(QStringLiteral("montant")))));
    values.insert(QStringLiteral("date"), found.value(QStringLiteral("date")).toString());
    return Reply::text(demoprint::pdf(demoprint::fill(QString::fromUtf8(layout.readAll()), values, true)),
        "application/pdf");
}

// The page the client composed, on the sheet its parameters describe.

// --- Expenses ---

// The expense list of the first establishment: its rows in the order they were recorded, twenty
// to a piece, the last piece with the total spent and the balance (collected less spent).
void DemoAccounting::expensesChanged()
{
    // The rows are gathered and handed back unchanged; only the balance that setExpenses computes
    // from m_collected differs.
    const QString endpoint = QStringLiteral("appComptabiliteDepenses");
    QJsonArray rows;
    for (const QJsonObject &piece : m_replies.pieces(endpoint))
        for (const QJsonValue &row : piece.value(QStringLiteral("message")).toArray())
            rows.append(row);
    setExpenses(rows);
}

// Replaces the stored list by these rows. The total is summed from the rows each time, so it
// cannot drift from them.
void DemoAccounting::setExpenses(const QJsonArray &rows)
{
    const QString endpoint = QStringLiteral("appComptabiliteDepenses");
    qint64 spent = 0;
    // "montant_" is the plain number; "montant" next to it is grouped for display.
    for (const QJsonValue &row : rows)
        spent += row[QStringLiteral("montant_")].toString().toLongLong();
    QList<QJsonObject> list;
    // 45 rows give pieces of 20, 20 and 5, and 40 rows give exactly two. The second condition
    // makes one empty piece when there are no rows, so that last() below has a piece to carry the
    // totals.
    for (qsizetype i = 0; i < rows.size() || list.isEmpty(); i += 20) {
        QJsonArray piece;
        for (qsizetype j = i; j < std::min(rows.size(), i + 20); ++j)
            piece.append(rows.at(j));
        list << QJsonObject { { QStringLiteral("action"), endpoint }, { QStringLiteral("message"), piece } };
    }
    list.last().insert(QStringLiteral("solde"), grouped(m_takings + m_collected - spent));
    list.last().insert(QStringLiteral("total"), grouped(spent));
    m_replies.setPieces(endpoint, list);
}

// Records an expense: a new one when no id is sent, else in the place of the one with that id.
Reply DemoAccounting::expense(const Request &request)
{
    const QDate date = QDate::fromString(request.field(QStringLiteral("date")), QStringLiteral("yyyy-MM-dd"));
    const QString motif = request.field(QStringLiteral("motif")).trimmed();
    qint64 amount = 0, advance = 0;
    if (!date.isValid())
        return refusal(wrongDate(request.field(QStringLiteral("date"))));
    if (motif.isEmpty())
        return refusal(QStringLiteral("Le motif de la dépense est obligatoire."));
    if (!readAmount(request.field(QStringLiteral("montant")), amount) || amount == 0)
        return refusal(wrongAmount(QStringLiteral("Montant"), request.field(QStringLiteral("montant"))));
    const QString advanceText = request.field(QStringLiteral("accompte")).trimmed();
    // An advance left out counts as 0; one that is given must be a whole amount no larger than the
    // expense.
    if (!advanceText.isEmpty() && (!readAmount(advanceText, advance) || advance > amount))
        return refusal(advance > amount
                ? QStringLiteral("Acompte incorrect : %1 F dépasse le montant de la dépense (%2 F).")
                      .arg(grouped(advance), grouped(amount))
                : QStringLiteral("Acompte incorrect : « %1 » n'est pas un nombre entier de francs.").arg(advanceText));

    QJsonArray rows;
    for (const QJsonObject &piece : m_replies.pieces(QStringLiteral("appComptabiliteDepenses")))
        for (const QJsonValue &row : piece.value(QStringLiteral("message")).toArray())
            rows.append(row);
    QString id = request.field(QStringLiteral("iddepense")).trimmed();
    // As in payment(), an index equal to the size means that the row is appended.
    qsizetype at = rows.size();
    if (!id.isEmpty()) {
        at = std::find_if(rows.begin(), rows.end(), [&id](const QJsonValue &r) {
            return r[QStringLiteral("iddepense")].toString() == id;
        }) - rows.begin();
        if (at == rows.size())
            return refusal(QStringLiteral("Dépense introuvable."));
    } else {
        // Numbered after the list's length, past any number a deletion left taken.
        for (qsizetype n = rows.size() + 1; id.isEmpty()
             || std::any_of(rows.begin(), rows.end(),
                 [&id](const QJsonValue &r) { return r[QStringLiteral("iddepense")].toString() == id; });
             ++n)
            id = QStringLiteral("DEP%1-%2")
                     .arg(date.toString(QStringLiteral("MMyy")))
                     .arg(n, 3, 10, QLatin1Char('0'));
    }
    const QString invoice = request.field(QStringLiteral("numfacture")).trimmed();
    const QString cheque = request.field(QStringLiteral("numcheque")).trimmed();
    // "colonnes" is what the table shows, with typed text passed through markup, while the fields
    // beside it keep the text as typed. Amounts are stored both grouped and plain; setExpenses
    // sums the plain "montant_", so a row needs it to count.
    const QJsonObject row {
        { QStringLiteral("colonnes"),
            cells({ { frenchDate(date), QStringLiteral("center") }, { markup(motif), QStringLiteral("left") },
                { markup(invoice), QStringLiteral("center") }, { markup(cheque), QStringLiteral("center") },
                { grouped(advance), QStringLiteral("right") },
                { grouped(amount), QStringLiteral("right") } }) },
        { QStringLiteral("iddepense"), id },
        { QStringLiteral("date"), frenchDate(date) },
        { QStringLiteral("motif"), motif },
        { QStringLiteral("num_facture"), invoice },
        { QStringLiteral("num_cheque"), cheque },
        { QStringLiteral("accompte"), grouped(advance) },
        { QStringLiteral("montant"), grouped(amount) },
        { QStringLiteral("accompte_"), QString::number(advance) },
        { QStringLiteral("montant_"), QString::number(amount) },
    };
    if (at == rows.size())
        rows.append(row);
    else
        rows.replace(at, row);
    setExpenses(rows);
    return m_replies.done(QStringLiteral("enrDepense"));
}

// --- Expenses ---

// An expense deleted leaves the list; the total and the balance follow.
Reply DemoAccounting::expenseDeleted(const Request &request)
{
    const QString id = request.field(QStringLiteral("iddepense")).trimmed();
    QJsonArray rows;
    for (const QJsonObject &piece : m_replies.pieces(QStringLiteral("appComptabiliteDepenses")))
        for (const QJsonValue &row : piece.value(QStringLiteral("message")).toArray())
            rows.append(row);
    // The result is empty when no row had the id, in which case the stored list is not rewritten.
    if (!takeRow(rows, QStringLiteral("iddepense"), id).isEmpty()) {
        setExpenses(rows);
        return m_replies.done(QStringLiteral("rmvDepense"));
    }
    return refusal(QStringLiteral("Dépense introuvable : aucune dépense n'a l'identifiant « %1 ».").arg(id));
}

} // namespace fake
