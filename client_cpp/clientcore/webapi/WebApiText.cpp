#include "clientcore/webapi/WebApiText.h"

#include "clientcore/services/notifications/IAppManagerLink.h"

namespace Poker::cc::webapi {

vex::base::CStringUtf8 translate(const char* key, const std::string& argument)
{
    auto* link = IAppManagerLink::instance();
    const std::string format = link ? link->localizedText(key) : std::string(key);
    std::string out;
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] != '%') {
            out += format[i];
            continue;
        }
        if (i + 1 < format.size())
            out += format[i + 1] == '1' ? argument : std::string(1, format[i + 1]);
        ++i;
    }
    return utf8(out);
}

} // namespace Poker::cc::webapi
