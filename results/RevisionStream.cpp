#include "results/RevisionStream.h"

#include <cstring>

namespace resultdb::stream {

namespace {

// A count read from a stream is trusted only as far as the stream reaches.
constexpr std::uint64_t kMaxStreamCount = 1ull << 32;

template <typename T>
void WriteLE(std::ostream& out, T value)
{
    unsigned char bytes[sizeof(T)];
    std::memcpy(bytes, &value, sizeof(T));
    out.write(reinterpret_cast<const char*>(bytes), sizeof(T));
}

template <typename T>
bool ReadLE(std::istream& in, T& value)
{
    unsigned char bytes[sizeof(T)];
    if (!in.read(reinterpret_cast<char*>(bytes), sizeof(T)))
        return false;
    std::memcpy(&value, bytes, sizeof(T));
    return true;
}

}  // namespace

void WriteInt32(std::ostream& out, std::int32_t value) { WriteLE(out, value); }
void WriteUInt64(std::ostream& out, std::uint64_t value) { WriteLE(out, value); }
void WriteFloat(std::ostream& out, float value) { WriteLE(out, value); }
void WriteDouble(std::ostream& out, double value) { WriteLE(out, value); }
void WriteFlag(std::ostream& out, bool value) { WriteLE(out, static_cast<std::uint8_t>(value ? 1 : 0)); }

void WriteBytes(std::ostream& out, const void* data, std::size_t size)
{
    if (size > 0)
        out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
}

void WriteString(std::ostream& out, const std::string& text)
{
    WriteUInt64(out, text.size());
    WriteBytes(out, text.data(), text.size());
}

void WriteByteVector(std::ostream& out, const std::vector<char>& bytes)
{
    WriteUInt64(out, bytes.size());
    WriteBytes(out, bytes.data(), bytes.size());
}

void WriteInt32Vector(std::ostream& out, const std::vector<std::int32_t>& values)
{
    WriteUInt64(out, values.size());
    for (std::int32_t value : values)
        WriteInt32(out, value);
}

bool ReadInt32(std::istream& in, std::int32_t& value) { return ReadLE(in, value); }
bool ReadUInt64(std::istream& in, std::uint64_t& value) { return ReadLE(in, value); }
bool ReadFloat(std::istream& in, float& value) { return ReadLE(in, value); }
bool ReadDouble(std::istream& in, double& value) { return ReadLE(in, value); }

bool ReadFlag(std::istream& in, bool& value)
{
    std::uint8_t byte = 0;
    if (!ReadLE(in, byte))
        return false;
    value = byte != 0;
    return true;
}

bool ReadBytes(std::istream& in, void* data, std::size_t size)
{
    if (size == 0)
        return true;
    return static_cast<bool>(in.read(static_cast<char*>(data), static_cast<std::streamsize>(size)));
}

bool ReadString(std::istream& in, std::string& text)
{
    std::uint64_t size = 0;
    if (!ReadUInt64(in, size) || size > kMaxStreamCount)
        return false;
    std::string read(static_cast<std::size_t>(size), '\0');
    if (!ReadBytes(in, read.data(), read.size()))
        return false;
    text = std::move(read);
    return true;
}

bool ReadByteVector(std::istream& in, std::vector<char>& bytes)
{
    std::uint64_t size = 0;
    if (!ReadUInt64(in, size) || size > kMaxStreamCount)
        return false;
    std::vector<char> read(static_cast<std::size_t>(size));
    if (!ReadBytes(in, read.data(), read.size()))
        return false;
    bytes = std::move(read);
    return true;
}

bool ReadInt32Vector(std::istream& in, std::vector<std::int32_t>& values)
{
    std::uint64_t count = 0;
    if (!ReadUInt64(in, count) || count > kMaxStreamCount / 4)
        return false;
    std::vector<std::int32_t> read(static_cast<std::size_t>(count));
    for (auto& value : read) {
        if (!ReadInt32(in, value))
            return false;
    }
    values = std::move(read);
    return true;
}

}  // namespace resultdb::stream
