#include "results/AgentFrameRecord.h"

#include <bit>
#include <cstring>

#include "results/LevelOfServiceGrade.h"

namespace resultdb {

static_assert(std::endian::native == std::endian::little,
              "frame records are stored little-endian and copied as such");

std::uint32_t ReadUInt32LE(const unsigned char* bytes)
{
    std::uint32_t value;
    std::memcpy(&value, bytes, 4);
    return value;
}

std::int32_t ReadInt32LE(const unsigned char* bytes) { return static_cast<std::int32_t>(ReadUInt32LE(bytes)); }

float ReadFloatLE(const unsigned char* bytes)
{
    float value;
    std::memcpy(&value, bytes, 4);
    return value;
}

std::uint16_t ReadUInt16LE(const unsigned char* bytes)
{
    std::uint16_t value;
    std::memcpy(&value, bytes, 2);
    return value;
}

void WriteUInt32LE(unsigned char* bytes, std::uint32_t value) { std::memcpy(bytes, &value, 4); }
void WriteInt32LE(unsigned char* bytes, std::int32_t value) { std::memcpy(bytes, &value, 4); }
void WriteFloatLE(unsigned char* bytes, float value) { std::memcpy(bytes, &value, 4); }
void WriteUInt16LE(unsigned char* bytes, std::uint16_t value) { std::memcpy(bytes, &value, 2); }

AgentFrameRecord AgentFrameRecord::Read(const unsigned char* bytes)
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

void AgentFrameRecord::Write(unsigned char* bytes) const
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

int AgentFrameRecord::GetLevelOfService() const
{
    return GetLevelOfServiceGrade(levelOfServiceStandard, density);
}

bool AgentFrameRecord::IsWalking() const
{
    return movementCode != 0 && movementCode != 3 && movementCode != 4;
}

}  // namespace resultdb
