#pragma once

#include <QString>

namespace tls {

// Makes every HTTPS request and WebSocket of the process verify the server's certificate
// chain and host name, and trusts the certificate authority embedded at build time, if any.
void installProcessDefaults();

// The same, done once, on first need: loading the TLS backend takes tens of milliseconds, so
// start-up lets the first window show before it, and each connection calls this first.
void ensureProcessDefaults();

// Resource path of the authority embedded at build time (empty when none was given).
QString embeddedAuthorityPath();

} // namespace tls
