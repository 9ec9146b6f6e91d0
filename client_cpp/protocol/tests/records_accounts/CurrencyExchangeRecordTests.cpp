#include "protocol/tests/records_accounts/AccountTestSupport.h"

#include "base/Exceptions.h"
#include "protocol/records/CCurrencyAcceptedExchangeRateInfo.h"
#include "protocol/records/CCurrencyAmountInfo.h"
#include "protocol/records/CCurrencyExchangeProbeInfo.h"

#include <gtest/gtest.h>

using namespace Poker;
using namespace Poker::test;

namespace {

const CCurrencyAcceptedExchangeRateInfo kAccepted(300, 123456, 5, -2500);
const CCurrencyExchangeProbeInfo kProbe(7, 4294967296ull + 9, 1000, 950, -50, 3000000, 6, 128);

} // namespace

TEST(CurrencyExchangeRecords, GoldenBytesAndRoundTrips)
{
    expectGoldenRows(kAccepted, {{458, "2c 01 00 00 40 12 0f 05 00 00 00 64 4e 00"},
                                 {459, "ac 02 40 12 0f 05 00 00 00 64 4e 00"}});
    // The negative commission keeps its sign; the id above 32 bits loses its high part below 459.
    expectGoldenRows(kProbe, {{458, "07 00 00 00 09 00 00 00 48 1f 00 56 1d 00 72 01 00 80 36 6e 01 00 06 00 00 00 80 "
                                    "00 00 00"},
                              {459, "07 89 80 80 80 10 48 1f 00 56 1d 00 72 01 00 80 36 6e 01 00 06 00 00 00 80 01"}});
    expectGoldenRows(CCurrencyAmountInfo(300, -2500), {{458, "2c 01 00 00 64 4e 00"}, {459, "ac 02 64 4e 00"}});
    expectRoundTripAtEveryEdge(kAccepted, edgesWithIdSwitch<CCurrencyAcceptedExchangeRateInfo>());
    expectRoundTripAtEveryEdge(kProbe, edgesWithIdSwitch<CCurrencyExchangeProbeInfo>());
    EXPECT_TRUE(CCurrencyExchangeProbeInfo::versionEdges().empty());
}

TEST(CurrencyExchangeRecords, SizesOfSmallValues)
{
    EXPECT_EQ(CCurrencyAmountInfo().size(459), 2u);
    EXPECT_EQ(CCurrencyAmountInfo().size(458), 5u);
    EXPECT_EQ(CCurrencyAcceptedExchangeRateInfo().size(459), 7u);
    // The packed rate: 100000 in 3 bytes, 3000000 in 5.
    const std::uint64_t base = CCurrencyExchangeProbeInfo().size(459);
    EXPECT_EQ(CCurrencyExchangeProbeInfo(0, 0, 0, 0, 0, 100000).size(459) - base, 2u);
    EXPECT_EQ(CCurrencyExchangeProbeInfo(0, 0, 0, 0, 0, 3000000).size(459) - base, 4u);
}

TEST(CurrencyExchangeRecords, Texts)
{
    EXPECT_EQ(kAccepted.toString(0).toStdString(),
              "CurrencyAcceptedExchangeRateInfo( srcCurrencyId=300, acceptedExchangeRate=123456, acceptedPrecision=5, "
              "acceptedExchangeAmount=-2500 )");
    EXPECT_EQ(CCurrencyAmountInfo(4, -1).toString(kAllVersions).toStdString(), "CurrencyAmount( currencyId=4, amount=-1 )");
    EXPECT_EQ(kProbe.toString(459).toStdString(),
              "CurrencyExchangeProbe( currencyFromId=7, currencyToId=4294967305, exchangeAmountFrom=1000, "
              "exchangeAmountTo=950, commissionAmount=-50, exchangeRate=3000000, exchangeRatePrecision=6, "
              "exchangeRateId=128 )");
    // Precisions print as unsigned numbers.
    EXPECT_NE(CCurrencyAcceptedExchangeRateInfo(0, 0, -1).toString(0).toStdString().find("acceptedPrecision=4294967295,"),
              std::string::npos);
}

TEST(CurrencyExchangeRecords, MalformedIdStopsTheRead)
{
    // Eleven continuation bytes: longer than any 64-bit number.
    const std::string data = bytes("80 80 80 80 80 80 80 80 80 80 80 01");
    CCurrencyAmountInfo amount(1, 2);
    const std::string message = messageOf<vex::base::ELogicError>([&] {
        CInStream in(data.data(), static_cast<int>(data.size()), 459);
        amount.read(in);
    });
    EXPECT_TRUE(message.starts_with("CVarUIntMSBSerializer::read: offset is too large: offset=70")) << message;
    EXPECT_EQ(amount.amount, 2); // nothing after the bad id was read
}
