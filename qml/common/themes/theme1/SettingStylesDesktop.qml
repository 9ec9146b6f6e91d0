import QtQuick

SettingStylesTablet {
}
