#pragma once

// Who and what the analytics client reports as: a pseudonymous user
// identifier that stays the same from run to run, and the running system.
//
// The identifier is random, never derived from the login name: it is made
// once and kept in the user's application-data folder.

#include <cstdint>
#include <string>

#include "core/GlobalID.h"

namespace product {

/// A version-4 UUID drawn from a 64-bit Mersenne twister reseeded with seed:
/// the same seed always gives the same identifier.
qx::UuidBytes MakeUserIdentifier(std::uint64_t seed);

/// The lower-case 8-4-4-4-12 text of a UUID (36 characters).
std::string UuidText(const qx::UuidBytes& uuid);

/// True for a 36-character lower-case 8-4-4-4-12 hexadecimal text.
bool IsUuidText(const std::string& text);

/// The file that keeps the user identifier under a data home folder.
std::string UserIdentifierPath(const std::string& dataHome);

/// The stored user identifier under dataHome; when there is none, or it is
/// not a UUID text, a new random one is made and stored (atomically). With an
/// empty dataHome, or when storing fails, the new identifier lasts one run.
std::string LoadOrCreateUserIdentifier(const std::string& dataHome);

/// The running system's name ("Linux") and release, as the kernel reports them;
/// "Unknown" when the query fails.
std::string OsName();
std::string OsVersionName();

}  // namespace product
