#pragma once

// UTF-8 helpers: conversion to UTF-16 units, counting characters, and the
// byte-order mark written at the head of CSV exports.

#include <cstddef>
#include <string>
#include <string_view>

/// Reads the UTF-8 sequence at `at` into `codePoint`: its length in bytes,
/// or 0 when the bytes there are no well-formed sequence (a stray
/// continuation byte, a cut sequence, overlong forms, surrogates and values
/// beyond U+10FFFF).
std::size_t DecodeUtf8(std::string_view text, std::size_t at, char32_t& codePoint);

/// The UTF-16 units of a UTF-8 text. A byte sequence that is no UTF-8 gives
/// one U+FFFD per offending byte, so nothing is silently dropped.
std::u16string Utf8ToUtf16(std::string_view text);

/// Characters counted by their lead bytes: each step counts one character and
/// moves by the number of leading one-bits of the byte (at least one byte).
/// Stops at the end of the text or at a zero byte.
int Utf8CharacterCount(std::string_view text);

/// The three bytes EF BB BF.
const std::string& Utf8ByteOrderMark();

/// Byte-wise comparison after lower-casing each byte with the program's C
/// locale (the library never changes it);
/// texts of different lengths differ.
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
