import QtQuick

// The tablet colours unchanged: alternative palettes differ on the phone only.
ColorStylesTablet {}
