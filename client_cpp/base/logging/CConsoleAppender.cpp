#include "base/logging/CConsoleAppender.h"

#include <cstdio>

namespace vex::base::logging {

void CConsoleAppender::write(const char* text, std::size_t)
{
    // Without a usable standard output the line is simply lost.
    std::puts(text);
}

} // namespace vex::base::logging
