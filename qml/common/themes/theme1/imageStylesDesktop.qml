import QtQuick

// The desktop reads the tablet pictures unchanged.
ImageStylesTablet {}
