import "qrc:/base_qml/common/controls"

PParticipantCardsTemplate {}
