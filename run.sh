#!/usr/bin/env bash
# The demo: a school server on this machine with demo data and its own certificate
# authority, and the client built to reach it and to trust that authority.
#
#   ./run.sh            port 9002
#   DEMO_PORT=9443 ./run.sh
#
# DEMO_CLIENT names another program of the build folder to start in the client's place, as
# `DEMO_CLIENT="bench/bench_startup --child main" QUORVIN_BENCH_EXIT_AT_FRAME=1 ./run.sh`
# does to time a start up to the login page shown.
#
# The client's certificate checks stay on: it trusts the demo authority because that
# authority is built into this demo client, as a school's private authority would be.
set -euo pipefail
top=$(cd "$(dirname "$0")" && pwd)
cd "$top"
port=${DEMO_PORT:-9002}
build="$top/build-demo"
certs="$build/tests/fakeserver/certs"

# Configures the demo's build folder with these settings unless its cache holds them already:
# a configure run costs seconds, and a build re-runs CMake by itself when a CMakeLists.txt
# changed.
configure() {
    local cache="$build/CMakeCache.txt" setting name line
    local stale=$([ -f "$cache" ] && [ -f "$build/build.ninja" ] || echo yes)
    for setting in "$@"; do
        name=${setting#-D}
        name=${name%%=*}
        line=$([ -f "$cache" ] && grep -m1 "^$name:" "$cache" || true)
        [ -n "$line" ] && [ "${line#*=}" = "${setting#*=}" ] || stale=yes
    done
    if [ -n "$stale" ]; then
        cmake -S . -B "$build" -G Ninja "$@" >/dev/null
    fi
}
settings=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORVIN_BUILD_TESTS=ON -DQUORVIN_SERVER=127.0.0.1 -DQUORVIN_PORT="$port")

# A start that follows a successful one with nothing changed since (no file of the sources, no
# package installed or removed, the same settings) checks no package and runs neither CMake nor
# Ninja: those checks cost seconds on their own, over a build graph of a thousand steps. The
# stamp is dated from the start of the build it vouches for, so that a file changed while it
# ran is newer than the stamp: after the set-up, which writes the icon font into .deps/ and
# may install packages, so that what the set-up itself wrote is not taken for a change on the
# next start, while a font changed later still is.
stamp="$build/.demo-ready"
built_for="${settings[*]}"
unchanged() {
    [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$built_for" ] \
        && [ -x "$build/quorvin" ] && [ -x "$build/tests/fakeserver/fakeserver" ] && [ -f "$certs/ca.pem" ] \
        && ! [ /var/lib/dpkg/status -nt "$stamp" ] \
        && [ -z "$(find "$top" \( -path "$top/.git" -o -path "$top/build*" \) -prune -o -newer "$stamp" -print -quit)" ]
}
if ! unchanged; then
    mkdir -p "$build"
    rm -f "$stamp"
    scripts/setup.sh
    : >"$stamp.started"
    if [ -f "$certs/ca.pem" ]; then
        configure "${settings[@]}" -DQUORVIN_EXTRA_CA="$certs/ca.pem"
        cmake --build "$build" --target fakeserver quorvin
    else
        # The server first: it makes the demo authority that the client is built to trust.
        configure "${settings[@]}"
        cmake --build "$build" --target fakeserver
        configure "${settings[@]}" -DQUORVIN_EXTRA_CA="$certs/ca.pem"
        cmake --build "$build" --target quorvin
    fi
    echo "$built_for" >"$stamp"
    touch -r "$stamp.started" "$stamp"
    rm -f "$stamp.started"
fi

log=$(mktemp)
client=$(mktemp) # the client's process id, for the watch below
# --demo: what the user records shows until the server stops; a restart serves the data as it is.
"$build/tests/fakeserver/fakeserver" --data "$top/tests/data/demo" --demo --port "$port" --certs "$certs" >"$log" 2>&1 &
server=$!
watch=
trap 'kill "$server" $watch 2>/dev/null || true; wait "$server" 2>/dev/null || true; rm -f "$log" "$client"' EXIT
# The client starts while the server reads the demo's data, which takes a second or more on a
# busy machine: nobody logs in before the server listens. A server that cannot start (its port
# taken) closes the client and ends the demo with its reason.
(
    until grep -q '^address=' "$log" 2>/dev/null; do
        if ! kill -0 "$server" 2>/dev/null; then
            cat "$log" >&2
            echo "The demo server did not start (is port $port taken? try DEMO_PORT=...)." >&2
            for _ in $(seq 100); do
                [ -s "$client" ] && break
                sleep 0.05
            done
            kill "$(cat "$client")" 2>/dev/null || true
            exit
        fi
        sleep 0.05
    done
) &
watch=$!

cat <<EOF

Serveur de démonstration : https://127.0.0.1:$port
Connexions de démonstration :
  CODE D'AUTHENTIFICATION LMF, NOM UTILISATEUR secretaire, MOT DE PASSE demo :
    YAO Amenan Pélagie, secrétaire de direction, sur un compte de type ADMINISTRATEUR :
    toutes les pages, la configuration d'abord.
  CODE D'AUTHENTIFICATION LMF, NOM UTILISATEUR enseignant, n'importe quel MOT DE PASSE :
    KOUASSI Yao Bernard, professeur de mathématiques, compte de type ENSEIGNANT :
    l'espace enseignant et la discussion.
(Le serveur de démonstration refuse tout autre nom d'utilisateur.)
Ce que vous enregistrez est gardé tant que la démonstration tourne : à son arrêt (la
fermeture du programme l'arrête), tout est oublié et le prochain lancement repart des
données de démonstration telles qu'elles sont livrées.

EOF

# The client writes the address it uses to my_config.ini in its working folder: keep that in
# the build folder, not among the sources.
status=0
(cd "$build" && echo "$BASHPID" >"$client" && exec ./${DEMO_CLIENT:-quorvin}) || status=$?
if ! kill -0 "$server" 2>/dev/null && ! grep -q '^address=' "$log"; then
    wait "$watch" 2>/dev/null || true # it has said why
    exit 1
fi
exit "$status"
