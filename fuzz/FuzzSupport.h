#pragma once

// Helpers shared by the fuzz targets: reporting a finding, the round-trip
// comparison, the seed-writing mode, and reading the input as an XML document.
//
// A target treats zr::Exception from malformed input as the expected refusal.
// Everything else stops the run: any other exception (libFuzzer reports the
// uncaught throw), a sanitizer report, or a broken property reported here.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/Exception.h"
#include "core/xml/Document.h"

namespace qxfuzz {

/// The text with control and non-ASCII bytes shown as \xNN.
inline std::string Visible(std::string_view text)
{
    std::string shown;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte < 0x20 && c != '\n') || byte >= 0x7F) {
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
            shown += escaped;
        } else {
            shown += c;
        }
    }
    return shown;
}

/// Prints what broke, with the two texts that should have been equal, and
/// stops the process so that libFuzzer keeps the input as a crash.
[[noreturn]] inline void Finding(const char* what, std::string_view first = {},
                                 std::string_view second = {})
{
    std::fprintf(stderr, "\n==== finding: %s\n", what);
    if (!first.empty() || !second.empty()) {
        std::fprintf(stderr, "---- first (%zu bytes):\n%s\n---- second (%zu bytes):\n%s\n----\n",
                     first.size(), Visible(first).c_str(), second.size(), Visible(second).c_str());
    }
    std::fflush(stderr);
    __builtin_trap();
}

/// The two forms of one value must be equal.
inline void ExpectSameText(const char* what, const std::string& first, const std::string& second)
{
    if (first != second) {
        Finding(what, first, second);
    }
}

/// Runs a query of what was read; a refusal with zr::Exception (such as an
/// operation not available in this build) is an answer, not a finding.
template <typename Query>
void Query(Query query)
{
    try {
        query();
    } catch (const zr::Exception&) {
    }
}

inline std::string AsText(const std::uint8_t* data, std::size_t size)
{
    return std::string(reinterpret_cast<const char*>(data), size);
}

/// Parses the input as an XML document; false when it is none (such an input
/// is passed over, the XML target covers the parser itself).
inline bool LoadInput(xml::Document& document, const std::uint8_t* data, std::size_t size)
{
    return document.LoadFromBuffer(AsText(data, size), false) && document.GetRoot() != nullptr;
}

using Seed = std::pair<std::string, std::string>;  // file name, content

/// The seed-writing mode: when the environment names a folder in
/// QX_FUZZ_WRITE_SEEDS, the target writes its seeds (made by the SDK's own
/// writers) into it and the process ends without fuzzing. Call from
/// LLVMFuzzerInitialize.
template <typename MakeSeeds>
void WriteSeedsIfAsked(MakeSeeds makeSeeds)
{
    const char* folder = std::getenv("QX_FUZZ_WRITE_SEEDS");
    if (folder == nullptr || *folder == '\0') {
        return;
    }
    std::filesystem::create_directories(folder);
    const std::vector<Seed> seeds = makeSeeds();
    for (const Seed& seed : seeds) {
        const std::filesystem::path path = std::filesystem::path(folder) / seed.first;
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(seed.second.data(), static_cast<std::streamsize>(seed.second.size()));
        if (!out) {
            std::fprintf(stderr, "cannot write %s\n", path.string().c_str());
            std::exit(1);
        }
    }
    std::fprintf(stderr, "wrote %zu seeds to %s\n", seeds.size(), folder);
    std::exit(0);
}

}  // namespace qxfuzz

/// Defines the target's LLVMFuzzerInitialize: the seed-writing mode with the
/// target's own seed maker, nothing else. (A macro because libFuzzer looks the
/// entry point up by its C name in each target.)
#define QXFUZZ_SEED_INITIALIZE(makeSeeds)                     \
    extern "C" int LLVMFuzzerInitialize(int*, char***)        \
    {                                                         \
        qxfuzz::WriteSeedsIfAsked(makeSeeds);                 \
        return 0;                                             \
    }
