#pragma once

#include "clientcore/app/CSkinLSBase.h"

#include <memory>
#include <vector>

namespace Poker::gui {

// The skin of the global QML model: its own strings, then further sources in order, then the
// process-wide strings.
class CSkinLSQml : public CSkinLSBase {
public:
    CStringsSource& baseStrings() override { return *m_strings; }
    CStringsSource* skinStrings() override { return nullptr; }
    vex::base::CStringUtf8 translate(const vex::base::CStringUtf8& key) override;
    bool hasKey(const vex::base::CStringUtf8& key) override;
    virtual std::vector<CStringsSource*>& extraStrings() { return m_extraStrings; }

    // Sets the language of every further source.
    void setExtraStringsLanguage(const vex::base::CStringUtf8& language);

protected:
    CSkinLSQml();
    ~CSkinLSQml() override;

private:
    std::unique_ptr<CStringsSource> m_strings;
    std::vector<CStringsSource*> m_extraStrings; // filled by the owner, in search order
};

} // namespace Poker::gui
