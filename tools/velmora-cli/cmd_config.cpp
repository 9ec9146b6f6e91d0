// velmora-cli config: loads a client configuration document as the lobby server sends it and
// prints the resulting record, or the exact error that would reject it.
#include "base/CStringUtf8.h"
#include "base/xml/CXmlElem.h"
#include "protocol/config/CMiniConfig.h"
#include "protocol/config/ConfigConverters.h"

#include <cstdio>
#include <exception>
#include <fstream>
#include <sstream>

int cmdConfig(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: velmora-cli config FILE\n");
        return 2;
    }
    std::ifstream file(argv[1], std::ios::binary);
    if (!file) {
        std::fprintf(stderr, "velmora-cli config: cannot read '%s'\n", argv[1]);
        return 2;
    }
    std::ostringstream text;
    text << file.rdbuf();
    Poker::registerConfigConverterTables();
    Poker::CMiniConfig config;
    try {
        const std::string content = text.str();
        const vex::base::xml::CXmlDocument document(vex::base::CStringUtf8(content.data(), content.size()));
        config.loadFromXml(vex::base::xml::rootElement(document), 1);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "velmora-cli config: %s\n", e.what());
        return 1;
    }
    std::fputs(config.toText().c_str(), stdout);
    return 0;
}
