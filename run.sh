#!/usr/bin/env bash
# The demo: a school server on this machine with demo data and its own certificate
# authority, and the client built to reach it and to trust that authority.
#
#   ./run.sh            port 9002
#   DEMO_PORT=9443 ./run.sh
#
# The client's certificate checks stay on: it trusts the demo authority because that
# authority is built into this demo client, as a school's private authority would be.
set -euo pipefail
top=$(cd "$(dirname "$0")" && pwd)
cd "$top"
port=${DEMO_PORT:-9002}
build="$top/build-demo"
certs="$build/tests/fakeserver/certs"

scripts/setup.sh

# The server first: it makes the demo authority that the client is built to trust.
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORVIN_BUILD_TESTS=ON \
    -DQUORVIN_SERVER=127.0.0.1 -DQUORVIN_PORT="$port" >/dev/null
cmake --build "$build" --target fakeserver
cmake -S . -B "$build" -DQUORVIN_EXTRA_CA="$certs/ca.pem" >/dev/null
cmake --build "$build" --target quorvin

log=$(mktemp)
"$build/tests/fakeserver/fakeserver" --data "$top/tests/data/demo" --port "$port" --certs "$certs" >"$log" 2>&1 &
server=$!
trap 'kill "$server" 2>/dev/null || true; wait "$server" 2>/dev/null || true; rm -f "$log"' EXIT
for _ in $(seq 100); do
    grep -q '^address=' "$log" && break
    if ! kill -0 "$server" 2>/dev/null; then
        cat "$log" >&2
        echo "The demo server did not start (is port $port taken? try DEMO_PORT=...)." >&2
        exit 1
    fi
    sleep 0.1
done

cat <<EOF

Serveur de démonstration : https://127.0.0.1:$port
Connexion de démonstration :
  CODE D'AUTHENTIFICATION : LMF
  NOM UTILISATEUR         : secretaire
  MOT DE PASSE            : demo
(Le serveur de démonstration n'accepte que cette connexion.)

EOF

# The client writes the address it uses to my_config.ini in its working folder: keep that in
# the build folder, not among the sources.
status=0
(cd "$build" && ./quorvin) || status=$?
exit "$status"
