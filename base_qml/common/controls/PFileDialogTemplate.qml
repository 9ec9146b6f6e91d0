import QtQuick
import QtQuick.Dialogs

// Picks one existing file for a request from an embedded page: an image request starts in the
// pictures folder with the image filter selected, any other in the documents folder with all files.
FileDialog {
    id: control

    // The request: { id, acceptFormats (a media-type pattern such as "image/*"), maxSize }.
    property var args: null

    function _text(key, commonKey) {
        const localeKnown = typeof appManager !== "undefined" && appManager && appManager.mainForm
                            && appManager.mainForm.locale !== undefined && appManager.mainForm.locale !== null
        return localeKnown ? pokerGlobalsModel.qsNls2(key, commonKey) : commonKey
    }
    // The folder the global model reports, or an empty URL when it knows none.
    function _location(getter) {
        if (typeof pokerGlobalsModel === "undefined" || !pokerGlobalsModel || typeof pokerGlobalsModel[getter] !== "function")
            return ""
        const folder = pokerGlobalsModel[getter]()
        return folder ? folder : ""
    }

    readonly property string imageFilesFilter: _text("dlg.avatar-mngr.file-dialog.image-files-filter",
                                                     "Image files (*.jpg *.jpeg *.png)")
    readonly property string allFilesFilter: _text("dlg.avatar-mngr.file-dialog.all-files-filter", "All files (*)")

    fileMode: FileDialog.OpenFile
    options: FileDialog.ReadOnly
    title: _text("dlg.avatar-mngr.file-dialog.caption", "Select Image File")

    onArgsChanged: {
        if (!args)
            return
        const formats = args.acceptFormats
        console.log("**** FileDialog args: " + formats)
        // A request without a media type is offered every file.
        if (typeof formats === "string" && formats.startsWith("image")) {
            nameFilters = [imageFilesFilter, allFilesFilter]
            selectedNameFilter.index = 0
            currentFolder = _location("getPicturesLocation")
            console.log("     name filters: " + nameFilters + ", ext: " + selectedNameFilter.extensions
                        + ", curr folder: " + currentFolder)
        } else {
            nameFilters = [allFilesFilter]
            currentFolder = _location("getDocsLocation")
        }
    }
}
