import QtQuick

// The phone skins of rummy tables.
PhoneTableItemSkinsTheme1 {
    copyTypeName: "RummyPhoneTableItemSkinsTheme1"
    imagePrefixBackground: "table_rummy_bg."
    imagePrefixFelt: "felt_rummy."
}
