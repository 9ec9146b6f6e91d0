import QtQuick
import QtTest

// The pictures that other parts find by name alone: a sample of each naming scheme must be in the
// resources (state variants, density variants, per-idiom and per-skin folders).
TestCase {
    name: "PictureNames"

    readonly property string images: ":/qml/common/components/images/"
    readonly property string theme: ":/qml/common/themes/table/theme1/resources/"
    readonly property string phoneSkins: ":/qml/common/themes/table/skins/phone/"

    function test_present_data() {
        return [
            { tag: "button state", path: images + "button_with_icon/add-pressed.svg" },
            { tag: "button without a hover picture", path: images + "button_with_icon/filter-disabled.svg" },
            { tag: "row mark", path: images + "type_icons/tablesize10.svg" },
            { tag: "login state", path: images + "login_button/account-hovered.svg" },
            { tag: "flag index", path: images + "country_flags/country_flags.json" },
            { tag: "jackpot halo", path: theme + "controls/jackpot-button-halo.svg" },
            { tag: "raster control at 3x", path: theme + "controls/squid-button@3x.png" },
            { tag: "tablet rummy logo at 2x", path: theme + "tablet/table-rummy-logo@2x.png" },
            { tag: "seat stars", path: theme + "seat/phone/level/stars5.svg" },
            { tag: "idiom control", path: theme + "phone/controls/smartfold/smartfold_active.svg" },
            { tag: "felt mask", path: ":/qml/common-desktop-tablet/themes/table/skins/felt/06/felt_mask.png" },
            { tag: "phone felt", path: phoneSkins + "felt/03/felt.png" },
            { tag: "phone background is vector", path: phoneSkins + "background/01/table_bg.svg" },
            { tag: "phone card sheet", path: phoneSkins + "card/face/02/mini_cards.json" },
        ]
    }
    function test_present(data) {
        verify(pokerGlobalsModel.fileExists("qrc" + data.path), data.path)
    }

    function test_absent_data() {
        return [
            // Named by the tablet theme but not shipped: the table falls back to its default logo.
            { tag: "tablet table logo", path: theme + "tablet/table-logo.svg" },
            { tag: "no hovered filter", path: images + "button_with_icon/filter-hovered.svg" },
        ]
    }
    function test_absent(data) {
        verify(!pokerGlobalsModel.fileExists("qrc" + data.path), data.path)
    }

    // The UK's four regions are shipped beside the index but not listed in it; the United Nations are.
    // (The index is read through XMLHttpRequest, which the test run allows to read resources.)
    function test_flagIndex() {
        for (const region of ["gb-eng", "gb-nir", "gb-sct", "gb-wls"])
            verify(pokerGlobalsModel.fileExists("qrc" + images + "country_flags/" + region + ".svg"), region)
        let codes = null
        const request = new XMLHttpRequest()
        request.onreadystatechange = function() {
            if (request.readyState === XMLHttpRequest.DONE) {
                const index = JSON.parse(request.responseText.replace(/^\uFEFF/, ""))
                codes = index.countryFlagFiles.map(function(entry) { return entry.countryIsoCode })
            }
        }
        request.open("GET", "qrc" + images + "country_flags/country_flags.json")
        request.send()
        tryVerify(function() { return codes !== null })
        for (const listed of ["GB", "EU", "UN"])
            verify(codes.indexOf(listed) >= 0, listed)
        for (const region of ["GB-ENG", "GB-NIR", "GB-SCT", "GB-WLS"])
            verify(codes.indexOf(region) < 0, region)
    }
}
