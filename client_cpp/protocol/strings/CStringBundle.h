#pragma once

#include "base/CStringUtf8.h"
#include "base/CStringUtf8Hash.h"

#include <mutex>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace Poker {

class ILocaleContext;

// Texts by translation key and up to two qualifiers, read from bundle files of lines
// "key:=text". A lookup prefers the text for both qualifiers, then the first, then the
// second, then the unqualified one; an unknown key comes back as itself.
//
// Plain syntax: a key's last dotted piece that is one of the parameters (the language
// codes) is its first qualifier ("menu.open.en"). Qualified syntax: "key::q1=:q2".
class CStringBundle {
public:
    using Parameters = std::unordered_set<vex::base::CStringUtf8, vex::base::CStringUtf8Hash>;

    CStringBundle();
    ~CStringBundle();
    CStringBundle(const CStringBundle&) = delete;
    CStringBundle& operator=(const CStringBundle&) = delete;

    // Replaces the entries by those of the file; file errors (EOSError) leave the bundle empty.
    void load(const vex::base::CStringUtf8& path, bool qualifiedSyntax);
    // Replaces the entries by those of the lines. A line with a bad escape is skipped and logged.
    void parseLines(const std::vector<vex::base::CStringUtf8>& lines, bool qualifiedSyntax);
    void clear();

    bool hasKey(const vex::base::CStringUtf8& key, const vex::base::CStringUtf8& qualifier1,
                const vex::base::CStringUtf8& qualifier2) const;
    bool hasKey(const vex::base::CStringUtf8& key, const ILocaleContext& context) const;
    vex::base::CStringUtf8 translate(const vex::base::CStringUtf8& key,
                                     const vex::base::CStringUtf8& qualifier1,
                                     const vex::base::CStringUtf8& qualifier2) const;
    vex::base::CStringUtf8 translate(const vex::base::CStringUtf8& key, const ILocaleContext& context) const;

    void setParameters(Parameters parameters);
    Parameters getParameters() const;

private:
    struct EntryKey {
        vex::base::CStringUtf8 key;
        vex::base::CStringUtf8 qualifier1;
        vex::base::CStringUtf8 qualifier2;
        bool operator==(const EntryKey&) const = default;
    };
    struct EntryKeyHash {
        std::size_t operator()(const EntryKey& k) const noexcept;
    };
    using Lock = std::lock_guard<std::recursive_mutex>;

    void parseLine(const vex::base::CStringUtf8& line, bool qualifiedSyntax);
    EntryKey splitPlainKey(std::string_view keyPart) const;
    const vex::base::CStringUtf8* find(const vex::base::CStringUtf8& key,
                                       const vex::base::CStringUtf8& qualifier1,
                                       const vex::base::CStringUtf8& qualifier2) const;

    mutable std::recursive_mutex m_lock;
    std::unordered_map<EntryKey, vex::base::CStringUtf8, EntryKeyHash> m_entries;
    Parameters m_parameters;
};

} // namespace Poker
