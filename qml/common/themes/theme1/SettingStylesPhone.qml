import QtQuick
import AbstractTheme

SettingStyles {
}
