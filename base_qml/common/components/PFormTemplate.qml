import QtQuick
import QtQuick.Controls
import QtQuick.Window
import "qrc:/qml/common/components"

// The base of every form: fills its parent (inside the safe area when asked), carries the title
// bar, the locale, the orientation flags and the form model, closes at once, after a delay or not at
// all (formMayClose), and a top-level form (one with an id) registers itself with the forms manager.
Page {
    id: form

    property string uniqueFormId: ""
    property bool isTopLevel: uniqueFormId !== ""
    property bool isTable: false
    property bool isClosing: false
    property bool isVerticalOrientation: false
    property bool isHorizontalOrientation: !isVerticalOrientation
    property bool isPortraitOrientation: isVerticalOrientation
    property bool isLandscapeOrientation: isHorizontalOrientation
    property int requestedUiOrientation: Qt.PrimaryOrientation
    property bool isRequestedUiOrientationVertical: requestedUiOrientation === Qt.PortraitOrientation
                                                    || requestedUiOrientation === Qt.InvertedPortraitOrientation
    property bool isRequestedUiOrientationHorizontal: requestedUiOrientation === Qt.LandscapeOrientation
                                                      || requestedUiOrientation === Qt.InvertedLandscapeOrientation
    readonly property bool requestedUiOrientationIsDeviceOrientation: {
        const app = _appManager && _appManager.requestedUiOrientation !== undefined
                    ? _appManager.requestedUiOrientation : Qt.PrimaryOrientation
        if (app === requestedUiOrientation)
            return true
        if (app !== Qt.PrimaryOrientation)
            return false
        const screen = Screen.orientation
        const screenVertical = screen === Qt.PortraitOrientation || screen === Qt.InvertedPortraitOrientation
        const screenHorizontal = screen === Qt.LandscapeOrientation || screen === Qt.InvertedLandscapeOrientation
        return (isRequestedUiOrientationVertical && screenVertical)
               || (isRequestedUiOrientationHorizontal && screenHorizontal)
    }
    property bool useSafeArea: false
    readonly property var _safeAreaMargins: {
        if (!_appManager)
            return null
        switch (requestedUiOrientation) {
        case Qt.PortraitOrientation: return _appManager.mainWindowVerticalSafeAreaMargins
        case Qt.InvertedPortraitOrientation: return _appManager.mainWindowInvertedVerticalSafeAreaMargins
        case Qt.LandscapeOrientation: return _appManager.mainWindowHorizontalSafeAreaMargins
        case Qt.InvertedLandscapeOrientation: return _appManager.mainWindowInvertedHorizontalSafeAreaMargins
        default: return _appManager.mainWindowSafeAreaMargins
        }
    }
    property int saLeftMargin: _safeAreaMargins ? _safeAreaMargins.left : 0
    property int saRightMargin: _safeAreaMargins ? _safeAreaMargins.right : 0
    property int saTopMargin: _safeAreaMargins ? _safeAreaMargins.top : 0
    property int saBottomMargin: _safeAreaMargins ? _safeAreaMargins.bottom : 0
    property var model: null
    property Window topWindow: parent && parent.topWindow !== undefined ? parent.topWindow : null
    property var topDialog: parent && parent.topDialog !== undefined ? parent.topDialog : null
    property alias orientationBinding: orientationBinding
    property alias formTitle: titleLabel
    property alias closingTimer: closingTimer
    readonly property bool isWindowHasSystemTitleBar: topWindow !== null && topWindow.isWindowHasSystemTitleBar !== undefined
                                                      && topWindow.isWindowHasSystemTitleBar() === true

    // Context objects of the application; absent in tools and tests.
    readonly property var _appManager: typeof appManager !== "undefined" ? appManager : null
    readonly property var _formsManager: typeof pokerFormsManager !== "undefined" ? pokerFormsManager : null
    readonly property bool _isDesktop: typeof pokerGlobalsModel !== "undefined" && pokerGlobalsModel !== null
                                       && pokerGlobalsModel.uiIdiomIsDesktop === true
    readonly property bool _landscapeOnly: typeof pokerConfiguration !== "undefined" && pokerConfiguration !== null
                                           && pokerConfiguration.useTableLandscapeOrientationOnly === true

    anchors.fill: parent
    anchors.leftMargin: useSafeArea ? saLeftMargin : 0
    anchors.rightMargin: useSafeArea ? saRightMargin : 0
    anchors.topMargin: useSafeArea ? saTopMargin : 0
    anchors.bottomMargin: useSafeArea ? saBottomMargin : 0
    background: null
    clip: true
    locale: Qt.locale(_appManager && _appManager.currentLanguageIsoCode ? _appManager.currentLanguageIsoCode : "")
    focusPolicy: Qt.ClickFocus
    header: PFormTitle {
        id: titleLabel
        visible: text !== ""
    }

    Binding {
        id: orientationBinding
        target: form
        property: "isVerticalOrientation"
        delayed: form.requestedUiOrientation === Qt.PrimaryOrientation
        value: form._landscapeOnly ? false
               : (form.requestedUiOrientation === Qt.PrimaryOrientation ? form.isCurrentOrientationVertical()
                                                                         : form.isRequestedUiOrientationVertical)
    }

    Timer {
        id: closingTimer
        property int result: -1
        repeat: false
        running: false
        onTriggered: form.closeForm(result)
    }

    function isCurrentOrientationVertical() {
        if (width > 0 && height > 0)
            return width < height
        const mainForm = _appManager ? _appManager.mainForm : null
        if (!_isDesktop && mainForm && mainForm !== form)
            return mainForm.width < mainForm.height
        return Screen.desktopAvailableWidth < Screen.desktopAvailableHeight
    }

    function showForm() {
        if (isTopLevel) {
            console.log("showForm: " + uniqueFormId)
            if (topDialog)
                topDialog.showForm()
            else if (_isDesktop && topWindow && topWindow.showForm)
                topWindow.showForm()
            if (_appManager && _appManager.mainForm)
                _appManager.mainForm.activateFormContainer(form)
        }
        visible = true
    }

    function formMayClose(result) { return true }
    function formWillClose(result) {}

    function closeForm(result) {
        console.log("closeForm: " + form + ", id: " + uniqueFormId)
        if (!formMayClose(result))
            return
        formWillClose(result)
        isClosing = true
        if (isTopLevel || topWindow || topDialog) {
            console.log("Close top form, isTopLevel: " + isTopLevel + ", topWindow: " + topWindow + ", topDialog: " + topDialog)
            if (isTopLevel && _appManager && _appManager.mainForm)
                _appManager.mainForm.removeFromFormContainer(form)
            if (_isDesktop && topWindow) {
                topWindow.isClosing = true
                topWindow.funcOnClosing(null)
            } else if (topDialog) {
                topDialog.done(result < 0 ? 0 : result)
            } else {
                form.destroy()
            }
            return
        }
        console.log("No top form - destroy the form")
        form.destroy()
    }

    function closeFormDelayed(result, afterMilliseconds) {
        closingTimer.stop()
        closingTimer.interval = afterMilliseconds
        closingTimer.result = result
        console.log("closeFormDelayed: " + form + ", id: " + uniqueFormId + ", after: " + afterMilliseconds)
        isClosing = true
        closingTimer.start()
    }

    function cancelCloseFormDelayed() {
        if (!closingTimer.running)
            return
        console.log("cancelCloseFormDelayed: " + form + ", id: " + uniqueFormId)
        closingTimer.stop()
        isClosing = false
    }

    function makeForeground() {
        if (!isTopLevel)
            return
        const host = topDialog ? topDialog : null
        if (host) {
            host.makeForeground()
        } else {
            const window = _isDesktop && topWindow ? topWindow : (_appManager ? _appManager.mainWindow : null)
            if (window) {
                window.raise()
                window.requestActivate()
            }
        }
        if (!visible)
            showForm()
        forceActiveFocus()
    }

    onIsTopLevelChanged: if (isTopLevel && _formsManager) _formsManager.registerForm(uniqueFormId, form)
    Component.onCompleted: if (isTopLevel && _formsManager) _formsManager.registerForm(uniqueFormId, form)
    Component.onDestruction: if (isTopLevel && _formsManager) _formsManager.unregisterForm(uniqueFormId)
}
