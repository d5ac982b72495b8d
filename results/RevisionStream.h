#pragma once

// The binary stream form of revisions and frames: fixed-width little-endian
// numbers, strings as an 8-byte byte count and the bytes, vectors of 4-byte
// values as an 8-byte element count and the elements. Readers report a short
// or implausible stream as failure instead of reading past it.

#include <cstdint>
#include <istream>
#include <ostream>
#include <string>
#include <vector>

namespace resultdb::stream {

void WriteInt32(std::ostream& out, std::int32_t value);
void WriteUInt64(std::ostream& out, std::uint64_t value);
void WriteFloat(std::ostream& out, float value);
void WriteDouble(std::ostream& out, double value);
void WriteFlag(std::ostream& out, bool value);
void WriteBytes(std::ostream& out, const void* data, std::size_t size);
void WriteString(std::ostream& out, const std::string& text);
void WriteByteVector(std::ostream& out, const std::vector<char>& bytes);
void WriteInt32Vector(std::ostream& out, const std::vector<std::int32_t>& values);

bool ReadInt32(std::istream& in, std::int32_t& value);
bool ReadUInt64(std::istream& in, std::uint64_t& value);
bool ReadFloat(std::istream& in, float& value);
bool ReadDouble(std::istream& in, double& value);
bool ReadFlag(std::istream& in, bool& value);
bool ReadBytes(std::istream& in, void* data, std::size_t size);
bool ReadString(std::istream& in, std::string& text);
bool ReadByteVector(std::istream& in, std::vector<char>& bytes);
bool ReadInt32Vector(std::istream& in, std::vector<std::int32_t>& values);

}  // namespace resultdb::stream
