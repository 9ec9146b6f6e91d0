import QtQuick
import AbstractTheme

// Alternative palette 1: the skin layer's named colours with a lighter tabs1_color.
ColorStylesPhone {
    font_main_color_1: "#ffffff"
    font_main_color_2: "#000000"
    main_color_1: "#ffffff"
    main_color_2: "#000000"
    main_color_3: "transparent"
    color_1: "#539B40"
    color_2: "#889792"
    color_3: "#3B7D9D"
    color_4: "#5DA447"
    color_5: "#315EA1"
    color_6: "#5B6258"
    color_7: "#8E4C39"
    color_8: "#BD988D"
    color_9: "#141518"
    color_10: "#e8e8e8"
    color_11: "#7e7e7e"
    color_12: "#FFDE6A"
    color_13: "#BABABA"
    color_14: "#E2CBBE"
    color_15: "#DC372C"
    color_16: "#7660A6"
    color_17: "#232428"
    color_18: Qt.tint(color_17, Qt.alpha("#ffffff", 0.05))
    color_19: "#978A15"
    color_20: "#5D936B"
    color_21: "#F3B53F"
    color_22: "#393A3E"
    color_23: "#141414"
    color_24: "#FABE49"
    color_25: "#4AB49E"
    color_26: "#8C7A9A"
    color_27: "#868686"
    color_28: "#434343"
    color_29: "#FF8882"
    color_30: "#BFAAB8"
    color_31: "#1A1B1F"
    color_32: "#4D4F54"
    color_33: "#80838B"
    color_34: "#4197AB"
    gradient_1: Gradient {
        orientation: Gradient.Vertical
        GradientStop { position: 0.0; color: Qt.alpha("#ffffff", 0.3) }
        GradientStop { position: 1.0; color: Qt.alpha("#ffffff", 0.0) }
    }
    gradient_2: Gradient {
        orientation: Gradient.Vertical
        GradientStop { position: 0.0; color: Qt.alpha("#000000", 0.0) }
        GradientStop { position: 1.0; color: Qt.alpha("#000000", 0.4) }
    }
    gradient_3: Gradient {
        orientation: Gradient.Vertical
        GradientStop { position: 0.0; color: Qt.alpha(primary_color, 1.0) }
        GradientStop { position: 0.22; color: Qt.alpha(primary_color, 0.47) }
        GradientStop { position: 0.43; color: Qt.alpha(primary_color, 0.20) }
        GradientStop { position: 0.65; color: Qt.alpha(primary_color, 0.07) }
        GradientStop { position: 1.0; color: Qt.alpha(primary_color, 0.0) }
    }
    customer_color_1: "#ffffff"
    customer_color_2: "#ffffff"
    customer_color_3: "#ffffff"
    customer_color_4: "#ffffff"
    customer_color_5: "#ffffff"
    black: "#111111"
    tabs_main_color: "#303339"
    panels_color: "#ff00ff"
    tabs1_color: "#303339"
    bg_color: "#1d1e22"
    primary_color: "#18a748"
    tertiary_color: "#CF9420"
    secondary_color: "#585f6c"
    datagrid_name_color: "#282A30"
    datagrid_row_normal_color: "#303339"
    datagrid_row_selected_color: "#2b4a3c"
    table_panels_color: "#E5141414"
    link_text_color: "#3af463"
    link_text_color_dark: "#007b2a"
    text_color_1: "#ffca61"
    text_color_2: "#ff370c"
    text_color_2dark: "#DC372C"
    text_color_3: "#2C9AFF"
    text_color_4: "#67dc54"
    hover_style: Qt.alpha("#ffffff", 0.15)
    pressed_style: Qt.alpha("#000000", 0.3)
    popup_color: "#373A40"
}
