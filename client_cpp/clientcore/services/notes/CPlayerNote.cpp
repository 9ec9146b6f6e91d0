#include "clientcore/services/notes/CPlayerNote.h"

#include "base/Exceptions.h"
#include "base/xml/CXmlElem.h"
#include "base/xml/CXmlWriter.h"
#include "base/xml/EXmlException.h"

#include <string_view>
#include <utility>

namespace Poker::cc {

using vex::base::CStringUtf8;

CPlayerNote::CPlayerNote(std::uint64_t id, CStringUtf8 nick, CStringUtf8 note)
    : m_id(id), m_nick(std::move(nick)), m_note(std::move(note))
{
}

void CPlayerNote::readXml(const vex::base::xml::CXmlElem& element)
{
    m_changed = false;
    m_id = element.attribute("id").value().toUInt64();
    m_nick = element.attribute("nick").value();
    m_note = element.attribute("note").value();
    m_modified = element.hasAttribute("modified") ? element.attribute("modified").value() : CStringUtf8();
}

void CPlayerNote::fromXmlText(const CStringUtf8& text)
{
    m_id = 0;
    m_nick.clear();
    m_note.clear();
    m_modified.clear();
    m_changed = false;
    if (text.empty())
        return;
    if (text.view().find("<!DOCTYPE") != std::string_view::npos || text.view().find("<!ENTITY") != std::string_view::npos)
        throw vex::base::xml::EXmlException("Player note with a document type declaration refused");
    const vex::base::xml::CXmlDocument document(text);
    readXml(vex::base::xml::rootElement(document));
}

CStringUtf8 CPlayerNote::toXmlText() const
{
    vex::base::xml::CXmlWriter writer;
    writer.setIndentation(true, '\t', 1);
    writer.writeHeader();
    writer.writeStartElement("player-note");
    writer.writeAttribute("id", CStringUtf8::fromUInt64(m_id));
    writer.writeAttribute("nick", m_nick);
    writer.writeAttribute("note", m_note);
    writer.writeAttribute("modified", m_modified);
    writer.writeEndElement();
    return writer.text();
}

const CStringUtf8& CPlayerNote::optionKeyPrefix()
{
    static const CStringUtf8 prefix("player_note_");
    return prefix;
}

CStringUtf8 CPlayerNote::optionKeyFor(std::uint64_t id)
{
    CStringUtf8 key = optionKeyPrefix();
    key.appendUInt64(id);
    return key;
}

std::uint64_t CPlayerNote::idFromOptionKey(const CStringUtf8& key)
{
    const CStringUtf8& prefix = optionKeyPrefix();
    if (!key.startsWith(prefix))
        return 0;
    try {
        return key.substring(key.data() + prefix.size(), key.end()).toUInt64();
    } catch (const vex::base::EException&) {
        return 0;
    }
}

void CPlayerNote::setNote(const CStringUtf8& note)
{
    if (note != m_note) {
        m_note = note;
        m_changed = true;
    }
}

void CPlayerNote::setModified(const CStringUtf8& modified)
{
    if (modified != m_modified) {
        m_modified = modified;
        m_changed = true;
    }
}

std::int32_t CPlayerNote::releasePendingSave()
{
    if (m_pendingSaves > 0)
        --m_pendingSaves;
    return m_pendingSaves;
}

QString CPlayerNote::noteAsRichText() const
{
    return QString::fromUtf8(m_note.data(), static_cast<qsizetype>(m_note.size())).toHtmlEscaped();
}

} // namespace Poker::cc
