#pragma once

#include <string>

namespace velmora::cli {

// The password of a command: the environment variable VELMORA_PASSWORD, else the first line of
// standard input; never the command line, where every user of the machine could read it.
std::string readPassword();

} // namespace velmora::cli
