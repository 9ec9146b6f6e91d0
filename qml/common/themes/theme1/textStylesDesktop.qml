import QtQuick

// The desktop reads the tablet fonts unchanged.
TextStylesTablet {}
