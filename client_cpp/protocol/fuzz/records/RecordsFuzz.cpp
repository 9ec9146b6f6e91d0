// Every record kind read at a version taken from the input (the third byte picks the kind),
// then printed and written again: what it writes must be what it measures, and reading those
// bytes back must give the same bytes.

#include "base/Exceptions.h"
#include "base/fuzz/FuzzSupport.h"
#include "protocol/fuzz/FuzzVersion.h"
#include "protocol/serialization/CAttributesInfo.h"
#include "protocol/money/CCurrencyExchangeRateInfo.h"
#include "protocol/money/CCurrencyInfo.h"
#include "protocol/records/CAnimationEvent.h"
#include "protocol/records/CCountryInfo.h"
#include "protocol/records/CCurrencyAcceptedExchangeRateInfo.h"
#include "protocol/records/CCurrencyAmountInfo.h"
#include "protocol/records/CCurrencyExchangeProbeInfo.h"
#include "protocol/records/CDesk.h"
#include "protocol/records/CFinancialLimitsInfo.h"
#include "protocol/records/CGrantTicketInfo.h"
#include "protocol/records/CIPGeoManualInfo.h"
#include "protocol/records/CPairUIntInfo.h"
#include "protocol/records/CPlayerFeatureInfo.h"
#include "protocol/records/CPlayerGroupAssignment.h"
#include "protocol/records/CPlayerInTournamentInfo.h"
#include "protocol/records/CPlayerInfo.h"
#include "protocol/records/CPlayerLevelInfo.h"
#include "protocol/records/CPlayerLimitsInfo.h"
#include "protocol/records/CPlayerNotificationInfo.h"
#include "protocol/records/CPlayerStatisticBaseInfo.h"
#include "protocol/records/CPlayerStatisticInfo.h"
#include "protocol/records/CServerInfo.h"
#include "protocol/records/CTableInfo.h"
#include "protocol/records/CTablePlayerInfo.h"
#include "protocol/records/CTableSpectatorInfo.h"
#include "protocol/records/CTermsOfUseInfo.h"
#include "protocol/records/CTournamentInfoEx.h"
#include "protocol/records/CTournamentPrizeDistribution.h"
#include "protocol/records/CTournamentShootoutRoundInfo.h"
#include "protocol/serialization/CInStream.h"
#include "protocol/serialization/COutStream.h"

#include <cstdlib>
#include <functional>
#include <memory>

using namespace Poker;

namespace {

using Maker = std::function<std::unique_ptr<ISerializable>()>;

template <class R>
Maker maker()
{
    return [] { return std::unique_ptr<ISerializable>(new R()); };
}

const std::vector<Maker>& kinds()
{
    static const std::vector<Maker> all = {
        maker<CTableInfo>(),      maker<CTableInfoState>(),     maker<CTablePlayerInfo>(),
        maker<CTablePlayerInfoEx>(), maker<CTableSpectatorInfo>(), maker<CDesk>(),
        maker<CAnimationEvent>(), maker<CCurrencyInfo>(),       maker<CCurrencyExchangeRateInfo>(),
        maker<CPlayerLimitsInfo>(), maker<CAttributesInfo>(),
        // account, currency exchange and statistics records
        maker<CCurrencyAcceptedExchangeRateInfo>(), maker<CCurrencyAmountInfo>(), maker<CCurrencyExchangeProbeInfo>(),
        maker<CGrantTicketInfo>(), maker<CPlayerFeatureInfo>(), maker<CPlayerLevelInfo>(), maker<CCountryInfo>(),
        maker<CPlayerStatisticBaseInfo>(), maker<CPlayerStatisticInfo>(), maker<CFinancialLimitsInfo>(),
        maker<CTermsOfUseInfo>(), maker<CPlayerNotificationInfo>(), maker<CIPGeoManualInfo>(),
        maker<CPlayerGroupAssignment>(), maker<CPairUIntInfo>(), maker<CServerInfo>(), maker<CPlayerInfo>(),
        maker<CTournamentInfo>(), maker<CTournamentInfoEx>(), maker<CPlayerInTournamentInfo>(),
        maker<CTournamentPrizeDistribution>(), maker<CTournamentShootoutRoundInfo>(),
    };
    return all;
}

std::string written(const ISerializable& record, int version)
{
    COutStream out(version);
    record.write(out);
    return std::string(out.bytes());
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    std::vector<std::string> seeds;
    for (std::size_t kind = 0; kind < kinds().size(); ++kind)
        for (int version : {200, 458, 677})
            seeds.push_back(fuzz::versionPrefix(version) + static_cast<char>(kind) +
                            written(*kinds()[kind](), version));
    vex::base::fuzz::writeSeedsIfAsked(seeds);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const int version = fuzz::versionOf(data, size);
    if (size < 1)
        return 0;
    const auto record = kinds()[data[0] % kinds().size()]();
    CInStream in(data + 1, static_cast<int>(size - 1), version);
    try {
        record->read(in);
    } catch (const vex::base::EException&) {
        return 0;
    }
    if (in.isFailed())
        return 0;
    (void)record->toString(static_cast<std::uint32_t>(version));
    std::string once;
    try {
        once = written(*record, version);
    } catch (const vex::base::EException&) {
        return 0;
    }
    if (once.size() != record->size(static_cast<std::uint32_t>(version)))
        std::abort(); // size and write disagree
    const auto again = kinds()[data[0] % kinds().size()]();
    CInStream back(once.data(), static_cast<int>(once.size()), version);
    again->read(back);
    if (back.isFailed() || written(*again, version) != once)
        std::abort(); // a written record does not read back to the same bytes
    return 0;
}
