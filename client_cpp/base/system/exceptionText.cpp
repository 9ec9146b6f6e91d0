#include "base/system/exceptionText.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <typeinfo>

namespace vex::base::system {

namespace {

// Texts from outside (type names, foreign what() texts) become valid UTF-8 by dropping what is not.
CStringUtf8 safeText(const char* text)
{
    try {
        return CStringUtf8(text);
    } catch (...) {
        CStringUtf8 out;
        for (const char* p = text; p && *p; ++p)
            if (static_cast<unsigned char>(*p) < 0x80)
                out.append(p, 1);
        return out;
    }
}

} // namespace

CStringUtf8 exceptionTypeName(const std::exception& e)
{
    const char* mangled = typeid(e).name();
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                   std::free);
    return safeText(status == 0 && readable ? readable.get() : mangled);
}

CStringUtf8 exceptionMessage(const std::exception& e)
{
    return safeText(e.what());
}

CStringUtf8 currentExceptionText()
{
    try {
        throw;
    } catch (const std::exception& e) {
        return " Exception " + exceptionTypeName(e) + " caught. Message: " + safeText(e.what());
    } catch (...) {
        return CStringUtf8(" Unknown exception caught.");
    }
}

} // namespace vex::base::system
