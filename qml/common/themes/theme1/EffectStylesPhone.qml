import QtQuick
import AbstractTheme

EffectStyles {
}
