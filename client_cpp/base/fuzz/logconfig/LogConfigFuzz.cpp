// Applies a logging configuration document to a logging manager of its own.

#include "base/Exceptions.h"
#include "base/fuzz/FuzzSupport.h"
#include "base/logging/CLoggingManager.h"
#include "base/xml/CXmlElem.h"

using namespace vex::base;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::writeSeedsIfAsked({
        "<logging><logger name=\"root\" level=\"info\"/><appender name=\"c\" type=\"console\"/></logging>",
        "<logging><logger name=\"net.tls\" level=\"trace\" appenders=\"c\"/></logging>",
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    CStringUtf8 text;
    if (!fuzz::textOf(data, size, text))
        return 0;
    try {
        xml::CXmlDocument document(text);
        const xml::CXmlElem root = xml::rootElement(document);
        logging::CLoggingManager manager;
        manager.configure(root);
    } catch (const EException&) {
    }
    return 0;
}
