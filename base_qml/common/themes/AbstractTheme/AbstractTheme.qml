import QtQuick
import AbstractTheme   // the style sets generated in C++ are registered under the module name only

// The user-interface theme: six style sets for each idiom (phone, tablet, desktop) and three
// alternative colour sets per idiom. The set of the running idiom of each kind is exposed under one
// fixed name (textStyles, colorStyles, ...), so no item ever tests the idiom to find its style.
// The members start as bare sets (type defaults); a concrete theme replaces them.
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

    property TextStyles textStylesPhone: TextStyles {}
    property TextStyles textStylesTablet: TextStyles {}
    property TextStyles textStylesDesktop: TextStyles {}
    property ColorStyles colorStylesPhone: ColorStyles {}
    property ColorStyles colorStylesTablet: ColorStyles {}
    property ColorStyles colorStylesDesktop: ColorStyles {}
    property EffectStyles effectStylesPhone: EffectStyles {}
    property EffectStyles effectStylesTablet: EffectStyles {}
    property EffectStyles effectStylesDesktop: EffectStyles {}
    property SizeStyles sizeStylesPhone: SizeStyles {}
    property SizeStyles sizeStylesTablet: SizeStyles {}
    property SizeStyles sizeStylesDesktop: SizeStyles {}
    property ImageStyles imageStylesPhone: ImageStyles {}
    property ImageStyles imageStylesTablet: ImageStyles {}
    property ImageStyles imageStylesDesktop: ImageStyles {}
    property SettingStyles settingStylesPhone: SettingStyles {}
    property SettingStyles settingStylesTablet: SettingStyles {}
    property SettingStyles settingStylesDesktop: SettingStyles {}

    // Alternative colour sets; a test form may assign one of them to colorStyles.
    property ColorStyles colorStylesPhone_1: ColorStyles {}
    property ColorStyles colorStylesTablet_1: ColorStyles {}
    property ColorStyles colorStylesDesktop_1: ColorStyles {}
    property ColorStyles colorStylesPhone_2: ColorStyles {}
    property ColorStyles colorStylesTablet_2: ColorStyles {}
    property ColorStyles colorStylesDesktop_2: ColorStyles {}
    property ColorStyles colorStylesPhone_3: ColorStyles {}
    property ColorStyles colorStylesTablet_3: ColorStyles {}
    property ColorStyles colorStylesDesktop_3: ColorStyles {}
}
