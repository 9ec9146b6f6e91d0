#include "clientcore/manager/CServerPlayerOptions.h"

#include "base/CDateTime.h"
#include "base/EException.h"
#include "base/logging/CLogger.h"
#include "cdm/engine/HandlerFields.h"
#include "cdm/notifications/NotificationType.h"
#include "clientcore/services/notes/CPlayerNote.h"
#include "clientcore/services/options/CPersistentGameOptions.h"
#include "clientcore/services/options/IPlayerOptionsHost.h"
#include "clientcore/services/options/PlayerOptionKeys.h"
#include "clientcore/services/settings/CSettingsStore.h"
#include "clientcore/webapi/CSessionDurationManager.h"
#include "protocol/converters/CValueTextConverter.h"
#include "protocol/converters/GameTypeTables.h"
#include "protocol/messages/CMessage.h"
#include "protocol/records/CPlayerOptionInfo.h"

#include <QDebug>

#include <charconv>
#include <chrono>
#include <cmath>
#include <memory>
#include <optional>
#include <string>

namespace Poker::cc {

using vex::base::CStringUtf8;
using gui::CHotKeysSettings;
using gui::CRatesSliderButtons;

namespace {

VEX_LOG_CATEGORY(logger, "CC.CoreAppManager")

constexpr int kCustomOptionsQuery = PlayerOptionQuery::kType;
constexpr int kCustomOptionsList = 386;
constexpr int kGetFullPlayerOptionsList = 387;
constexpr int kResult = 1;
constexpr unsigned kRead = PlayerOptionQuery::kRead;
constexpr unsigned kSave = PlayerOptionQuery::kSave;
constexpr unsigned kDelete = PlayerOptionQuery::kDelete;
constexpr const char* kBacklightPrefix = "player_avatar_backlight_";

std::optional<std::int64_t> parseInteger(const CStringUtf8& text)
{
    try {
        return text.trim().toInt64();
    } catch (const vex::base::EException&) {
        return std::nullopt;
    }
}

std::int32_t integerOrZero(const CStringUtf8& text)
{
    const std::optional<std::int64_t> value = parseInteger(text);
    return value && *value >= INT32_MIN && *value <= INT32_MAX ? static_cast<std::int32_t>(*value) : 0;
}

// A finite double, or nothing.
std::optional<double> parseReal(const CStringUtf8& text)
{
    const CStringUtf8 trimmed = text.trim();
    double value = 0;
    const auto [end, error] = std::from_chars(trimmed.data(), trimmed.data() + trimmed.size(), value);
    if (error != std::errc() || end != trimmed.data() + trimmed.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// The trimmed date-time text when it parses.
std::optional<CStringUtf8> parseDateTime(const CStringUtf8& text)
{
    const CStringUtf8 trimmed = text.trim();
    try {
        vex::base::CDateTime::parse(trimmed);
        return trimmed;
    } catch (const vex::base::EException&) {
        return std::nullopt;
    }
}

std::int64_t steadyMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// The local copies a confirmed save of these keys makes obsolete: true for a top-level key of the
// same name, false for the per-player group; the bet-slider keys only with its buttons in use.
struct LocalCopy {
    bool topLevel;
    bool needsChangeCashButtons;
};

const std::unordered_map<std::string, LocalCopy>& localCopies()
{
    static const std::unordered_map<std::string, LocalCopy> copies = [] {
        std::unordered_map<std::string, LocalCopy> map;
        for (const char* key : {"AutoRebuyEnabled", "AutoRebuyMinLimitInBb", "AutoRebuyAmountInBb"})
            map[key] = {false, false};
        for (const char* key : {"ActivateWheelEventForRatesSlider", "RatesSliderWheelStepEqualBB", "ShowRatesSliderButtons"})
            map[key] = {true, true};
        for (std::size_t i = 0; i < CRatesSliderButtons::kButtons; ++i)
            for (ChangeCashKey kind : {ChangeCashKey::PreKind, ChangeCashKey::PostKind, ChangeCashKey::PostValue,
                                       ChangeCashKey::PreValue})
                map[changeCashKey(kind, i).toStdString()] = {true, true};
        for (const HotKeyField& field : hotKeyFields())
            map[field.key] = {true, false};
        for (const char* key : {"ConvertTableFundsToBB", "ConvertTournamentTableFundsToBB", "RunItTwice", "AutoStraddle",
                                "UseFoldAsFastFold"})
            map[key] = {true, false};
        return map;
    }();
    return copies;
}

} // namespace

// The working state of one read answer.
struct CServerPlayerOptions::ReadPass {
    CRatesSliderButtons buttons;
    bool buttonsMarked = false;
    CHotKeysSettings hotKeys;
    bool hotKeysMarked = false;
    CStringUtf8 sessionStart;
    CSessionDurationManager* sessions = nullptr;
};

CServerPlayerOptions::CServerPlayerOptions(CPersistentGameOptions& options, IPlayerOptionsHost& host, Ticks ticks)
    : m_options(options), m_host(host), m_ticks(ticks ? std::move(ticks) : Ticks(steadyMs))
{
}

void CServerPlayerOptions::reset()
{
    m_considerReRegisterInSpin = true;
    m_dailyResetStatistics = false;
    m_playerCustomSubRate = -1;
    m_showLoginMessage = true;
    m_noteRequestTimes.clear();
    m_backlightRequestTimes.clear();
}

void CServerPlayerOptions::onPlayerOptionsAnswer(const CMessage& request, const CMessage& answer)
{
    const int type = request.typeId();
    const unsigned operation = type == kCustomOptionsQuery ? cdm::field::uint32(request, "operation") : 0;
    const bool read = type == kGetFullPlayerOptionsList || (type == kCustomOptionsQuery && operation == kRead);
    if (read && answer.typeId() == kCustomOptionsList)
        applyRead(request, answer);
    else if (type == kCustomOptionsQuery && (operation == kSave || operation == kDelete) && answer.typeId() == kResult)
        confirmSave(request, answer);
}

// ---- a read answer

// Each key's rule; the holder's own setters take the values, so nothing is sent back.
const std::unordered_map<std::string, CServerPlayerOptions::Rule>& CServerPlayerOptions::readRules()
{
    using G = gui::CGameOptionsHolder;
    static const std::unordered_map<std::string, Rule> rules = [] {
        std::unordered_map<std::string, Rule> map;
        map["ConsiderReRegisterInSpin"] = [](CServerPlayerOptions& s, ReadPass&, const CStringUtf8& v) {
            s.m_considerReRegisterInSpin = parseOptionFlag(v);
        };
        map["DailyResetStatistics"] = [](CServerPlayerOptions& s, ReadPass&, const CStringUtf8& v) {
            s.m_dailyResetStatistics = parseOptionFlag(v);
        };
        map["PlayerCustomSubRate"] = [](CServerPlayerOptions& s, ReadPass&, const CStringUtf8& v) {
            if (const auto value = parseInteger(v); value && *value >= INT32_MIN && *value <= INT32_MAX)
                s.m_playerCustomSubRate = static_cast<std::int32_t>(*value);
        };
        map["HideLoginMessage"] = [](CServerPlayerOptions& s, ReadPass&, const CStringUtf8& v) {
            s.m_showLoginMessage = !parseOptionFlag(v);
        };
        map["AutoRebuyEnabled"] = [](CServerPlayerOptions& s, ReadPass&, const CStringUtf8& v) {
            s.m_options.G::setAutoRebuyEnabled(parseOptionFlag(v));
        };
        map["AutoRebuyMinLimitInBb"] = [](CServerPlayerOptions& s, ReadPass&, const CStringUtf8& v) {
            if (const auto value = parseInteger(v))
                s.m_options.G::setAutoRebuyMinLimitInBb(*value);
        };
        map["AutoRebuyAmountInBb"] = [](CServerPlayerOptions& s, ReadPass&, const CStringUtf8& v) {
            if (const auto value = parseInteger(v))
                s.m_options.G::setAutoRebuyAmountInBb(*value);
        };
        // Flags stored through the holder's own setter when they differ from the current value.
        struct FlagRow {
            const char* key;
            bool (G::*get)() const;
            void (*set)(G&, bool);
        };
#define VEX_FLAG_ROW(key, getter, setter) {key, &G::getter, [](G& g, bool v) { g.G::setter(v); }}
        static const FlagRow flagRows[] = {
            VEX_FLAG_ROW("ActivateWheelEventForRatesSlider", activateTableWheelEventForRatesSlider,
                         setActivateWheelEventForRatesSlider),
            VEX_FLAG_ROW("RatesSliderWheelStepEqualBB", ratesSliderWheelStepEqBB, setRatesSliderWheelStepEqualBB),
            VEX_FLAG_ROW("UseFreeRatesSliderBetSize", useFreeRatesSliderBetSize, setUseFreeRatesSliderBetSize),
            VEX_FLAG_ROW("ShowRatesSliderButtons", showRatesSliderButtons, setShowRatesSliderButtons),
            VEX_FLAG_ROW("ConvertTableFundsToBB", convertTableFundsToBB, setConvertTableFundsToBB),
            VEX_FLAG_ROW("ConvertTournamentTableFundsToBB", convertTournamentTableFundsToBB,
                         setConvertTournamentTableFundsToBB),
            VEX_FLAG_ROW("RunItTwice", runItTwice, setRunItTwice),
            VEX_FLAG_ROW("AutoStraddle", autoStraddle, setAutoStraddle),
            VEX_FLAG_ROW("NoStraddle", noStraddle, setNoStraddle),
            VEX_FLAG_ROW("AllowEmojis", allowEmojis, setAllowEmojis),
            VEX_FLAG_ROW("AllowThrowables", allowThrowables, setAllowThrowables),
        };
#undef VEX_FLAG_ROW
        for (const FlagRow& row : flagRows) {
            map[row.key] = [&row](CServerPlayerOptions& s, ReadPass&, const CStringUtf8& v) {
                const bool value = parseOptionFlag(v);
                G& holder = s.m_options;
                if ((holder.*row.get)() != value)
                    row.set(holder, value);
            };
        }
        // The bet-slider buttons: kinds as received, values only when they read as finite numbers.
        using B = CRatesSliderButtons;
        using KindSetter = void (B::*)(std::size_t, CStringUtf8);
        using ValueSetter = void (B::*)(std::size_t, double);
        const std::pair<ChangeCashKey, KindSetter> kinds[] = {{ChangeCashKey::PreKind, &B::setPreFlopKind},
                                                              {ChangeCashKey::PostKind, &B::setPostFlopKind}};
        const std::pair<ChangeCashKey, ValueSetter> values[] = {{ChangeCashKey::PreValue, &B::setPreFlopValue},
                                                                {ChangeCashKey::PostValue, &B::setPostFlopValue}};
        for (std::size_t i = 0; i < B::kButtons; ++i) {
            for (const auto& [key, set] : kinds)
                map[changeCashKey(key, i).toStdString()] = [i, set](CServerPlayerOptions&, ReadPass& p, const CStringUtf8& v) {
                    (p.buttons.*set)(i, v);
                    p.buttonsMarked = true;
                };
            for (const auto& [key, set] : values)
                map[changeCashKey(key, i).toStdString()] = [i, set](CServerPlayerOptions&, ReadPass& p, const CStringUtf8& v) {
                    if (const auto value = parseReal(v)) {
                        (p.buttons.*set)(i, *value);
                        p.buttonsMarked = true;
                    }
                };
        }
        for (const HotKeyField& field : hotKeyFields()) {
            map[field.key] = [field](CServerPlayerOptions&, ReadPass& p, const CStringUtf8& v) {
                if (field.kind == HotKeyField::Flag)
                    p.hotKeys.flags[field.index] = parseOptionFlag(v);
                else if (field.kind == HotKeyField::Sequence)
                    p.hotKeys.sequences[field.index] = v;
                else
                    parseOptionColour(v, p.hotKeys.colours[field.index], true);
                p.hotKeysMarked = true;
            };
        }
        map["FavoriteSeat"] = [](CServerPlayerOptions& s, ReadPass&, const CStringUtf8& v) {
            s.m_options.favorites().seats().load(v);
        };
        map["FavoriteTable"] = [](CServerPlayerOptions& s, ReadPass&, const CStringUtf8& v) {
            s.m_options.favorites().tables().load(v);
        };
        map["PlayerChatColor"] = [](CServerPlayerOptions& s, ReadPass&, const CStringUtf8& v) {
            gui::CRgbaColor colour;
            parseOptionColour(v, colour, true);
            if (!(colour == s.m_options.playerChatColor()))
                s.m_options.G::setPlayerChatColor(colour);
        };
        map["PlayerSometimeOpenedGames"] = [](CServerPlayerOptions& s, ReadPass&, const CStringUtf8& v) {
            for (const CStringUtf8& piece : v.split(",")) {
                const std::int32_t type = gameTypeConverter().findByKey(piece.trim()).value;
                if (type != 0)
                    s.m_options.addOpenedGameType(type);
            }
        };
        map["AddPlayMoneyAddTimestamp"] = [](CServerPlayerOptions& s, ReadPass&, const CStringUtf8& v) {
            s.m_options.setPlayMoneyAddTimestamp(v);
            if (const auto stamp = parseDateTime(v))
                s.m_options.setPlayMoneyAddTimestamp(*stamp);
        };
        map["AddPlayMoneyUnlockDelay"] = [](CServerPlayerOptions& s, ReadPass&, const CStringUtf8& v) {
            s.m_options.setPlayMoneyUnlockDelay(integerOrZero(v));
        };
        return map;
    }();
    return rules;
}

// The session-duration values; they apply only while responsible gaming is on and available.
const std::unordered_map<std::string, CServerPlayerOptions::Rule>& CServerPlayerOptions::sessionRules()
{
    using M = CSessionDurationManager;
    static const std::unordered_map<std::string, Rule> rules = [] {
        std::unordered_map<std::string, Rule> map;
        const auto positive = [](void (M::*set)(std::int32_t)) {
            return [set](CServerPlayerOptions&, ReadPass& p, const CStringUtf8& v) {
                if (const std::int32_t seconds = integerOrZero(v); seconds > 0 && p.sessions)
                    (p.sessions->*set)(seconds);
            };
        };
        const auto stamp = [](void (M::*set)(const M::DateTime&)) {
            return [set](CServerPlayerOptions&, ReadPass& p, const CStringUtf8& v) {
                if (const auto time = parseDateTime(v); time && p.sessions)
                    (p.sessions->*set)(*time);
            };
        };
        map["MaxSessionSeconds"] = positive(&M::setMaxSessionSeconds);
        map["ScheduledMaxSessionSeconds"] = positive(&M::setScheduledMaxSessionSeconds);
        map["ScheduledMaxSessionSecondsChangeTime"] = stamp(&M::setScheduledMaxSessionSecondsChangeTime);
        map["MaxSessionSecondsChangeTime"] = stamp(&M::setMaxSessionSecondsChangeTime);
        map["MaxSessionSecondsFromStamp"] = stamp(&M::setMaxSessionSecondsFromStamp);
        map["MaxSessionSecondsToStamp"] = stamp(&M::setMaxSessionSecondsToStamp);
        map["SessionSeconds"] = [](CServerPlayerOptions&, ReadPass& p, const CStringUtf8& v) {
            if (const std::int32_t seconds = integerOrZero(v); seconds >= 0 && p.sessions)
                p.sessions->setSessionSeconds(seconds);
        };
        map["SessionStartingTime"] = [](CServerPlayerOptions&, ReadPass& p, const CStringUtf8& v) {
            const auto time = parseDateTime(v);
            if (!time || time->empty() || !p.sessions)
                return;
            p.sessionStart = *time;
            p.sessions->setSessionStartingTime(*time);
        };
        return map;
    }();
    return rules;
}

bool CServerPlayerOptions::sessionRulesActive() const
{
    return m_host.switches().useResponsibleGaming && m_host.isResponsibleGamingAvailable();
}

void CServerPlayerOptions::applyOption(ReadPass& pass, const CStringUtf8& key, const CStringUtf8& value)
{
    if (key.startsWith(CPlayerNote::optionKeyPrefix())) {
        try {
            auto note = std::make_unique<CPlayerNote>();
            note->fromXmlText(value);
            const std::uint64_t id = note->id();
            m_options.playerNotes().put(std::move(note));
            m_noteRequestTimes[id] = m_ticks();
            m_host.pushNotification(cdm::ntPlayerOptionsChanged, id);
        } catch (const vex::base::EException& e) {
            VEX_LOG_WARN(logger(), "Unable to load received player note from XML: " << e.what());
        }
        return;
    }
    if (key.startsWith(kBacklightPrefix)) {
        try {
            const std::uint64_t id =
                key.substring(key.data() + std::char_traits<char>::length(kBacklightPrefix), key.end()).toUInt64();
            m_backlightRequestTimes[id] = m_ticks();
            gui::CRgbaColor colour;
            parseOptionColour(value, colour, false);
            m_options.gui::CGameOptionsHolder::setAvatarBacklightColor(id, colour);
        } catch (const vex::base::EException& e) {
            VEX_LOG_WARN(logger(), "Unable to load received player avatar backlight color: " << e.what());
        }
        return;
    }
    const std::string name = key.toStdString();
    if (const auto rule = readRules().find(name); rule != readRules().end()) {
        rule->second(*this, pass, value);
        return;
    }
    const bool sessionsActive = sessionRulesActive();
    if (sessionsActive) {
        if (const auto rule = sessionRules().find(name); rule != sessionRules().end())
            rule->second(*this, pass, value);
        return; // while the session values apply, other keys are passed over quietly
    }
    VEX_LOG_WARN(logger(), "Unknown user options key received: " << key);
}

void CServerPlayerOptions::applyRead(const CMessage& request, const CMessage& answer)
{
    const bool fullRead = request.typeId() == kGetFullPlayerOptionsList ||
                          cdm::field::list<CPlayerOptionInfo>(request, "optionsList").size() ==
                              m_options.playerOptionKeys().size();
    ReadPass pass{CRatesSliderButtons(m_options.changeCashDefaults()), false, CHotKeysSettings(), false,
                  CStringUtf8(CPersistentGameOptions::kNullDateTime), m_host.sessionDurationManager()};
    for (const CPlayerOptionInfo& option : cdm::field::list<CPlayerOptionInfo>(answer, "optionsList"))
        applyOption(pass, option.key, option.value);
    finishRead(pass, fullRead);
}

void CServerPlayerOptions::finishRead(ReadPass& pass, bool fullRead)
{
    if (m_host.switches().useChangeCashButtons && pass.buttonsMarked)
        m_options.gui::CGameOptionsHolder::setChangeCashButtons(pass.buttons);
    if (pass.hotKeysMarked)
        m_options.gui::CGameOptionsHolder::setTableHotKeys(pass.hotKeys);
    if (fullRead && sessionRulesActive() && pass.sessions) {
        if (pass.sessionStart == CPersistentGameOptions::kNullDateTime) {
            CStringUtf8 start = pass.sessions->sessionStartingTime();
            if (start.empty() || start == CPersistentGameOptions::kNullDateTime) {
                start = vex::base::utcNowAsString();
                pass.sessions->setSessionStartingTime(start);
            }
            m_host.requestSetPlayerOption("SessionStartingTime", start);
        }
        pass.sessions->start();
    }
    m_host.pushNotification(kUserCustomOptionsChanged, 0);
}

// ---- a confirmed save or delete

void CServerPlayerOptions::removeLocalCopy(const CStringUtf8& key)
{
    const std::string name = key.toStdString();
    CStringUtf8 settingsKey;
    if (name == "PlayerCustomSubRate") {
        settingsKey = "PlayerSubRate_";
        settingsKey.appendUInt64(m_host.loggedInPlayerId());
    } else if (const auto copy = localCopies().find(name); copy != localCopies().end()) {
        if (copy->second.needsChangeCashButtons && !m_host.switches().useChangeCashButtons)
            return;
        settingsKey = copy->second.topLevel ? key : CPersistentGameOptions::perPlayerKey(m_host.loggedInPlayerId(), name.c_str());
    } else {
        return;
    }
    CSettingsStore settings;
    if (!settings.contains(settingsKey.c_str()))
        return;
    qDebug().noquote() << "remove local settings" << QString::fromUtf8(key.c_str());
    settings.remove(settingsKey.c_str());
}

void CServerPlayerOptions::confirmSave(const CMessage& request, const CMessage& answer)
{
    const int code = cdm::field::int32(answer, "resultCode");
    bool touchedNotes = false;
    bool touchedBacklights = false;
    for (const CPlayerOptionInfo& option : cdm::field::list<CPlayerOptionInfo>(request, "optionsList")) {
        if (option.key.startsWith(CPlayerNote::optionKeyPrefix())) {
            touchedNotes = true;
            try {
                const std::uint64_t id = CPlayerNote::idFromOptionKey(option.key);
                if (id == 0)
                    continue;
                m_host.pushNotification(cdm::ntPlayerOptionsChanged, id);
                if (CPlayerNote* note = m_options.playerNotes().find(id); note && note->releasePendingSave() == 0 && code == 0)
                    note->clearChanged();
            } catch (const vex::base::EException& e) {
                VEX_LOG_WARN(logger(), "Unable to load saved player note from XML: " << e.what());
            }
        } else if (option.key.startsWith(kBacklightPrefix)) {
            touchedBacklights = true;
        } else if (code == 0) {
            removeLocalCopy(option.key);
        }
    }
    if (code != 0)
        return;
    CPlayerNotesStore& notes = m_options.playerNotes();
    if (touchedNotes && notes.hasFile() && !notes.hasChangedNotes())
        notes.removeFile();
    if (touchedBacklights) {
        const CStringUtf8 key = CPersistentGameOptions::perPlayerKey(m_host.loggedInPlayerId(), "AvatarsBacklight");
        CSettingsStore settings;
        if (settings.contains(key.c_str()))
            settings.remove(key.c_str());
    }
    m_host.pushNotification(kUserCustomOptionsChanged, 0);
}

// ---- other players' options

bool CServerPlayerOptions::recentlyAsked(const std::unordered_map<std::uint64_t, std::int64_t>& times,
                                         std::uint64_t id) const
{
    const auto it = times.find(id);
    return it != times.end() && m_ticks() - it->second < kSeatedPlayerRefreshMs;
}

void CServerPlayerOptions::requestSeatedPlayersOptions(const std::vector<std::uint64_t>& playerIds)
{
    const std::uint64_t self = m_host.loggedInPlayerId();
    if (!m_host.isLobbySessionEstablished() || self == 0)
        return;
    const std::vector<CStringUtf8> pending = m_host.pendingOptionKeys();
    std::vector<CStringUtf8> keys;
    for (std::uint64_t id : playerIds) {
        if (id == self)
            continue;
        const CStringUtf8 noteKey = CPlayerNote::optionKeyFor(id);
        CStringUtf8 backlightKey(kBacklightPrefix);
        backlightKey.appendUInt64(id);
        bool needNote = true;
        bool needBacklight = true;
        for (const CStringUtf8& key : pending) {
            if (key == noteKey)
                needNote = false;
            else if (key == backlightKey)
                needBacklight = false;
        }
        if (needNote && !recentlyAsked(m_noteRequestTimes, id)) {
            keys.push_back(noteKey);
            m_noteRequestTimes[id] = m_ticks();
        }
        if (needBacklight && !recentlyAsked(m_backlightRequestTimes, id)) {
            keys.push_back(backlightKey);
            m_backlightRequestTimes[id] = m_ticks();
        }
    }
    if (!keys.empty())
        m_host.requestPlayerOptions(keys);
}

void CServerPlayerOptions::removePlayerNote(std::uint64_t playerId)
{
    if (m_options.playerNotes().remove(playerId))
        m_host.requestDeletePlayerOption(CPlayerNote::optionKeyFor(playerId));
}

} // namespace Poker::cc
