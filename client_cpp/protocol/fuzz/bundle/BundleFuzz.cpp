// String bundle lines in both syntaxes, then a lookup of every key that the input names.

#include "base/Exceptions.h"
#include "base/fuzz/FuzzSupport.h"
#include "protocol/strings/CStringBundle.h"

using namespace Poker;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    vex::base::fuzz::writeSeedsIfAsked({
        "menu.open=Open\nmenu.open.de=\\u00d6ffnen\n# comment\nbad=\\x\n",
        "key::q1=:q2=value\\n with escape\\t\n",
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    vex::base::CStringUtf8 text;
    if (!vex::base::fuzz::textOf(data, size, text))
        return 0;
    std::vector<vex::base::CStringUtf8> lines;
    std::string line;
    for (char c : text.toStdString()) {
        if (c == '\n') {
            lines.emplace_back(line.c_str());
            line.clear();
        } else {
            line.push_back(c);
        }
    }
    lines.emplace_back(line.c_str());
    for (bool qualified : {false, true}) {
        CStringBundle bundle;
        try {
            bundle.parseLines(lines, qualified);
            for (const auto& l : lines)
                (void)bundle.translate(l, "", "");
        } catch (const vex::base::EException&) {
        }
    }
    return 0;
}
