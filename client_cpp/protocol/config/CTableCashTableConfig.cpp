#include "protocol/config/CTableCashTableConfig.h"

namespace Poker::cash {

namespace {

// Constructed with the program, so that logging configuration binds it like every other category.
VEX_LOG_CATEGORY(s_logger, "Poker.Config.TableCashTable")

} // namespace

vex::base::logging::CLogger& listLogger() { return s_logger(); }

} // namespace Poker::cash
