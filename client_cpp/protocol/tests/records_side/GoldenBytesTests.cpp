#include "protocol/tests/TestSupport.h"
#include "protocol/tests/records_side/SideRecordSamples.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

using namespace Poker;
using namespace Poker::test::side;
using Poker::test::bytes;
using Poker::test::lowerHex;
using Poker::test::readBack;
using Poker::test::written;

namespace {

constexpr std::uint32_t kAll = 0xFFFFFFFFu;

struct Golden {
    const char* record;
    std::uint32_t version;
    const char* hex;
};

// Built by a small Python encoder written from the field layouts (var-uints, the packed
// amount form, 2-byte text lengths, 4-byte ids up to protocol 458), fed the values of
// SideRecordSamples.h.
constexpr Golden kGolden[] = {
    {"tableSeat", 458, "05 00 00 00 52 64 03 00 28 00 00 00 03 00 00 00 2c 01 00 00"},
    {"tableSeat", kAll, "85 80 80 80 10 52 64 03 00 28 00 00 00 03 00 00 00 ac 02"},
    {"tableEvent", 458, "07 00 00 00 2c ff 02 00 68 69"},
    {"tableEvent", kAll, "07 2c ff 02 00 68 69"},
    {"insurance", kAll, "09 01 02 48 1f 00 25 50 8b 08 80 90 2f 50 09 00 1f 08 04 00 00 00 00 00 00 04 40 03 01"},
    {"jackpotGame", 458, "07 00 00 00 09 00 00 00 59 81 01 26"},
    {"jackpotGame", kAll, "07 09 59 81 01 26"},
    {"personalJackpot", 430, "2c 01 00 00 02 03 00 61 6e 6e 40 12 0f 00 00 00 00 42 50 00 02 00 41 41"},
    {"personalJackpot", kAll, "ac 02 02 03 00 61 6e 6e 40 12 0f 80 80 80 80 10 42 50 00 02 00 41 41 4d"},
    {"fees", 373, "05 00 00 00 03 44 03 00 00 0a 14 1e 02 00 00 00 01 00 00 00"},
    {"fees", 631, "05 03 44 03 00 00 0a 14 1e 02 00 00 00 01 00 00 00 04 00 00 00 06 00 00 00 fe ff ff ff 01 49 02 00 65 31 01 00 58"},
    {"fees", kAll, "05 03 44 03 00 00 0a 14 1e 02 00 00 00 01 00 00 00 04 00 00 00 06 00 00 00 fe ff ff ff 01 49 02 00 65 31 01 00 58 e8 07"},
    {"state", 458, "2c 01 00 00 00 00 00 00 31 00 00 00 07 00 42 61 76 61 72 69 61 02 00 42 59 01 00 15 00 00 00"},
    {"state", 499, "ac 02 00 31 07 00 42 61 76 61 72 69 61 02 00 42 59 01 00 15 00 00 00"},
    {"state", 500, "ac 02 31 07 00 42 61 76 61 72 69 61 02 00 42 59 01 00 15 00 00 00"},
    {"skinBank", 458, "01 00 00 00 02 00 00 00 2c 01 00 00 21 25 00 00 00 48 01 00 c0 00 00 00 00 08 00 00 00"},
    {"skinBank", kAll, "01 02 ac 02 21 25 00 00 00 48 01 00 c0 00 00 00 00 08 00 00 00"},
    {"group", 458, "07 00 00 00 c8 01 01 00 67 01 03 07 00 00 00 2c 01 00 00 00 00 00 00"},
    {"group", kAll, "07 c8 01 01 00 67 01 03 07 ac 02 80 80 80 80 20"},
    {"casinoRound", 424, "04 01 02 00 70 76 02 00 72 31 00 00 00 00 00 00 f8 3f 0b 00 00 00 0c 00 00 00 06 03 01 01 0b 00 00 00 50 64 03 00 05 00 00 00 01 00 6e 00 01 02 00 6f 6b 63 00 00 00 01 00 00 00 01 04 00 00 00 01 d8 04"},
    {"casinoRound", 599, "04 01 02 00 70 76 02 00 72 31 00 00 00 00 00 00 f8 3f 0b 0c 06 03 01 01 0b 50 64 03 00 05 00 00 00 01 00 6e 00 01 02 00 6f 6b 63 01 00 00 00 01 04 01 d8 04 0d 0e 3c"},
    {"casinoRound", kAll, "04 01 02 00 70 76 02 00 72 31 00 00 00 00 00 00 f8 3f 0b 0c 06 03 01 01 0b 50 64 03 00 05 00 00 00 01 00 6e 00 01 02 00 6f 6b 63 01 00 00 00 01 04 01 d8 04 0d 0e 3c 0a 01 02 03 04 21 00 40 35 0c 07 0f"},
    {"mapping", 650, "01 02 03 02 00 00 00 01 00 00 00 02 00 00 00 48 c8 02 00 00 00 03 00 00 00 08 00 00 00"},
    {"mapping", kAll, "01 02 03 02 00 00 00 01 00 00 00 02 00 00 00 48 c8 02 00 00 00 03 00 00 00 08 00 00 00 01 00 00 00 02 00 00 00 01 00 00 00 53"},
    {"playNow", 482, "05 06 02 07 01 01 00 00 00 08 00 00 00 00 00"},
    {"playNow", kAll, "05 06 02 07 01 01 00 00 00 54 0f 00 01 00 78 fd ff ff ff 08 00 00 00 00 00 00 00 00 00 00 00 00"},
    {"listener", 245, "01 00 63 09 00 61 2e 65 78 61 6d 70 6c 65 bb 01 00 00 02 00 3a 3a fb 20 00 00 03 00 53 53 4c 04 00 4a 53 4f 4e 07 00 54 4c 53 76 31 5f 32 02 00 77 73 04 00 43 45 52 54 00 00"},
    {"listener", kAll, "01 00 63 09 00 61 2e 65 78 61 6d 70 6c 65 bb 01 00 00 02 00 3a 3a fb 20 00 00 03 00 2f 77 73 03 00 53 53 4c 04 00 4a 53 4f 4e 07 00 54 4c 53 76 31 5f 32 02 00 77 73 04 00 43 45 52 54 00 00"},
};

// What each sample writes at a version, read back too: the read must take every byte and
// write the same bytes again.
template <class R>
std::function<std::string(std::uint32_t)> writer(R sample)
{
    return [sample](std::uint32_t v) {
        const std::string out = written(sample, static_cast<int>(v));
        EXPECT_EQ(Poker::test::bytesOf(readBack<R>(out, v), v), out) << "read back at " << v;
        return out;
    };
}

const std::map<std::string, std::function<std::string(std::uint32_t)>>& samples()
{
    static const std::map<std::string, std::function<std::string(std::uint32_t)>> all = {
        {"tableSeat", writer(tableSeat())},       {"tableEvent", writer(tableEvent())},
        {"insurance", writer(insurance())},       {"jackpotGame", writer(jackpotGame())},
        {"personalJackpot", writer(personalJackpot())}, {"fees", writer(fees())},
        {"state", writer(state())},               {"skinBank", writer(skinBank())},
        {"group", writer(group())},               {"casinoRound", writer(casinoRound())},
        {"mapping", writer(mapping())},           {"playNow", writer(playNow())},
        {"listener", writer(listener())},
    };
    return all;
}

} // namespace

TEST(SideRecordGolden, FullyFilledRecordsMatchTheIndependentEncoding)
{
    for (const Golden& g : kGolden) {
        SCOPED_TRACE(std::string(g.record) + " at " + std::to_string(g.version));
        EXPECT_EQ(lowerHex(samples().at(g.record)(g.version)), lowerHex(bytes(g.hex)));
    }
}
