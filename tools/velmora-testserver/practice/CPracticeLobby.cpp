#include "CPracticeLobby.h"

#include "CPracticeBot.h"

namespace velmora::practice {

CPracticeLobby::CPracticeLobby(const std::vector<TableConfig>& tables, std::vector<std::string> botNames,
                               std::uint64_t seed, Timing timing)
    : m_botNames(std::move(botNames)), m_random(seed), m_timing(timing)
{
    if (m_botNames.empty())
        m_botNames.push_back("Bot");
    for (const TableConfig& config : tables) {
        Entry entry;
        // Each table gets its own shuffle sequence, derived from the lobby's seed.
        entry.table = std::make_unique<CPracticeTable>(config, seed ^ (config.id * 0x9e3779b97f4a7c15ull));
        entry.targetBots = config.bots;
        entry.timing = m_timing;
        for (int i = 0; i < config.bots; ++i)
            seatBot(entry);
        m_tables.push_back(std::move(entry));
    }
}

CPracticeTable* CPracticeLobby::find(std::uint64_t tableId)
{
    for (Entry& entry : m_tables)
        if (entry.table->config().id == tableId)
            return entry.table.get();
    return nullptr;
}

CPracticeTable& CPracticeLobby::addTable(const TableConfig& config, const Timing& timing)
{
    Entry entry;
    entry.table = std::make_unique<CPracticeTable>(config, m_random.below(~0ull));
    entry.timing = timing;
    entry.steady = true;
    m_tables.push_back(std::move(entry));
    return *m_tables.back().table;
}

void CPracticeLobby::removeTable(std::uint64_t tableId)
{
    std::erase_if(m_tables, [&](const Entry& entry) { return entry.table->config().id == tableId; });
}

int CPracticeLobby::botCount(const CPracticeTable& table) const
{
    int count = 0;
    for (const auto& seat : table.seats())
        count += isBot(seat.player) ? 1 : 0;
    return count;
}

void CPracticeLobby::seatBot(Entry& entry)
{
    CPracticeTable& table = *entry.table;
    const TableConfig& config = table.config();
    for (int seat = 0; seat < static_cast<int>(table.seats().size()); ++seat) {
        if (!table.seats()[static_cast<std::size_t>(seat)].empty())
            continue;
        const PlayerId id = m_nextBotId++;
        const std::string& name = m_botNames[(id - kFirstBotId) % m_botNames.size()];
        const Chips span = config.maxBuyIn - config.minBuyIn;
        const Chips buyIn = config.minBuyIn + static_cast<Chips>(m_random.below(static_cast<std::uint64_t>(span) + 1));
        table.sit(seat, id, name, buyIn, true);
        return;
    }
}

void CPracticeLobby::varyBots(Entry& entry)
{
    if (entry.steady)
        return;
    CPracticeTable& table = *entry.table;
    const std::int64_t now = 0; // no hand runs, so leaving starts no turn
    // Broke bots leave; now and then one more leaves or a new one sits down, so the lobby's
    // counts move, while one seat always stays free for a person.
    for (const auto& seat : table.seats())
        if (isBot(seat.player) && seat.stack == 0)
            table.leave(seat.player, now);
    if (!m_timing.varyBots)
        return;
    const std::uint64_t roll = m_random.below(8);
    if (roll == 0 && entry.targetBots > 1)
        --entry.targetBots;
    else if (roll == 1 && entry.targetBots + 1 < table.config().seats)
        ++entry.targetBots;
    while (botCount(table) > entry.targetBots)
        for (const auto& seat : table.seats())
            if (isBot(seat.player)) {
                table.leave(seat.player, now);
                break;
            }
    while (botCount(table) < entry.targetBots && table.seatedCount() < table.config().seats)
        seatBot(entry);
}

void CPracticeLobby::changed(CPracticeTable& table)
{
    if (m_onChange)
        m_onChange(table);
}

int CPracticeLobby::tick(std::int64_t nowMillis)
{
    int ended = 0;
    for (Entry& entry : m_tables)
        ended += tickTable(entry, nowMillis);
    return ended;
}

int CPracticeLobby::tickTable(Entry& entry, std::int64_t nowMillis)
{
    CPracticeTable& table = *entry.table;
    if (entry.dealing && !table.handInProgress()) {
        // A person's action (or leaving) ended the hand between two ticks: pause from now.
        entry.dealing = false;
        entry.nextHandAt = nowMillis + entry.timing.betweenHandsMillis;
        return 1;
    }
    if (!table.handInProgress()) {
        if (nowMillis < entry.nextHandAt)
            return 0;
        std::vector<PlayerId> before;
        for (const auto& seat : table.seats())
            before.push_back(seat.player);
        varyBots(entry);
        if (!table.startHand(nowMillis)) {
            entry.nextHandAt = nowMillis + entry.timing.betweenHandsMillis;
            bool moved = false;
            for (std::size_t i = 0; i < before.size(); ++i)
                moved = moved || before[i] != table.seats()[i].player;
            if (moved)
                changed(table);
            return 0;
        }
        entry.dealing = true;
        changed(table);
    }
    for (;;) {
        const int seat = table.toAct();
        if (!table.handInProgress()) {
            entry.dealing = false;
            entry.nextHandAt = nowMillis + entry.timing.betweenHandsMillis;
            return 1;
        }
        const PlayerId player = table.seats()[static_cast<std::size_t>(seat)].player;
        const std::int64_t turnStarted = table.deadline() - table.config().turnMillis;
        if (isBot(player)) {
            if (nowMillis < turnStarted + entry.timing.botMillis)
                return 0;
            // A refused choice would be a bot fault; folding keeps the table moving.
            if (table.act(player, CPracticeBot::decide(table), nowMillis) != TableError::kNone)
                table.act(player, {ActionKind::kFold, 0}, nowMillis);
        } else if (!table.expire(nowMillis)) {
            return 0;
        }
        changed(table);
    }
}

} // namespace velmora::practice
