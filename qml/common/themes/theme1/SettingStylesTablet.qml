import QtQuick

SettingStylesPhone {
}
