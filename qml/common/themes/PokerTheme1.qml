import QtQuick
import AbstractTheme
import "qrc:/qml/common/themes/theme1"

// The shipped UI theme: every member filled with the theme1 style set of the same name. The six
// sets of the running idiom are made with the theme; the other idioms' sets and the alternative
// colour sets, which only tests and theme tools read, follow a few at a time once the event loop
// runs, so that they do not hold up the first frame (each colour set binds some 1,400 colours).
// Until then those members are null; `allStyleSetsCreated` tells when all 27 are there.
AbstractTheme {
    id: theme

    property bool allStyleSetsCreated: false

    textStylesPhone: _isPhone ? textStylesPhoneKind.createObject(theme) : null
    textStylesTablet: _isTablet ? textStylesTabletKind.createObject(theme) : null
    textStylesDesktop: !_isPhone && !_isTablet ? textStylesDesktopKind.createObject(theme) : null
    colorStylesPhone: _isPhone ? colorStylesPhoneKind.createObject(theme) : null
    colorStylesTablet: _isTablet ? colorStylesTabletKind.createObject(theme) : null
    colorStylesDesktop: !_isPhone && !_isTablet ? colorStylesDesktopKind.createObject(theme) : null
    effectStylesPhone: _isPhone ? effectStylesPhoneKind.createObject(theme) : null
    effectStylesTablet: _isTablet ? effectStylesTabletKind.createObject(theme) : null
    effectStylesDesktop: !_isPhone && !_isTablet ? effectStylesDesktopKind.createObject(theme) : null
    sizeStylesPhone: _isPhone ? sizeStylesPhoneKind.createObject(theme) : null
    sizeStylesTablet: _isTablet ? sizeStylesTabletKind.createObject(theme) : null
    sizeStylesDesktop: !_isPhone && !_isTablet ? sizeStylesDesktopKind.createObject(theme) : null
    imageStylesPhone: _isPhone ? imageStylesPhoneKind.createObject(theme) : null
    imageStylesTablet: _isTablet ? imageStylesTabletKind.createObject(theme) : null
    imageStylesDesktop: !_isPhone && !_isTablet ? imageStylesDesktopKind.createObject(theme) : null
    settingStylesPhone: _isPhone ? settingStylesPhoneKind.createObject(theme) : null
    settingStylesTablet: _isTablet ? settingStylesTabletKind.createObject(theme) : null
    settingStylesDesktop: !_isPhone && !_isTablet ? settingStylesDesktopKind.createObject(theme) : null
    colorStylesPhone_1: null
    colorStylesTablet_1: null
    colorStylesDesktop_1: null
    colorStylesPhone_2: null
    colorStylesTablet_2: null
    colorStylesDesktop_2: null
    colorStylesPhone_3: null
    colorStylesTablet_3: null
    colorStylesDesktop_3: null

    property Component textStylesPhoneKind: Component { TextStylesPhone {} }
    property Component textStylesTabletKind: Component { TextStylesTablet {} }
    property Component textStylesDesktopKind: Component { TextStylesDesktop {} }
    property Component colorStylesPhoneKind: Component { ColorStylesPhone {} }
    property Component colorStylesTabletKind: Component { ColorStylesTablet {} }
    property Component colorStylesDesktopKind: Component { ColorStylesDesktop {} }
    property Component effectStylesPhoneKind: Component { EffectStylesPhone {} }
    property Component effectStylesTabletKind: Component { EffectStylesTablet {} }
    property Component effectStylesDesktopKind: Component { EffectStylesDesktop {} }
    property Component sizeStylesPhoneKind: Component { SizeStylesPhone {} }
    property Component sizeStylesTabletKind: Component { SizeStylesTablet {} }
    property Component sizeStylesDesktopKind: Component { SizeStylesDesktop {} }
    property Component imageStylesPhoneKind: Component { ImageStylesPhone {} }
    property Component imageStylesTabletKind: Component { ImageStylesTablet {} }
    property Component imageStylesDesktopKind: Component { ImageStylesDesktop {} }
    property Component settingStylesPhoneKind: Component { SettingStylesPhone {} }
    property Component settingStylesTabletKind: Component { SettingStylesTablet {} }
    property Component settingStylesDesktopKind: Component { SettingStylesDesktop {} }
    property Component colorStylesPhone_1Kind: Component { ColorStylesPhone_1 {} }
    property Component colorStylesTablet_1Kind: Component { ColorStylesTablet_1 {} }
    property Component colorStylesDesktop_1Kind: Component { ColorStylesDesktop_1 {} }
    property Component colorStylesPhone_2Kind: Component { ColorStylesPhone_2 {} }
    property Component colorStylesTablet_2Kind: Component { ColorStylesTablet_2 {} }
    property Component colorStylesDesktop_2Kind: Component { ColorStylesDesktop_2 {} }
    property Component colorStylesPhone_3Kind: Component { ColorStylesPhone_3 {} }
    property Component colorStylesTablet_3Kind: Component { ColorStylesTablet_3 {} }
    property Component colorStylesDesktop_3Kind: Component { ColorStylesDesktop_3 {} }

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
    // before any completion handler of the objects around the theme runs.
    readonly property Timer _remainingSets: Timer {
        interval: 100
        repeat: true
        running: true
        onTriggered: {
            let made = 0
            for (const name of theme._memberNames) {
                if (theme[name] !== null)
                    continue
                if (made === 3)
                    return
                theme[name] = theme[name + "Kind"].createObject(theme)
                ++made
            }
            stop()
            theme.allStyleSetsCreated = true
        }
    }
}
