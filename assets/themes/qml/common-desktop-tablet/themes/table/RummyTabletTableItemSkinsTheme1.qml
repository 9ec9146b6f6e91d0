import QtQuick

// The desktop and tablet skins of rummy tables.
TabletTableItemSkinsTheme1 {
    copyTypeName: "RummyTabletTableItemSkinsTheme1"
    imagePrefixBackground: "table_rummy_bg."
    imagePrefixFelt: "felt_rummy."
    feltEffectFile: "FeltImageEffectRummy.qml"
}
