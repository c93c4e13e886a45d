#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <functional>

// The accounting statistics package: a Qt data stream (Qt 6, big-endian) holding the page
// images as a JSON array, then the PDF bytes. The reader trusts nothing in it: every length is
// checked against the bytes that are left before anything is allocated for it.
namespace pkgpackage {

struct Package {
    bool valid = false; // false for an empty, truncated or forged package
    QJsonArray images; // empty when the first value is not a JSON array
    QByteArray pdf; // empty when the package holds none
};

Package read(const QByteArray &bytes);

// {"images": [...], "url": path of the PDF written into folder under name() + ".pdf"};
// {"images": [], "url": ""} for a package that does not read.
QJsonObject unpack(const QByteArray &bytes, const QString &folder, const std::function<QString()> &name);

} // namespace pkgpackage
