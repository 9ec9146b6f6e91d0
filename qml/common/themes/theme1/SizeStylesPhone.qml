import QtQuick
import AbstractTheme

SizeStyles {
}
