#include "app/AnalyticsClientIdentity.h"

#include <filesystem>
#include <fstream>
#include <random>
#include <system_error>

#include <sys/utsname.h>

#include <boost/random/mersenne_twister.hpp>
#include <boost/random/uniform_int_distribution.hpp>
#include <boost/uuid/uuid.hpp>
#include <boost/uuid/uuid_io.hpp>

#include "app/Mutex.h"
#include "app/ScopedLock.h"
#include "core/Paths.h"
#include "core/SafeFileWriter.h"

namespace product {

namespace {

qxpl::Mutex& IdentifierLock()
{
    static qxpl::Mutex lock;
    return lock;
}

}  // namespace

qx::UuidBytes MakeUserIdentifier(std::uint64_t seed)
{
    qxpl::ScopedLock<qxpl::Mutex> hold(&IdentifierLock());
    static boost::random::mt19937_64 twister;
    twister.seed(seed);
    // One 32-bit draw for every four bytes, low byte first, whatever the width
    // of the platform's long: the identifier of a seed is the same everywhere.
    boost::random::uniform_int_distribution<std::uint32_t> draw(0, 0xFFFFFFFFu);
    qx::UuidBytes bytes{};
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (i % 4 == 0) {
            value = draw(twister);
        }
        bytes[i] = static_cast<std::uint8_t>((value >> (8 * (i % 4))) & 0xFFu);
    }
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0Fu) | 0x40u);  // version 4
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3Fu) | 0x80u);  // standard variant
    return bytes;
}

std::string UuidText(const qx::UuidBytes& uuid)
{
    boost::uuids::uuid value{};
    std::copy(uuid.begin(), uuid.end(), value.begin());
    return boost::uuids::to_string(value);
}

bool IsUuidText(const std::string& text)
{
    if (text.size() != 36) {
        return false;
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (i == 8 || i == 13 || i == 18 || i == 23) {
            if (c != '-') {
                return false;
            }
        } else if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) {
            return false;
        }
    }
    return true;
}

std::string UserIdentifierPath(const std::string& dataHome)
{
    if (dataHome.empty()) {
        return {};
    }
    return JoinPath(JoinPath(JoinPath(dataHome, "Velkara"), "Quorvix SDK"), "analytics-user-id");
}

std::string LoadOrCreateUserIdentifier(const std::string& dataHome)
{
    const std::string path = UserIdentifierPath(dataHome);
    if (!path.empty()) {
        std::ifstream stored(path);
        std::string text;
        if (stored && std::getline(stored, text) && IsUuidText(text)) {
            return text;
        }
    }
    std::random_device entropy;
    const std::uint64_t seed = (static_cast<std::uint64_t>(entropy()) << 32) ^ entropy();
    const std::string text = UuidText(MakeUserIdentifier(seed));
    if (!path.empty()) {
        std::error_code error;
        std::filesystem::create_directories(GetFolderPart(path), error);
        SafeFileWriter writer(path);
        if (writer.IsOpen()) {
            std::fputs((text + "\n").c_str(), writer.File());
            writer.Commit();
        }
    }
    return text;
}

std::string OsName()
{
    utsname names{};
    if (uname(&names) != 0) {
        return "Unknown";
    }
    return names.sysname;
}

std::string OsVersionName()
{
    utsname names{};
    if (uname(&names) != 0) {
        return "Unknown";
    }
    return names.release;
}

}  // namespace product
