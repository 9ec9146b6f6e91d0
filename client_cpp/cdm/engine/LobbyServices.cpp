// The data model's small lobby services: configuration switches, fast messages, player levels,
// the masking of other players' names, the hand-history folder and rematch offers.

#include "base/Clock.h"
#include "cdm/engine/CClientDataModel.h"

namespace Poker::cdm {

using vex::base::CCriticalSectionLocker;
using vex::base::CStringUtf8;

namespace {

// Posting to the lobby chat needs this permission; receiving it needs another (94).
constexpr std::int32_t kLobbyChatSendPermission = 91;

// Characters a file system refuses or gives a meaning in a path.
constexpr char kPathUnsafe[] = {'\\', '/', ':', '*', '?', '\'', '"', '<', '>', '|'};

CStringUtf8 safeFolderName(const CStringUtf8& name)
{
    CStringUtf8 safe = name;
    for (char c : kPathUnsafe)
        safe = safe.replace(static_cast<unsigned char>(c), '_');
    // "." and ".." would name the folder itself or its parent.
    if (safe == "." || safe == "..")
        safe = safe.replace('.', '_');
    return safe;
}

} // namespace

CChatStore::Owner CClientDataModel::chatOwner()
{
    CChatStore::Owner owner;
    owner.playerId = [this] { return m_account.playerId(); };
    owner.mayPostToLobbyChat = [this] { return m_account.hasPermission(kLobbyChatSendPermission, 0, 0); };
    owner.ticks = [] { return static_cast<std::int32_t>(vex::base::getTicks()); };
    return owner;
}

void CClientDataModel::setLobbySettings(const LobbySettings& settings)
{
    CCriticalSectionLocker lock(m_lock);
    m_lobbySettings = settings;
}

CClientDataModel::LobbySettings CClientDataModel::lobbySettings() const
{
    CCriticalSectionLocker lock(m_lock);
    return m_lobbySettings;
}

std::map<std::uint64_t, CFastMessageInfo> CClientDataModel::fastMessages() const
{
    CCriticalSectionLocker lock(m_lock);
    return m_fastMessages;
}

void CClientDataModel::replaceFastMessages(const std::vector<CFastMessageInfo>& messages)
{
    CCriticalSectionLocker lock(m_lock);
    m_fastMessages.clear();
    for (const CFastMessageInfo& message : messages)
        m_fastMessages[message.id] = message;
}

CPlayerLevelInfo CClientDataModel::playerLevelInfo(std::uint64_t levelId) const
{
    CCriticalSectionLocker lock(m_lock);
    const auto it = m_playerLevels.find(levelId);
    return it == m_playerLevels.end() ? CPlayerLevelInfo() : it->second;
}

CPlayerLevelInfo CClientDataModel::ownPlayerLevelInfo() const
{
    return playerLevelInfo(m_account.registerInfo().playerLevel);
}

CStringUtf8 CClientDataModel::anonymizedName(std::uint64_t playerId, const CStringUtf8& name) const
{
    const std::size_t keep = lobbySettings().anonymizePlayerNameChars;
    if (keep == 0 || playerId == m_account.playerId())
        return name;
    const std::size_t length = name.length();
    if (length <= keep)
        return name;
    CStringUtf8 shown = name.mid(0, keep);
    for (std::size_t i = keep; i < length; ++i)
        shown.append('*');
    return shown;
}

void CClientDataModel::setHandsHistoryFolder(const CStringUtf8& folder)
{
    CCriticalSectionLocker lock(m_lock);
    m_handsHistoryFolder = folder;
}

CStringUtf8 CClientDataModel::handsHistoryFolder() const
{
    CCriticalSectionLocker lock(m_lock);
    return m_handsHistoryFolder;
}

CStringUtf8 CClientDataModel::handsHistoryPath() const
{
    CStringUtf8 path = handsHistoryFolder();
    if (path.empty())
        return path;
    if (!path.endsWith("/"))
        path.append('/');
    CStringUtf8 name = m_session.login();
    if (name.empty())
        name = m_account.registerInfo().nickName;
    if (name.empty())
        name = CStringUtf8().append(m_account.playerId());
    path.append(safeFolderName(name));
    path.append('/');
    return path;
}

void CClientDataModel::storeRematchOffer(const RematchOffer& offer)
{
    CCriticalSectionLocker lock(m_lock);
    m_rematchOffers.emplace(offer.tournamentId, offer);
}

bool CClientDataModel::hasRematchOffer(std::uint64_t tournamentId) const
{
    CCriticalSectionLocker lock(m_lock);
    return m_rematchOffers.count(tournamentId) != 0;
}

CClientDataModel::RematchOffer CClientDataModel::takeRematchOffer(std::uint64_t tournamentId)
{
    CCriticalSectionLocker lock(m_lock);
    const auto it = m_rematchOffers.find(tournamentId);
    if (it == m_rematchOffers.end())
        return {};
    RematchOffer offer = it->second;
    m_rematchOffers.erase(it);
    return offer;
}

} // namespace Poker::cdm
