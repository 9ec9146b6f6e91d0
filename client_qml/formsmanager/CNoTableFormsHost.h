#pragma once

#include "formsmanager/ITableFormsHost.h"

#include "protocol/records/CTableInfo.h"

namespace Poker::models {

// Without an application behind it nothing is stored, nothing is created and no limit applies.
// Hosts that know only part of the application derive from it.
class CNoTableFormsHost : public ITableFormsHost {
public:
    TableFormsConfiguration tableFormsConfiguration() const override { return {}; }
    bool isAuthorized() const override { return false; }
    std::uint64_t playerId() const override { return 0; }
    std::optional<Poker::CTableInfo> storedTable(std::uint64_t) const override { return std::nullopt; }
    std::vector<SeatedEntry> seatedEntries(std::uint64_t) const override { return {}; }
    QString rememberedTablePassword(std::uint64_t) const override { return {}; }
    std::int64_t bigBlind(const Poker::CTableInfo&) const override { return 0; }
    std::int64_t minimumBuyIn(std::uint64_t) const override { return 0; }
    bool isGameTypeEnabled(int) const override { return false; }
    bool noteGameTypeOpened(int) override { return false; }
    QString gameTypeTranslationKey(int) const override { return {}; }
    std::optional<unsigned> storedGameEntryIndex(std::uint64_t) const override { return std::nullopt; }
    void requestGameReplay(std::uint64_t) override {}
    QObject* createTableFormModel(std::uint64_t, unsigned, bool) override { return nullptr; }
    int clientSeatIndex(QObject*) const override { return -1; }
    bool requestSitDown(QObject*, int, bool) override { return false; }
    std::optional<std::uint64_t> replayingHandId(QObject*) const override { return std::nullopt; }
    void replayHand(QObject*, std::uint64_t, bool) override {}
    void announceGameFirstTimeOpened(QObject*, const QString&) override {}
    bool isSitOutAllowed(QObject*, bool) const override { return false; }
    void requestSitOut(QObject*, bool) override {}
    bool isLowGraphicsModeEnabled() const override { return false; }
    bool lowGraphicsModeOption() const override { return false; }
    void setLowGraphicsModeEnabled(bool) override {}
    bool requestTableDlgShow(const Poker::CTableInfo&, unsigned, int, const QString&, QObject*) override { return false; }
    bool checkSitDownLimits(const Poker::CTableInfo&) override { return false; }
    void requestJoinTable(const Poker::CTableInfo&, unsigned, const QString&, std::int64_t) override {}
    void emitNeedTablePassword(std::uint64_t, unsigned) override {}
    std::optional<std::pair<std::int64_t, std::vector<std::int64_t>>> spinPrize(std::uint64_t) const override
    {
        return std::nullopt;
    }
    std::optional<int> tournamentType(std::uint64_t) const override { return std::nullopt; }
    bool mayViewTournamentLobby(std::uint64_t) override { return false; }
    QObject* createTournamentRegistrationModel(std::uint64_t, QObject*, QObject*) override { return nullptr; }
    QObject* createTournamentInfoModel(std::uint64_t, QObject*) override { return nullptr; }
    std::optional<Poker::CPlayerInTournamentInfo> ownTournamentEntry(std::uint64_t, unsigned) const override
    {
        return std::nullopt;
    }
    QObject* createPlayerInTournamentModel(const Poker::CPlayerInTournamentInfo&, QObject*) override { return nullptr; }
};

} // namespace Poker::models
