// Parses a document and walks it by a path taken from the input's first line.

#include "base/Exceptions.h"
#include "base/fuzz/FuzzSupport.h"
#include "base/xml/CXmlElem.h"
#include "base/xml/CXmlParser.h"

using namespace vex::base;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::writeSeedsIfAsked({
        "config/logging/level\n<config><logging><level value=\"debug\"/></logging></config>",
        "a/b[2]/@x\n<?xml version=\"1.0\"?><a><b x=\"1\"/><b x=\"2\">t&amp;</b></a>",
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    CStringUtf8 text;
    if (!fuzz::textOf(data, size, text))
        return 0;
    const std::string all = text.toStdString();
    const std::size_t newline = all.find('\n');
    const CStringUtf8 path(all.substr(0, newline).c_str());
    const CStringUtf8 body(newline == std::string::npos ? "" : all.substr(newline + 1).c_str());
    try {
        xml::CXmlDocument document(body);
        const xml::CXmlElem root = xml::rootElement(document);
        (void)xml::CXmlParser::path(root, path);
    } catch (const EException&) {
    }
    return 0;
}
