/*
 * Starts the early loads, applies the scale factor, then runs the main QML page.
 */
#include "startup.h"

#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(QVECOLEPlugin)

int main(int argc, char *argv[])
{
    startup::startEarlyLoads();
    startup::applyScaleFactor(argc, argv);
    return startup::run(argc, argv, QUrl(QStringLiteral("qrc:/QVECOLE/Main.qml")));
}
