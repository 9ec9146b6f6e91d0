import QtQuick

// The desktop colours unchanged: alternative palettes differ on the phone only.
ColorStylesDesktop {}
