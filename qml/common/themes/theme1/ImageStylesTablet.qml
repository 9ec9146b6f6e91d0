import QtQuick

ImageStylesPhone {
}
