#pragma once

#include "base/CStringUtf8.h"
#include "protocol/gamestates/CBaseSeat.h"

#include <array>
#include <cstdint>
#include <memory>

namespace Poker {

class CTablePlayerInfo;

// A seat as the client sees it: the base seat plus the player and the texts the server
// computed for it. It travels in one of three forms: empty (status byte 0), unchanged
// (2: the receiver keeps the seat it had; reading it sets the player id to 1 as the mark)
// or complete (1 and every field).
class CClientSeat : public CBaseSeat {
public:
    enum Status : std::uint8_t { kEmpty = 0, kComplete = 1, kUnchanged = 2 };
    // clientFlags bits.
    enum ClientFlag : std::uint32_t {
        cfHighName = 0x1,
        cfLowName = 0x2,
        cfRabbitHuntingPurchased = 0x10,
        cfInsuranceStatusMask = 0x60,
        cfHighMnemonic = 0x1000,
        cfLowMnemonic = 0x2000,
    };
    static constexpr int kLowerRows = 3;
    // Presence bits of the lower rows 1..3.
    static constexpr std::uint32_t kHighNameOfRow[kLowerRows] = {0x4, 0x100, 0x200};
    static constexpr std::uint32_t kLowNameOfRow[kLowerRows] = {0x8, 0x400, 0x800};
    static constexpr std::uint32_t kHighMnemonicOfRow[kLowerRows] = {0x4000, 0x10000, 0x40000};
    static constexpr std::uint32_t kLowMnemonicOfRow[kLowerRows] = {0x8000, 0x20000, 0x80000};
    // The player id of a seat received as unchanged.
    static constexpr std::uint64_t kUnchangedPlayerId = 1;

    using Texts = std::array<vex::base::CStringUtf8, kLowerRows>;
    // The combination texts of the lower rows 1..3. Only games dealt on several boards have
    // them, so they live apart from the seat and a seat stays small to copy and allocate.
    struct LowerRowTexts {
        Texts highNames;
        Texts lowNames;
        Texts highMnemonics;
        Texts lowMnemonics;
        friend bool operator==(const LowerRowTexts&, const LowerRowTexts&) = default;
    };

    std::uint32_t m_clientFlags = 0;
    std::uint64_t m_playerId = 0;
    std::uint64_t m_playerEntryIdx = 0;
    std::uint64_t m_entryCnt = 0;
    vex::base::CStringUtf8 m_playerNick;
    std::uint64_t m_playerAvatar = 0;
    std::uint32_t m_playerRate = 0;
    vex::base::CStringUtf8 m_displayName;
    std::uint64_t m_playerCountryId = 0;
    Funds m_insuranceTotalFee = 0;
    Funds m_insuranceClaim = 0;
    std::int32_t m_callTime = -1;
    Funds m_ctp = 0;
    bool m_ctf = false;
    vex::base::CStringUtf8 m_highCombinationName;
    vex::base::CStringUtf8 m_lowCombinationName;
    float m_winChance = -1.0f;
    std::array<float, kLowerRows> m_winChancesOfLowerRows = {-1.0f, -1.0f, -1.0f};
    vex::base::CStringUtf8 m_highCombinationMnemonic;
    vex::base::CStringUtf8 m_lowCombinationMnemonic;

    CClientSeat() = default;
    CClientSeat(const CClientSeat&) = default;
    CClientSeat& operator=(const CClientSeat&) = default;

    // Every field back to its initial value, as a new seat has them, keeping the buffers of
    // the lists and long texts: a seat about to be read complete is made this way.
    void restoreDefaults();
    // The same for a seat about to be read complete at `protocolVersion`, restoring only what
    // that read does not set itself: with the read, the seat ends as a new seat read so.
    void prepareCompleteRead(std::uint32_t protocolVersion);

    bool isPlayerOn() const override { return m_playerId != 0; }
    std::uint64_t playerId() const override { return m_playerId; }

    bool isFemale() const noexcept { return (m_flags & fFemale) != 0; }
    bool isRabbitHuntingPurchased() const noexcept { return (m_clientFlags & cfRabbitHuntingPurchased) != 0; }
    // 0 none, 1 deciding, 2 decided, 3 declined.
    std::uint32_t insuranceStatus() const noexcept { return (m_clientFlags & cfInsuranceStatusMask) >> 5; }

    // All empty for a seat without them.
    const LowerRowTexts& lowerRowTexts() const noexcept;
    // Creates them when the seat has none; copies them first when another seat shares them.
    LowerRowTexts& lowerRowTexts();

    // Row 0 is the main board; rows 1..3 the lower rows; any other row does nothing.
    void setHighCombinationName(int row, const vex::base::CStringUtf8& text);
    void setLowCombinationName(int row, const vex::base::CStringUtf8& text);
    // Entries of the lower rows 1..3 (empty / -1 for another row).
    vex::base::CStringUtf8 highCombinationNameOfLowerRow(int row) const;
    vex::base::CStringUtf8 lowCombinationNameOfLowerRow(int row) const;
    float winChanceOfLowerRow(int row) const;
    // Empties every name and mnemonic; marks the seat changed only when one was present.
    void clearCombinations();
    void assignFromPlayer(const CTablePlayerInfo& player);
    void resetForPreview(Funds cash, Funds minimum, bool inDeal);

    using ISerializable::read;
    void write(COutStream& out) const override;
    void read(CInStream& in) override;
    // The two steps of read: the status byte, then what follows it.
    static std::uint8_t readStatus(CInStream& in);
    void readAfterStatus(std::uint8_t status, CInStream& in);
    // readAfterStatus of a complete seat.
    void readComplete(CInStream& in);
    std::uint64_t size(std::uint32_t protocolVersion) const override;
    vex::base::CStringUtf8 toString(std::uint32_t protocolVersion) const override;
    // The versions at which the complete form changes (its base part's included).
    static std::vector<std::uint32_t> versionEdges();

    // Seat equality; auxNumber does not take part, a NaN chance is never equal.
    bool operator==(const CClientSeat& other) const;

private:
    void clearClientFields();
    // Every combination name and mnemonic, of the main board and the lower rows.
    void clearCombinationTexts() noexcept;

    // Shared between copies of the seat until one of them changes a text.
    std::shared_ptr<LowerRowTexts> m_lowerRowTexts;
};

} // namespace Poker
