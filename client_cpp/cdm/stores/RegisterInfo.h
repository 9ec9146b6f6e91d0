#pragma once

#include "base/CStringUtf8.h"
#include "protocol/serialization/CAttributesMixin.h"

#include <cstdint>
#include <span>

namespace Poker::cdm {

// The player's registration record: what Register sends and what UserDetails brings back.
// The account store keeps one; the account models and the tables store read copies.
struct RegisterInfo {
    CAttributesMixin attributes;
    vex::base::CStringUtf8 nickName;
    vex::base::CStringUtf8 firstName;
    vex::base::CStringUtf8 familyName;
    vex::base::CStringUtf8 middleName;
    std::uint64_t countryId = 0;
    std::uint64_t stateId = 0;
    std::uint64_t cityId = 0;
    vex::base::CStringUtf8 state;
    vex::base::CStringUtf8 zipCode;
    vex::base::CStringUtf8 city;
    vex::base::CStringUtf8 phoneNumber;
    vex::base::CStringUtf8 eMail;
    vex::base::CStringUtf8 address;
    std::int32_t gender = 0;
    std::uint64_t avatar = 0;
    vex::base::CStringUtf8 bonusCode;
    vex::base::CStringUtf8 referredBy;
    vex::base::CStringUtf8 tag;
    vex::base::CStringUtf8 pre;
    vex::base::CStringUtf8 dob;
    std::uint64_t playerLevel = 0;
    bool needApprove = false;
    bool affiliate = false;
    bool pro = false;
    std::int32_t proColor = 0;
    vex::base::CStringUtf8 displayName;
    vex::base::CStringUtf8 notes;
    vex::base::CStringUtf8 pendedEmail;
    bool verified = false;
    vex::base::CStringUtf8 notificationLang;
    bool sendInfoNotifications = false;
    bool sendSystemNotifications = false;
    std::uint32_t playerRateFloor = 0;
    std::uint64_t preferedCurrencyId = 0;
    std::int32_t tfaType = '_'; // none
    std::int32_t tfaAttemptsNumber = 0;
    std::uint32_t tfaFlags = 0;
    std::uint32_t numRemainingRegistrationSteps = 0;
    vex::base::CStringUtf8 externalId;
    bool profileCompleted = false;
    bool isPhoneNumberVerified = false;
    bool receivePromos = false;
    vex::base::CStringUtf8 primaryDocumentKey;
};

// One field of the record under the name the protocol gives it (UserDetails, Register).
template <class T>
struct RegisterInfoField {
    const char* name;
    T RegisterInfo::*member;
};

// The text fields that registration sends and the user details bring back alike.
std::span<const RegisterInfoField<vex::base::CStringUtf8>> registerTextFields() noexcept;

} // namespace Poker::cdm
