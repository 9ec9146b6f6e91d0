import QtQuick

// The same effects as the phone.
EffectStylesPhone {}
