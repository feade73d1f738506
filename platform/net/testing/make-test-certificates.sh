#!/usr/bin/env bash
# Regenerates the fixed test certificates embedded in testcertificates.cpp (prints the PEM files
# into a scratch folder; paste them into the .cpp). Validity 2000..2100 on purpose.
set -euo pipefail
dir="${1:-$(mktemp -d)}"
cd "$dir"
mkdir -p db && : > db/index.txt && echo 1000 > db/serial
cat > ca.cnf <<CNF
[ ca ]
default_ca = testca
[ testca ]
database = $dir/db/index.txt
serial = $dir/db/serial
new_certs_dir = $dir/db
default_md = sha256
policy = anything
copy_extensions = none
unique_subject = no
[ anything ]
commonName = supplied
[ v3_ca ]
basicConstraints = critical,CA:TRUE
keyUsage = critical,keyCertSign,cRLSign
subjectKeyIdentifier = hash
[ v3_server ]
basicConstraints = CA:FALSE
keyUsage = digitalSignature,keyEncipherment
extendedKeyUsage = serverAuth
subjectAltName = IP:127.0.0.1,DNS:localhost
authorityKeyIdentifier = keyid
[ v3_wrong ]
basicConstraints = CA:FALSE
keyUsage = digitalSignature,keyEncipherment
extendedKeyUsage = serverAuth
subjectAltName = DNS:wrong-host.invalid
authorityKeyIdentifier = keyid
CNF
openssl genrsa -out ca.key 2048
openssl genrsa -out server.key 2048
openssl req -new -key ca.key -out ca.csr -subj "/CN=Zorda Test CA (tests only)"
openssl req -new -key server.key -out server.csr -subj "/CN=127.0.0.1"
openssl req -new -key server.key -out wrong.csr -subj "/CN=wrong-host.invalid"
sign() { openssl ca -batch -config ca.cnf -startdate 20000101000000Z -enddate 21000101000000Z -notext "$@"; }
sign -selfsign -keyfile ca.key -in ca.csr -out ca.pem -extensions v3_ca
sign -cert ca.pem -keyfile ca.key -in server.csr -out server.pem -extensions v3_server
sign -cert ca.pem -keyfile ca.key -in wrong.csr -out wrong.pem -extensions v3_wrong
echo "written to $dir: ca.pem server.pem wrong.pem server.key"
