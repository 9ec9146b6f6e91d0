#include "formsmanager/CTableFormModelStandIn.h"

namespace Poker::models {

CTableFormModelStandIn::CTableFormModelStandIn(Facts facts, QObject* parent)
    : QObject(parent)
    , m_facts(std::move(facts))
{
}

} // namespace Poker::models
