import QtQuick

// The desktop shares every size with the tablet.
SizeStylesTablet {}
