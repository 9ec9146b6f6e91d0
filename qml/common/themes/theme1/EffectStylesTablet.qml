import QtQuick

EffectStylesPhone {
}
