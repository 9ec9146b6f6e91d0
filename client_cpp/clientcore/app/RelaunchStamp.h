#pragma once

#include "base/CStringUtf8.h"
#include "clientcore/app/AppServices.h"

namespace Poker::cc {

// The argument "-s=" + stamp tells a relaunched client that an update has just been installed,
// so that it skips the update loader. The stamp is the UTC time text enciphered and in Base64;
// when enciphering fails it is the plain time text (which is never taken as fresh).
vex::base::CStringUtf8 makeRelaunchStamp(const ValueCipher& cipher);

// True when the stamp deciphers to a time between 0 and 600 seconds before `now`.
bool isRelaunchStampFresh(const vex::base::CStringUtf8& stamp, const ValueCipher& cipher,
                          const vex::base::CStringUtf8& now);
bool isRelaunchStampFresh(const vex::base::CStringUtf8& stamp, const ValueCipher& cipher);

} // namespace Poker::cc
