import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Window
import ThemeSwitcher
import "WindowPlacement.js" as WindowPlacement

// The base of the client's top-level windows: the theme's window colour, and each time the window is
// shown on a desktop platform it is fitted to its screen and, the first time, centred over its parent
// (or the window last in focus for a parentless modal window) and activated. makeSnapshot grabs the
// window a moment later, once the current frame is drawn.
ApplicationWindow {
    id: window

    property alias windowEventsCatcher: catcher
    property var colorStyles: ThemeSwitcher.currentTheme.colorStyles
    property color applicationWindowColor: colorStyles.applicationWindowColor

    color: applicationWindowColor

    // Window state the placement keeps between showings. Frame geometry is taken as the window's own
    // rectangle; the screen is the available desktop of the window's screen.
    QtObject {
        id: catcher
        property bool wasShown: false
        property bool wasImplicitMinMaxSizeSet: false
        property Window virtualTransientParent: null
        property bool isWindowMovingOrLiveResizing: false

        function getFrameGeometry(w) {
            return Qt.rect(w.x, w.y, w.width, w.height)
        }
        function getScreenAvailableGeometry(w) {
            var s = w.screen
            return s ? Qt.rect(s.virtualX, s.virtualY, s.desktopAvailableWidth, s.desktopAvailableHeight) : Qt.rect(0, 0, 0, 0)
        }
    }

    readonly property var _globals: typeof pokerGlobalsModel !== "undefined" ? pokerGlobalsModel : null

    function _flag(name) {
        return window[name] === true
    }
    function _number(name) {
        return typeof window[name] === "number" ? window[name] : 0
    }

    // The window to centre over: the transient parent; for a parentless application-modal window the
    // window last in focus (or the one it was itself centred over), skipping one that is closing.
    function _centringParent() {
        if (window.transientParent)
            return window.transientParent
        if (window.modality !== Qt.ApplicationModal || typeof pokerFormsManager === "undefined" || !pokerFormsManager)
            return null
        var last = pokerFormsManager.lastFocusWindow
        if (last && last.windowEventsCatcher && last.windowEventsCatcher.virtualTransientParent)
            last = last.windowEventsCatcher.virtualTransientParent
        if (last && last.isClosing === true)
            last = last.transientParent ? last.transientParent
                 : (typeof appManager !== "undefined" && appManager ? appManager.mainWindow : null)
        if (!last || last === window || !last.visible || last.visibility === Window.Minimized)
            return null
        catcher.virtualTransientParent = last
        return last
    }

    function adjustWindowPosForScreenPos() {
        if (!_globals || _globals.isDesktopPlatform === false || catcher.isWindowMovingOrLiveResizing)
            return
        if (visibility === Window.FullScreen || visibility === Window.Maximized) {
            console.log("#### Adjust window pos - the window is fillscreen or maximized, ignore")
            return
        }
        var useShadow = _flag("useShadow")
        var shadowWidth = useShadow ? _number("horzShadowSize") : 0
        var shadowHeight = useShadow ? _number("vertShadowSize") : 0
        var screen = catcher.getScreenAvailableGeometry(transientParent ? transientParent : window)
        var frame = catcher.getFrameGeometry(window)
        console.log("#### Adjust window: " + window + ", trans parent: " + transientParent
                    + ", pos: " + Qt.rect(x, y, width, height) + ", frame: " + frame + ", for screen pos: " + screen)
        var firstShowing = !catcher.wasShown
        var onMac = _globals && String(_globals.platformName).indexOf("macos") >= 0
        var centre = firstShowing && (!transientParent || modality === Qt.NonModal || !onMac)
        var parentWindow = centre ? _centringParent() : null
        var parentRect = null
        if (parentWindow) {
            parentRect = (flags & Qt.FramelessWindowHint) ? Qt.rect(parentWindow.x, parentWindow.y, parentWindow.width, parentWindow.height)
                                                          : catcher.getFrameGeometry(parentWindow)
            console.log("    center window above parent: " + parentWindow + ", pos: " + parentRect)
        }
        var placed = WindowPlacement.place({
            frame: frame, width: width, height: height, wasShown: catcher.wasShown,
            shrinkable: (flags & Qt.Window) === Qt.Window || _flag("isResizeable"),
            centre: centre, parentRect: parentRect, shadowWidth: shadowWidth, shadowHeight: shadowHeight
        }, screen)
        placed.log.forEach(function (line) { console.log(line) })
        if (placed.width !== width)
            width = placed.width
        if (placed.height !== height)
            height = placed.height
        if (placed.dx !== 0)
            x += placed.dx
        if (placed.dy !== 0)
            y += placed.dy
        if (onMac && !_flag("isResizeable") && (catcher.wasImplicitMinMaxSizeSet
                || (minimumWidth === 0 && minimumHeight === 0 && maximumWidth >= 0xffff && maximumHeight >= 0xffff))) {
            var w = width, h = height
            minimumWidth = w; maximumWidth = w
            minimumHeight = h; maximumHeight = h
            catcher.wasImplicitMinMaxSizeSet = true
        }
        if (firstShowing)
            Qt.callLater(window.requestActivate)
        console.log("     adjusted window pos: " + Qt.rect(x, y, width, height))
    }

    // Grabs the window 300 ms from now and hands the image to `callback`; each call has its own timer.
    function makeSnapshot(callback) {
        snapshotOverlay.createObject(window.contentItem, { callback: callback })
    }

    Component {
        id: snapshotOverlay
        Rectangle {
            id: overlay
            property var callback
            anchors.fill: parent
            color: "transparent"
            Timer {
                running: true
                interval: 300
                onTriggered: {
                    if (typeof overlay.callback === "function")
                        window.contentItem.grabToImage(function (result) { overlay.callback(result.image) })
                    overlay.destroy()
                }
            }
        }
    }

    onVisibleChanged: {
        if (!visible)
            return
        adjustWindowPosForScreenPos()
        catcher.wasShown = true
    }

    Component.onCompleted: {
        if (!_globals || _globals.isMobilePlatform !== true || typeof window.topPadding === "undefined")
            return
        try {
            window.topPadding = 0
            window.bottomPadding = 0
            window.leftPadding = 0
            window.rightPadding = 0
            window.flags = window.flags | 0x00400000
        } catch (error) {
            console.warn("PApplicationWindow: mobile set-up failed: " + error)
        }
    }
}
