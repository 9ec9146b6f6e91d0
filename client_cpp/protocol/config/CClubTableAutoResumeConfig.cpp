#include "protocol/config/CClubTableAutoResumeConfig.h"

#include "base/Exceptions.h"
#include "base/xml/CXmlElem.h"
#include "base/xml/CXmlWriter.h"
#include "base/xml/EXmlException.h"

namespace Poker {

void CClubTableAutoResumeConfig::setDefault()
{
    m_resumeNumPlayers[{2, 2}] = {2};
    m_resumeNumPlayers[{3, 3}] = {2, 3};
    m_resumeNumPlayers[{4, 6}] = {2, 3, 4, 5};
    m_resumeNumPlayers[{7, 10}] = {2, 3, 4, 5, 6};
}

void CClubTableAutoResumeConfig::configure(const CXmlElem& element)
{
    CClubTableAutoResumeConfig copy(*this);
    copy.m_resumeNumPlayers.clear();
    const CXmlElem container = (!element.isNull() && element.hasChild("player-table")) ? element.child("player-table")
                                                                                        : element;
    if (container.isNull())
        throw vex::base::xml::EXmlNullNode();
    for (CXmlElem players = container.firstChildElement(); !players.isNull(); players = players.nextSiblingElement()) {
        if (players.name() != "players")
            continue;
        const std::uint32_t from = attrToUInt32(players.attribute("from"));
        const std::uint32_t to = attrToUInt32(players.attribute("to"));
        if (from < 2)
            throw vex::base::ELogicError("From value must be greater or equal than 2");
        if (from > to)
            throw vex::base::ELogicError("From value must be less or equal than to value");
        std::vector<std::uint64_t> counts;
        for (CXmlElem resume = players.firstChildElement(); !resume.isNull(); resume = resume.nextSiblingElement()) {
            if (resume.name() == "resume")
                counts.push_back(attrToUInt32(resume.attribute("value")));
        }
        copy.m_resumeNumPlayers[{from, to}] = std::move(counts);
    }
    *this = std::move(copy);
}

void CClubTableAutoResumeConfig::save(CXmlWriter& writer)
{
    writer.writeStartElement("player-table");
    for (const auto& [range, counts] : m_resumeNumPlayers) {
        writer.writeStartElement("players");
        writer.writeAttribute("from", CStringUtf8::fromUInt64(range.from));
        writer.writeAttribute("to", CStringUtf8::fromUInt64(range.to));
        for (std::uint64_t count : counts) {
            writer.writeStartElement("resume");
            writer.writeAttribute("value", CStringUtf8::fromUInt64(count));
            writer.writeEndElement();
        }
        writer.writeEndElement();
    }
    writer.writeEndElement();
}

} // namespace Poker
