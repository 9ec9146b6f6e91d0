#pragma once

#include "base/CCriticalSection.h"
#include "base/CStringUtf8.h"
#include "protocol/records/CCountryInfo.h"

#include <cstdint>
#include <map>
#include <vector>

namespace Poker::cdm {

// The countries the server sent (Countries, the answer to GetCountries) with look-ups by id,
// by ISO code and by name (both without regard to the case of ASCII letters), a list sorted
// by name, and the version of the stored list (0: none). Every operation holds the store's
// lock for its whole body; `getCountries` sorts its copy after leaving it.
class CCountriesStore {
public:
    // Replaces the whole list.
    void setCountries(const std::vector<CCountryInfo>& countries);
    // A country without a name is ignored; one without an ISO code is kept but reachable
    // by id only. A later country with the same id or key takes it over.
    void addCountry(const CCountryInfo& country);

    // Copies; a default record (id 0, minimum age 18) when unknown.
    CCountryInfo getCountry(std::uint64_t countryId) const;
    CCountryInfo getCountryByIsoCode(const vex::base::CStringUtf8& code) const;
    CCountryInfo getCountryByName(const vex::base::CStringUtf8& name) const;
    // Every stored country sorted by name (bytes compared as unsigned values).
    std::vector<CCountryInfo> getCountries() const;
    // A strict order of country ids by country name for sorting other lists: id 0 first,
    // unknown ids before known ones and among themselves by id.
    bool isNameLess(std::uint64_t a, std::uint64_t b) const;

    std::uint64_t version() const;
    void setVersion(std::uint64_t version);
    // Applies a received list when no list is stored or the received version is newer;
    // true when applied.
    bool applyCountries(const std::vector<CCountryInfo>& countries, std::uint64_t version);

private:
    void addCountryLocked(const CCountryInfo& country);
    CCountryInfo byIdLocked(const std::map<vex::base::CStringUtf8, std::uint64_t>& index,
                            const vex::base::CStringUtf8& key) const;

    mutable vex::base::CCriticalSection m_lock;
    std::map<std::uint64_t, CCountryInfo> m_byId;
    std::map<vex::base::CStringUtf8, std::uint64_t> m_idByIsoCode;
    std::map<vex::base::CStringUtf8, std::uint64_t> m_idByName;
    std::uint64_t m_version = 0;
};

} // namespace Poker::cdm
