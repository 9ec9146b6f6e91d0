import QtQuick

QtObject {
}
