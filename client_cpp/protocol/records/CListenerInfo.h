#pragma once

#include "base/CStringUtf8.h"
#include "base/xml/IConfigurable.h"
#include "protocol/serialization/Record.h"

#include <cstdint>

namespace Poker {

// One network listener of a server: its channel, the address and port it announces and the
// ones it binds, the WebSocket resource, the socket kind, the message protocol, the TLS
// version, the frame type and the certificate texts. It is also configured from the
// attributes of an element of a configuration document and saved back as such. The
// certificate paths stay local; only the certificate contents travel, and they never appear
// in the log text.
class CListenerInfo : public Record<CListenerInfo>, public vex::base::config::IConfigurable {
public:
    vex::base::CStringUtf8 channel;
    vex::base::CStringUtf8 address;
    std::uint32_t port = 0;
    vex::base::CStringUtf8 listenAddress;
    std::uint32_t listenPort = 0;
    vex::base::CStringUtf8 socketType = "Simple";
    vex::base::CStringUtf8 protocolType = "Binary";
    vex::base::CStringUtf8 sslVersion = "TLSv1";
    vex::base::CStringUtf8 frameType;
    vex::base::CStringUtf8 certData;
    vex::base::CStringUtf8 caData;
    vex::base::CStringUtf8 certFile;
    vex::base::CStringUtf8 caFile;
    vex::base::CStringUtf8 wsUri;

    // A received listener keeps only the choices it knows (see normalise).
    using Record::read;
    void read(CInStream& in) override;

    // --- IConfigurable ------------------------------------------------------------------------
    void configure(const vex::base::xml::CXmlElem& element) override;
    void setDefault() override;
    void save(vex::base::xml::CXmlWriter& writer) override;

    // Any socket kind, protocol, TLS version or frame type other than the known ones becomes
    // the default ("Simple", "Binary", "TLSv1", plain frames); case counts.
    void normalise();
};
extern template struct RecordCodec<CListenerInfo>;

} // namespace Poker
