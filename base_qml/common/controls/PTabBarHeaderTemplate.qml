import QtQuick
import QtQuick.Controls.Material
import "qrc:/qml/common/controls"

// The tab bar used as a header: an elevation shadow, and the bar's width shared among its visible
// tabs when their natural widths fit; otherwise each keeps its natural width and the row scrolls.
PTabBar {
    id: control

    readonly property int countVisible: getCountVisible()

    function getCountVisible() {
        var hidden = 0
        for (var i = 0; i < count; ++i) {
            if (!contentChildren[i].visible)
                ++hidden
        }
        return count - hidden
    }
    // The natural width of the row is taken once, when the header is completed.
    function calcElementsWidth() {
        var naturalWidth = contentWidth
        for (var i = 0; i < count; ++i)
            _bindWidth(contentChildren[i], naturalWidth)
    }
    function _bindWidth(tab, naturalWidth) {
        tab.width = Qt.binding(function() {
            if (!tab.visible)
                return 0
            if (naturalWidth > control.width)
                return tab.implicitWidth
            return Math.max(tab.implicitWidth, control.width / control.countVisible)
        })
    }

    position: TabBar.Header
    backgroundColor: colorStyles.tabBarHeaderBackgroundColor
    Material.elevation: rz.sh(4)
    Component.onCompleted: calcElementsWidth()
}
