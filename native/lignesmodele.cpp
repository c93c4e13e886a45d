#include "lignesmodele.h"

#include <QAbstractItemModel>
#include <QHash>
#include <QJSEngine>
#include <QJSValueIterator>
#include <QVariantMap>

#include <cstdlib>
#include <memory>
#include <optional>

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

// The type a list model gives a value; Rien for nothing (undefined, null, a function).
enum class Genre : quint8 { Rien, Texte, Nombre, Coche, Liste, Objet };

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

// The types of Texte, Nombre and Coche as a script's typeof names them; a record's is none.
const QString typesScript[] = { QString(), QStringLiteral("string"), QStringLiteral("number"),
    QStringLiteral("boolean"), QString(), QStringLiteral("record") };

// Whether every row of an array is a record whose values are text, numbers, ticks or arrays of
// such records, each of its member's type in `types` ({ member: typeof name, or the types of a
// list's rows }, with no prototype, so that any name is a member), where a member first seen
// takes the type it has. The engine runs it on its own values: asked member by member through
// the public API, they cost an allocation for every text, several times what appending the
// rows costs. The members are those membres reads: own, not symbols, enumerable or not. What
// it cannot tell so (a record or a model among the values, nothing, a depth past 16) is false,
// and the rows are then read one by one. It runs at every call: rows changed since the reader
// made them, in place or replaced, are judged as they are now.
const QString jugeScript = QStringLiteral(R"((function juge(lignes, types, profondeur) {
    if (!Array.isArray(lignes) || profondeur > 16)
        return false
    const n = lignes.length
    for (let i = 0; i < n; ++i) {
        const ligne = lignes[i]
        if (typeof ligne !== "object" || ligne === null || Array.isArray(ligne))
            return false
        const noms = Object.getOwnPropertyNames(ligne)
        for (let k = 0; k < noms.length; ++k) {
            const nom = noms[k]
            const v = ligne[nom]
            const t = typeof v
            const attendu = types[nom]
            if (t === "string" || t === "number" || t === "boolean") {
                if (attendu === undefined)
                    types[nom] = t
                else if (attendu !== t)
                    return false
            } else if (Array.isArray(v)) {
                let sous = attendu
                if (sous === undefined) {
                    sous = types[nom] = Object.create(null)
                } else if (typeof sous !== "object") {
                    return false
                }
                if (!juge(v, sous, profondeur + 1))
                    return false
            } else {
                return false
            }
        }
    }
    return true
}))");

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

// Reads rows into a plan, with the engine's JSON for what turns into or out of text.
class Lecteur {
public:
    // `juge` is the script of jugeScript, made once per engine.
    Lecteur(QJSEngine *engine, const QJSValue &juge)
        : m_engine(engine)
        , m_juge(juge)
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
    // then handed on as they are, and the roles they bring join plan. False as well when that
    // cannot be told so cheaply (a record or a model among the values); the rows are then read
    // one by one, which tells it.
    bool toutesConformes(const QJSValue &lignes, Plan &plan)
    {
        QJSValue types = sansPrototype();
        versTypes(plan, types);
        const QJSValue conformes = m_juge.call({ lignes, types, 0 });
        if (!conformes.isBool() || !conformes.toBool()) // a getter that threw counts as no
            return false;
        depuisTypes(types, plan, 0);
        return true;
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

    QJSValue sansPrototype()
    {
        QJSValue o = m_engine->newObject();
        o.setPrototype(QJSValue(QJSValue::NullValue));
        return o;
    }

    // The plan's types as jugeScript reads them.
    void versTypes(const Plan &plan, QJSValue &types)
    {
        for (auto it = plan.roles.cbegin(); it != plan.roles.cend(); ++it) {
            if (it->genre == Genre::Liste) {
                QJSValue sous = sansPrototype();
                versTypes(*it->sous, sous);
                types.setProperty(it.key(), sous);
            } else {
                types.setProperty(it.key(), typesScript[int(it->genre)]);
            }
        }
    }

    // The types jugeScript found into plan, which keeps those it held.
    static void depuisTypes(const QJSValue &types, Plan &plan, int profondeur)
    {
        QJSValueIterator it(types);
        while (it.hasNext()) {
            it.next();
            const QJSValue t = it.value();
            if (t.isObject()) {
                Cible &cible = plan.cible(it.name(), Genre::Liste);
                if (cible.genre == Genre::Liste && profondeur < 16)
                    depuisTypes(t, *cible.sous, profondeur + 1);
                continue;
            }
            for (int g = 1; g < 4; ++g) {
                if (typesScript[g] == t.toString())
                    plan.cible(it.name(), Genre(g));
            }
        }
    }

    QJSEngine *m_engine;
    QJSValue m_juge;
    QJSValue m_parse, m_stringify;
};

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
    if (!m_juge.isCallable())
        m_juge = engine->evaluate(jugeScript);
    Lecteur lecteur(engine, m_juge);
    const QJSValue lues = lecteur.lignes(lignes, plan);
    if (estObjet(connu))
        versScript(engine, connu, plan);
    return lues;
}
