#include "core/CompressedBuffer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/Exception.h"
#include "tests/support/ExpectMessage.h"

namespace {

ByteList Bytes(const std::string& text) {
    return ByteList(text.begin(), text.end());
}

// Deterministic bytes that do not compress, so the compressed form also spans
// several output chunks.
ByteList NoiseBytes(std::size_t count) {
    ByteList bytes(count);
    std::uint32_t state = 12345;
    for (auto& b : bytes) {
        state = state * 1664525u + 1013904223u;
        b = static_cast<std::uint8_t>(state >> 24);
    }
    return bytes;
}

}  // namespace

TEST(CompressedBufferTest, DeflateWritesTheLevelNineZlibStream) {
    // Fixed-Huffman blocks with the Adler-32 trailer, worked out by hand: an
    // empty block (Adler-32 = 1), and the literal 'a' (Huffman code 0x91, then
    // end of block; Adler-32 = 0x00620062).
    EXPECT_EQ(DeflateBytes({}), (ByteList{0x78, 0xDA, 0x03, 0x00, 0x00, 0x00, 0x00, 0x01}));
    EXPECT_EQ(DeflateText("a"), (ByteList{0x78, 0xDA, 0x4B, 0x04, 0x00, 0x00, 0x62, 0x00, 0x62}));
    EXPECT_EQ(InflateByteList({0x78, 0xDA, 0x03, 0x00, 0x00, 0x00, 0x00, 0x01}), ByteList{});
    EXPECT_EQ(InflateToText({0x78, 0xDA, 0x4B, 0x04, 0x00, 0x00, 0x62, 0x00, 0x62}), "a");
}

TEST(CompressedBufferTest, RoundTrips) {
    const std::string xml =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Project FormatVersion=\"1\">\n"
        "  <Name v=\"Caf\xc3\xa9\" t=\"s\"/>\n</Project>\n";
    const std::string texts[] = {
        "",
        "a",
        xml,
        std::string(256000, 'x'),  // output exactly one full chunk
        std::string(512000, 'y'),  // two full chunks, then a call that adds nothing
        std::string(700001, 'z') + xml,
    };
    for (const std::string& text : texts) {
        const ByteList packed = DeflateText(text);
        ASSERT_TRUE(IsZlibStream(packed));
        EXPECT_EQ(InflateToText(packed), text) << "text of " << text.size() << " bytes";
    }

    const ByteList noise = NoiseBytes(600000);
    const ByteList packed = DeflateBytes(noise);
    EXPECT_GT(packed.size(), 2u * 256000u);
    EXPECT_EQ(InflateByteList(packed), noise);
    EXPECT_EQ(InflateBytes(packed.data(), static_cast<std::int32_t>(packed.size())), noise);
}

TEST(CompressedBufferTest, TruncatedOrCorruptDataFailsLoudly) {
    const ByteList packed = DeflateText(std::string(5000, 'q') + "tail");
    const ByteList bigPacked = DeflateBytes(NoiseBytes(300000));

    ByteList lastByteMissing(packed.begin(), packed.end() - 1);
    ByteList halfOfIt(packed.begin(), packed.begin() + static_cast<long>(packed.size() / 2));
    ByteList bigHalf(bigPacked.begin(), bigPacked.begin() + static_cast<long>(bigPacked.size() / 2));
    ByteList flipped = packed;
    flipped[flipped.size() - 2] ^= 0x40;  // Adler-32 mismatch
    ByteList badHeader = packed;
    badHeader[1] = 0xDB;                   // header check fails
    // A stream that ends early is told apart from one that is damaged.
    const std::string truncated = "The compressed data is truncated: it ends after ";
    const struct {
        ByteList bytes;
        std::string message;
    } cases[] = {
        {{}, truncated + "0 of 0 bytes"},
        {lastByteMissing, truncated},
        {halfOfIt, truncated},
        {bigHalf, truncated},
        {flipped, "The compressed data is corrupt: incorrect data check."},
        {badHeader, "The compressed data is corrupt: incorrect header check."},
        {Bytes("<?xml version=\"1.0\"?><Project/>"), "The compressed data is corrupt: incorrect header check."},
        {{0x78, 0xDA}, truncated + "2 of 2 bytes"},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(qxtest::ThrowsWithMessage([&] { InflateByteList(c.bytes); }, c.message))
            << c.bytes.size() << " bytes";
    }

    EXPECT_THROW(InflateBytes(packed.data(), -1), zr::Exception);
    EXPECT_THROW(InflateBytes(nullptr, 4), zr::Exception);
}

TEST(CompressedBufferTest, BytesAfterTheStreamAreIgnored) {
    ByteList packed = DeflateText("payload");
    packed.push_back(0xAB);
    packed.push_back(0xCD);
    EXPECT_EQ(InflateToText(packed), "payload");
}

TEST(CompressedBufferTest, IsZlibStreamAcceptsOnlyTheMaximumCompressionHeader) {
    EXPECT_FALSE(IsZlibStream({}));
    EXPECT_FALSE(IsZlibStream({0x78}));
    EXPECT_FALSE(IsZlibStream({0x78, 0x9C}));  // default level
    EXPECT_FALSE(IsZlibStream({0x78, 0x01}));  // lowest level
    EXPECT_FALSE(IsZlibStream({0x78, 0xFA}));  // preset dictionary
    EXPECT_FALSE(IsZlibStream({0x68, 0xDA}));  // smaller window
    EXPECT_FALSE(IsZlibStream(Bytes("<?xml version=\"1.0\"?>")));
    EXPECT_TRUE(IsZlibStream({0x78, 0xDA}));
    EXPECT_TRUE(IsZlibStream({0x78, 0xDA, 0x00, 0xFF}));
}

TEST(CompressedBufferTest, SwapScrambleExchangesFixedPairs) {
    const auto sequence = [](std::size_t n) {
        ByteList bytes(n);
        for (std::size_t i = 0; i < n; ++i) {
            bytes[i] = static_cast<std::uint8_t>(i);
        }
        return bytes;
    };
    const auto swapped = [&](std::size_t n, std::initializer_list<std::pair<int, int>> pairs) {
        ByteList bytes = sequence(n);
        for (auto [a, b] : pairs) {
            std::swap(bytes[static_cast<std::size_t>(a)], bytes[static_cast<std::size_t>(b)]);
        }
        return bytes;
    };
    EXPECT_EQ(SwapScrambleBytes({}), ByteList{});
    EXPECT_EQ(SwapScrambleBytes({7}), ByteList{7});
    EXPECT_EQ(SwapScrambleBytes({1, 2}), (ByteList{2, 1}));
    EXPECT_EQ(SwapScrambleBytes(sequence(15)), swapped(15, {{0, 14}}));
    EXPECT_EQ(SwapScrambleBytes(sequence(16)), swapped(16, {{1, 14}, {3, 12}}));
    EXPECT_EQ(SwapScrambleBytes(sequence(63)), swapped(63, {{1, 61}, {3, 59}}));
    EXPECT_EQ(SwapScrambleBytes(sequence(70)), swapped(70, {{2, 69}, {5, 61}, {11, 53}}));    // 70 % 7 = 0
    EXPECT_EQ(SwapScrambleBytes(sequence(64)), swapped(64, {{2, 62}, {5, 54}, {11, 46}}));    // 64 % 7 = 1
    EXPECT_EQ(SwapScrambleBytes(sequence(76)), swapped(76, {{2, 69}, {5, 61}, {11, 53}}));    // 76 % 7 = 6

    for (std::size_t n = 0; n < 300; ++n) {
        const ByteList bytes = NoiseBytes(n);
        EXPECT_EQ(SwapScrambleBytes(SwapScrambleBytes(bytes)), bytes) << n;
    }
}

TEST(CompressedBufferTest, XorKeyStreamUsesTheKeyThenTheBuiltInSequence) {
    // After the key, the sequence is indexed by absolute position: 0x5A 0xC3
    // 0x17 0x9E ... (29 bytes, wrapping to 0x5A at position 29).
    EXPECT_EQ(XorKeyStream(ByteList(4, 0), "AB"), (ByteList{0x41, 0x42, 0x17, 0x9E}));
    EXPECT_EQ(XorKeyStream(ByteList(3, 0), "K"), (ByteList{0x4B, 0xC3, 0x17}));
    const ByteList longer = XorKeyStream(ByteList(31, 0), "k");
    EXPECT_EQ(longer[28], 0xD1);
    EXPECT_EQ(longer[29], 0x5A);
    EXPECT_EQ(longer[30], 0xC3);

    const ByteList data = NoiseBytes(100);
    EXPECT_EQ(XorKeyStream(XorKeyStream(data, "secret"), "secret"), data);
    // The first key-length bytes depend on the key only.
    const ByteList withAbc = XorKeyStream(data, "abc");
    const ByteList withXyz = XorKeyStream(data, "xyz");
    EXPECT_EQ(ByteList(withAbc.begin() + 3, withAbc.end()), ByteList(withXyz.begin() + 3, withXyz.end()));
    EXPECT_EQ(XorKeyStream(ByteList(3, 0), "abc"), Bytes("abc"));
}

TEST(CompressedBufferTest, ScrambleFixtureAndRoundTrips) {
    // "abc": the swap exchanges the first and last byte ("cba"), then 0x63 ^ 'K',
    // 0x62 ^ 0xC3, 0x61 ^ 0x17.
    EXPECT_EQ(ScrambleText("abc", "K"), (ByteList{0x28, 0xA1, 0x76}));
    EXPECT_EQ(UnscrambleToText({0x28, 0xA1, 0x76}, "K"), "abc");

    for (std::size_t n = 0; n <= 100; ++n) {
        const ByteList bytes = NoiseBytes(n);
        EXPECT_EQ(UnscrambleBytes(ScrambleBytes(bytes, "key"), "key"), bytes) << n;
        EXPECT_EQ(UnscrambleBytes(ScrambleBytes(bytes, "a much longer key than most"),
                                  "a much longer key than most"),
                  bytes)
            << n;
    }
}

TEST(CompressedBufferTest, LockedFormKeyIsASettingWithTheBuiltInDefault) {
    EXPECT_EQ(GetLockedFormKey(), GetBuiltInLockedFormKey());
    EXPECT_FALSE(GetBuiltInLockedFormKey().empty());
    EXPECT_TRUE(qxtest::ThrowsWithMessage([&] { SetLockedFormKey(""); },
                                          "The key of the locked project form must not be empty."));

    const std::string project = "<?xml version=\"1.0\"?><Project/>";
    const ByteList locked = ScrambleBytes(DeflateText(project), GetLockedFormKey());
    EXPECT_FALSE(IsZlibStream(locked));

    SetLockedFormKey("site key");
    EXPECT_EQ(GetLockedFormKey(), "site key");
    EXPECT_NE(ScrambleBytes(DeflateText(project), GetLockedFormKey()), locked);
    SetLockedFormKey(GetBuiltInLockedFormKey());

    EXPECT_EQ(InflateToText(UnscrambleBytes(locked, GetLockedFormKey())), project);
}

TEST(CompressedBufferTest, InflatingPastTheSizeCapIsRefused) {
    // About 3 KB of zlib data that stands for 3 MB of zeros.
    const ByteList bomb = DeflateBytes(ByteList(3000000, 0));
    ASSERT_LT(bomb.size(), 10000u);
    try {
        InflateByteList(bomb, 1000000);
        FAIL() << "a stream larger than the cap was inflated";
    } catch (const zr::Exception& e) {
        EXPECT_STREQ(e.what(), "The compressed data inflates to more than 1000000 bytes, the most that is read; "
                               "it is refused.");
    }
    EXPECT_THROW(InflateToText(bomb, 2999999), zr::Exception);
    EXPECT_EQ(InflateByteList(bomb, 3000000).size(), 3000000u);  // exactly the cap is read
    EXPECT_EQ(InflateByteList(bomb).size(), 3000000u);            // far below the default cap

    // The cap is checked chunk by chunk, also inside the first chunk.
    const ByteList small = DeflateText("0123456789");
    EXPECT_EQ(InflateToText(small, 10), "0123456789");
    EXPECT_THROW(InflateToText(small, 9), zr::Exception);
    EXPECT_EQ(InflateByteList(DeflateBytes({}), 0), ByteList{});
    EXPECT_GE(kMaxInflatedSize, std::size_t{1} << 30);
}
