import QtQuick
import "../common"

LoaderWindow {
    width: 1280
    height: 800
}
