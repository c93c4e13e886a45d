import QtQuick

Item {
    propertyThatDoesNotExist: 1
}
