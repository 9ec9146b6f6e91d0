#pragma once

#include "base/CStringUtf8.h"

#include "clientcore/services/notes/CPlayerNote.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace Poker::cc {

// The stored note of an id-keyed map of owned records, or null.
template <typename Map>
auto findIdMapEntry(const Map& map, std::uint64_t id) -> decltype(map.begin()->second.get())
{
    const auto it = map.find(id);
    return it == map.end() ? nullptr : it->second.get();
}

// The logged-in player's notes, by noted player id, plus the older local file "PlayerNotes.xml"
// whose notes are uploaded after login and which is deleted once the server has them. GUI thread.
class CPlayerNotesStore {
public:
    void put(std::unique_ptr<CPlayerNote> note);
    CPlayerNote* find(std::uint64_t id) const { return findIdMapEntry(m_notes, id); }
    bool remove(std::uint64_t id);
    std::vector<CPlayerNote*> list() const;
    void clear() { m_notes.clear(); }
    bool isEmpty() const { return m_notes.empty(); }
    bool hasChangedNotes() const;
    bool hasFile() const { return !m_filePath.empty(); }
    std::uint64_t owner() const { return m_owner; }
    // A new owner without a loaded file drops the notes: they were the previous player's.
    void setOwner(std::uint64_t id);
    // Reads every child of the root as a note; the path is kept only when all of them were read.
    // Raises the base library's XML or conversion exception.
    void loadFile(const vex::base::CStringUtf8& path);
    // Deletes the file; the path stays when that fails, so that a later call tries again.
    void removeFile();

private:
    vex::base::CStringUtf8 m_filePath;
    std::unordered_map<std::uint64_t, std::unique_ptr<CPlayerNote>> m_notes;
    std::uint64_t m_owner = 0;
};

} // namespace Poker::cc
