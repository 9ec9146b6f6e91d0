#include "cdm/stores/RegisterInfo.h"

namespace Poker::cdm {

namespace {

constexpr RegisterInfoField<vex::base::CStringUtf8> kTextFields[] = {
    {"nickName", &RegisterInfo::nickName},     {"firstName", &RegisterInfo::firstName},
    {"familyName", &RegisterInfo::familyName}, {"middleName", &RegisterInfo::middleName},
    {"state", &RegisterInfo::state},           {"zipCode", &RegisterInfo::zipCode},
    {"city", &RegisterInfo::city},             {"phoneNumber", &RegisterInfo::phoneNumber},
    {"eMail", &RegisterInfo::eMail},           {"address", &RegisterInfo::address},
    {"referredBy", &RegisterInfo::referredBy}, {"tag", &RegisterInfo::tag},
    {"pre", &RegisterInfo::pre},               {"dob", &RegisterInfo::dob},
    {"displayName", &RegisterInfo::displayName},
};

} // namespace

std::span<const RegisterInfoField<vex::base::CStringUtf8>> registerTextFields() noexcept
{
    return kTextFields;
}

} // namespace Poker::cdm
