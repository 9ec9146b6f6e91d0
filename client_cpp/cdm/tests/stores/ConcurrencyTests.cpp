#include "cdm/stores/CCountriesStore.h"
#include "cdm/stores/CSelectedTables.h"
#include "cdm/stores/CSessionStore.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace Poker::cdm {
namespace {

// The handler thread replaces the country list while the GUI thread reads it: a reader sees
// one list or the other, whole, never a list being rebuilt (and, under ThreadSanitizer, no race).
TEST(StoreConcurrency, CountryListIsReplacedInOneStep)
{
    auto country = [](std::uint64_t id, const char* iso, const char* name) {
        CCountryInfo c;
        c.id = id;
        c.isoCode = iso;
        c.name = name;
        return c;
    };
    const std::vector<CCountryInfo> first{country(1, "DE", "Germany"), country(2, "AT", "Austria")};
    const std::vector<CCountryInfo> second{country(3, "FR", "France"), country(4, "IT", "Italy"),
                                           country(5, "ES", "Spain")};
    CCountriesStore store;
    store.setCountries(first);
    std::atomic<bool> stop{false};
    std::thread writer([&] {
        for (int i = 0; i < 2000; ++i)
            store.setCountries(i % 2 ? first : second);
        stop = true;
    });
    int torn = 0;
    while (!stop) {
        const std::size_t size = store.getCountries().size();
        torn += size != first.size() && size != second.size();
        const CCountryInfo de = store.getCountryByIsoCode("de");
        torn += de.id != 0 && de.id != 1; // the index never points at another country's record
    }
    writer.join();
    EXPECT_EQ(torn, 0);
}

// Senders on the GUI thread and answer handlers on the worker add and remove requesters of the
// same keys; every key ends up absent once every requester left.
TEST(StoreConcurrency, SelectionsFromTwoThreads)
{
    CSelectedTables selected;
    const int mine = 0, theirs = 0;
    auto churn = [&](const void* requester) {
        for (int i = 0; i < 2000; ++i) {
            selected.add(static_cast<std::uint64_t>(i % 7 + 1), 0, requester);
            selected.remove(static_cast<std::uint64_t>(i % 7 + 1), 0, requester);
        }
    };
    std::thread other(churn, &theirs);
    churn(&mine);
    other.join();
    for (std::uint64_t id = 1; id <= 7; ++id)
        EXPECT_FALSE(selected.contains(id, 0)) << id;
}

// The lock-free credentials flag follows the texts it summarises.
TEST(StoreConcurrency, CredentialFlagFollowsTheTexts)
{
    CSessionStore session;
    std::atomic<bool> stop{false};
    std::thread reader([&] {
        while (!stop)
            (void)session.hasCredentials();
    });
    for (int i = 0; i < 1000; ++i) {
        session.setLogin("alice");
        session.setPassword("alice-pass");
        session.clearCredentials();
    }
    stop = true;
    reader.join();
    EXPECT_FALSE(session.hasCredentials());
    session.setPassword("p");
    EXPECT_TRUE(session.hasCredentials());
}

} // namespace
} // namespace Poker::cdm
