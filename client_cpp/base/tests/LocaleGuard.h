#pragma once

#include <clocale>
#include <string>

namespace vex::base::test {

// Switches the process locale for one test and restores it afterwards.
class LocaleGuard {
public:
    LocaleGuard() : m_saved(std::setlocale(LC_ALL, nullptr)) {}
    ~LocaleGuard() { std::setlocale(LC_ALL, m_saved.c_str()); }
    LocaleGuard(const LocaleGuard&) = delete;
    LocaleGuard& operator=(const LocaleGuard&) = delete;

    // Installs the first available locale whose decimal separator is a comma.
    bool useCommaDecimalLocale()
    {
        for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8", "de_DE", "fr_FR"}) {
            if (std::setlocale(LC_ALL, name) != nullptr && std::string(std::localeconv()->decimal_point) == ",")
                return true;
        }
        std::setlocale(LC_ALL, m_saved.c_str());
        return false;
    }

private:
    std::string m_saved;
};

} // namespace vex::base::test
