import QtQuick

// The phone skins of upright rummy tables.
PhoneTableItemSkinsTheme1 {
    copyTypeName: "RummyPhoneTableVerticalItemSkinsTheme1"
    imagePrefixBackground: "vertical/table_rummy_bg."
    imagePrefixFelt: "vertical/felt_rummy."
    feltEffectFile: "FeltImageEffectRummy.qml"
}
