#pragma once

#include "base/xml/IConfigurable.h"

#include <vector>

namespace Poker {

// Which club transfer options exist for transfers ('A') and claim-backs ('C')
// ("club-transfer-options"). An option may occur once per direction.
class CClubTransferOptionsConfig : public vex::base::config::IConfigurable {
public:
    struct Entry {
        char option = 0;
        char direction = 0;
    };

    // Fills in place: a repeat raises ELogicError and leaves the entries read before it.
    void configure(const vex::base::xml::CXmlElem& element) override;
    void setDefault() override { m_options.clear(); }
    void save(vex::base::xml::CXmlWriter& writer) override;

    std::vector<Entry> m_options;
};

} // namespace Poker
