import QtQuick

SizeStylesTablet {
}
