#pragma once

// One agent in one frame, as stored: 46 bytes, little-endian, packed, read
// and written field by field (never reinterpreted in place).
//
//   0 int32 agent ID      4/8/12 float X, Y (up), Z   16 float speed
//  20 float heading (rad) 24 int32 avatar object ID (-1 none)
//  28 float animation phase [0, 1)   32 uint32 colour RGBA (R highest)
//  36 float density (persons/m2)     40 float radius
//  44 int8 movement code  45 int8 level-of-service standard

#include <cstdint>


namespace resultdb {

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

/// Little-endian field access for the packed records of frames.
std::int32_t ReadInt32LE(const unsigned char* bytes);
std::uint32_t ReadUInt32LE(const unsigned char* bytes);
float ReadFloatLE(const unsigned char* bytes);
std::uint16_t ReadUInt16LE(const unsigned char* bytes);
void WriteInt32LE(unsigned char* bytes, std::int32_t value);
void WriteUInt32LE(unsigned char* bytes, std::uint32_t value);
void WriteFloatLE(unsigned char* bytes, float value);
void WriteUInt16LE(unsigned char* bytes, std::uint16_t value);

}  // namespace resultdb
