#include "clientcore/services/options/CGameOptionsHolder.h"

namespace Poker::gui {

#define VEX_OPTION_INIT(type, getter, setter, initial) m_##getter(initial),
CGameOptionsHolder::CGameOptionsHolder(const CGameOptionsDefaults& defaults)
    : VEX_PLAIN_GAME_OPTIONS(VEX_OPTION_INIT) m_changeCashButtons(defaults)
{
}
#undef VEX_OPTION_INIT

void CGameOptionsHolder::setAutoStraddle(bool value)
{
    m_autoStraddle = value;
    if (value)
        m_noStraddle = false;
}

void CGameOptionsHolder::setNoStraddle(bool value)
{
    m_noStraddle = value;
    if (value)
        m_autoStraddle = false;
}

bool CGameOptionsHolder::avatarBacklightColor(std::uint64_t playerId, CRgbaColor& colour) const
{
    if (playerId == 0)
        return false;
    const auto it = m_backlightColours.find(playerId);
    if (it == m_backlightColours.end())
        return false;
    colour = it->second;
    return true;
}

void CGameOptionsHolder::setAvatarBacklightColor(std::uint64_t playerId, const CRgbaColor& colour)
{
    m_backlightColours[playerId] = colour;
}

void CGameOptionsHolder::setAutoRebuy(bool enabled, std::int64_t minLimitInBb, std::int64_t amountInBb)
{
    setAutoRebuyEnabled(enabled);
    setAutoRebuyMinLimitInBb(minLimitInBb);
    setAutoRebuyAmountInBb(amountInBb);
}

bool CGameOptionsHolder::flag(const PlayerFlags& flags, std::uint64_t playerId)
{
    if (playerId == 0)
        return false;
    const auto it = flags.find(playerId);
    return it != flags.end() && it->second;
}

std::vector<std::uint64_t> CGameOptionsHolder::marked(const PlayerFlags& flags)
{
    std::vector<std::uint64_t> ids;
    for (const auto& [id, on] : flags) {
        if (on)
            ids.push_back(id);
    }
    return ids;
}

} // namespace Poker::gui
