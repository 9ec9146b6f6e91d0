#pragma once

#include "base/CStringUtf8.h"

#include <QString>

#include <cstdint>

namespace vex::base::xml {
class CXmlElem;
}

namespace Poker::cc {

// A private note of the logged-in player on another player. On the server it is the player option
// "player_note_<id>" holding a one-element XML text; `changed` stays set until every save sent
// for it was answered and the last answer succeeded.
class CPlayerNote {
public:
    CPlayerNote() = default;
    CPlayerNote(std::uint64_t id, vex::base::CStringUtf8 nick, vex::base::CStringUtf8 note);

    // Reads "id", "nick", "note" (required) and "modified"; raises the XML or conversion exception.
    void readXml(const vex::base::xml::CXmlElem& element);
    // Empties the note, then reads the text's root element unless the text is empty. Notes come
    // from the server: a document type declaration (the way to declare entities) is refused.
    void fromXmlText(const vex::base::CStringUtf8& text);
    vex::base::CStringUtf8 toXmlText() const;

    vex::base::CStringUtf8 optionKey() const { return optionKeyFor(m_id); }
    static vex::base::CStringUtf8 optionKeyFor(std::uint64_t id);
    static const vex::base::CStringUtf8& optionKeyPrefix();
    // The id of a note option's key; 0 for another prefix or a malformed id.
    static std::uint64_t idFromOptionKey(const vex::base::CStringUtf8& key);

    void setNote(const vex::base::CStringUtf8& note);
    void setModified(const vex::base::CStringUtf8& modified);
    void clearChanged() { m_changed = false; }
    void addPendingSave() { ++m_pendingSaves; }
    std::int32_t releasePendingSave();

    // The note for views that render rich text: markup typed into a note shows as typed.
    QString noteAsRichText() const;

    std::uint64_t id() const { return m_id; }
    const vex::base::CStringUtf8& nick() const { return m_nick; }
    const vex::base::CStringUtf8& note() const { return m_note; }
    const vex::base::CStringUtf8& modified() const { return m_modified; }
    bool changed() const { return m_changed; }
    std::int32_t pendingSaves() const { return m_pendingSaves; }

private:
    std::uint64_t m_id = 0;
    vex::base::CStringUtf8 m_nick;
    vex::base::CStringUtf8 m_note;
    vex::base::CStringUtf8 m_modified;
    bool m_changed = false;
    std::int32_t m_pendingSaves = 0;
};

} // namespace Poker::cc
