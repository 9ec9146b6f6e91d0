// Texts the lobby pushes to the player (LobbyCustomTextMessage), each turned into one
// notification by its type: plain pushes, JSON pop-ups and announcements in a small markup
// with links.

#include "cdm/engine/Handlers.h"

#include "base/CDateTime.h"
#include "base/logging/CLogger.h"
#include "base/system/CCrashReportMessage.h"
#include "cdm/engine/CClientDataModel.h"
#include "cdm/engine/HandlerFields.h"
#include "cdm/notifications/CNotification.h"

#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QXmlStreamReader>

#include <charconv>
#include <stdexcept>

namespace Poker::cdm::handlers {

using vex::base::CStringUtf8;

namespace {

VEX_LOG_CATEGORY(s_logger, "CDM.Handlers")

constexpr int kAnnouncement = 1911;      // markup, shown where its flags say
constexpr int kTableAnnouncement = 1912; // markup, shown at tables
constexpr int kPopup = 1913;             // JSON object
constexpr int kPushTypes[] = {1921, 2049};
constexpr int kExpirationDateVersion = 606;
constexpr int kErrorLevel = 2;

constexpr std::uint32_t kShowInLobby = 0x10000;
constexpr std::uint32_t kShowAtTables = 0x20000;
constexpr std::uint32_t kTableOnlyText = 0x40000;

// The optional members a pop-up passes on as they are.
constexpr const char* kPopupExtras[] = {"custom_icon", "link"};

struct PushedText {
    int type = 0;
    CStringUtf8 text;
    CStringUtf8 expirationDate; // empty when absent or invalid
    std::uint64_t confirmationId = 0;
    bool confirmationRequired = false;
};

PushedText readPushedText(const CClientDataModel& model, const CMessage& message)
{
    PushedText pushed;
    pushed.type = field::int32(message, "type");
    pushed.text = field::text(message, "message");
    if (model.serverProtocolVersion() >= kExpirationDateVersion) {
        const CStringUtf8& date = field::text(message, "expirationDate");
        if (vex::base::CDateTime(date).isValid())
            pushed.expirationDate = date;
    }
    pushed.confirmationId = field::id(message, "confirmationId");
    pushed.confirmationRequired = field::flag(message, "confirmationRequired");
    return pushed;
}

// The date and, only when the player has to confirm, the id to confirm with.
void addValidity(CNotification& n, const PushedText& pushed)
{
    if (!pushed.expirationDate.empty())
        n.setParam("expirationDate", pushed.expirationDate);
    if (pushed.confirmationRequired && pushed.confirmationId != 0)
        n.setParamUInt("confirmationId", pushed.confirmationId);
}

CStringUtf8 utf8(const QString& text)
{
    return CStringUtf8(text.toUtf8().constData());
}

void postPush(CClientDataModel& model, const PushedText& pushed, bool withValidity)
{
    auto push = std::make_unique<CNotification>(ntInternalPushNotification);
    push->setParam("message", pushed.text);
    push->setParamInt("type", pushed.type);
    if (withValidity)
        addValidity(*push, pushed);
    model.pushNotification(std::move(push));
}

void handlePopup(CClientDataModel& model, const PushedText& pushed)
{
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray(pushed.text.data(), int(pushed.text.size())));
    if (!document.isObject() || !document.object().contains("text"))
        return;
    const QJsonObject object = document.object();
    auto popup = std::make_unique<CNotification>(ntLobbyPopupText);
    for (const char* key : {"title", "text", "type"})
        popup->setParam(key, utf8(object.value(key).toString()));
    for (const char* key : kPopupExtras)
        if (object.contains(key))
            popup->setParam(key, utf8(object.value(key).toString()));
    addValidity(*popup, pushed);
    if (object.contains("sys_type")) {
        const QString sysType = object.value("sys_type").toString();
        popup->setParam("sys_type", utf8(sysType));
        if (sysType == "in-app-purchase-processed")
            postPush(model, pushed, false);
    }
    if (object.contains("rel") && object.value("rel").isArray()) {
        const QJsonArray rel = object.value("rel").toArray();
        QByteArray joined;
        for (const QJsonValue& element : rel) {
            if (!element.isObject())
                return; // the whole pop-up is dropped
            joined += (joined.isEmpty() ? "" : ",") + QJsonDocument(element.toObject()).toJson(QJsonDocument::Compact);
        }
        if (!rel.isEmpty())
            popup->setParam("rel", CStringUtf8(("{\"rel\":[" + joined + "]}").constData()));
    }
    model.pushNotification(std::move(popup));
}

// ---- the announcement markup

struct MarkupError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// An element of the markup with its child nodes in document order (a text node has no name).
struct Node {
    bool isText = false;
    QString name;
    QString text;
    QXmlStreamAttributes attributes;
    std::vector<Node> children;

    const Node* childElement(const QString& wanted) const
    {
        for (const Node& c : children)
            if (!c.isText && c.name == wanted)
                return &c;
        return nullptr;
    }
    const Node* firstChildElement() const
    {
        for (const Node& c : children)
            if (!c.isText)
                return &c;
        return nullptr;
    }
    // The element's own text: its first child when that is a text node.
    QString ownText() const { return !children.empty() && children.front().isText ? children.front().text : QString(); }
};

void readChildren(QXmlStreamReader& reader, Node& parent)
{
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement: {
            Node child;
            child.name = reader.name().toString();
            child.attributes = reader.attributes();
            readChildren(reader, child);
            parent.children.push_back(std::move(child));
            break;
        }
        case QXmlStreamReader::EndElement:
            return;
        case QXmlStreamReader::Characters: {
            Node text;
            text.isText = true;
            text.text = reader.text().toString();
            parent.children.push_back(std::move(text));
            break;
        }
        default:
            break;
        }
    }
}

Node parseMarkup(const CStringUtf8& message)
{
    QXmlStreamReader reader(QByteArray("<xml>") + QByteArray(message.data(), int(message.size())) + "</xml>");
    Node document;
    readChildren(reader, document);
    if (reader.hasError())
        throw MarkupError(reader.errorString().toStdString());
    if (document.children.empty() || document.children.front().isText)
        throw MarkupError("no root element");
    return std::move(document.children.front());
}

// A decimal attribute; absent reads as 0, anything else that is not a number is refused.
template <class T>
T numberAttribute(const Node& element, const char* name)
{
    if (!element.attributes.hasAttribute(name))
        return 0;
    const std::string text = element.attributes.value(name).toString().toStdString();
    T value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        throw std::invalid_argument(std::string("not a number in attribute ") + name + ": " + text);
    return value;
}

QString attributeOr(const Node& element, const char* name, const char* fallback)
{
    return element.attributes.hasAttribute(name) ? element.attributes.value(name).toString() : QString(fallback);
}

// The target's parts are escaped: a quote in an attribute must not end the href and add
// attributes of its own to the anchor.
QString linkAnchor(const Node& link)
{
    if (!link.attributes.hasAttribute("type"))
        throw MarkupError("link without a type");
    const QString target = link.attributes.value("type").toString() + "/" + attributeOr(link, "id", "0") + "/" +
                           attributeOr(link, "parentId", "0") + "/" + attributeOr(link, "gt", "0");
    return "<a href=\"poker://" + target.toHtmlEscaped() + "\">" + link.ownText() + "</a>";
}

QString assembleText(const Node& textElement)
{
    QString assembled;
    for (const Node& child : textElement.children) {
        if (!assembled.isEmpty() && !assembled.endsWith('\n') && !assembled.endsWith(' '))
            assembled += ' ';
        if (child.isText)
            assembled += child.text;
        else if (child.name == "link")
            assembled += linkAnchor(child);
        else
            assembled += child.ownText();
    }
    return assembled;
}

std::uint32_t displayWord(int type, const Node& textElement)
{
    const auto timeout = numberAttribute<std::int32_t>(textElement, "timeout");
    std::uint32_t word = static_cast<std::uint32_t>(timeout) & 0xFFFFu;
    if (type == kTableAnnouncement)
        return word | kShowAtTables | kTableOnlyText;
    const bool lobby = attributeOr(textElement, "lobby", "") == "true";
    const bool table = attributeOr(textElement, "table", "") == "true";
    if (!lobby && !table)
        return word | kShowInLobby | kShowAtTables;
    return word | (lobby ? kShowInLobby : 0) | (table ? kShowAtTables : 0);
}

void handleAnnouncement(CClientDataModel& model, const PushedText& pushed)
{
    std::unique_ptr<CNotification> announcement;
    try {
        const Node root = parseMarkup(pushed.text);
        // The text element may come bare or wrapped in one element of its own.
        const Node* holder = root.childElement("text") ? &root : root.firstChildElement();
        const Node* text = holder ? holder->childElement("text") : nullptr;
        if (!text)
            throw MarkupError("no text element");
        announcement = std::make_unique<CNotification>(ntTournamentCustomText);
        announcement->setObjectId(numberAttribute<std::uint64_t>(*text, "objectId"));
        announcement->setParamUInt("tournamentId", numberAttribute<std::uint64_t>(*text, "tournamentId"));
        announcement->setIntParam(displayWord(pushed.type, *text));
        announcement->setTag(utf8(assembleText(*text)));
    } catch (const MarkupError& e) {
        VEX_LOG_ERROR(s_logger(), "Error parsing XML of LobbyCustomText message: " << e.what());
        vex::base::system::CCrashReportMessage report(kErrorLevel);
        report << "Error parsing XML of LobbyCustomText";
        report.addExtra("message", e.what());
        return;
    }
    announcement->setParamUInt("confirmationId", pushed.confirmationId);
    if (!pushed.expirationDate.empty())
        announcement->setParam("expirationDate", pushed.expirationDate);
    model.pushNotification(std::move(announcement));
}

} // namespace

void onLobbyCustomText(CClientDataModel& model, CServerCB*, const std::shared_ptr<CMessage>& message)
{
    const PushedText pushed = readPushedText(model, *message);
    qDebug().noquote() << "**** Internal Push notification received, type:" << pushed.type << ", text:\n"
                       << pushed.text.c_str();
    if (pushed.type == kPopup)
        return handlePopup(model, pushed);
    if (pushed.type == kAnnouncement || pushed.type == kTableAnnouncement)
        return handleAnnouncement(model, pushed);
    for (int type : kPushTypes)
        if (pushed.type == type)
            return postPush(model, pushed, true);
    VEX_LOG_ERROR(s_logger(), "LobbyCustomText message of unsupported type received: " << pushed.type);
    vex::base::system::CCrashReportMessage report(kErrorLevel);
    report << "LobbyCustomText message of unsupported type received";
    report.addExtraInt("type", pushed.type);
}

} // namespace Poker::cdm::handlers
