#pragma once

#include "base/CStringUtf8.h"
#include "clientcore/services/notes/CPlayerNotesStore.h"
#include "clientcore/services/options/CFavorites.h"
#include "clientcore/services/options/CGameOptionsHolder.h"

#include <cstdint>
#include <optional>
#include <unordered_set>
#include <vector>

namespace Poker::cc {

class IPlayerOptionsHost;

// The logged-in player's game options made persistent. Most options the player changes at a table
// are saved on the server as custom options (and come back after the next login); a few stay in
// the per-user settings store under "PlayerSpecificOptions/<player id>/<name>". Values that older
// clients kept locally are read at login and pushed to the server, which lets the answer handling
// remove them once saved. Also keeps the player's favourites, notes, the game types the player has
// opened and the play-money refill lock. GUI thread.
//
// A setter that sends "by rule S" sends when the value changes, and also when it does not but the
// settings store still holds a local copy under the option's name (that copy is then migrated).
class CPersistentGameOptions : public gui::CGameOptionsHolder {
public:
    static constexpr const char* kNullDateTime = "0000-00-00 00:00:00";

    explicit CPersistentGameOptions(IPlayerOptionsHost& host, const gui::CGameOptionsDefaults& defaults = {});

    // "PlayerSpecificOptions/<id>/<name>".
    static vex::base::CStringUtf8 perPlayerKey(std::uint64_t playerId, const char* name);

    // Reads the per-player and migrated local values once per login (see the class comment).
    virtual void loadPlayerSpecificOptions();
    // The named server options the login reads in one request.
    virtual std::vector<vex::base::CStringUtf8> playerOptionKeys() const;

    bool fastTournamentRegistration() const { return m_fastTournamentRegistration; }
    // Only while logged in: written to the per-player settings, then kept.
    virtual void setFastTournamentRegistration(bool value);

    // Game types of the table windows the player has opened (0 is never kept). A change is sent
    // while logged in: the converter keys joined with "," in ascending type order, or a delete of
    // the option when the set became empty.
    void setGameTypeOpened(std::int32_t gameType, bool opened);
    const std::unordered_set<std::int32_t>& openedGameTypes() const { return m_openedGameTypes; }
    // Adds without sending; for values the server sent.
    void addOpenedGameType(std::int32_t gameType) { m_openedGameTypes.insert(gameType); }

    // The lock of the play-money refill. With seconds left: stamped now, with the delay unless
    // refilled, saved on the server; otherwise cleared there. Neither request has a requester.
    void updatePlayMoneyRefillLock(std::int32_t secondsLeft, bool refilled);
    const vex::base::CStringUtf8& playMoneyAddTimestamp() const { return m_playMoneyAddTimestamp; }
    const std::optional<std::int32_t>& playMoneyUnlockDelay() const { return m_playMoneyUnlockDelay; }
    void setPlayMoneyAddTimestamp(const vex::base::CStringUtf8& stamp) { m_playMoneyAddTimestamp = stamp; }
    void setPlayMoneyUnlockDelay(std::int32_t seconds) { m_playMoneyUnlockDelay = seconds; }

    // Stores the note (new or changed) and sends it; false, with nothing sent, when the note
    // already has that text or the key is not a player id. `playerKey` is the noted player's id
    // in decimal.
    bool setPlayerNote(const vex::base::CStringUtf8& playerKey, const vex::base::CStringUtf8& playerName,
                       const vex::base::CStringUtf8& noteText);

    // The configuration's defaults the options started from (the bet-slider buttons reset to them).
    const gui::CGameOptionsDefaults& changeCashDefaults() const { return m_defaults; }
    CPlayerNotesStore& playerNotes() { return m_notes; }
    // At login the notes become the player's. The notes of a loaded local file, and notes changed
    // since, are sent to the server (the file goes once every save is confirmed); a file that held
    // no notes is deleted at once.
    void uploadPlayerNotes(std::uint64_t playerId);
    CFavorites& favorites() { return m_favorites; }

    // ---- the holder's setters made persistent
    void setActivateWheelEventForRatesSlider(bool value) override;
    void setRatesSliderWheelStepEqualBB(bool value) override;
    void setShowRatesSliderButtons(bool value) override;
    void setRunItTwice(bool value) override;
    void setConvertTableFundsToBB(bool value) override;
    void setConvertTournamentTableFundsToBB(bool value) override;
    void setUseFreeRatesSliderBetSize(bool value) override;
    void setAllowEmojis(bool value) override;
    void setAllowThrowables(bool value) override;
    void setAutoStraddle(bool value) override;
    void setNoStraddle(bool value) override;
    void setAutoRebuy(bool enabled, std::int64_t minLimitInBb, std::int64_t amountInBb) override;
    void setChangeCashButtons(const gui::CRatesSliderButtons& buttons) override;
    void setTableHotKeys(const gui::CHotKeysSettings& hotKeys) override;
    void setPlayerChatColor(const gui::CRgbaColor& colour) override;
    void setAvatarBacklightColor(std::uint64_t playerId, const gui::CRgbaColor& colour) override;
    void removeAvatarBacklightColor(std::uint64_t playerId) override;
    void setHidePlayerAvatar(std::uint64_t playerId, bool value) override;
    void setHidePlayerPopupChatMessages(std::uint64_t playerId, bool value) override;
    void setBlockPlayerChatMessages(std::uint64_t playerId, bool value) override;
    void setQuickSeatingEnabled(bool value) override;
    void setQuickSeatingAmountInBb(std::int64_t value) override;
    void setDisplayFlagOnAvatar(bool value) override;
    void setChineseLeavedCardsDisplayOption(std::int32_t value) override;
    void setChinesePocketCardsSortOrder(std::int32_t value) override;

protected:
    // Runs after new hot keys were stored, before they are sent.
    virtual void onTableHotKeysChanged() {}
    IPlayerOptionsHost& host() { return m_host; }

private:
    template <typename Store>
    void sendFlagByRuleS(const char* key, bool current, bool value, Store store);
    template <typename Store>
    void sendFlagWhenChanged(const char* key, bool current, bool value, Store store);
    void sendOption(const char* key, const vex::base::CStringUtf8& value);
    void writeIdList(const char* name, const std::vector<std::uint64_t>& ids);
    void loadChangeCashButtons();
    void loadTableHotKeys();

    IPlayerOptionsHost& m_host;
    gui::CGameOptionsDefaults m_defaults;
    CFavorites m_favorites;
    CPlayerNotesStore m_notes;
    bool m_fastTournamentRegistration = false;
    std::unordered_set<std::int32_t> m_openedGameTypes;
    vex::base::CStringUtf8 m_playMoneyAddTimestamp{kNullDateTime};
    std::optional<std::int32_t> m_playMoneyUnlockDelay;
};

} // namespace Poker::cc
