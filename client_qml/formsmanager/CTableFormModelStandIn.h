#pragma once

#include <QObject>
#include <QString>

namespace Poker::models {

// STAND-IN for the table form model until the table models exist: what a table window shows of its
// table before any game state (its name, game, stakes and seats) and who it belongs to.
class CTableFormModelStandIn : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString tableId READ tableId CONSTANT)
    Q_PROPERTY(uint playerEntryIdx READ playerEntryIdx CONSTANT)
    Q_PROPERTY(bool isReplay READ isReplay CONSTANT)
    Q_PROPERTY(QString tableName READ tableName CONSTANT)
    Q_PROPERTY(QString description READ description CONSTANT)
    Q_PROPERTY(int maxPlayers READ maxPlayers CONSTANT)

public:
    struct Facts {
        quint64 tableId = 0;
        uint playerEntryIdx = 0;
        bool isReplay = false;
        QString tableName;
        QString description;
        int maxPlayers = 0;
    };

    explicit CTableFormModelStandIn(Facts facts, QObject* parent = nullptr);

    // Ids travel to QML as text: 64-bit values do not fit a JavaScript number.
    QString tableId() const { return QString::number(m_facts.tableId); }
    uint playerEntryIdx() const { return m_facts.playerEntryIdx; }
    bool isReplay() const { return m_facts.isReplay; }
    QString tableName() const { return m_facts.tableName; }
    QString description() const { return m_facts.description; }
    int maxPlayers() const { return m_facts.maxPlayers; }

private:
    Facts m_facts;
};

} // namespace Poker::models
