import QtQuick
import AbstractTheme

// The shipped UI theme: every member filled with the theme1 style set of the same name. The six
// sets of the running idiom are made with the theme; the other idioms' sets and the alternative
// colour sets, which only tests and theme tools read, follow a few at a time once the event loop
// runs, so that they do not hold up the first frame (each colour set binds some 1,400 colours).
// Until then those members are null; `allStyleSetsCreated` tells when all 27 are there.
AbstractTheme {
    id: theme

    property bool allStyleSetsCreated: false

    textStylesPhone: _isPhone ? _make("textStylesPhone") : null
    textStylesTablet: _isTablet ? _make("textStylesTablet") : null
    textStylesDesktop: !_isPhone && !_isTablet ? _make("textStylesDesktop") : null
    colorStylesPhone: _isPhone ? _make("colorStylesPhone") : null
    colorStylesTablet: _isTablet ? _make("colorStylesTablet") : null
    colorStylesDesktop: !_isPhone && !_isTablet ? _make("colorStylesDesktop") : null
    effectStylesPhone: _isPhone ? _make("effectStylesPhone") : null
    effectStylesTablet: _isTablet ? _make("effectStylesTablet") : null
    effectStylesDesktop: !_isPhone && !_isTablet ? _make("effectStylesDesktop") : null
    sizeStylesPhone: _isPhone ? _make("sizeStylesPhone") : null
    sizeStylesTablet: _isTablet ? _make("sizeStylesTablet") : null
    sizeStylesDesktop: !_isPhone && !_isTablet ? _make("sizeStylesDesktop") : null
    imageStylesPhone: _isPhone ? _make("imageStylesPhone") : null
    imageStylesTablet: _isTablet ? _make("imageStylesTablet") : null
    imageStylesDesktop: !_isPhone && !_isTablet ? _make("imageStylesDesktop") : null
    settingStylesPhone: _isPhone ? _make("settingStylesPhone") : null
    settingStylesTablet: _isTablet ? _make("settingStylesTablet") : null
    settingStylesDesktop: !_isPhone && !_isTablet ? _make("settingStylesDesktop") : null

    // Each set is loaded from its file (theme1/<member>.qml) when it is first made, so the types of
    // the sets not made yet (other idioms, alternative colours) are not loaded with the theme:
    // loading a layer builds its property data over the whole set, up to some 1,600 styles.
    function _make(member) {
        const url = Qt.resolvedUrl("theme1/" + member + ".qml")
        const kind = Qt.createComponent(url)
        if (kind.status !== Component.Ready) {
            console.error("PokerTheme1: cannot load " + url + ": " + kind.errorString())
            return null
        }
        return kind.createObject(theme)
    }

    readonly property var _memberNames: [
        "textStylesPhone", "textStylesTablet", "textStylesDesktop", "colorStylesPhone", "colorStylesTablet",
        "colorStylesDesktop", "effectStylesPhone", "effectStylesTablet", "effectStylesDesktop",
        "sizeStylesPhone", "sizeStylesTablet", "sizeStylesDesktop", "imageStylesPhone", "imageStylesTablet",
        "imageStylesDesktop", "settingStylesPhone", "settingStylesTablet", "settingStylesDesktop",
        "colorStylesPhone_1", "colorStylesTablet_1", "colorStylesDesktop_1", "colorStylesPhone_2",
        "colorStylesTablet_2", "colorStylesDesktop_2", "colorStylesPhone_3", "colorStylesTablet_3",
        "colorStylesDesktop_3"
    ]

    // Makes the sets still missing, three at a time every 100 ms from the theme's completion on, so
    // the start of a window is left to its own work. Started when the timer is completed, which is
    // before any completion handler of the objects around the theme runs. Each member is tried once:
    // a set that fails to load stays null (the error is logged) and the theme never reports all made.
    property int _nextMember: 0
    readonly property Timer _remainingSets: Timer {
        interval: 100
        repeat: true
        running: true
        onTriggered: {
            const names = theme._memberNames
            let made = 0
            while (made < 3 && theme._nextMember < names.length) {
                const name = names[theme._nextMember++]
                if (theme[name] === null) {
                    theme[name] = theme._make(name)
                    ++made
                }
            }
            if (theme._nextMember < names.length)
                return
            stop()
            theme.allStyleSetsCreated = names.every(name => theme[name] !== null)
        }
    }
}
