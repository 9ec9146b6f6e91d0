#include "cdm/stores/CCountriesStore.h"

#include <gtest/gtest.h>

namespace Poker::cdm {
namespace {

using vex::base::CStringUtf8;

CCountryInfo country(std::uint64_t id, const char* iso, const char* name)
{
    CCountryInfo c;
    c.id = id;
    c.isoCode = iso;
    c.name = name;
    return c;
}

std::vector<CCountryInfo> sample()
{
    return {country(1, "DE", "Germany"), country(2, "at", "Austria"), country(3, "", "Nowhere"),
            country(4, "XX", ""), country(5, "BR", "\xc3\x96sterreich-like"), country(6, "fr", "France")};
}

TEST(CountriesStore, LookupsIgnoreAsciiCase)
{
    CCountriesStore store;
    store.setCountries(sample());
    struct Case {
        const char* key;
        bool byIso;
        std::uint64_t expectedId; // 0: not found
    };
    const Case cases[] = {
        {"de", true, 1},       {"De", true, 1},         {"AT", true, 2},    {"Fr", true, 6},
        {"", true, 0},         {"XX", true, 0},         {"germany", false, 1}, {"AUSTRIA", false, 2},
        {"Nowhere", false, 0}, {"", false, 0},          {"\xc3\x96STERREICH-LIKE", false, 5},
        {"\xc3\xb6sterreich-like", false, 0}, // only ASCII letters change case
    };
    for (const Case& c : cases) {
        const CCountryInfo found = c.byIso ? store.getCountryByIsoCode(c.key) : store.getCountryByName(c.key);
        EXPECT_EQ(found.id, c.expectedId) << c.key << (c.byIso ? " (iso)" : " (name)");
    }
    EXPECT_EQ(store.getCountry(3).name, "Nowhere"); // no ISO code: by id only
    EXPECT_EQ(store.getCountry(4).id, 0u);          // no name: not stored
    EXPECT_EQ(store.getCountry(99).minAgeToPlay, 18u);
}

TEST(CountriesStore, SortedByNameBytes)
{
    CCountriesStore store;
    store.setCountries(sample());
    std::vector<CStringUtf8> names;
    for (const CCountryInfo& c : store.getCountries())
        names.push_back(c.name);
    EXPECT_EQ(names, (std::vector<CStringUtf8>{"Austria", "France", "Germany", "Nowhere", "\xc3\x96sterreich-like"}));
}

TEST(CountriesStore, IsNameLess)
{
    CCountriesStore store;
    store.setCountries(sample());
    struct Case {
        std::uint64_t a, b;
        bool less;
    };
    const Case cases[] = {
        {0, 0, false}, {0, 1, true}, {0, 99, true}, {1, 0, false}, {1, 1, false},
        {2, 1, true},  {1, 2, false}, // Austria < Germany
        {98, 99, true}, {99, 98, false}, // both unknown: by id
        {99, 1, true},  {1, 99, false},  // unknown before known
    };
    for (const Case& c : cases)
        EXPECT_EQ(store.isNameLess(c.a, c.b), c.less) << c.a << " < " << c.b;
}

TEST(CountriesStore, ListIsAppliedOnlyWhenNewer)
{
    CCountriesStore store;
    EXPECT_TRUE(store.applyCountries({country(1, "DE", "Germany")}, 5));
    EXPECT_FALSE(store.applyCountries({country(2, "AT", "Austria")}, 5));
    EXPECT_FALSE(store.applyCountries({country(2, "AT", "Austria")}, 4));
    EXPECT_EQ(store.getCountries().size(), 1u);
    EXPECT_EQ(store.version(), 5u);

    store.setVersion(0); // the language changed: the next list applies whatever its version
    EXPECT_TRUE(store.applyCountries({country(2, "AT", "Austria")}, 3));
    EXPECT_EQ(store.getCountry(1).id, 0u); // replaced whole
    EXPECT_EQ(store.getCountryByIsoCode("de").id, 0u);
    EXPECT_EQ(store.version(), 3u);
}

} // namespace
} // namespace Poker::cdm
