// Number and date texts: the parsers of the text core over any UTF-8 input.

#include "base/CDateTime.h"
#include "base/Exceptions.h"
#include "base/fuzz/FuzzSupport.h"

using namespace vex::base;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::writeSeedsIfAsked({"2030-01-01 00:00:00", "-9223372036854775808", "ff", "1e308", "0.1"});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    CStringUtf8 text;
    if (!fuzz::textOf(data, size, text))
        return 0;
    for (std::int32_t radix : {10, 16}) {
        try {
            (void)text.toInt32(radix);
        } catch (const EException&) {
        }
        try {
            (void)text.toInt64(radix);
        } catch (const EException&) {
        }
    }
    try {
        (void)CDateTime::parse(text);
    } catch (const EException&) {
    }
    return 0;
}
