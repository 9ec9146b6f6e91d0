import QtQuick
import AbstractTheme
import "qrc:/qml/common/themes/theme1"

// The shipped UI theme: every member filled with the theme1 style set of the same name.
// Creating it creates all 27 style set objects at once.
AbstractTheme {
    textStylesPhone: TextStylesPhone {}
    textStylesTablet: TextStylesTablet {}
    textStylesDesktop: TextStylesDesktop {}
    colorStylesPhone: ColorStylesPhone {}
    colorStylesTablet: ColorStylesTablet {}
    colorStylesDesktop: ColorStylesDesktop {}
    effectStylesPhone: EffectStylesPhone {}
    effectStylesTablet: EffectStylesTablet {}
    effectStylesDesktop: EffectStylesDesktop {}
    sizeStylesPhone: SizeStylesPhone {}
    sizeStylesTablet: SizeStylesTablet {}
    sizeStylesDesktop: SizeStylesDesktop {}
    imageStylesPhone: ImageStylesPhone {}
    imageStylesTablet: ImageStylesTablet {}
    imageStylesDesktop: ImageStylesDesktop {}
    settingStylesPhone: SettingStylesPhone {}
    settingStylesTablet: SettingStylesTablet {}
    settingStylesDesktop: SettingStylesDesktop {}
    colorStylesPhone_1: ColorStylesPhone_1 {}
    colorStylesTablet_1: ColorStylesTablet_1 {}
    colorStylesDesktop_1: ColorStylesDesktop_1 {}
    colorStylesPhone_2: ColorStylesPhone_2 {}
    colorStylesTablet_2: ColorStylesTablet_2 {}
    colorStylesDesktop_2: ColorStylesDesktop_2 {}
    colorStylesPhone_3: ColorStylesPhone_3 {}
    colorStylesTablet_3: ColorStylesTablet_3 {}
    colorStylesDesktop_3: ColorStylesDesktop_3 {}
}
