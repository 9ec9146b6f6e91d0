#include "ServerTarget.h"

#include "TestMessageTypes.h"
#include "cdm/connection/ConnectionMessageTypes.h"
#include "cdm/engine/CClientDataModel.h"
#include "protocol/config/CLocalConnectionSettings.h"
#include "protocol/messages/CMessageFactory.h"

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

std::unique_ptr<Poker::cdm::CClientDataModel> makeSteppedModel(bool tls, const std::string& caFile)
{
    Poker::CMessageFactory& factory = Poker::CMessageFactory::instance();
    Poker::cdm::registerConnectionMessageTypes(factory);
    velmora::testserver::registerTestMessageTypes(factory);
    Poker::CLocalConnectionSettings::instance().enableSimpleSocket = !tls;
    Poker::cdm::CClientDataModel::Options options;
    options.startWorker = false;
    const vex::base::CStringUtf8 ca = caFile.empty() ? vex::base::CStringUtf8()
                                                     : vex::base::CStringUtf8(readWholeFile(caFile).c_str());
    auto model = std::make_unique<Poker::cdm::CClientDataModel>(factory, options, vex::base::CStringUtf8(), ca);
    model->setClientIdentity(VEX_VERSION ".0", "en", "");
    return model;
}

} // namespace velmora::cli
