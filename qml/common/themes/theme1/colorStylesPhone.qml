import QtQuick
import AbstractTheme

// The phone layer: its own green and gold, dark panels.
ColorStylesPhone_skin1 {
    color_88: "#1DA40F"
    color_91: main_color_3
    color_102: Qt.alpha("#1DA40F", 0.8)
    color_120: primary_color
    gradient_5: Gradient {
        orientation: Gradient.Vertical
        GradientStop { position: 0.0; color: "#1DA40F" }
        GradientStop { position: 0.16; color: "#116D08" }
        GradientStop { position: 0.31; color: "#11470B" }
        GradientStop { position: 0.48; color: "#0E370A" }
        GradientStop { position: 1.0; color: "#092706" }
    }
    panels_color: "#141414"
    primary_color: "#1DA40F"
    tertiary_color: "#EBAA2D"
    link_text_color: "#2FEA00"
    text_color_1: "#EBAA2D"
    resultLabelPositiveColor: primary_color
    baseHandsListDelegatePositiveResultIndicatorColor: link_text_color
}
