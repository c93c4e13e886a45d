/*
 * Sets the process-wide TLS configuration: peers must be verified, and certificates embedded in
 * the resources, if present, join the default authorities. Callers go through
 * ensureProcessDefaults, which runs the set-up once.
 */
#include "tlsdefaults.h"

#include <QFile>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslSocket>

#include <mutex>

namespace tls {

QString embeddedAuthorityPath()
{
    const QString path = QStringLiteral(":/tls/extra-ca.pem");
    return QFile::exists(path) ? path : QString();
}

void installProcessDefaults()
{
    QSslConfiguration config = QSslConfiguration::defaultConfiguration();
    config.setPeerVerifyMode(QSslSocket::VerifyPeer);
    const QString extra = embeddedAuthorityPath();
    if (!extra.isEmpty()) {
        const auto certs = QSslCertificate::fromPath(extra, QSsl::Pem);
        if (!certs.isEmpty())
            config.addCaCertificates(certs);
    }
    // The changes were made on a copy and take effect only here.
    QSslConfiguration::setDefaultConfiguration(config);
}

void ensureProcessDefaults()
{
    static std::once_flag once;
    std::call_once(once, installProcessDefaults);
}

} // namespace tls
