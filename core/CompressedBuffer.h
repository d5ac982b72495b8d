#pragma once

// Whole-buffer compression and scrambling beneath the packed project forms.
//
// The zipped form is DeflateText on writing and InflateToText on reading. The
// locked form adds ScrambleBytes after deflating and UnscrambleBytes before
// inflating, with the key from GetLockedFormKey(). Both byte layouts are
// stored-file formats: a zlib stream at level 9 (first bytes 0x78 0xDA) and the
// scrambling steps below must stay byte-for-byte the same.
//
// Scrambling is obfuscation of the locked form, not encryption.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

using ByteList = std::vector<std::uint8_t>;

/// The complete zlib stream (level 9) of the bytes. Throws zr::Exception when
/// the compressor cannot be set up or does not finish the stream.
ByteList DeflateBytes(const ByteList& bytes);
/// DeflateBytes of the text's bytes.
ByteList DeflateText(const std::string& text);

/// The most bytes that inflating gives by default (1 GiB). A few kilobytes of
/// zlib data can stand for gigabytes, so a damaged or hostile file must not be
/// able to take all memory.
constexpr std::size_t kMaxInflatedSize = std::size_t{1} << 30;

/// The data of one complete zlib stream; bytes after the stream's end are
/// ignored. Throws zr::Exception for a negative length, a null pointer with a
/// positive length, for corrupt or truncated data (a stream that does not
/// reach its end is never returned as if it were complete), and for a stream
/// whose data would exceed `maxSize` bytes (refused before more is kept).
ByteList InflateBytes(const std::uint8_t* data, std::int32_t length, std::size_t maxSize = kMaxInflatedSize);
/// InflateBytes of the list (which must not exceed 2^31 - 1 bytes).
ByteList InflateByteList(const ByteList& bytes, std::size_t maxSize = kMaxInflatedSize);
/// InflateByteList's bytes as text.
std::string InflateToText(const ByteList& bytes, std::size_t maxSize = kMaxInflatedSize);

/// True exactly when the list starts with the header 0x78 0xDA that
/// DeflateBytes writes (deflate, 32 KiB window, no preset dictionary, maximum
/// compression).
bool IsZlibStream(const ByteList& bytes);

/// A copy with a few pairs of bytes near the start and the end exchanged, at
/// positions that depend only on the length. Its own inverse.
ByteList SwapScrambleBytes(const ByteList& bytes);

/// Each byte exclusive-ored with the key stream: the key's bytes for the first
/// key-length positions, then a built-in sequence indexed by the absolute
/// position. Its own inverse for the same key.
ByteList XorKeyStream(const ByteList& bytes, const std::string& key);

/// XorKeyStream(SwapScrambleBytes(bytes), key).
ByteList ScrambleBytes(const ByteList& bytes, const std::string& key);
/// SwapScrambleBytes(XorKeyStream(bytes, key)); undoes ScrambleBytes.
ByteList UnscrambleBytes(const ByteList& bytes, const std::string& key);
/// ScrambleBytes of the text's bytes.
ByteList ScrambleText(const std::string& text, const std::string& key);
/// UnscrambleBytes' bytes as text.
std::string UnscrambleToText(const ByteList& bytes, const std::string& key);

/// The key of the locked project form: the built-in key unless
/// SetLockedFormKey changed it. A build reads only locked files written with
/// the same key. Thread-safe.
std::string GetLockedFormKey();
/// Replaces the key of the locked form. Throws zr::Exception for an empty key.
void SetLockedFormKey(const std::string& key);
/// The built-in key, which files written with the default settings use.
const std::string& GetBuiltInLockedFormKey();
