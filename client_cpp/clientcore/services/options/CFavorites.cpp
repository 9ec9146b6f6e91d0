#include "clientcore/services/options/CFavorites.h"

#include "base/EException.h"

#include "clientcore/services/options/IPlayerOptionRequests.h"
#include "clientcore/services/settings/CSettingsStore.h"

#include <QByteArray>
#include <QList>

namespace Poker::cc {

using vex::base::CStringUtf8;

namespace {

// The server value, or the setting that older versions kept locally when the server has none.
QByteArray valueOrLocal(const CStringUtf8& text, const char* settingsKey)
{
    if (!text.empty())
        return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
    const CStringUtf8 local = CSettingsStore().getString(settingsKey);
    return QByteArray(local.data(), static_cast<qsizetype>(local.size()));
}

} // namespace

void CFavoriteTables::load(const CStringUtf8& text)
{
    m_ids.clear();
    const QByteArray value = valueOrLocal(text, "FavoriteTable");
    if (value.isEmpty())
        return;
    for (const QByteArray& piece : value.split(';')) {
        try {
            m_ids.insert(CStringUtf8(piece.constData(), static_cast<std::size_t>(piece.size())).toUInt64());
        } catch (const vex::base::EException&) {
            return;
        }
    }
}

CStringUtf8 CFavoriteTables::toText() const
{
    CStringUtf8 text;
    for (std::uint64_t id : m_ids) {
        if (!text.empty())
            text.append(';');
        text.appendUInt64(id);
    }
    return text;
}

void CFavoriteSeats::load(const CStringUtf8& text)
{
    m_seats.clear();
    const QByteArray value = valueOrLocal(text, "FavoriteSeat");
    for (const QByteArray& entry : value.split(' ')) {
        const QList<QByteArray> parts = entry.split(':');
        if (parts.size() < 2)
            continue;
        bool indexOk = false;
        bool keyOk = false;
        const uint index = parts[1].toUInt(&indexOk);
        const int key = parts[0].toInt(&keyOk);
        if (indexOk && keyOk)
            m_seats[key] = index;
    }
}

CStringUtf8 CFavoriteSeats::toText() const
{
    CStringUtf8 text;
    for (const auto& [key, index] : m_seats) {
        if (!text.empty())
            text.append(' ');
        text.appendInt64(key).append(':').appendUInt64(index);
    }
    return text;
}

CFavorites::CFavorites(IPlayerOptionRequests& requests, std::function<void(std::uint64_t)> onTableChanged)
    : m_requests(requests), m_onTableChanged(std::move(onTableChanged))
{
}

void CFavorites::addFavoriteTable(std::uint64_t tableId)
{
    if (m_tables.ids().insert(tableId).second)
        tablesChanged(tableId);
}

void CFavorites::removeFavoriteTable(std::uint64_t tableId)
{
    if (m_tables.ids().erase(tableId) != 0)
        tablesChanged(tableId);
}

void CFavorites::tablesChanged(std::uint64_t tableId)
{
    m_requests.requestSetPlayerOption("FavoriteTable", m_tables.toText());
    if (m_onTableChanged)
        m_onTableChanged(tableId);
}

void CFavorites::setFavoriteSeat(std::int32_t seatKey, std::uint64_t seatIndex)
{
    if (seatIndex == CFavoriteSeats::kNoSeat)
        m_seats.seats().erase(seatKey);
    else
        m_seats.seats()[seatKey] = seatIndex;
    m_requests.requestSetPlayerOption("FavoriteSeat", m_seats.toText());
}

std::uint64_t CFavorites::favoriteSeat(std::int32_t seatKey) const
{
    const auto& seats = m_seats.seats();
    const auto it = seats.find(seatKey);
    return it == seats.end() ? CFavoriteSeats::kNoSeat : it->second;
}

} // namespace Poker::cc
