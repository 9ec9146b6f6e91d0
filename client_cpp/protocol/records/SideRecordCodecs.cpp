#include "protocol/records/SideRecordCodecs.h"

#include "protocol/convertercatalogue/ConverterCatalogue.h"

namespace Poker::rec {

void MoneyTypeKey::text(vex::base::CStringUtf8& out, std::int32_t v)
{
    const CValueTextConverter* converter = findConverter("MoneyType");
    out.append(converter != nullptr ? converter->findByValue(v).key : CValueTextConverter::fallbackItem().key);
}

} // namespace Poker::rec
