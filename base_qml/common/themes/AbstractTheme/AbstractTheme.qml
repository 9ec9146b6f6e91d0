import QtQuick
import AbstractTheme   // the style sets generated in C++ are registered under the module name only

// The user-interface theme: six style sets for each idiom (phone, tablet, desktop) and three
// alternative colour sets per idiom. The set of the running idiom of each kind is exposed under one
// fixed name (textStyles, colorStyles, ...), so no item ever tests the idiom to find its style.
// The members start null: a concrete theme fills them (the theme switcher's stand-in theme with bare
// sets). Bare default sets here would be made with every theme, 27 objects of up to 1,600 styles,
// and then thrown away.
QtObject {
    // The idiom flags of the global model are constant for the run; without the model (a bare
    // engine) the desktop idiom applies.
    readonly property bool _isPhone: typeof pokerGlobalsModel !== "undefined" && pokerGlobalsModel !== null
                                     && pokerGlobalsModel.uiIdiomIsPhone === true
    readonly property bool _isTablet: !_isPhone && typeof pokerGlobalsModel !== "undefined"
                                      && pokerGlobalsModel !== null && pokerGlobalsModel.uiIdiomIsTablet === true

    readonly property TextStyles textStyles: _isPhone ? textStylesPhone : (_isTablet ? textStylesTablet : textStylesDesktop)
    property ColorStyles colorStyles: _isPhone ? colorStylesPhone : (_isTablet ? colorStylesTablet : colorStylesDesktop)
    readonly property EffectStyles effectStyles: _isPhone ? effectStylesPhone : (_isTablet ? effectStylesTablet : effectStylesDesktop)
    readonly property SizeStyles sizeStyles: _isPhone ? sizeStylesPhone : (_isTablet ? sizeStylesTablet : sizeStylesDesktop)
    readonly property ImageStyles imageStyles: _isPhone ? imageStylesPhone : (_isTablet ? imageStylesTablet : imageStylesDesktop)
    readonly property SettingStyles settingStyles: _isPhone ? settingStylesPhone : (_isTablet ? settingStylesTablet : settingStylesDesktop)

    property TextStyles textStylesPhone
    property TextStyles textStylesTablet
    property TextStyles textStylesDesktop
    property ColorStyles colorStylesPhone
    property ColorStyles colorStylesTablet
    property ColorStyles colorStylesDesktop
    property EffectStyles effectStylesPhone
    property EffectStyles effectStylesTablet
    property EffectStyles effectStylesDesktop
    property SizeStyles sizeStylesPhone
    property SizeStyles sizeStylesTablet
    property SizeStyles sizeStylesDesktop
    property ImageStyles imageStylesPhone
    property ImageStyles imageStylesTablet
    property ImageStyles imageStylesDesktop
    property SettingStyles settingStylesPhone
    property SettingStyles settingStylesTablet
    property SettingStyles settingStylesDesktop

    // Alternative colour sets; a test form may assign one of them to colorStyles.
    property ColorStyles colorStylesPhone_1
    property ColorStyles colorStylesTablet_1
    property ColorStyles colorStylesDesktop_1
    property ColorStyles colorStylesPhone_2
    property ColorStyles colorStylesTablet_2
    property ColorStyles colorStylesDesktop_2
    property ColorStyles colorStylesPhone_3
    property ColorStyles colorStylesTablet_3
    property ColorStyles colorStylesDesktop_3
}
