// The packed buffers beneath the zipped and locked project forms
// (core/CompressedBuffer). Input byte 0 chooses the reading: a zlib stream
// (zipped form) or a scrambled one (locked form, built-in key); the rest is
// the buffer. Reading either gives the data or zr::Exception. Whatever the
// input, packing and unpacking it again gives it back, in both forms.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/CompressedBuffer.h"
#include "core/Exception.h"
#include "fuzz/FuzzSupport.h"

namespace {

std::string Text(const ByteList& bytes)
{
    return std::string(bytes.begin(), bytes.end());
}

std::vector<qxfuzz::Seed> MakeSeeds()
{
    const std::string project =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Project FormatVersion=\"1.0\" "
        "ContentVersion=\"11.8.14.0\">\n    <Objects/>\n</Project>\n";
    const std::string repeated(600, 'q');
    std::vector<qxfuzz::Seed> seeds;
    for (const std::string& text : {std::string(), std::string("a"), project, repeated}) {
        const std::string suffix = std::to_string(seeds.size() / 2);
        seeds.emplace_back("zipped" + suffix, std::string(1, '\0') + Text(DeflateText(text)));
        seeds.emplace_back("locked" + suffix,
                           std::string(1, '\1') + Text(ScrambleBytes(DeflateText(text), GetBuiltInLockedFormKey())));
    }
    return seeds;
}

void ExpectSame(const char* what, const ByteList& first, const ByteList& second)
{
    if (first != second) {
        qxfuzz::Finding(what, Text(first), Text(second));
    }
}

ByteList Inflate(const ByteList& bytes, const char* what)
{
    try {
        return InflateByteList(bytes);
    } catch (const zr::Exception& error) {
        qxfuzz::Finding(what, error.what());
    }
}

}  // namespace

QXFUZZ_SEED_INITIALIZE(MakeSeeds)

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) {
        return 0;
    }
    const bool locked = (data[0] & 1) != 0;
    const ByteList buffer(data + 1, data + size);
    const std::string& key = GetBuiltInLockedFormKey();

    // Reading a stored buffer.
    try {
        const ByteList packed = locked ? UnscrambleBytes(buffer, key) : buffer;
        const ByteList unpacked = InflateByteList(packed);
        // What was read packs and reads back to itself.
        ExpectSame("re-packed data reads back differently", unpacked,
                   Inflate(DeflateBytes(unpacked), "re-packed data cannot be read"));
    } catch (const zr::Exception&) {
        // A corrupt, truncated or foreign buffer.
    }
    // The pointer form must refuse a null pointer with a length, never read it.
    try {
        InflateBytes(nullptr, static_cast<std::int32_t>(buffer.size()));
        if (!buffer.empty()) {
            qxfuzz::Finding("a null pointer with a length was read");
        }
    } catch (const zr::Exception&) {
    }

    // Writing: the buffer as data to store.
    const ByteList zipped = DeflateBytes(buffer);
    if (!IsZlibStream(zipped)) {
        qxfuzz::Finding("the zipped form lacks its zlib header", Text(zipped));
    }
    ExpectSame("zipped data reads back differently", buffer, Inflate(zipped, "zipped data cannot be read"));
    const ByteList scrambled = ScrambleBytes(zipped, key);
    ExpectSame("locked data reads back differently", buffer,
               Inflate(UnscrambleBytes(scrambled, key), "locked data cannot be read"));
    // Both scrambling steps are their own inverses, for any key.
    // A key of one to seven bytes taken from the input itself.
    const std::string input = Text(buffer);
    const std::string ownKey = input.empty() ? std::string("k") : input.substr(0, 1 + input.size() % 7);
    ExpectSame("the swap step is not its own inverse", buffer, SwapScrambleBytes(SwapScrambleBytes(buffer)));
    ExpectSame("the key stream is not its own inverse", buffer, XorKeyStream(XorKeyStream(buffer, ownKey), ownKey));
    ExpectSame("unscrambling does not undo scrambling", buffer,
               UnscrambleBytes(ScrambleBytes(buffer, ownKey), ownKey));
    return 0;
}
