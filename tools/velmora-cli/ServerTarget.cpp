#include "ServerTarget.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace velmora::cli {

bool parseServerTarget(const std::string& text, ServerTarget& target)
{
    const auto colon = text.rfind(':');
    if (colon == std::string::npos || colon == 0)
        return false;
    target.host = text.substr(0, colon);
    if (target.host.size() > 2 && target.host.front() == '[' && target.host.back() == ']')
        target.host = target.host.substr(1, target.host.size() - 2);
    try {
        target.port = std::stoi(text.substr(colon + 1));
    } catch (...) {
        return false;
    }
    return target.port > 0 && target.port < 65536;
}

std::string readWholeFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace velmora::cli
