import QtQuick

ImageStylesTablet {
}
