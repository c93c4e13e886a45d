#include "lignesmodele.h"

#include <QAbstractItemModel>
#include <QHash>
#include <QJSEngine>
#include <QJSValueIterator>
#include <QVariantMap>
#include <QVarLengthArray>

#include <cstdlib>
#include <memory>
#include <optional>

#if QUORVIN_OBJETS_V4
#include <private/qjsvalue_p.h>
#include <private/qv4object_p.h>
#include <private/qv4scopedvalue_p.h>
#endif

namespace {

QVariantList lire(const QAbstractItemModel *modele, int profondeur);

// A role's value, a nested list model read in turn.
QVariant valeur(const QVariant &v, int profondeur)
{
    if (v.metaType().flags().testFlag(QMetaType::PointerToQObject)) {
        if (const auto *m = qobject_cast<const QAbstractItemModel *>(v.value<QObject *>()); m && profondeur < 16)
            return lire(m, profondeur + 1);
    }
    return v;
}

QVariantList lire(const QAbstractItemModel *modele, int profondeur)
{
    QVariantList lignes;
    const QHash<int, QByteArray> roles = modele->roleNames();
    const int n = modele->rowCount();
    lignes.reserve(n);
    for (int i = 0; i < n; ++i) {
        const QModelIndex index = modele->index(i, 0);
        QVariantMap ligne;
        for (auto it = roles.cbegin(); it != roles.cend(); ++it)
            ligne.insert(QString::fromUtf8(it.value()), valeur(modele->data(index, it.key()), profondeur));
        lignes.append(ligne);
    }
    return lignes;
}

// --- The types of a list model's roles ---

using Genre = LignesModele::Genre;

// Where an array of rows keeps its mark: { nombre, genres: { member: genre } }.
const QString cleMarque = QStringLiteral("__genresDesLignes");

struct Plan;

// A role's type; `sous` the types of a list role's rows.
struct Cible {
    Genre genre = Genre::Rien;
    std::shared_ptr<Plan> sous;
};

struct Plan {
    QHash<QString, Cible> roles;

    // The role's type, given `genre` when the role has none yet.
    Cible &cible(const QString &role, Genre genre)
    {
        auto it = roles.find(role);
        if (it == roles.end())
            it = roles.insert(role, Cible { genre, std::make_shared<Plan>() });
        return *it;
    }
};

const QString nomsGenres[] = { QString(), QStringLiteral("texte"), QStringLiteral("nombre"), QStringLiteral("coche"),
    QStringLiteral("liste"), QStringLiteral("objet") };

Genre genreNomme(const QString &nom)
{
    for (int g = 1; g < 6; ++g) {
        if (nomsGenres[g] == nom)
            return Genre(g);
    }
    return Genre::Rien;
}

// A list model, or an object read as one (a count and a get).
bool estModele(const QJSValue &v)
{
    if (qobject_cast<const QAbstractItemModel *>(v.toQObject()))
        return true;
    return v.property(QStringLiteral("count")).isNumber() && v.property(QStringLiteral("get")).isCallable();
}

Genre genreDe(const QJSValue &v)
{
    if (v.isString())
        return Genre::Texte;
    if (v.isNumber())
        return Genre::Nombre;
    if (v.isBool())
        return Genre::Coche;
    if (v.isUndefined() || v.isNull() || v.isCallable() || !v.isObject())
        return Genre::Rien;
    if (v.isArray() || estModele(v))
        return Genre::Liste;
    return Genre::Objet;
}

// A record: an object that is no list nor function.
bool estObjet(const QJSValue &v)
{
    return v.isObject() && !v.isArray() && !v.isCallable();
}

// The type of a value a list model holds.
Genre genreDuModele(const QVariant &v)
{
    if (!v.isValid() || v.isNull())
        return Genre::Rien;
    if (v.metaType().flags().testFlag(QMetaType::PointerToQObject))
        return qobject_cast<const QAbstractItemModel *>(v.value<QObject *>()) ? Genre::Liste : Genre::Objet;
    switch (v.typeId()) {
    case QMetaType::QString:
        return Genre::Texte;
    case QMetaType::Bool:
        return Genre::Coche;
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return Genre::Nombre;
    case QMetaType::QVariantList:
        return Genre::Liste;
    default:
        break;
    }
    if (v.metaType() == QMetaType::fromType<QJSValue>())
        return genreDe(v.value<QJSValue>());
    return Genre::Objet;
}

// Completes plan from the model's rows: every row holds every role, a list role left empty as
// nothing, so a few rows tell them all.
void planDuModele(const QAbstractItemModel *modele, Plan &plan, int profondeur)
{
    const QHash<int, QByteArray> roles = modele->roleNames();
    const int n = std::min(modele->rowCount(), 50);
    for (int i = 0; i < n; ++i) {
        const QModelIndex index = modele->index(i, 0);
        int inconnus = 0;
        for (auto it = roles.cbegin(); it != roles.cend(); ++it) {
            const QString role = QString::fromUtf8(it.value());
            const QVariant v = modele->data(index, it.key());
            const Genre genre = genreDuModele(v);
            if (genre == Genre::Rien) {
                if (!plan.roles.contains(role))
                    ++inconnus;
                continue;
            }
            Cible &cible = plan.cible(role, genre);
            if (genre == Genre::Liste && cible.genre == Genre::Liste && profondeur < 16) {
                if (const auto *sous = qobject_cast<const QAbstractItemModel *>(v.value<QObject *>()))
                    planDuModele(sous, *cible.sous, profondeur + 1);
            }
        }
        if (inconnus == 0)
            break;
    }
}

// The plan a script holds, { role: { genre, sous } }.
void planDuScript(const QJSValue &connu, Plan &plan, int profondeur)
{
    if (!estObjet(connu) || profondeur > 16)
        return;
    QJSValueIterator it(connu);
    while (it.hasNext()) {
        it.next();
        const QJSValue c = it.value();
        const Genre genre = genreNomme(c.property(QStringLiteral("genre")).toString());
        if (genre == Genre::Rien)
            continue;
        Cible &cible = plan.cible(it.name(), genre);
        planDuScript(c.property(QStringLiteral("sous")), *cible.sous, profondeur + 1);
    }
}

// Writes into the script's plan what it does not hold yet.
void versScript(QJSEngine *engine, QJSValue connu, const Plan &plan)
{
    for (auto it = plan.roles.cbegin(); it != plan.roles.cend(); ++it) {
        QJSValue c = connu.property(it.key());
        if (!estObjet(c)) {
            c = engine->newObject();
            c.setProperty(QStringLiteral("genre"), nomsGenres[int(it->genre)]);
            c.setProperty(QStringLiteral("sous"), engine->newObject());
            connu.setProperty(it.key(), c);
        }
        if (!it->sous->roles.isEmpty()) {
            QJSValue sous = c.property(QStringLiteral("sous"));
            if (estObjet(sous))
                versScript(engine, sous, *it->sous);
        }
    }
}

// A whole text, trimmed, as a number: digits with at most one decimal point, a sign allowed,
// the first comma counting as the point ("12,5" is 12.5; "12abc", "1e3" and "" are none).
std::optional<double> nombreDe(const QString &texte)
{
    QByteArray t = texte.trimmed().toLatin1();
    if (const qsizetype virgule = t.indexOf(','); virgule >= 0)
        t[virgule] = '.';
    qsizetype i = (t.startsWith('-') || t.startsWith('+')) ? 1 : 0;
    qsizetype chiffres = 0, points = 0;
    for (qsizetype k = i; k < t.size(); ++k) {
        if (t[k] >= '0' && t[k] <= '9')
            ++chiffres;
        else if (t[k] == '.' && ++points == 1)
            continue;
        else
            return std::nullopt;
    }
    if (chiffres == 0)
        return std::nullopt;
    return std::strtod(t.constData(), nullptr);
}

// Calls f(name, value, type) for each member of the record `ligne` in order, until f gives
// false; false then.
template <typename F>
bool membres(const QJSValue &ligne, F f)
{
    QJSValueIterator it(ligne);
    while (it.hasNext()) {
        it.next();
        const QJSValue v = it.value();
        if (!f(it.name(), v, genreDe(v)))
            return false;
    }
    return true;
}

#if QUORVIN_OBJETS_V4
// The members' types only, as membres gives them, read straight from the engine's object: a
// value handed out through the public API costs an allocation for every text, and a reply's
// rows are checked value by value. f gets `v` only for an object; for a text, a number, a tick
// or nothing it gets undefined. Gives nothing when it cannot read the row so (no plain
// object, a getter among its members): membres reads it then.
template <typename F>
std::optional<bool> genresDesMembres(QV4::ExecutionEngine *engine, const QV4::Value &ligne, F f)
{
    // A scope of its own: what it holds goes with each row.
    QV4::Scope scope(engine);
    QV4::ScopedObject o(scope, ligne);
    if (!o || o->vtable() != QV4::Object::staticVTable())
        return std::nullopt;
    QV4::ScopedObject cible(scope);
    const std::unique_ptr<QV4::OwnPropertyKeyIterator> it(o->ownPropertyKeys(cible.getRef()));
    QV4::ScopedProperty p(scope);
    QV4::PropertyAttributes attributs;
    // Every member is read before the first callback: a getter found among them sends the row
    // to membres before anything was judged, and a judgment, which can run a script (a model's
    // count), never changes the row under the iterator. The values are held where the
    // collector sees them. The members are those membres reads: symbols aside, enumerable or
    // not.
    QVarLengthArray<std::pair<QString, QV4::Value *>, 16> lus;
    for (QV4::PropertyKey cle = it->next(o, p, &attributs); cle.isValid(); cle = it->next(o, p, &attributs)) {
        if (cle.isSymbol())
            continue;
        if (attributs.isAccessor())
            return std::nullopt;
        QV4::Value *valeur = scope.alloc();
        *valeur = p->value;
        lus.append({ cle.toQString(), valeur });
    }
    for (const auto &[role, valeur] : std::as_const(lus)) {
        const QV4::Value &v = *valeur;
        Genre genre = Genre::Rien;
        QJSValue objet;
        if (v.isString()) {
            genre = Genre::Texte;
        } else if (v.isNumber()) {
            genre = Genre::Nombre;
        } else if (v.isBoolean()) {
            genre = Genre::Coche;
        } else if (v.isManaged()) {
            objet = QJSValuePrivate::fromReturnedValue(v.asReturnedValue());
            genre = genreDe(objet);
        }
        if (!f(role, objet, genre))
            return false;
    }
    return true;
}
#endif

// Reads rows into a plan, with the engine's JSON for what turns into or out of text.
class Lecteur {
public:
    explicit Lecteur(QJSEngine *engine)
        : m_engine(engine)
    {
    }

    // The record `ligne` read into plan: `ligne` itself when each of its values is of its
    // role's type already.
    QJSValue ligne(const QJSValue &ligne, Plan &plan)
    {
        if (conforme(ligne, plan))
            return ligne;
        QJSValue lue = m_engine->newObject();
        membres(ligne, [&](const QString &role, const QJSValue &v, Genre genre) {
            if (genre != Genre::Rien) {
                if (const std::optional<QJSValue> r = auPlan(v, genre, plan.cible(role, genre)))
                    lue.setProperty(role, *r);
            }
            return true;
        });
        return lue;
    }

    // The records of the array `lignes`, each read into plan.
    QJSValue lignes(const QJSValue &lignes, Plan &plan)
    {
        if (toutesConformes(lignes, plan))
            return lignes;
        const quint32 n = lignes.property(QStringLiteral("length")).toUInt();
        QJSValueList lues;
        lues.reserve(n);
        QList<quint32> relues;
        for (quint32 i = 0; i < n; ++i) {
            const QJSValue l = lignes.property(i);
            if (!estObjet(l))
                continue;
            lues.append(ligne(l, plan));
            if (!lues.constLast().strictlyEquals(l))
                relues.append(quint32(lues.size() - 1));
        }
        // Nearly always every row is a record and most are handed on as they are: the array
        // itself when all are, else the engine copies it in one step and only the rows read
        // anew are put in the copy. An array filled index by index through this API costs more
        // than appending the rows.
        if (lues.size() == qsizetype(n) && relues.isEmpty())
            return lignes;
        if (lues.size() == qsizetype(n)) {
            QJSValue resultat = lignes.property(QStringLiteral("slice")).callWithInstance(lignes);
            for (const quint32 i : std::as_const(relues))
                resultat.setProperty(i, lues[i]);
            return resultat;
        }
        QJSValue resultat = m_engine->newArray(quint32(lues.size()));
        for (qsizetype i = 0; i < lues.size(); ++i)
            resultat.setProperty(quint32(i), lues[i]);
        return resultat;
    }

private:
    // Whether a value of `genre` under `role` is of its role's type (a role first seen takes
    // it), a list role's rows so in turn; nothing is of none.
    auto juge(Plan &plan, int profondeur)
    {
        return [this, &plan, profondeur](const QString &role, const QJSValue &v, Genre genre) {
            if (genre == Genre::Rien)
                return false;
            Cible &cible = plan.cible(role, genre);
            return cible.genre == genre && (genre != Genre::Liste || lignesConformes(v, *cible.sous, profondeur));
        };
    }

    // Each value of `ligne` is of its role's type.
    bool conforme(const QJSValue &ligne, Plan &plan, int profondeur = 0)
    {
        return membres(ligne, juge(plan, profondeur));
    }

    // Every row of `lignes` a record whose values are all of their role's type: the rows are
    // then handed on as they are. False as well when that cannot be told so cheaply; the rows
    // are then read one by one, which tells it.
    bool toutesConformes(const QJSValue &lignes, Plan &plan)
    {
#if QUORVIN_OBJETS_V4
        QV4::Scope scope(m_engine->handle());
        QV4::ScopedObject tableau(scope, QJSValuePrivate::asReturnedValue(&lignes));
        if (!tableau || !tableau->isArrayObject())
            return false;
        const auto juger = juge(plan, 0);
        QV4::ScopedValue ligne(scope);
        const qint64 n = tableau->getLength();
        for (qint64 i = 0; i < n; ++i) {
            ligne = tableau->get(uint(i));
            const std::optional<bool> conformeLigne = genresDesMembres(scope.engine, ligne, juger);
            if (!conformeLigne || !*conformeLigne)
                return false;
        }
        return true;
#else
        Q_UNUSED(lignes)
        Q_UNUSED(plan)
        return false;
#endif
    }

    bool lignesConformes(const QJSValue &lignes, Plan &plan, int profondeur)
    {
        if (!lignes.isArray() || profondeur > 16)
            return false;
        const quint32 n = lignes.property(QStringLiteral("length")).toUInt();
        for (quint32 i = 0; i < n; ++i) {
            const QJSValue l = lignes.property(i);
            if (!estObjet(l) || !conforme(l, plan, profondeur + 1))
                return false;
        }
        return true;
    }

    // The value v of type genre read into cible's type; none when it cannot be.
    std::optional<QJSValue> auPlan(const QJSValue &v, Genre genre, Cible &cible)
    {
        if (cible.genre == Genre::Liste) {
            QJSValue l = v;
            if (genre == Genre::Texte) {
                l = json(QStringLiteral("parse")).call({ v });
                if (!l.isArray())
                    l = m_engine->newArray(0);
            }
            if (!l.isArray())
                return std::nullopt;
            return lignes(l, *cible.sous);
        }
        if (genre == cible.genre)
            return v;
        switch (cible.genre) {
        case Genre::Texte: {
            if (genre != Genre::Liste && genre != Genre::Objet)
                return QJSValue(v.toString());
            const QJSValue t = json(QStringLiteral("stringify")).call({ v });
            return t.isString() ? std::optional<QJSValue>(t) : std::nullopt;
        }
        case Genre::Nombre:
            if (genre == Genre::Texte) {
                if (const std::optional<double> n = nombreDe(v.toString()))
                    return QJSValue(*n);
            }
            return std::nullopt;
        case Genre::Coche:
            if (genre == Genre::Texte) {
                const QString t = v.toString();
                if (t == QLatin1String("true") || t == QLatin1String("false"))
                    return QJSValue(t == QLatin1String("true"));
            }
            return std::nullopt;
        default:
            return std::nullopt;
        }
    }

    // JSON.parse or JSON.stringify, whose error (a text that is no JSON) gives no value.
    QJSValue json(const QString &fonction)
    {
        QJSValue &f = fonction == QLatin1String("parse") ? m_parse : m_stringify;
        if (f.isUndefined())
            f = m_engine->globalObject().property(QStringLiteral("JSON")).property(fonction);
        return f;
    }

    QJSEngine *m_engine;
    QJSValue m_parse, m_stringify;
};

// The rows marked by the reply reader, whose members' types are those of plan (a member it has
// no type for yet takes the rows'): they are read as they are.
bool marqueesAuPlan(const QJSValue &lignes, Plan &plan)
{
    const QJSValue marque = lignes.property(cleMarque);
    if (!marque.isObject() || marque.property(QStringLiteral("nombre")).toUInt() != lignes.property(QStringLiteral("length")).toUInt())
        return false;
    QList<std::pair<QString, Genre>> genres;
    QJSValueIterator it(marque.property(QStringLiteral("genres")));
    while (it.hasNext()) {
        it.next();
        const Genre genre = genreNomme(it.value().toString());
        if (genre == Genre::Rien)
            return false;
        if (const auto c = plan.roles.constFind(it.name()); c != plan.roles.cend() && c->genre != genre)
            return false;
        genres.append({ it.name(), genre });
    }
    for (const auto &[role, genre] : genres)
        plan.cible(role, genre);
    return true;
}

} // namespace

LignesModele::LignesModele(QObject *parent)
    : QObject(parent)
{
}

QVariantList LignesModele::lignes(QObject *modele) const
{
    const auto *m = qobject_cast<const QAbstractItemModel *>(modele);
    return m ? lire(m, 0) : QVariantList();
}

QJSValue LignesModele::marqueur(QJSEngine *engine)
{
    return engine->evaluate(QStringLiteral("(function(lignes, marque) { Object.defineProperty(lignes, \"%1\", "
                                           "{ \"value\": marque }) })").arg(cleMarque));
}

void LignesModele::marquer(QJSEngine *engine, const QJSValue &marqueur, const QJSValue &lignes,
                           const QHash<QString, Genre> &genres)
{
    QJSValue g = engine->newObject();
    for (auto it = genres.cbegin(); it != genres.cend(); ++it)
        g.setProperty(it.key(), nomsGenres[int(*it)]);
    QJSValue marque = engine->newObject();
    marque.setProperty(QStringLiteral("nombre"), lignes.property(QStringLiteral("length")));
    marque.setProperty(QStringLiteral("genres"), g);
    marqueur.call({ lignes, marque });
}

QJSValue LignesModele::pourModele(const QJSValue &modele, const QJSValue &lignes, const QJSValue &connu)
{
    QJSEngine *engine = qjsEngine(this);
    if (!engine)
        return {};
    if (!lignes.isArray())
        return engine->newArray(0);
    Plan plan;
    planDuScript(connu, plan, 0);
    if (const auto *m = qobject_cast<const QAbstractItemModel *>(modele.toQObject()))
        planDuModele(m, plan, 0);
    Lecteur lecteur(engine);
    const QJSValue lues = marqueesAuPlan(lignes, plan) ? lignes : lecteur.lignes(lignes, plan);
    if (estObjet(connu))
        versScript(engine, connu, plan);
    return lues;
}
