import QtQuick
import AbstractTheme

ImageStyles {
}
