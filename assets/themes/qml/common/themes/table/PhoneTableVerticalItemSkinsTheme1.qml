import QtQuick

// The phone skins of upright tables.
PhoneTableItemSkinsTheme1 {
    copyTypeName: "PhoneTableVerticalItemSkinsTheme1"
    imagePrefixBackground: "vertical/table_bg."
    imagePrefixFelt: "vertical/felt."
}
