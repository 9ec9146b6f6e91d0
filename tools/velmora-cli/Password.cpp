#include "Password.h"

#include <cstdlib>
#include <iostream>

namespace velmora::cli {

std::string readPassword()
{
    if (const char* fromEnvironment = std::getenv("VELMORA_PASSWORD"))
        return fromEnvironment;
    std::string line;
    std::getline(std::cin, line);
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return line;
}

} // namespace velmora::cli
