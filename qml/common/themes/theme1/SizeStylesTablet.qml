import QtQuick

SizeStylesPhone {
}
