#include "cdm/stores/CCountriesStore.h"

#include <algorithm>

namespace Poker::cdm {

using vex::base::CCriticalSectionLocker;
using vex::base::CStringUtf8;

void CCountriesStore::setCountries(const std::vector<CCountryInfo>& countries)
{
    CCriticalSectionLocker lock(m_lock);
    m_byId.clear();
    m_idByIsoCode.clear();
    m_idByName.clear();
    for (const CCountryInfo& country : countries)
        addCountryLocked(country);
}

void CCountriesStore::addCountry(const CCountryInfo& country)
{
    CCriticalSectionLocker lock(m_lock);
    addCountryLocked(country);
}

void CCountriesStore::addCountryLocked(const CCountryInfo& country)
{
    if (country.name.empty())
        return;
    if (!country.isoCode.empty()) {
        m_idByIsoCode[country.isoCode.toUpper()] = country.id;
        m_idByName[country.name.toUpper()] = country.id;
    }
    m_byId[country.id] = country;
}

CCountryInfo CCountriesStore::getCountry(std::uint64_t countryId) const
{
    CCriticalSectionLocker lock(m_lock);
    const auto it = m_byId.find(countryId);
    return it == m_byId.end() ? CCountryInfo() : it->second;
}

CCountryInfo CCountriesStore::byIdLocked(const std::map<CStringUtf8, std::uint64_t>& index,
                                         const CStringUtf8& key) const
{
    const auto id = index.find(key.toUpper());
    if (id == index.end())
        return CCountryInfo();
    const auto it = m_byId.find(id->second);
    return it == m_byId.end() ? CCountryInfo() : it->second;
}

CCountryInfo CCountriesStore::getCountryByIsoCode(const CStringUtf8& code) const
{
    CCriticalSectionLocker lock(m_lock);
    return byIdLocked(m_idByIsoCode, code);
}

CCountryInfo CCountriesStore::getCountryByName(const CStringUtf8& name) const
{
    CCriticalSectionLocker lock(m_lock);
    return byIdLocked(m_idByName, name);
}

std::vector<CCountryInfo> CCountriesStore::getCountries() const
{
    std::vector<CCountryInfo> countries;
    {
        CCriticalSectionLocker lock(m_lock);
        countries.reserve(m_byId.size());
        for (const auto& [id, country] : m_byId)
            countries.push_back(country);
    }
    std::stable_sort(countries.begin(), countries.end(),
                     [](const CCountryInfo& a, const CCountryInfo& b) { return a.name < b.name; });
    return countries;
}

bool CCountriesStore::isNameLess(std::uint64_t a, std::uint64_t b) const
{
    if (a == b)
        return false;
    if (a == 0)
        return true;
    if (b == 0)
        return false;
    CCriticalSectionLocker lock(m_lock);
    const auto first = m_byId.find(a);
    const auto second = m_byId.find(b);
    if (first == m_byId.end())
        return second != m_byId.end() || a < b;
    if (second == m_byId.end())
        return false;
    return first->second.name < second->second.name;
}

std::uint64_t CCountriesStore::version() const
{
    CCriticalSectionLocker lock(m_lock);
    return m_version;
}

void CCountriesStore::setVersion(std::uint64_t version)
{
    CCriticalSectionLocker lock(m_lock);
    m_version = version;
}

bool CCountriesStore::applyCountries(const std::vector<CCountryInfo>& countries, std::uint64_t version)
{
    CCriticalSectionLocker lock(m_lock); // re-entrant: the list and its version change in one step
    if (m_version != 0 && m_version >= version)
        return false;
    setCountries(countries);
    m_version = version;
    return true;
}

} // namespace Poker::cdm
