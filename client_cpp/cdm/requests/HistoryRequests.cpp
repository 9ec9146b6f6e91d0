// Senders of the player's history pages: cash hands, bets, results per stay, statistics and
// tournaments, each a filtered page (recordsLimit records from recordsOffset). Every sender lists
// its fields in wire order as data and one writer fills them, so a sender is its field list.

#include "cdm/engine/CClientDataModel.h"
#include "cdm/requests/RequestFields.h"
#include "cdm/requests/RequestLog.h"
#include "protocol/messages/CMessage.h"
#include "protocol/serialization/CIdListHolder.h"
#include "protocol/serialization/CVecHolder.h"

#include <variant>

namespace Poker::cdm {

using vex::base::CStringUtf8;
using namespace request;

namespace {

enum HistoryRequestType : int {
    rtMyResults = 746,         // GetMyGamesMyResults
    rtMyResultsDetails = 748,  // GetMyGamesMyResultsDetails
    rtTournaments = 750,       // GetMyGamesTournaments
    rtTournamentsDetails = 752, // GetMyGamesTournamentsDetails
    rtCashHands = 754,         // GetMyGamesCashHands
    rtMyStatistics = 756,      // GetMyGamesMyStatistics
    rtHistoryTournamentPlayers = 809, // GetHistoryTournamentPlayers
    rtMyBets = 938,            // GetMyGamesMyBets
};

// An id field, told apart from an int one.
struct IdValue {
    std::uint64_t value;
};

using FieldValue = std::variant<const CStringUtf8*, int, IdValue, const CClientDataModel::FilterSet*,
                                const CClientDataModel::IdSet*, const std::vector<CStringUtf8>*>;

struct PageField {
    const char* name;
    FieldValue value;
};

template <class... F>
struct Overloaded : F... {
    using F::operator()...;
};
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

// A set's elements come out of std::set sorted and unique, which is what the server expects of
// the filter lists.
void writeField(CMessage& message, const PageField& field)
{
    std::visit(Overloaded{
                   [&](const CStringUtf8* text) { setText(message, field.name, *text); },
                   [&](int number) { setInt(message, field.name, number); },
                   [&](IdValue id) { setId(message, field.name, id.value); },
                   [&](const CClientDataModel::FilterSet* set) {
                       auto* list = message.fieldHolder<CVecHolder<int>>(field.name);
                       for (const int value : *set)
                           list->add(value);
                   },
                   [&](const CClientDataModel::IdSet* set) {
                       auto* list = message.fieldHolder<CIdListHolder>(field.name);
                       for (const std::uint64_t value : *set)
                           list->add(value);
                   },
                   [&](const std::vector<CStringUtf8>* texts) { appendTexts(message, field.name, *texts); },
               },
               field.value);
}

enum class Outstanding { OnePerKind, Any };

// One page request: skipped while one of its kind is pending (when asked), else built in field
// order, registered and sent or held. A logic error is logged with the prefix.
bool sendPage(CClientDataModel& model, int type, const char* prefix, Outstanding rule,
              const std::vector<PageField>& fields, const void* requester)
{
    if (rule == Outstanding::OnePerKind && model.isRequestPending(type))
        return false;
    return runLogged(prefix, [&] {
        std::shared_ptr<CMessage> message = model.newRequest(type);
        for (const PageField& field : fields)
            writeField(*message, field);
        model.registerAndSend(message, requester);
    });
}

// The filters the cash-hands and results pages share, in their order; each page adds its own
// field at `ownAt`.
struct TableFilters {
    const CStringUtf8& dateFrom;
    const CStringUtf8& dateTo;
    std::uint64_t playerId;
    const CClientDataModel::FilterSet& gameTypes;
    const CClientDataModel::FilterSet& numSeats;
    const CClientDataModel::FilterSet& moneyTypes;
    const CClientDataModel::FilterSet& potTypes;
    int resultType;
    const CClientDataModel::FilterSet& stakesTypes;
    int recordsLimit;
    int recordsOffset;
};

std::vector<PageField> tableFilterFields(const TableFilters& f, const PageField& own, std::size_t ownAt)
{
    std::vector<PageField> fields{{"dateFrom", &f.dateFrom},       {"dateTo", &f.dateTo},
                                  {"playerId", IdValue{f.playerId}}, {"gameTypes", &f.gameTypes},
                                  {"numSeats", &f.numSeats},       {"moneyTypes", &f.moneyTypes},
                                  {"potTypes", &f.potTypes},       {"stakesTypes", &f.stakesTypes},
                                  {"resultType", f.resultType},    {"recordsLimit", f.recordsLimit},
                                  {"recordsOffset", f.recordsOffset}};
    fields.insert(fields.begin() + static_cast<std::ptrdiff_t>(ownAt), own);
    return fields;
}

} // namespace

bool CClientDataModel::requestGetMyGamesCashHands(const CStringUtf8& dateFrom, const CStringUtf8& dateTo,
                                                  std::uint64_t playerId, const FilterSet& gameTypes,
                                                  const FilterSet& numSeats, const FilterSet& moneyTypes,
                                                  const FilterSet& potTypes, int resultType,
                                                  const FilterSet& stakesTypes, int recordsLimit, int recordsOffset,
                                                  const void* requester)
{
    const TableFilters filters{dateFrom, dateTo,   playerId,    gameTypes,    numSeats,     moneyTypes,
                               potTypes, resultType, stakesTypes, recordsLimit, recordsOffset};
    // Never one game: the whole page.
    return sendPage(*this, rtCashHands, "CClientDataModel::requestGetMyGamesCashHands : ", Outstanding::OnePerKind,
                    tableFilterFields(filters, {"gameId", IdValue{0}}, 3), requester);
}

bool CClientDataModel::requestGetMyGamesMyBets(const std::vector<CStringUtf8>& providers, const FilterSet& moneyTypes,
                                               const CStringUtf8& dateFrom, const CStringUtf8& dateTo,
                                               std::uint64_t playerId, int resultType, int recordsLimit,
                                               int recordsOffset, const CStringUtf8& sortBy, const void* requester)
{
    return sendPage(*this, rtMyBets, "CClientDataModel::requestGetMyGamesMyBets : ", Outstanding::OnePerKind,
                    {{"dateFrom", &dateFrom},
                     {"dateTo", &dateTo},
                     {"playerId", IdValue{playerId}},
                     {"resultType", resultType},
                     {"recordsLimit", recordsLimit},
                     {"recordsOffset", recordsOffset},
                     {"sortBy", &sortBy},
                     {"moneyTypes", &moneyTypes},
                     {"providers", &providers}},
                    requester);
}

bool CClientDataModel::requestGetMyGamesMyResults(const CStringUtf8& dateFrom, const CStringUtf8& dateTo,
                                                  std::uint64_t playerId, const FilterSet& gameTypes,
                                                  const FilterSet& numSeats, const FilterSet& moneyTypes,
                                                  const FilterSet& potTypes, int resultType,
                                                  const FilterSet& stakesTypes, int recordsLimit, int recordsOffset,
                                                  const void* requester)
{
    const CStringUtf8 noNameFilter;
    const TableFilters filters{dateFrom, dateTo,   playerId,    gameTypes,    numSeats,     moneyTypes,
                               potTypes, resultType, stakesTypes, recordsLimit, recordsOffset};
    return sendPage(*this, rtMyResults, "CClientDataModel::requestGetMyGamesMyResults : ", Outstanding::OnePerKind,
                    tableFilterFields(filters, {"tableNameFilter", &noNameFilter}, 2), requester);
}

bool CClientDataModel::requestGetMyGamesMyResultsDetails(const IdSet& playerOnTableIds, int recordsLimit,
                                                         int recordsOffset, const void* requester)
{
    return sendPage(*this, rtMyResultsDetails, "CClientDataModel::requestGetMyGamesMyResultsDetails : ",
                    Outstanding::OnePerKind,
                    {{"playerOnTableIds", &playerOnTableIds},
                     {"recordsLimit", recordsLimit},
                     {"recordsOffset", recordsOffset}},
                    requester);
}

bool CClientDataModel::requestGetMyGamesMyStatistics(const CStringUtf8& dateFrom, const CStringUtf8& dateTo,
                                                     std::uint64_t playerId, const FilterSet& gameTypes,
                                                     int statisticsType, const void* requester)
{
    return sendPage(*this, rtMyStatistics, "CClientDataModel::requestGetMyGamesMyStatistics : ",
                    Outstanding::OnePerKind,
                    {{"dateFrom", &dateFrom},
                     {"dateTo", &dateTo},
                     {"playerId", IdValue{playerId}},
                     {"statisticsType", statisticsType},
                     {"gameTypes", &gameTypes}},
                    requester);
}

bool CClientDataModel::requestGetMyGamesTournaments(const CStringUtf8& dateFrom, const CStringUtf8& dateTo,
                                                    std::uint64_t playerId, const FilterSet& scheduledTypes,
                                                    const FilterSet& gameTypes, const FilterSet& moneyTypes,
                                                    int resultType, const FilterSet& entryFeeTypes, int recordsLimit,
                                                    int recordsOffset, const void* requester)
{
    const CStringUtf8 noNameFilter;
    return sendPage(*this, rtTournaments, "CClientDataModel::requestGetMyGamesTournaments : ", Outstanding::Any,
                    {{"dateFrom", &dateFrom},
                     {"dateTo", &dateTo},
                     {"playerId", IdValue{playerId}},
                     {"tournamentNameFilter", &noNameFilter},
                     {"scheduledTypes", &scheduledTypes},
                     {"gameTypes", &gameTypes},
                     {"moneyTypes", &moneyTypes},
                     {"resultType", resultType},
                     {"entryFeeTypes", &entryFeeTypes},
                     {"recordsLimit", recordsLimit},
                     {"recordsOffset", recordsOffset}},
                    requester);
}

bool CClientDataModel::requestGetMyGamesTournamentsDetails(const IdSet& playerInTournamentsIds, int recordsLimit,
                                                           int recordsOffset, const void* requester)
{
    return sendPage(*this, rtTournamentsDetails, "CClientDataModel::requestGetMyGamesTournamentsDetails : ",
                    Outstanding::OnePerKind,
                    {{"playerInTournamentsIds", &playerInTournamentsIds},
                     {"recordsLimit", recordsLimit},
                     {"recordsOffset", recordsOffset}},
                    requester);
}

void CClientDataModel::requestHistoryTournamentPlayers(std::uint64_t tournamentId, int offset, int amount,
                                                       const CStringUtf8& sortBy, const void* requester)
{
    std::shared_ptr<CMessage> message = newRequest(rtHistoryTournamentPlayers);
    for (const PageField& field : {PageField{"tournamentId", IdValue{tournamentId}}, PageField{"offset", offset},
                                   PageField{"amount", amount}, PageField{"sortBy", &sortBy}})
        writeField(*message, field);
    registerAndSend(message, requester);
}

} // namespace Poker::cdm
