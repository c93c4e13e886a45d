#!/bin/sh
# Makes the certificates of the fake school server in folder $1:
#   ca.pem            the authority that tests (or a demo build) trust
#   server.pem/.key   127.0.0.1, ::1 and localhost, signed by ca.pem
#   wronghost.pem/.key  signed by ca.pem, but for another host name only
#   untrusted-ca.pem  an authority nobody trusts
#   untrusted.pem/.key  127.0.0.1, signed by untrusted-ca.pem
# Keys stay in that folder; nothing here is secret beyond the run it serves.
set -eu
out=${1:?usage: make-certs.sh FOLDER}
mkdir -p "$out"
cd "$out"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

days=3650
key() { openssl genpkey -algorithm EC -pkeyopt ec_paramgen_curve:P-256 -out "$1" 2>/dev/null; }

authority() { # name, common name
    key "$1.key"
    openssl req -x509 -new -key "$1.key" -days $days -subj "/CN=$2" \
        -addext "basicConstraints=critical,CA:TRUE" \
        -addext "keyUsage=critical,keyCertSign,cRLSign" -out "$1.pem"
}

leaf() { # name, authority, subjectAltName
    key "$1.key"
    openssl req -new -key "$1.key" -subj "/CN=$1" -out "$tmp/$1.csr"
    printf 'basicConstraints=CA:FALSE\nkeyUsage=critical,digitalSignature,keyEncipherment\nextendedKeyUsage=serverAuth\nsubjectAltName=%s\n' "$3" >"$tmp/$1.ext"
    openssl x509 -req -in "$tmp/$1.csr" -CA "$2.pem" -CAkey "$2.key" -CAcreateserial \
        -CAserial "$tmp/$2.srl" -days $days -extfile "$tmp/$1.ext" -out "$1.pem" 2>/dev/null
}

authority ca "Quorvin fake school authority"
authority untrusted-ca "Quorvin untrusted authority"
leaf server ca "IP:127.0.0.1,IP:::1,DNS:localhost"
leaf wronghost ca "DNS:ecole.invalid"
leaf untrusted untrusted-ca "IP:127.0.0.1,IP:::1,DNS:localhost"
chmod 600 ./*.key
