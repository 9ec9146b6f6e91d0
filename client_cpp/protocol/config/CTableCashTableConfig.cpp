#include "protocol/config/CTableCashTableConfig.h"

namespace Poker::cash {

vex::base::logging::CLogger& listLogger()
{
    static vex::base::logging::CLogger logger("Poker.Config.TableCashTable");
    return logger;
}

} // namespace Poker::cash
