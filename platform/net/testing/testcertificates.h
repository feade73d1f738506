#pragma once

#include <QSslCertificate>
#include <QSslKey>

// Fixed certificates for TLS tests only, valid from 2000 to 2100 so that no test depends on the
// clock. They come from make-test-certificates.sh; the keys are public and protect nothing.
namespace zorda::net::testing {

// The test certificate authority. Trust it through HttpSettings::extraCaCertificates (or the
// SMTP settings) to make the stubs' certificates acceptable; nothing else trusts it.
QSslCertificate testCaCertificate();

// Issued by the test CA for 127.0.0.1 and localhost.
QSslCertificate testServerCertificate();
// Issued by the test CA for "wrong-host.invalid" only: refused on 127.0.0.1 even when the CA is
// trusted. Uses the same key as the server certificate.
QSslCertificate testWrongHostCertificate();
QSslKey testServerKey();

} // namespace zorda::net::testing
