#include "clientcore/webapi/WebApiLog.h"

Q_LOGGING_CATEGORY(lcWebApi, "CC.WebServicesRequestor")
