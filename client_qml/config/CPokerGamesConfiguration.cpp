#include "config/CPokerGamesConfiguration.h"

namespace Poker::common {

bool CPokerGamesConfiguration::enableRummyGames() const
{
    return m_enableRummyPoints || m_enableRummyDeals || m_enableRummyPool || m_enableRummyOkey ||
           m_enableRummyOkeyPool;
}

} // namespace Poker::common
