import QtQuick

EffectStylesTablet {
}
