#include "startup/TranslateWithArg.h"

#include "clientcore/app/CStringsSource.h"

namespace Poker {

namespace startup {

vex::base::CStringUtf8 substituteArgument(std::string_view text, std::string_view argument)
{
    std::string out;
    out.reserve(256);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out += text[i];
            continue;
        }
        if (++i == text.size())
            break;
        if (text[i] == '1')
            out += argument;
        else
            out += text[i];
    }
    return vex::base::CStringUtf8(out.data(), out.size());
}

} // namespace startup

vex::base::CStringUtf8 translateWithArg(const vex::base::CStringUtf8& key, const vex::base::CStringUtf8& argument)
{
    // The lookup takes the bundle's lock; the substitution runs after it is released.
    const vex::base::CStringUtf8 text = cc::CStringsSource::global().translate(key);
    return startup::substituteArgument(text.view(), argument.view());
}

} // namespace Poker
