#!/bin/sh
# A member misspelt at one of the window's doors (the session, the backend, the message box)
# fails the lint: a small page that names one member at each door passes qmllint with the
# module's settings as it is, and fails it, naming the member, with any one of them misspelt.
# Usage: portes.sh <qmllint> <qmllint's arguments for the module, before the files>...
set -u
qmllint=$1
shift
dossier=$(mktemp -d "${TMPDIR:-/tmp}/quorvin-portes.XXXXXX")
trap 'rm -rf "$dossier"' EXIT
ici=$(cd "$(dirname "$0")" && pwd)
cp "$ici/../../QVECOLE/.qmllint.ini" "$dossier/.qmllint.ini"

# page <session member> <backend member> <message box member>
page() {
    cat >"$dossier/Page.qml" <<QML
import QtQuick
import QVECOLE

Item {
    id: page

    property string base: SessionCourante.$1
    property bool ouverte: coquille.messages !== null && coquille.messages.$3

    function version() {
        return coquille.serveur.$2()
    }

    Coquille { id: coquille }
}
QML
}

echecs=0
verifier() {
    attendu=$1
    nom=$2
    shift 2
    page "$@"
    sortie=$(cd "$dossier" && "$qmllint" $ARGUMENTS "$dossier/Page.qml" 2>&1)
    code=$?
    if [ "$attendu" = ok ] && [ $code -ne 0 ]; then
        echo "FAIL: the page with $* should pass the lint:"; echo "$sortie"; echecs=$((echecs + 1))
    elif [ "$attendu" = erreur ] && { [ $code -eq 0 ] || ! echo "$sortie" | grep -q "\"$nom\""; }; then
        echo "FAIL: the misspelt \"$nom\" should fail the lint, by its name (exit $code):"; echo "$sortie"
        echecs=$((echecs + 1))
    else
        echo "ok: $attendu with $*"
    fi
}
ARGUMENTS="$*"
verifier ok "" storedb version_application visible
verifier erreur stordb stordb version_application visible
verifier erreur version_aplication storedb version_aplication visible
verifier erreur visibel storedb version_application visibel

# qmllint 6.4 reads no closure (a request's "quandSucces") and stops at a function's first
# fault, so every member the module names of the session or the backend is also looked up in
# the session's document and the backend's header.
module="$ici/../../QVECOLE"
declares=$(sed -n 's/^ *\(readonly \)*\(property [A-Za-z.<>]* \|function \|signal \)\([A-Za-z_0-9]*\).*/\3/p' \
    "$module/SessionCourante.qml")
for m in $(grep -rhoE 'SessionCourante\.[A-Za-z_0-9]+' "$module" --include=*.qml --include=*.js | cut -d. -f2 | sort -u); do
    if ! echo "$declares" | grep -qx "$m"; then
        echo "FAIL: SessionCourante has no member \"$m\""; echecs=$((echecs + 1))
    else
        echo "ok: SessionCourante.$m"
    fi
done
for m in $(grep -rhoE 'coquille\.serveur\.[A-Za-z_0-9]+' "$module" --include=*.qml | cut -d. -f3 | sort -u); do
    if ! grep -qE "\\b$m *\\(" "$ici/../../native/backend.h"; then
        echo "FAIL: Backend has no member \"$m\""; echecs=$((echecs + 1))
    else
        echo "ok: Backend.$m"
    fi
done
exit $echecs
