#include "CPracticeTournament.h"

#include "protocol/records/CLevelsConfig.h"

#include <algorithm>
#include <utility>

namespace velmora::practice {

namespace {

// The blind levels are the tournaments' default level table.
const Poker::CLevelsConfig& levels()
{
    static const Poker::CLevelsConfig config;
    return config;
}

constexpr Chips kMostChips = 1'000'000'000'000;

} // namespace

const char* CPracticeTournament::errorText(EntryError error)
{
    switch (error) {
    case EntryError::kNone: return "";
    case EntryError::kClosed: return "Registration is closed";
    case EntryError::kFull: return "The tournament is full";
    case EntryError::kAlready: return "Already registered";
    case EntryError::kNotEntered: return "Not registered";
    case EntryError::kStarted: return "The tournament has started";
    }
    return "";
}

CPracticeTournament::CPracticeTournament(Config config, std::vector<std::string> botNames, Hooks hooks)
    : m_config(std::move(config)), m_botNames(std::move(botNames)), m_hooks(std::move(hooks))
{
    if (m_botNames.empty())
        m_botNames.push_back("Bot");
}

std::pair<Chips, Chips> CPracticeTournament::blindsAt(int level) const
{
    const Poker::CLevelsConfig::Level stakes = levels().levelStakes(static_cast<std::uint32_t>(level), "Default", true);
    return {stakes.baseStake, 2 * stakes.baseStake};
}

Chips CPracticeTournament::ante() const
{
    return levels().levelStakes(static_cast<std::uint32_t>(m_level), "Default", true).ante;
}

const CPracticeTournament::Entrant* CPracticeTournament::entrant(PlayerId player) const
{
    const auto it = std::find_if(m_entrants.begin(), m_entrants.end(), [&](const auto& e) { return e.player == player; });
    return it == m_entrants.end() ? nullptr : &*it;
}

CPracticeTournament::Entrant* CPracticeTournament::find(PlayerId player)
{
    return const_cast<Entrant*>(std::as_const(*this).entrant(player));
}

int CPracticeTournament::remaining() const
{
    return static_cast<int>(std::count_if(m_entrants.begin(), m_entrants.end(), [](const auto& e) { return e.place < 0; }));
}

bool CPracticeTournament::lateEntryOpen(std::int64_t nowMillis) const
{
    return !m_config.sitAndGo && m_state == kRunning && nowMillis < m_config.startAtMillis + m_config.lateEntryMillis;
}

CPracticeTournament::EntryError CPracticeTournament::enter(PlayerId player, const std::string& name, bool bot,
                                                           std::int64_t nowMillis)
{
    if (m_state == kDone || (m_state == kRunning && !lateEntryOpen(nowMillis)))
        return EntryError::kClosed;
    if (entrant(player))
        return EntryError::kAlready;
    if (static_cast<int>(m_entrants.size()) >= m_config.maxPlayers)
        return EntryError::kFull;
    Entrant& added = m_entrants.emplace_back();
    added.player = player;
    added.name = name;
    added.bot = bot;
    m_lastEntryAt = nowMillis;
    if (m_state == kRunning)
        seat(added, nowMillis);
    return EntryError::kNone;
}

CPracticeTournament::EntryError CPracticeTournament::withdraw(PlayerId player)
{
    if (m_state != kRegistering)
        return EntryError::kStarted;
    const auto it = std::find_if(m_entrants.begin(), m_entrants.end(), [&](const auto& e) { return e.player == player; });
    if (it == m_entrants.end())
        return EntryError::kNotEntered;
    m_entrants.erase(it);
    return EntryError::kNone;
}

void CPracticeTournament::tick(std::int64_t nowMillis)
{
    if (m_state == kRegistering) {
        fillWithBots(nowMillis);
        const bool full = static_cast<int>(m_entrants.size()) >= m_config.maxPlayers;
        const bool due = !m_config.sitAndGo && nowMillis >= m_config.startAtMillis;
        if (m_config.sitAndGo ? full : due && static_cast<int>(m_entrants.size()) >= m_config.minPlayers)
            start(nowMillis);
        return;
    }
    if (m_state != kRunning)
        return;
    // Copied: breaking a table changes the list.
    for (const std::uint64_t id : std::vector<std::uint64_t>(m_tables))
        if (CPracticeTable* table = m_hooks.findTable ? m_hooks.findTable(id) : nullptr)
            if (!table->handInProgress())
                betweenHands(*table, nowMillis);
}

// A sit-and-go with a person in it fills its empty seats with bots, one at a time; a scheduled
// tournament gets its bots once, at the start time, up to its smallest field.
void CPracticeTournament::fillWithBots(std::int64_t nowMillis)
{
    const auto people = std::count_if(m_entrants.begin(), m_entrants.end(), [](const auto& e) { return !e.bot; });
    const auto addBot = [&] {
        const PlayerId id = m_hooks.nextBotId();
        enter(id, m_botNames[id % m_botNames.size()], true, nowMillis);
    };
    if (m_config.sitAndGo) {
        if (people > 0 && static_cast<int>(m_entrants.size()) < m_config.maxPlayers &&
            nowMillis - m_lastEntryAt >= m_config.botFillMillis)
            addBot();
    } else if (nowMillis >= m_config.startAtMillis) {
        while (static_cast<int>(m_entrants.size()) < std::max(m_config.minPlayers, 2 * m_config.tableSize - 3))
            addBot();
    }
}

void CPracticeTournament::start(std::int64_t nowMillis)
{
    m_state = kRunning;
    const int tables = (static_cast<int>(m_entrants.size()) + m_config.tableSize - 1) / m_config.tableSize;
    for (int i = 0; i < tables; ++i) {
        TableConfig table;
        table.id = m_config.id * 100 + static_cast<std::uint64_t>(i) + 1;
        table.name = m_config.name + " table " + std::to_string(i + 1);
        table.seats = m_config.tableSize;
        table.smallBlind = smallBlind();
        table.bigBlind = bigBlind();
        table.minBuyIn = 1;
        table.maxBuyIn = kMostChips;
        table.turnMillis = m_config.turnMillis;
        table.bots = 0;
        table.tournamentId = m_config.id;
        m_hooks.openTable(table);
        m_tables.push_back(table.id);
    }
    for (Entrant& e : m_entrants)
        seat(e, nowMillis);
    if (m_hooks.levelChanged)
        m_hooks.levelChanged();
}

CPracticeTable* CPracticeTournament::emptiestTable()
{
    CPracticeTable* best = nullptr;
    for (const std::uint64_t id : m_tables)
        if (CPracticeTable* table = m_hooks.findTable(id))
            if (table->seatedCount() < table->config().seats && (!best || table->seatedCount() < best->seatedCount()))
                best = table;
    return best;
}

void CPracticeTournament::seat(Entrant& entrant, std::int64_t)
{
    CPracticeTable* table = emptiestTable();
    if (!table)
        return;
    if (entrant.stack == 0)
        entrant.stack = m_config.startStack;
    for (int s = 0; s < table->config().seats; ++s)
        if (table->sit(s, entrant.player, entrant.name, entrant.stack, entrant.bot) == TableError::kNone)
            break;
    entrant.tableId = table->config().id;
    if (m_hooks.seated)
        m_hooks.seated(entrant);
    m_hooks.changed(*table);
}

void CPracticeTournament::betweenHands(CPracticeTable& table, std::int64_t nowMillis)
{
    takeOutBroke(table, nowMillis);
    if (m_state != kRunning)
        return;
    std::uint64_t hands = m_handsClosed;
    for (const std::uint64_t id : m_tables)
        if (const CPracticeTable* t = m_hooks.findTable(id))
            hands += t->handNumber();
    const int level = static_cast<int>(hands / static_cast<std::uint64_t>(std::max(1, m_config.handsPerLevel)));
    if (level != m_level) {
        m_level = level;
        if (m_hooks.levelChanged)
            m_hooks.levelChanged();
    }
    if (table.config().smallBlind != smallBlind())
        table.setBlinds(smallBlind(), bigBlind());
    breakTableIfPossible(nowMillis);
}

// Everyone left without chips is out; several out in one hand share the places below the field
// still in, the one who started the hand with more chips placing better.
void CPracticeTournament::takeOutBroke(CPracticeTable& table, std::int64_t nowMillis)
{
    std::vector<Entrant*> out;
    for (const CPracticeTable::Seat& seat : table.seats()) {
        if (seat.empty())
            continue;
        Entrant* e = find(seat.player);
        if (!e)
            continue;
        e->stack = seat.stack;
        if (seat.stack == 0)
            out.push_back(e);
    }
    if (out.empty())
        return;
    int place = remaining();
    for (Entrant* e : out) {
        table.leave(e->player, nowMillis);
        finish(*e, place--);
    }
    m_hooks.changed(table);
    if (remaining() == 1)
        for (Entrant& winner : m_entrants)
            if (winner.place < 0) {
                finish(winner, 1);
                m_state = kDone;
                for (const std::uint64_t id : m_tables)
                    m_hooks.closeTable(id);
                m_tables.clear();
            }
}

void CPracticeTournament::finish(Entrant& entrant, int place)
{
    entrant.place = place;
    const auto index = static_cast<std::size_t>(place - 1);
    if (index < m_config.prizePercents.size())
        entrant.prize = prizePool() * m_config.prizePercents[index] / 100;
    if (m_hooks.finished)
        m_hooks.finished(entrant);
}

// When the players of the emptiest table fit into the free seats of the others, that table is
// broken between hands and its players move with their stacks.
void CPracticeTournament::breakTableIfPossible(std::int64_t nowMillis)
{
    if (m_tables.size() < 2)
        return;
    CPracticeTable* smallest = nullptr;
    int freeElsewhere = 0;
    for (const std::uint64_t id : m_tables) {
        CPracticeTable* t = m_hooks.findTable(id);
        if (!t || t->handInProgress())
            return;
        if (!smallest || t->seatedCount() < smallest->seatedCount())
            smallest = t;
    }
    for (const std::uint64_t id : m_tables)
        if (CPracticeTable* t = m_hooks.findTable(id); t != smallest)
            freeElsewhere += t->config().seats - t->seatedCount();
    if (smallest->seatedCount() > freeElsewhere)
        return;
    const std::uint64_t broken = smallest->config().id;
    m_handsClosed += smallest->handNumber();
    std::vector<Entrant*> moving;
    for (const CPracticeTable::Seat& seat : smallest->seats())
        if (Entrant* e = seat.empty() ? nullptr : find(seat.player)) {
            e->stack = seat.stack;
            moving.push_back(e);
        }
    m_tables.erase(std::remove(m_tables.begin(), m_tables.end(), broken), m_tables.end());
    m_hooks.closeTable(broken);
    for (Entrant* e : moving)
        seat(*e, nowMillis);
}

} // namespace velmora::practice
