import QtQuick

// The desktop reads the tablet settings unchanged.
SettingStylesTablet {}
