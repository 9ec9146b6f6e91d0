import QtQuick
import "../common"

RootWindow {
    width: 1280
    height: 800
}
