#include "clientcore/services/options/CPersistentGameOptions.h"

#include "base/CDateTime.h"
#include "base/EException.h"
#include "cdm/notifications/NotificationType.h"
#include "clientcore/services/options/IPlayerOptionsHost.h"
#include "clientcore/services/options/PlayerOptionKeys.h"
#include "clientcore/services/settings/CSettingsStore.h"
#include "protocol/converters/CValueTextConverter.h"
#include "protocol/converters/GameTypeTables.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace Poker::cc {

using vex::base::CStringUtf8;
using gui::CHotKeysSettings;
using gui::CRatesSliderButtons;

namespace {

constexpr std::uint32_t kLevelMayChangeChatColour = 0x2;
constexpr const char* kAvatarBacklightPrefix = "player_avatar_backlight_";

bool differs(double a, double b)
{
    return std::isnan(a) || std::isnan(b) || a != b;
}

CStringUtf8 backlightKey(std::uint64_t playerId)
{
    CStringUtf8 key(kAvatarBacklightPrefix);
    key.appendUInt64(playerId);
    return key;
}

// Rule S: the changed value is sent, and so is an unchanged one still kept locally.
bool sendByRuleS(bool changed, const CStringUtf8& key)
{
    return changed || CSettingsStore().contains(key.c_str());
}

// Splits "12,7" into ids; a part that is not a number ends the list.
template <typename Mark>
void readIdList(const CStringUtf8& text, Mark mark)
{
    for (const CStringUtf8& part : text.split(",")) {
        try {
            mark(part.toUInt64());
        } catch (const vex::base::EException&) {
            return;
        }
    }
}

} // namespace

CPersistentGameOptions::CPersistentGameOptions(IPlayerOptionsHost& host, const gui::CGameOptionsDefaults& defaults)
    : gui::CGameOptionsHolder(defaults),
      m_host(host),
      m_defaults(defaults),
      m_favorites(host, [this](std::uint64_t tableId) { m_host.pushNotification(cdm::ntFavoritesChanged, tableId); })
{
}

CStringUtf8 CPersistentGameOptions::perPlayerKey(std::uint64_t playerId, const char* name)
{
    CStringUtf8 key("PlayerSpecificOptions/");
    key.appendUInt64(playerId);
    key.append('/');
    key.append(name);
    return key;
}

std::vector<CStringUtf8> CPersistentGameOptions::playerOptionKeys() const
{
    return cc::playerOptionKeys();
}

void CPersistentGameOptions::sendOption(const char* key, const CStringUtf8& value)
{
    m_host.requestSetPlayerOption(key, value);
}

template <typename Store>
void CPersistentGameOptions::sendFlagByRuleS(const char* key, bool current, bool value, Store store)
{
    if (!m_host.isLoggedIn())
        return;
    if (sendByRuleS(current != value, key))
        sendOption(key, optionBoolText(value));
    if (current != value)
        store(value);
}

template <typename Store>
void CPersistentGameOptions::sendFlagWhenChanged(const char* key, bool current, bool value, Store store)
{
    if (!m_host.isLoggedIn() || current == value)
        return;
    sendOption(key, optionBoolText(value));
    store(value);
}

// The holder's own setter, called without virtual dispatch.
#define VEX_OWN_SETTER(setter) [this](auto v) { gui::CGameOptionsHolder::setter(v); }

void CPersistentGameOptions::setActivateWheelEventForRatesSlider(bool value)
{
    sendFlagByRuleS("ActivateWheelEventForRatesSlider", activateTableWheelEventForRatesSlider(), value,
                    VEX_OWN_SETTER(setActivateWheelEventForRatesSlider));
}

void CPersistentGameOptions::setRatesSliderWheelStepEqualBB(bool value)
{
    sendFlagByRuleS("RatesSliderWheelStepEqualBB", ratesSliderWheelStepEqBB(), value,
                    VEX_OWN_SETTER(setRatesSliderWheelStepEqualBB));
}

void CPersistentGameOptions::setShowRatesSliderButtons(bool value)
{
    sendFlagByRuleS("ShowRatesSliderButtons", showRatesSliderButtons(), value, VEX_OWN_SETTER(setShowRatesSliderButtons));
}

void CPersistentGameOptions::setRunItTwice(bool value)
{
    sendFlagByRuleS("RunItTwice", runItTwice(), value, VEX_OWN_SETTER(setRunItTwice));
}

void CPersistentGameOptions::setConvertTableFundsToBB(bool value)
{
    sendFlagByRuleS("ConvertTableFundsToBB", convertTableFundsToBB(), value, VEX_OWN_SETTER(setConvertTableFundsToBB));
}

void CPersistentGameOptions::setConvertTournamentTableFundsToBB(bool value)
{
    sendFlagByRuleS("ConvertTournamentTableFundsToBB", convertTournamentTableFundsToBB(), value,
                    VEX_OWN_SETTER(setConvertTournamentTableFundsToBB));
}

void CPersistentGameOptions::setUseFreeRatesSliderBetSize(bool value)
{
    sendFlagWhenChanged("UseFreeRatesSliderBetSize", useFreeRatesSliderBetSize(), value,
                        VEX_OWN_SETTER(setUseFreeRatesSliderBetSize));
}

void CPersistentGameOptions::setAllowEmojis(bool value)
{
    sendFlagWhenChanged("AllowEmojis", allowEmojis(), value, VEX_OWN_SETTER(setAllowEmojis));
}

void CPersistentGameOptions::setAllowThrowables(bool value)
{
    sendFlagWhenChanged("AllowThrowables", allowThrowables(), value, VEX_OWN_SETTER(setAllowThrowables));
}

void CPersistentGameOptions::setAutoStraddle(bool value)
{
    sendFlagWhenChanged("AutoStraddle", autoStraddle(), value, VEX_OWN_SETTER(setAutoStraddle));
}

void CPersistentGameOptions::setNoStraddle(bool value)
{
    sendFlagWhenChanged("NoStraddle", noStraddle(), value, VEX_OWN_SETTER(setNoStraddle));
}

void CPersistentGameOptions::setAutoRebuy(bool enabled, std::int64_t minLimitInBb, std::int64_t amountInBb)
{
    if (!m_host.isLoggedIn())
        return;
    if (enabled != autoRebuyEnabled())
        sendOption("AutoRebuyEnabled", optionBoolText(enabled));
    if (minLimitInBb != autoRebuyMinLimitInBb())
        sendOption("AutoRebuyMinLimitInBb", CStringUtf8::fromInt64(minLimitInBb));
    if (amountInBb != autoRebuyAmountInBb())
        sendOption("AutoRebuyAmountInBb", CStringUtf8::fromInt64(amountInBb));
    gui::CGameOptionsHolder::setAutoRebuy(enabled, minLimitInBb, amountInBb);
    m_host.pushNotification(cdm::ntAutoRebuyOptionsChanged, 0);
}

void CPersistentGameOptions::setChangeCashButtons(const CRatesSliderButtons& buttons)
{
    if (!m_host.isLoggedIn())
        return;
    const CRatesSliderButtons before = changeCashButtons();
    gui::CGameOptionsHolder::setChangeCashButtons(buttons);
    const auto sendText = [](const CStringUtf8& key, const CStringUtf8& old, const CStringUtf8& now) {
        return sendByRuleS(old != now, key) ? std::optional<CStringUtf8>(now) : std::nullopt;
    };
    const auto sendReal = [](const CStringUtf8& key, double old, double now) {
        return sendByRuleS(differs(old, now), key) ? std::optional<CStringUtf8>(optionDoubleText(now)) : std::nullopt;
    };
    const auto send = [this](const CStringUtf8& key, const std::optional<CStringUtf8>& value) {
        if (value)
            m_host.requestSetPlayerOption(key, *value);
    };
    constexpr std::size_t n = CRatesSliderButtons::kButtons;
    for (std::size_t i = 0; i < n; ++i) {
        const CStringUtf8 key = changeCashKey(ChangeCashKey::PreKind, i);
        send(key, sendText(key, before.preFlopKind(i), buttons.preFlopKind(i)));
    }
    for (std::size_t i = 0; i < n; ++i) {
        const CStringUtf8 key = changeCashKey(ChangeCashKey::PostKind, i);
        send(key, sendText(key, before.postFlopKind(i), buttons.postFlopKind(i)));
    }
    for (std::size_t i = 0; i < n; ++i) {
        const CStringUtf8 key = changeCashKey(ChangeCashKey::PostValue, i);
        send(key, sendReal(key, before.postFlopValue(i), buttons.postFlopValue(i)));
    }
    for (std::size_t i = 0; i < n; ++i) {
        const CStringUtf8 key = changeCashKey(ChangeCashKey::PreValue, i);
        send(key, sendReal(key, before.preFlopValue(i), buttons.preFlopValue(i)));
    }
}

void CPersistentGameOptions::setTableHotKeys(const CHotKeysSettings& hotKeys)
{
    if (!m_host.isLoggedIn())
        return;
    const CHotKeysSettings before = tableHotKeys();
    gui::CGameOptionsHolder::setTableHotKeys(hotKeys);
    onTableHotKeysChanged();
    for (const HotKeyField& field : hotKeyFields()) {
        const CStringUtf8 old = hotKeyFieldText(before, field);
        const CStringUtf8 now = hotKeyFieldText(hotKeys, field);
        if (sendByRuleS(old != now, field.key))
            m_host.requestSetPlayerOption(field.key, now);
    }
}

void CPersistentGameOptions::setPlayerChatColor(const gui::CRgbaColor& colour)
{
    if (!m_host.isLoggedIn() || colour == playerChatColor() ||
        (m_host.playerLevelFlags() & kLevelMayChangeChatColour) == 0)
        return;
    gui::CGameOptionsHolder::setPlayerChatColor(colour);
    if (colour.alpha == 0)
        m_host.requestDeletePlayerOption("PlayerChatColor");
    else
        sendOption("PlayerChatColor", optionColourText(colour));
}

void CPersistentGameOptions::setAvatarBacklightColor(std::uint64_t playerId, const gui::CRgbaColor& colour)
{
    gui::CGameOptionsHolder::setAvatarBacklightColor(playerId, colour);
    m_host.requestSetPlayerOption(backlightKey(playerId), optionColourTextWithAlpha(colour));
}

void CPersistentGameOptions::removeAvatarBacklightColor(std::uint64_t playerId)
{
    gui::CGameOptionsHolder::removeAvatarBacklightColor(playerId);
    m_host.requestDeletePlayerOption(backlightKey(playerId));
}

void CPersistentGameOptions::writeIdList(const char* name, const std::vector<std::uint64_t>& ids)
{
    CStringUtf8 text;
    for (std::uint64_t id : ids) {
        if (!text.empty())
            text.append(',');
        text.appendUInt64(id);
    }
    CSettingsStore().setString(perPlayerKey(m_host.loggedInPlayerId(), name).c_str(), text);
}

void CPersistentGameOptions::setHidePlayerAvatar(std::uint64_t playerId, bool value)
{
    gui::CGameOptionsHolder::setHidePlayerAvatar(playerId, value);
    writeIdList("HidePlayerAvatar", hiddenAvatarPlayerIds());
}

void CPersistentGameOptions::setHidePlayerPopupChatMessages(std::uint64_t playerId, bool value)
{
    gui::CGameOptionsHolder::setHidePlayerPopupChatMessages(playerId, value);
    writeIdList("HidePlayerPopupChatMessages", hiddenPopupChatPlayerIds());
}

void CPersistentGameOptions::setBlockPlayerChatMessages(std::uint64_t playerId, bool value)
{
    gui::CGameOptionsHolder::setBlockPlayerChatMessages(playerId, value);
    writeIdList("BlockPlayerChatMessages", blockedChatPlayerIds());
}

void CPersistentGameOptions::setQuickSeatingEnabled(bool value)
{
    if (!m_host.isLoggedIn())
        return;
    CSettingsStore().setBool(perPlayerKey(m_host.loggedInPlayerId(), "QuickSeatingEnabled").c_str(), value);
    gui::CGameOptionsHolder::setQuickSeatingEnabled(value);
}

void CPersistentGameOptions::setQuickSeatingAmountInBb(std::int64_t value)
{
    if (!m_host.isLoggedIn())
        return;
    CSettingsStore().setInt(perPlayerKey(m_host.loggedInPlayerId(), "QuickSeatingAmountInBb").c_str(),
                            static_cast<std::int32_t>(value));
    gui::CGameOptionsHolder::setQuickSeatingAmountInBb(value);
}

void CPersistentGameOptions::setDisplayFlagOnAvatar(bool value)
{
    if (value == displayFlagOnAvatar())
        return;
    gui::CGameOptionsHolder::setDisplayFlagOnAvatar(value);
    m_host.pushNotification(kUserCustomOptionsChanged, 0);
}

void CPersistentGameOptions::setChineseLeavedCardsDisplayOption(std::int32_t value)
{
    gui::CGameOptionsHolder::setChineseLeavedCardsDisplayOption(value);
    CSettingsStore().setInt("ChineseLeavedCardsDisplayOption", value);
}

void CPersistentGameOptions::setChinesePocketCardsSortOrder(std::int32_t value)
{
    gui::CGameOptionsHolder::setChinesePocketCardsSortOrder(value);
    CSettingsStore().setInt("ChinesePocketCardsSortOrder", value);
}

void CPersistentGameOptions::setFastTournamentRegistration(bool value)
{
    if (!m_host.isLoggedIn())
        return;
    CSettingsStore().setBool(perPlayerKey(m_host.loggedInPlayerId(), "FastTournamentRegistration").c_str(), value);
    m_fastTournamentRegistration = value;
}

void CPersistentGameOptions::setGameTypeOpened(std::int32_t gameType, bool opened)
{
    if (gameType == 0)
        return;
    const bool known = m_openedGameTypes.count(gameType) != 0;
    if (opened == known)
        return;
    if (opened)
        m_openedGameTypes.insert(gameType);
    else
        m_openedGameTypes.erase(gameType);
    if (!m_host.isLoggedIn())
        return;
    if (m_openedGameTypes.empty()) {
        m_host.requestDeletePlayerOption("PlayerSometimeOpenedGames");
        return;
    }
    std::vector<std::int32_t> types(m_openedGameTypes.begin(), m_openedGameTypes.end());
    std::sort(types.begin(), types.end()); // a stable text for the same set
    CStringUtf8 text;
    for (std::int32_t type : types) {
        if (!text.empty())
            text.append(',');
        text.append(gameTypeConverter().findByValue(type).key);
    }
    sendOption("PlayerSometimeOpenedGames", text);
}

void CPersistentGameOptions::updatePlayMoneyRefillLock(std::int32_t secondsLeft, bool refilled)
{
    if (secondsLeft > 0) {
        m_playMoneyAddTimestamp = vex::base::utcNowAsString();
        m_playMoneyUnlockDelay = refilled ? std::nullopt : std::optional<std::int32_t>(secondsLeft);
        std::vector<CPlayerOptionInfo> options{{"AddPlayMoneyAddTimestamp", m_playMoneyAddTimestamp}};
        if (m_playMoneyUnlockDelay)
            options.emplace_back("AddPlayMoneyUnlockDelay", CStringUtf8::fromInt32(*m_playMoneyUnlockDelay));
        m_host.requestSavePlayerOptions(options, false);
        return;
    }
    m_playMoneyAddTimestamp = kNullDateTime;
    m_playMoneyUnlockDelay.reset();
    m_host.requestDeletePlayerOptions({"AddPlayMoneyAddTimestamp", "AddPlayMoneyUnlockDelay"}, false);
}

bool CPersistentGameOptions::setPlayerNote(const CStringUtf8& playerKey, const CStringUtf8& playerName,
                                           const CStringUtf8& noteText)
{
    std::uint64_t id = 0;
    try {
        id = playerKey.toUInt64();
    } catch (const vex::base::EException&) {
        return false; // not a player id: nothing to note
    }
    if (id == 0)
        return false;
    CPlayerNote* note = m_notes.find(id);
    if (note) {
        if (note->note() == noteText)
            return false;
        note->setNote(noteText);
        note->setModified(vex::base::utcNowAsString());
    } else {
        auto fresh = std::make_unique<CPlayerNote>(id, playerName, noteText);
        fresh->setModified(vex::base::utcNowAsString()); // throws before the store changes
        note = fresh.get();
        m_notes.put(std::move(fresh));
    }
    m_host.requestSetPlayerOption(note->optionKey(), note->toXmlText());
    note->addPendingSave();
    return true;
}

void CPersistentGameOptions::uploadPlayerNotes(std::uint64_t playerId)
{
    m_notes.setOwner(playerId);
    if (m_notes.hasFile() && m_notes.isEmpty()) {
        m_notes.removeFile();
        return;
    }
    for (CPlayerNote* note : m_notes.list()) {
        if (!m_notes.hasFile() && !note->changed())
            continue;
        m_host.requestSetPlayerOption(note->optionKey(), note->toXmlText());
        note->addPendingSave();
    }
}

// ---- the load at login

template <typename Mark>
static void loadIdListFrom(const CStringUtf8& key, Mark mark)
{
    CSettingsStore settings;
    if (!settings.contains(key.c_str()))
        return;
    const CStringUtf8 text = settings.getString(key.c_str());
    if (!text.empty())
        readIdList(text, mark);
}

void CPersistentGameOptions::loadPlayerSpecificOptions()
{
    const std::uint64_t playerId = m_host.loggedInPlayerId();
    const PlayerOptionsSwitches& switches = m_host.switches();
    const auto key = [playerId](const char* name) { return perPlayerKey(playerId, name); };
    {
        CSettingsStore settings;
        if (const CStringUtf8 k = key("QuickSeatingEnabled"); settings.contains(k.c_str()))
            gui::CGameOptionsHolder::setQuickSeatingEnabled(settings.getBool(k.c_str(), false));
        if (const CStringUtf8 k = key("QuickSeatingAmountInBb"); settings.contains(k.c_str()))
            gui::CGameOptionsHolder::setQuickSeatingAmountInBb(settings.getInt(k.c_str(), 0));
        if (const CStringUtf8 k = key("AutoRebuyEnabled"); settings.contains(k.c_str())) {
            gui::CGameOptionsHolder::setAutoRebuyEnabled(settings.getBool(k.c_str(), false));
            sendOption("AutoRebuyEnabled", optionBoolText(autoRebuyEnabled()));
        }
        if (const CStringUtf8 k = key("AutoRebuyMinLimitInBb"); settings.contains(k.c_str())) {
            gui::CGameOptionsHolder::setAutoRebuyMinLimitInBb(settings.getInt(k.c_str(), 0));
            sendOption("AutoRebuyMinLimitInBb", CStringUtf8::fromInt64(autoRebuyMinLimitInBb()));
        }
        if (const CStringUtf8 k = key("AutoRebuyAmountInBb"); settings.contains(k.c_str())) {
            gui::CGameOptionsHolder::setAutoRebuyAmountInBb(settings.getInt(k.c_str(), 0));
            sendOption("AutoRebuyAmountInBb", CStringUtf8::fromInt64(autoRebuyAmountInBb()));
        }
        if (const CStringUtf8 k = key("FastTournamentRegistration"); settings.contains(k.c_str()))
            m_fastTournamentRegistration = settings.getBool(k.c_str(), false);
    }
    loadIdListFrom(key("HidePlayerAvatar"),
                   [this](std::uint64_t id) { gui::CGameOptionsHolder::setHidePlayerAvatar(id, true); });
    if (switches.useChatMessagePopups) {
        loadIdListFrom(key("HidePlayerPopupChatMessages"),
                       [this](std::uint64_t id) { gui::CGameOptionsHolder::setHidePlayerPopupChatMessages(id, true); });
        loadIdListFrom(key("BlockPlayerChatMessages"),
                       [this](std::uint64_t id) { gui::CGameOptionsHolder::setBlockPlayerChatMessages(id, true); });
    }
    if (switches.useChangeCashButtons)
        loadChangeCashButtons();
    loadTableHotKeys();
    if (switches.useTableFundsToBbConversion) {
        CSettingsStore settings;
        if (settings.contains("ConvertTableFundsToBB"))
            setConvertTableFundsToBB(settings.getBool("ConvertTableFundsToBB", false));
        if (settings.contains("ConvertTournamentTableFundsToBB"))
            setConvertTournamentTableFundsToBB(settings.getBool("ConvertTournamentTableFundsToBB", false));
    }
}

void CPersistentGameOptions::loadChangeCashButtons()
{
    {
        CSettingsStore settings;
        if (settings.contains("ActivateWheelEventForRatesSlider"))
            setActivateWheelEventForRatesSlider(settings.getBool("ActivateWheelEventForRatesSlider", false));
        if (settings.contains("RatesSliderWheelStepEqualBB"))
            setRatesSliderWheelStepEqualBB(settings.getBool("RatesSliderWheelStepEqualBB", false));
        if (settings.contains("ShowRatesSliderButtons"))
            setShowRatesSliderButtons(settings.getBool("ShowRatesSliderButtons", false));
    }
    CRatesSliderButtons buttons = changeCashButtons();
    bool found = false;
    CSettingsStore settings;
    // Reads one button's kind and, for the kinds that use one, a finite value.
    const auto readButton = [&](const CStringUtf8& kindKey, const CStringUtf8& valueKey, auto setKind, auto setValue) {
        if (!settings.contains(kindKey.c_str()))
            return;
        found = true;
        const CStringUtf8 kind = settings.getString(kindKey.c_str());
        setKind(kind);
        if (!CRatesSliderButtons::kindUsesValue(kind) || !settings.contains(valueKey.c_str()))
            return;
        const double value = settings.getDouble(valueKey.c_str(), 0.0);
        if (std::isfinite(value))
            setValue(value);
    };
    for (std::size_t i = 0; i < CRatesSliderButtons::kButtons; ++i)
        readButton(changeCashKey(ChangeCashKey::PreKind, i), changeCashKey(ChangeCashKey::PreValue, i),
                   [&](const CStringUtf8& k) { buttons.setPreFlopKind(i, k); },
                   [&](double v) { buttons.setPreFlopValue(i, v); });
    for (std::size_t i = 0; i < CRatesSliderButtons::kButtons; ++i)
        readButton(changeCashKey(ChangeCashKey::PostKind, i), changeCashKey(ChangeCashKey::PostValue, i),
                   [&](const CStringUtf8& k) { buttons.setPostFlopKind(i, k); },
                   [&](double v) { buttons.setPostFlopValue(i, v); });
    if (found)
        setChangeCashButtons(buttons);
}

void CPersistentGameOptions::loadTableHotKeys()
{
    CHotKeysSettings hotKeys = tableHotKeys();
    bool found = false;
    {
        CSettingsStore settings;
        for (const HotKeyField& field : hotKeyFields()) {
            if (!settings.contains(field.key))
                continue;
            found = true;
            switch (field.kind) {
            case HotKeyField::Flag:
                hotKeys.flags[field.index] = settings.getBool(field.key, false);
                break;
            case HotKeyField::Sequence:
                hotKeys.sequences[field.index] = settings.getString(field.key);
                break;
            case HotKeyField::Colour:
                hotKeys.colours[field.index] = unpackColour(settings.getUInt(field.key, 0));
                break;
            }
        }
    }
    if (m_host.switches().savePlayerChatColorOnServer)
        gui::CGameOptionsHolder::setPlayerChatColor({});
    if (found)
        setTableHotKeys(hotKeys);
}

} // namespace Poker::cc
