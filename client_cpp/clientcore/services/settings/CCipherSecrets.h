#pragma once

#include "clientcore/services/settings/CryptByteArray.h"

#include <QString>

namespace Poker::cc {

// The product's cipher settings: the default pass phrase and salt of the value cipher and the
// salt of the saved credentials. They are never written in the source: the installation provides
// them in an INI file (group "Cipher", keys "DefaultPassPhrase", "DefaultSalt", "CredentialsSalt",
// each value in double quotes so that a comma or semicolon stays part of it),
// whose path start-up passes to `loadFile`, or which is found at the path the build names
// (CMake setting VEX_CIPHER_SECRETS_FILE). Existing stores can only be read with the values they
// were written with, so the file must carry the same values as earlier installations.
//
// Without these values every cipher context that needs a default is invalid: enciphering fails
// (nothing is written) and deciphering gives nothing. Nothing falls back to a built-in key.
class CCipherSecrets {
public:
    // Reads the file and, when all three values are present and not empty, makes them the
    // process's values. Returns false (and leaves the current values) otherwise; `error` then
    // says why, without quoting any value.
    static bool loadFile(const QString& path, QString* error = nullptr);
    // Forgets the values (tests; also after a failed configuration).
    static void reset();

    // Each gives the value followed by a zero byte (a zero-terminated text), or an empty buffer
    // when no values are configured. On first use without values the
    // build's file (if any) is tried once.
    static CryptByteArray defaultPassPhrase();
    static CryptByteArray defaultSalt();
    static CryptByteArray credentialsSalt();

    // The file the build names; empty when the build names none.
    static QString buildFilePath();
};

} // namespace Poker::cc
