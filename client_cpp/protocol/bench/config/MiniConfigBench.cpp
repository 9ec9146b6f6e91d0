// Time to load the full client configuration document into the record, with and without parsing.
#include "base/CStringUtf8.h"
#include "base/xml/CXmlElem.h"
#include "protocol/config/CMiniConfig.h"
#include "protocol/config/ConfigConverters.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>

namespace {

std::string documentText()
{
    std::ifstream file(VEX_CONFIG_DOCUMENT, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

void loadParsedDocument(benchmark::State& state)
{
    Poker::registerConfigConverterTables();
    const std::string text = documentText();
    const vex::base::xml::CXmlDocument document(vex::base::CStringUtf8(text.data(), text.size()));
    const vex::base::xml::CXmlElem root = vex::base::xml::rootElement(document);
    Poker::CMiniConfig config;
    std::int64_t version = 0;
    for (auto _ : state)
        config.loadFromXml(root, ++version);
    benchmark::DoNotOptimize(config.m_miniConfigVersion);
}
BENCHMARK(loadParsedDocument)->Unit(benchmark::kMicrosecond);

void parseAndLoadDocument(benchmark::State& state)
{
    Poker::registerConfigConverterTables();
    const vex::base::CStringUtf8 text(documentText().c_str());
    Poker::CMiniConfig config;
    std::int64_t version = 0;
    for (auto _ : state) {
        const vex::base::xml::CXmlDocument document(text);
        config.loadFromXml(vex::base::xml::rootElement(document), ++version);
    }
    benchmark::DoNotOptimize(config.m_miniConfigVersion);
}
BENCHMARK(parseAndLoadDocument)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
