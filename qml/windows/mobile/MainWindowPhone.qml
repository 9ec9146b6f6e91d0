import QtQuick
import "../common"

RootWindow {
    width: 375
    height: 667
}
