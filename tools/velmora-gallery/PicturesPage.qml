import QtQuick
import QtQuick.Window
import Poker.ui
import "qrc:/qml/common/components"

// The table's pictures: one card of each suit and a face-down card from each card skin, the chips
// of every series, the dealer button, the six felts on their backgrounds, and some flags.
Window {
    id: window
    width: galleryWidth
    height: galleryHeight
    visible: true
    color: "#1a1b1f"
    title: "velmora-gallery: pictures"

    readonly property string skins: "qrc:/qml/common-desktop-tablet/themes/table/skins/"
    readonly property string chips: "qrc:/qml/common/themes/table/theme1/resources/composite_chips/"
    readonly property var chipNames: {
        const names = ["c_1", "c_5", "c_10", "c_25", "c_50"]
        for (const series of ["u", "k", "m", "b", "t"])
            for (const multiplier of [1, 5, 10, 25, 50, 100, 250, 500])
                names.push(series + "_" + multiplier)
        return names
    }

    Column {
        x: 16; y: 12
        spacing: 10

        Text { text: "Cards: ace of clubs, king of diamonds, queen of hearts, ten of spades, face down"; color: "#e8e8e8"; font.pixelSize: 13 }
        Row {
            spacing: 24
            Repeater {
                model: 4
                Row {
                    id: skinRow
                    spacing: 4
                    required property int index
                    ImageMatrixModel {
                        id: sheet
                        jsonSource: window.skins + "card/face/0" + (skinRow.index + 1) + "/table_cards.json"
                    }
                    Repeater {
                        model: [12 * 4 + 0, 11 * 4 + 1, 10 * 4 + 2, 8 * 4 + 3, -1]
                        // Shown at 54 x 76 whatever the sheet's cell size; no flip for cards dealt up.
                        PCardView {
                            required property var modelData
                            width: 54; height: 76
                            cardModel: ({ card: modelData })
                            imageMatrix: sheet
                            cardFaceSize: Qt.size(54, 76)
                            cardBackSize: Qt.size(54, 76)
                            cardBackImageSource: modelData === -1
                                ? window.skins + "card/back/0" + (skinRow.index + 1) + "/card_back.svg" : ""
                            useCardShowAnimation: false
                        }
                    }
                }
            }
        }

        Text { text: "Chips: c, u, k, m, b, t series"; color: "#e8e8e8"; font.pixelSize: 13 }
        Grid {
            columns: 15
            spacing: 6
            Repeater {
                model: window.chipNames
                ImageViewer {
                    required property var modelData
                    width: 44; height: 44
                    source: window.chips + modelData + ".svg"
                }
            }
            ImageViewer { width: 44; height: 44; source: "qrc:/qml/common/themes/table/theme1/resources/tablet/dealer.svg" }
            ImageViewer { width: 44; height: 44; source: "qrc:/qml/common/components/user_info/images/avatar/avatar.png" }
        }

        Text { text: "Felts on their backgrounds"; color: "#e8e8e8"; font.pixelSize: 13 }
        Grid {
            columns: 6
            spacing: 8
            Repeater {
                model: 6
                Item {
                    required property int index
                    width: 196; height: 122
                    ImageViewer {
                        anchors.fill: parent
                        source: window.skins + "background/0" + (parent.index + 1) + "/table_bg.png"
                    }
                    ImageViewer {
                        anchors.centerIn: parent
                        width: 180; height: 101
                        source: window.skins + "felt/0" + (parent.index + 1) + "/felt.png"
                    }
                }
            }
        }

        Text { text: "Flags"; color: "#e8e8e8"; font.pixelSize: 13 }
        Row {
            spacing: 6
            Repeater {
                model: ["gb", "de", "fr", "es", "it", "se", "br", "jp", "ca", "ch", "eu", "un"]
                ImageViewer {
                    required property var modelData
                    width: 40; height: 30
                    source: "qrc:/qml/common/components/images/country_flags/" + modelData + ".svg"
                }
            }
        }
    }
}
