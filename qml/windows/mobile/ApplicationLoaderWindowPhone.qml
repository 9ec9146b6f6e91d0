import QtQuick
import "../common"

LoaderWindow {
    width: 375
    height: 667
}
