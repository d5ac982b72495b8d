#include "core/RandomGenerator.h"

RandomGenerator::~RandomGenerator() = default;

double RandomGenerator::NextUniform()
{
    return DrawUniform();
}

void RandomGenerator::WriteState(std::ostream& /*out*/) const {}

void RandomGenerator::ReadState(std::istream& /*in*/) {}

int RandomGenerator::WarmUpDrawCount(int seed)
{
    // C++ % truncates toward zero, so a negative seed discards fewer than 127.
    return seed % 100 + 127;
}

void RandomGenerator::WarmUp(int seed)
{
    for (int i = WarmUpDrawCount(seed); i > 0; --i) {
        DrawUniform();
    }
}
