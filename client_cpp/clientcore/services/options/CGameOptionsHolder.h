#pragma once

#include "clientcore/services/options/GameOptionTypes.h"

#include <cstdint>
#include <map>
#include <vector>

namespace Poker::gui {

// The plain options: (type, getter, setter, default). One row each gives the member, a virtual
// getter and a virtual setter that only stores; `defaults` is the constructor's argument.
#define VEX_PLAIN_GAME_OPTIONS(X)                                                                  \
    X(bool, animation, setAnimation, true)                                                         \
    X(bool, extraOption1, setExtraOption1, true)                                                   \
    X(bool, showBetAmounts, setShowBetAmounts, true)                                               \
    X(bool, autoOpenTable, setAutoOpenTable, false)                                                \
    X(bool, makeBetOnEnterPress, setMakeBetOnEnterPress, true)                                     \
    X(bool, disableStatistics, setDisableStatistics, false)                                        \
    X(bool, dontOpenTournLobbyOnStart, setDontOpenTournLobbyOnStart, false)                        \
    X(bool, autoMuck, setAutoMuck, false)                                                          \
    X(bool, autoPostBlinds, setAutoPostBlinds, false)                                              \
    X(bool, autoPostAnte, setAutoPostAnte, false)                                                  \
    X(bool, runItTwice, setRunItTwice, false)                                                      \
    X(bool, bankUp, setBankUp, false)                                                              \
    X(bool, hideOtherPlayersBankUp, setHideOtherPlayersBankUp, false)                              \
    X(bool, activateTableWheelEventForRatesSlider, setActivateWheelEventForRatesSlider, true)      \
    X(bool, ratesSliderWheelStepEqBB, setRatesSliderWheelStepEqualBB, defaults.ratesSliderWheelStepEqBB) \
    X(bool, useFreeRatesSliderBetSize, setUseFreeRatesSliderBetSize, defaults.ratesSliderUsesFreeBetSize) \
    X(bool, showRatesSliderButtons, setShowRatesSliderButtons, true)                               \
    X(bool, disablePopupChatMessages, setDisablePopupChatMessages, false)                          \
    X(bool, disableDealerChatMessages, setDisableDealerChatMessages, false)                        \
    X(bool, convertTableFundsToBB, setConvertTableFundsToBB, defaults.useTableFundsToBbConversionDefaultEnabled) \
    X(bool, convertTournamentTableFundsToBB, setConvertTournamentTableFundsToBB,                   \
      defaults.useTableFundsToBbConversionDefaultEnabled)                                          \
    X(bool, useFoldAsFastFold, setUseFoldAsFastFold, true)                                         \
    X(bool, dontConfirmFold, setDontConfirmFold, false)                                            \
    X(bool, extraOption2, setExtraOption2, false)                                                  \
    X(bool, lockTableOrientation, setLockTableOrientation, true)                                   \
    X(bool, displayFlagOnAvatar, setDisplayFlagOnAvatar, true)                                     \
    X(bool, allowEmojis, setAllowEmojis, true)                                                     \
    X(bool, allowThrowables, setAllowThrowables, true)                                             \
    X(bool, autoDiscard, setAutoDiscard, false)                                                    \
    X(bool, quickSeatingEnabled, setQuickSeatingEnabled, false)                                    \
    X(std::int64_t, quickSeatingAmountInBb, setQuickSeatingAmountInBb, 0)                          \
    X(bool, autoRebuyEnabled, setAutoRebuyEnabled, false)                                          \
    X(std::int64_t, autoRebuyMinLimitInBb, setAutoRebuyMinLimitInBb, 0)                            \
    X(std::int64_t, autoRebuyAmountInBb, setAutoRebuyAmountInBb, 40)                               \
    X(bool, hidePlayersMessage, setHidePlayersMessage, false)

// The logged-in player's game options in memory. Every option is read and written through a
// virtual getter and setter so that the application core can persist and synchronise them; the
// setters here only store, with no range check. GUI thread only.
class CGameOptionsHolder {
public:
    using PlayerFlags = std::map<std::uint64_t, bool>;

    explicit CGameOptionsHolder(const CGameOptionsDefaults& defaults = {});
    virtual ~CGameOptionsHolder() = default;

#define VEX_DECLARE_OPTION(type, getter, setter, initial)                                          \
    virtual type getter() const { return m_##getter; }                                             \
    virtual void setter(type value) { m_##getter = value; }
    VEX_PLAIN_GAME_OPTIONS(VEX_DECLARE_OPTION)
#undef VEX_DECLARE_OPTION

    virtual bool autoStraddle() const { return m_autoStraddle; }
    virtual bool noStraddle() const { return m_noStraddle; }
    // Straddling and refusing to straddle exclude each other: turning one on turns the other off.
    virtual void setAutoStraddle(bool value);
    virtual void setNoStraddle(bool value);

    virtual const CRgbaColor& playerChatColor() const { return m_playerChatColor; }
    virtual void setPlayerChatColor(const CRgbaColor& colour) { m_playerChatColor = colour; }

    virtual const CRatesSliderButtons& changeCashButtons() const { return m_changeCashButtons; }
    virtual void setChangeCashButtons(const CRatesSliderButtons& buttons) { m_changeCashButtons = buttons; }

    // Per-player marks; the id 0 is never marked.
    virtual bool hidePlayerAvatar(std::uint64_t playerId) const { return flag(m_hiddenAvatars, playerId); }
    virtual bool hidePlayerPopupChatMessages(std::uint64_t playerId) const { return flag(m_hiddenPopups, playerId); }
    virtual bool blockPlayerChatMessages(std::uint64_t playerId) const { return flag(m_blockedChat, playerId); }
    virtual void setHidePlayerAvatar(std::uint64_t playerId, bool value) { m_hiddenAvatars[playerId] = value; }
    virtual void setHidePlayerPopupChatMessages(std::uint64_t playerId, bool value) { m_hiddenPopups[playerId] = value; }
    virtual void setBlockPlayerChatMessages(std::uint64_t playerId, bool value) { m_blockedChat[playerId] = value; }
    // Ids marked true, ascending.
    std::vector<std::uint64_t> hiddenAvatarPlayerIds() const { return marked(m_hiddenAvatars); }
    std::vector<std::uint64_t> hiddenPopupChatPlayerIds() const { return marked(m_hiddenPopups); }
    std::vector<std::uint64_t> blockedChatPlayerIds() const { return marked(m_blockedChat); }

    // False, with `colour` untouched, for the id 0 or an unmarked player.
    virtual bool avatarBacklightColor(std::uint64_t playerId, CRgbaColor& colour) const;
    virtual void setAvatarBacklightColor(std::uint64_t playerId, const CRgbaColor& colour);
    virtual void removeAvatarBacklightColor(std::uint64_t playerId) { m_backlightColours.erase(playerId); }

    const CHotKeysSettings& tableHotKeys() const { return m_tableHotKeys; }
    virtual void setTableHotKeys(const CHotKeysSettings& hotKeys) { m_tableHotKeys = hotKeys; }

    std::int32_t chineseLeavedCardsDisplayOption() const { return m_chineseLeavedCardsDisplayOption; }
    std::int32_t chinesePocketCardsSortOrder() const { return m_chinesePocketCardsSortOrder; }
    virtual void setChineseLeavedCardsDisplayOption(std::int32_t value) { m_chineseLeavedCardsDisplayOption = value; }
    virtual void setChinesePocketCardsSortOrder(std::int32_t value) { m_chinesePocketCardsSortOrder = value; }

    // Goes through the three virtual setters, so overrides see each value.
    virtual void setAutoRebuy(bool enabled, std::int64_t minLimitInBb, std::int64_t amountInBb);

private:
    static bool flag(const PlayerFlags& flags, std::uint64_t playerId);
    static std::vector<std::uint64_t> marked(const PlayerFlags& flags);

#define VEX_OPTION_MEMBER(type, getter, setter, initial) type m_##getter;
    VEX_PLAIN_GAME_OPTIONS(VEX_OPTION_MEMBER)
#undef VEX_OPTION_MEMBER
    bool m_autoStraddle = false;
    bool m_noStraddle = false;
    CRgbaColor m_playerChatColor;
    CRatesSliderButtons m_changeCashButtons;
    PlayerFlags m_hiddenAvatars;
    PlayerFlags m_hiddenPopups;
    PlayerFlags m_blockedChat;
    std::map<std::uint64_t, CRgbaColor> m_backlightColours;
    CHotKeysSettings m_tableHotKeys;
    std::int32_t m_chineseLeavedCardsDisplayOption = 1;
    std::int32_t m_chinesePocketCardsSortOrder = 0;
};

} // namespace Poker::gui
