import QtQuick
import QtTest
import "qrc:/qml/common/components"

// The form: closing at once, vetoed, inside a dialog and after a delay; orientation flags; the
// title bar and the background.
TestCase {
    id: test
    name: "FormFrame"
    when: windowShown
    width: 200
    height: 300
    visible: true   // hidden by default, and so would be every header below it

    // A host dialog that records how it was ended.
    Component {
        id: dialogHost
        Item {
            property var topDialog: QtObject {
                property var doneCodes: []
                function done(code) { doneCodes.push(code) }
            }
            width: 120; height: 80
        }
    }
    Component { id: formComponent; PForm {} }
    Component {
        id: vetoComponent
        PForm { function formMayClose(result) { return false } }
    }
    Component { id: backgroundComponent; Item { width: 50; height: 40; PFormBackground {} } }

    function test_closeInsideADialogEndsIt_data() {
        return [ { tag: "negative is rejected", result: -1, code: 0 },
                 { tag: "zero", result: 0, code: 0 },
                 { tag: "positive passes", result: 2, code: 2 } ]
    }
    function test_closeInsideADialogEndsIt(data) {
        const host = createTemporaryObject(dialogHost, test)
        const form = formComponent.createObject(host)
        verify(!form.isTopLevel)
        form.closeForm(data.result)
        compare(host.topDialog.doneCodes, [data.code])
        verify(form.isClosing)
    }

    function test_formWithoutHostIsDestroyed() {
        const host = createTemporaryObject(Qt.createComponent("data/PlainItem.qml"), test)
        formComponent.createObject(host).closeForm(1)
        tryCompare(host, "formCount", 0)
    }

    function test_vetoKeepsTheFormOpen() {
        const host = createTemporaryObject(dialogHost, test)
        const form = vetoComponent.createObject(host)
        form.closeForm(1)
        compare(host.topDialog.doneCodes, [])
        verify(!form.isClosing)
        form.destroy()
    }

    function test_delayedCloseCanBeWithdrawnAndReplaced() {
        const host = createTemporaryObject(dialogHost, test)
        const form = formComponent.createObject(host)
        form.closeFormDelayed(1, 500)
        verify(form.isClosing)
        form.cancelCloseFormDelayed()
        verify(!form.isClosing)
        wait(600)
        compare(host.topDialog.doneCodes, [])

        form.closeFormDelayed(1, 5000)
        form.closeFormDelayed(3, 10)
        tryCompare(host.topDialog, "doneCodes", [3])
        wait(50)
        compare(host.topDialog.doneCodes, [3])
    }

    function test_orientationFlags() {
        const host = createTemporaryObject(dialogHost, test)
        const form = formComponent.createObject(host)
        form.requestedUiOrientation = Qt.InvertedLandscapeOrientation
        verify(form.isRequestedUiOrientationHorizontal)
        verify(!form.isRequestedUiOrientationVertical)
        verify(!form.isVerticalOrientation)
        form.requestedUiOrientation = Qt.PrimaryOrientation
        host.width = 100
        host.height = 300
        // Upright by its own size, applied once control returns to the event loop.
        tryVerify(function() { return form.isVerticalOrientation })
        verify(form.isPortraitOrientation && !form.isLandscapeOrientation)
        form.destroy()
    }

    function test_emptyTitleHidesTheHeader() {
        const host = createTemporaryObject(dialogHost, test)
        const form = formComponent.createObject(host)
        verify(!form.formTitle.visible)
        form.formTitle.text = "Cashier"
        verify(form.formTitle.visible)
        form.destroy()
    }

    function test_backgroundWithoutPictureIsReadyAtOnce() {
        const holder = createTemporaryObject(backgroundComponent, test)
        const background = holder.children[0]
        verify(background.isReady)
        verify(!background.hasImage)
        compare(background.optimalWidth, 0)
        compare(background.optimalHeight, 0)
        compare(background.width, 50)
    }
}
