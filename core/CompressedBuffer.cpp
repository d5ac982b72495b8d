#include "core/CompressedBuffer.h"

#include <algorithm>
#include <array>
#include <climits>
#include <mutex>
#include <utility>
#include <zlib.h>

#include "core/Exception.h"

namespace {

constexpr std::size_t kChunkSize = 256000;

// The second byte of the header carries maximum compression (two high bits),
// no preset dictionary (bit 5) and the check bits; 0x78 0xDA is the only pair
// that passes.
constexpr std::uint8_t kZlibFirstByte = 0x78;
constexpr std::uint8_t kZlibSecondByte = 0xDA;

// The key stream after the caller's key. Its length is odd (29) so that it
// does not line up with the even block sizes of the compressed data.
constexpr std::array<std::uint8_t, 29> kKeyStreamTail = {
    0x5A, 0xC3, 0x17, 0x9E, 0x64, 0xB1, 0x2D, 0xF8, 0x43, 0x8A, 0xE6, 0x0F, 0x71, 0xD4, 0x3B,
    0x96, 0xAC, 0x25, 0xEF, 0x58, 0x0B, 0x7D, 0xC9, 0x32, 0x84, 0xBE, 0x1A, 0x6F, 0xD1};

// Buffers shorter than kSwapMedium exchange one pair, shorter than kSwapLong
// two fixed pairs, longer ones three pairs whose end positions move with the
// length modulo kSwapModulus.
constexpr std::size_t kSwapMedium = 16;
constexpr std::size_t kSwapLong = 64;
constexpr std::size_t kSwapModulus = 7;

std::mutex& KeyMutex() {
    static std::mutex mutex;
    return mutex;
}

std::string& KeySetting() {
    static std::string key = GetBuiltInLockedFormKey();
    return key;
}

class DeflateStream {
public:
    DeflateStream() {
        if (deflateInit(&stream, 9) != Z_OK) {
            throw zr::Exception("The compressor could not be initialised.");
        }
    }
    ~DeflateStream() { deflateEnd(&stream); }
    DeflateStream(const DeflateStream&) = delete;
    DeflateStream& operator=(const DeflateStream&) = delete;
    z_stream stream{};
};

class InflateStream {
public:
    InflateStream() {
        if (inflateInit(&stream) != Z_OK) {
            throw zr::Exception("The decompressor could not be initialised.");
        }
    }
    ~InflateStream() { inflateEnd(&stream); }
    InflateStream(const InflateStream&) = delete;
    InflateStream& operator=(const InflateStream&) = delete;
    z_stream stream{};
};

ByteList ToBytes(const std::string& text) {
    return ByteList(text.begin(), text.end());
}

std::string ToText(const ByteList& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

}  // namespace

ByteList DeflateBytes(const ByteList& bytes) {
    DeflateStream deflater;
    z_stream& s = deflater.stream;
    ByteList result;
    std::vector<std::uint8_t> scratch(kChunkSize);

    const std::uint8_t* next = bytes.data();
    std::size_t remaining = bytes.size();
    int status = Z_OK;
    while (status != Z_STREAM_END) {
        if (s.avail_in == 0 && remaining > 0) {
            // zlib counts input in 32-bit units; larger inputs go in pieces.
            const std::size_t piece = std::min<std::size_t>(remaining, UINT_MAX);
            s.next_in = const_cast<Bytef*>(next);
            s.avail_in = static_cast<uInt>(piece);
            next += piece;
            remaining -= piece;
        }
        s.next_out = scratch.data();
        s.avail_out = static_cast<uInt>(kChunkSize);
        status = deflate(&s, remaining == 0 ? Z_FINISH : Z_NO_FLUSH);
        const std::size_t produced = kChunkSize - s.avail_out;
        if (status != Z_OK && status != Z_STREAM_END) {
            throw zr::Exception("The data could not be compressed (zlib status " +
                                std::to_string(status) + ").");
        }
        result.insert(result.end(), scratch.begin(), scratch.begin() + produced);
    }
    return result;
}

ByteList DeflateText(const std::string& text) {
    return DeflateBytes(ToBytes(text));
}

ByteList InflateBytes(const std::uint8_t* data, std::int32_t length, std::size_t maxSize) {
    if (length < 0 || (data == nullptr && length > 0)) {
        throw zr::Exception("The compressed data to inflate has an invalid size of " +
                            std::to_string(length) + " bytes.");
    }
    InflateStream inflater;
    z_stream& s = inflater.stream;
    s.next_in = const_cast<Bytef*>(data);
    s.avail_in = static_cast<uInt>(length);

    ByteList result;
    std::vector<std::uint8_t> scratch(kChunkSize);
    int status = Z_OK;
    while (status != Z_STREAM_END) {
        s.next_out = scratch.data();
        s.avail_out = static_cast<uInt>(kChunkSize);
        status = inflate(&s, Z_NO_FLUSH);
        if (status == Z_BUF_ERROR) {
            // No progress possible: the input ended before the stream did.
            throw zr::Exception("The compressed data is truncated: it ends after " +
                                std::to_string(s.total_in) + " of " + std::to_string(length) +
                                " bytes without the end of the stream.");
        }
        if (status != Z_OK && status != Z_STREAM_END) {
            throw zr::Exception(std::string("The compressed data is corrupt: ") +
                                (s.msg != nullptr ? s.msg : "zlib status " + std::to_string(status)) +
                                ".");
        }
        const std::size_t produced = kChunkSize - s.avail_out;
        if (produced > maxSize - result.size()) {
            throw zr::Exception("The compressed data inflates to more than " + std::to_string(maxSize) +
                                " bytes, the most that is read; it is refused.");
        }
        result.insert(result.end(), scratch.begin(), scratch.begin() + static_cast<std::ptrdiff_t>(produced));
    }
    return result;
}

ByteList InflateByteList(const ByteList& bytes, std::size_t maxSize) {
    if (bytes.size() > static_cast<std::size_t>(INT32_MAX)) {
        throw zr::Exception("The compressed data is too large to inflate (" +
                            std::to_string(bytes.size()) + " bytes).");
    }
    return InflateBytes(bytes.data(), static_cast<std::int32_t>(bytes.size()), maxSize);
}

std::string InflateToText(const ByteList& bytes, std::size_t maxSize) {
    return ToText(InflateByteList(bytes, maxSize));
}

bool IsZlibStream(const ByteList& bytes) {
    // Deflate with a 32 KiB window, maximum compression, no dictionary.
    return bytes.size() >= 2 && bytes[0] == kZlibFirstByte && bytes[1] == kZlibSecondByte;
}

ByteList SwapScrambleBytes(const ByteList& bytes) {
    ByteList result = bytes;
    const std::size_t n = result.size();
    if (n < 2) {
        return result;
    }
    if (n < kSwapMedium) {
        std::swap(result[0], result[n - 1]);
    } else if (n < kSwapLong) {
        std::swap(result[1], result[n - 2]);
        std::swap(result[3], result[n - 4]);
    } else {
        const std::size_t r = n % kSwapModulus;
        std::swap(result[2], result[n - 1 - r]);
        std::swap(result[5], result[n - 9 - r]);
        std::swap(result[11], result[n - 17 - r]);
    }
    return result;
}

ByteList XorKeyStream(const ByteList& bytes, const std::string& key) {
    ByteList result(bytes.size());
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const std::uint8_t k = i < key.size() ? static_cast<std::uint8_t>(key[i])
                                              : kKeyStreamTail[i % kKeyStreamTail.size()];
        result[i] = bytes[i] ^ k;
    }
    return result;
}

ByteList ScrambleBytes(const ByteList& bytes, const std::string& key) {
    return XorKeyStream(SwapScrambleBytes(bytes), key);
}

ByteList UnscrambleBytes(const ByteList& bytes, const std::string& key) {
    return SwapScrambleBytes(XorKeyStream(bytes, key));
}

ByteList ScrambleText(const std::string& text, const std::string& key) {
    return ScrambleBytes(ToBytes(text), key);
}

std::string UnscrambleToText(const ByteList& bytes, const std::string& key) {
    return ToText(UnscrambleBytes(bytes, key));
}

const std::string& GetBuiltInLockedFormKey() {
    static const std::string key = "QxLockedProject-11.8";
    return key;
}

std::string GetLockedFormKey() {
    std::lock_guard<std::mutex> guard(KeyMutex());
    return KeySetting();
}

void SetLockedFormKey(const std::string& key) {
    if (key.empty()) {
        throw zr::Exception("The key of the locked project form must not be empty.");
    }
    std::lock_guard<std::mutex> guard(KeyMutex());
    KeySetting() = key;
}
