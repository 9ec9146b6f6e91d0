#include "protocol/records/CListenerInfo.h"

#include "base/CFile.h"
#include "base/EException.h"
#include "base/xml/CXmlElem.h"
#include "base/xml/CXmlWriter.h"
#include "protocol/serialization/RecordHolderMakers.h"
#include "protocol/serialization/RecordSchema.h"

namespace Poker {

using vex::base::CStringUtf8;
using R = CListenerInfo;
using F = rec::FieldsOf<R>;
using T = rec::TextOf<R>;

namespace {

void appendPresence(CStringUtf8& out, const CStringUtf8& data)
{
    out.append(data.empty() ? "No " : "Yes");
}

void appendCertPresence(const R& r, CStringUtf8& out, std::uint32_t)
{
    appendPresence(out, r.certData);
}

void appendCaPresence(const R& r, CStringUtf8& out, std::uint32_t)
{
    appendPresence(out, r.caData);
}

CStringUtf8 attributeOr(const vex::base::xml::CXmlElem& element, const char* name, const CStringUtf8& fallback)
{
    return element.hasAttribute(name) ? element.attribute(name).value() : fallback;
}

bool isOneOf(const CStringUtf8& value, std::initializer_list<const char*> choices)
{
    for (const char* choice : choices)
        if (value == choice)
            return true;
    return false;
}

} // namespace

template <>
struct RecordSchema<R> {
    static constexpr const char* kListName = "CListenerInfo";
    static constexpr rec::Field<R> kFields[] = {
        F::field<&R::channel, rec::Text>("channel"),
        F::field<&R::address, rec::Text>("address"),
        F::field<&R::port, rec::Raw>("port"),
        F::field<&R::listenAddress, rec::Text>("listenAddress"),
        F::field<&R::listenPort, rec::Raw>("listenPort"),
        F::field<&R::wsUri, rec::Text, rec::zero>("wsUri", rec::from(246)),
        F::field<&R::socketType, rec::Text>("socketType"),
        F::field<&R::protocolType, rec::Text>("protocolType"),
        F::field<&R::sslVersion, rec::Text>("sslVersion"),
        F::field<&R::frameType, rec::Text>("frameType"),
        F::field<&R::certData, rec::Text>("certData"),
        F::field<&R::caData, rec::Text>("caData"),
    };
    static constexpr const char* kTextOpen = "CListenerInfo( ";
    static constexpr rec::Show<R> kText[] = {
        T::show<&R::channel>("channel="),
        T::show<&R::socketType>(", socket="),
        T::show<&R::protocolType>(", protocol="),
        T::show<&R::sslVersion>(", ssl-version="),
        T::show<&R::frameType>(", frame-type="),
        T::show<&R::address>(", address="),
        T::show<&R::port>(", port="),
        T::show<&R::listenAddress>(", listen-address="),
        T::show<&R::listenPort>(", listen-port="),
        T::showAlways<&R::wsUri>(", ws-uri="),
        T::piece(", cert-data=", &appendCertPresence),
        T::piece(", ca-data=", &appendCaPresence),
    };
    static constexpr const char* kTextClose = " )";
};
template struct RecordCodec<R>;
template struct ListHolderMaker<R>;

void CListenerInfo::read(CInStream& in)
{
    Record::read(in);
    normalise();
}

void CListenerInfo::normalise()
{
    if (!isOneOf(socketType, {"Simple", "SSL"}))
        socketType = "Simple";
    if (!isOneOf(protocolType, {"Binary", "JSON"}))
        protocolType = "Binary";
    if (!isOneOf(sslVersion, {"TLSv1", "TLSv1_2", "SSLv23"}))
        sslVersion = "TLSv1";
    if (!frameType.empty() && frameType != "ws")
        frameType.clear();
}

void CListenerInfo::configure(const vex::base::xml::CXmlElem& element)
{
    channel = attributeOr(element, "channel", {});
    address = attributeOr(element, "address", {});
    port = element.attribute("port").value().toUInt32();
    listenAddress = attributeOr(element, "listen-address", "::");
    listenPort = element.hasAttribute("listen-port") ? element.attribute("listen-port").value().toUInt32() : port;
    wsUri = attributeOr(element, "ws-uri", {});
    socketType = element.attribute("socket-type").value();
    protocolType = element.attribute("protocol-type").value();
    sslVersion = attributeOr(element, "ssl-version", "TLSv1");
    frameType = attributeOr(element, "frame-type", {});

    // The certificate files are read whole; a file that cannot be read names the listener.
    const auto load = [this](const CStringUtf8& path) {
        try {
            return vex::base::loadFileToString(path);
        } catch (const vex::base::EException& e) {
            CStringUtf8 message(e.what());
            message.append(" for listener with channel='").append(channel).append("', port='").appendUInt64(port);
            message.append("', socket='").append(socketType).append("', protocol='").append(protocolType).append("'");
            throw vex::base::EException(message);
        }
    };
    const char* certAttribute = element.hasAttribute("pem-file") ? "pem-file" : element.hasAttribute("cert-file") ? "cert-file" : nullptr;
    certFile = certAttribute != nullptr ? element.attribute(certAttribute).value() : CStringUtf8();
    certData = certAttribute != nullptr ? load(certFile) : CStringUtf8();
    caFile = attributeOr(element, "ca-file", {});
    caData = element.hasAttribute("ca-file") ? load(caFile) : CStringUtf8();
    normalise();
}

void CListenerInfo::setDefault()
{
    *this = CListenerInfo();
}

void CListenerInfo::save(vex::base::xml::CXmlWriter& writer)
{
    const auto number = [](std::uint32_t value) { return CStringUtf8().appendUInt64(value); };
    if (!channel.empty())
        writer.writeAttribute("channel", channel);
    if (!address.empty())
        writer.writeAttribute("address", address);
    writer.writeAttribute("port", number(port));
    if (listenAddress != "::")
        writer.writeAttribute("listen-address", listenAddress);
    if (listenPort != port)
        writer.writeAttribute("listen-port", number(listenPort));
    if (!wsUri.empty())
        writer.writeAttribute("ws-uri", wsUri);
    writer.writeAttribute("socket-type", socketType);
    writer.writeAttribute("protocol-type", protocolType);
    if (!frameType.empty())
        writer.writeAttribute("frame-type", frameType);
    if (sslVersion != "TLSv1")
        writer.writeAttribute("ssl-version", sslVersion);
    if (!certFile.empty())
        writer.writeAttribute("cert-file", certFile);
    if (!caFile.empty())
        writer.writeAttribute("ca-file", caFile);
}

} // namespace Poker
