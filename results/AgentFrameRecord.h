#pragma once

// One agent in one frame, as stored: 46 bytes, little-endian, packed, read
// and written field by field (never reinterpreted in place).
//
//   0 int32 agent ID      4/8/12 float X, Y (up), Z   16 float speed
//  20 float heading (rad) 24 int32 avatar object ID (-1 none)
//  28 float animation phase [0, 1)   32 uint32 colour RGBA (R highest)
//  36 float density (persons/m2)     40 float radius
//  44 int8 movement code  45 int8 level-of-service standard

#include <bit>
#include <cstdint>
#include <cstring>


namespace resultdb {

static_assert(std::endian::native == std::endian::little,
              "frame records are stored little-endian and copied as such");

struct AgentFrameRecord {
    static constexpr int kSize = 46;

    std::int32_t agentId = -1;
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float speed = 0.0f;
    float heading = 0.0f;
    std::int32_t avatar = -1;
    float animationPhase = 0.0f;
    std::uint32_t color = 0;
    float density = 0.0f;
    float radius = 0.0f;
    std::int8_t movementCode = 0;
    std::int8_t levelOfServiceStandard = 0;

    /// Reads the 46 bytes at `bytes`.
    static AgentFrameRecord Read(const unsigned char* bytes);
    /// Writes the 46 bytes to `bytes`.
    void Write(unsigned char* bytes) const;

    /// The grade, 0 (A) to 5 (F), recomputed from density and standard.
    int GetLevelOfService() const;
    /// Codes 0, 3 and 4 are standing, every other code walking.
    bool IsWalking() const;
};

// Little-endian field access for the packed records of frames (inline: the
// codecs use them for every field of every record).
inline std::uint32_t ReadUInt32LE(const unsigned char* bytes)
{
    std::uint32_t value;
    std::memcpy(&value, bytes, 4);
    return value;
}

inline std::int32_t ReadInt32LE(const unsigned char* bytes) { return static_cast<std::int32_t>(ReadUInt32LE(bytes)); }

inline float ReadFloatLE(const unsigned char* bytes)
{
    float value;
    std::memcpy(&value, bytes, 4);
    return value;
}

inline std::uint16_t ReadUInt16LE(const unsigned char* bytes)
{
    std::uint16_t value;
    std::memcpy(&value, bytes, 2);
    return value;
}

inline void WriteUInt32LE(unsigned char* bytes, std::uint32_t value) { std::memcpy(bytes, &value, 4); }
inline void WriteInt32LE(unsigned char* bytes, std::int32_t value) { std::memcpy(bytes, &value, 4); }
inline void WriteFloatLE(unsigned char* bytes, float value) { std::memcpy(bytes, &value, 4); }
inline void WriteUInt16LE(unsigned char* bytes, std::uint16_t value) { std::memcpy(bytes, &value, 2); }

inline AgentFrameRecord AgentFrameRecord::Read(const unsigned char* bytes)
{
    AgentFrameRecord record;
    record.agentId = ReadInt32LE(bytes + 0);
    record.x = ReadFloatLE(bytes + 4);
    record.y = ReadFloatLE(bytes + 8);
    record.z = ReadFloatLE(bytes + 12);
    record.speed = ReadFloatLE(bytes + 16);
    record.heading = ReadFloatLE(bytes + 20);
    record.avatar = ReadInt32LE(bytes + 24);
    record.animationPhase = ReadFloatLE(bytes + 28);
    record.color = ReadUInt32LE(bytes + 32);
    record.density = ReadFloatLE(bytes + 36);
    record.radius = ReadFloatLE(bytes + 40);
    record.movementCode = static_cast<std::int8_t>(bytes[44]);
    record.levelOfServiceStandard = static_cast<std::int8_t>(bytes[45]);
    return record;
}

inline void AgentFrameRecord::Write(unsigned char* bytes) const
{
    WriteInt32LE(bytes + 0, agentId);
    WriteFloatLE(bytes + 4, x);
    WriteFloatLE(bytes + 8, y);
    WriteFloatLE(bytes + 12, z);
    WriteFloatLE(bytes + 16, speed);
    WriteFloatLE(bytes + 20, heading);
    WriteInt32LE(bytes + 24, avatar);
    WriteFloatLE(bytes + 28, animationPhase);
    WriteUInt32LE(bytes + 32, color);
    WriteFloatLE(bytes + 36, density);
    WriteFloatLE(bytes + 40, radius);
    bytes[44] = static_cast<unsigned char>(movementCode);
    bytes[45] = static_cast<unsigned char>(levelOfServiceStandard);
}

}  // namespace resultdb
