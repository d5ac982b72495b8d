#include "core/FineRandomGenerator.h"

#include <cctype>
#include <cstdint>
#include <istream>
#include <ostream>
#include <sstream>
#include <string>

FineRandomGenerator::FineRandomGenerator(int seed)
{
    Seed(seed);
}

FineRandomGenerator::~FineRandomGenerator() = default;

std::unique_ptr<RandomGenerator> FineRandomGenerator::Clone() const
{
    return std::make_unique<FineRandomGenerator>(*this);
}

void FineRandomGenerator::Seed(int seed)
{
    engine_.seed(static_cast<std::uint32_t>(seed));
    WarmUp(seed);
}

void FineRandomGenerator::WriteState(std::ostream& out) const
{
    out << engine_;
}

void FineRandomGenerator::ReadState(std::istream& in)
{
    // The words are checked here and only a complete state reaches the engine:
    // a truncated or garbled text must not leave a half-overwritten engine.
    // Boost's own reader skips white space after the last word with a sentry,
    // which marks a state that ends the stream as failed.
    constexpr std::size_t kWordCount = boost::random::mt19937::state_size;
    std::string words;
    for (std::size_t i = 0; i < kWordCount; ++i) {
        unsigned long long word = 0;
        if (!(in >> word) || word > 0xFFFFFFFFull) {
            in.setstate(std::ios::failbit);
            return;
        }
        // peek on a stream already at its end would mark it failed.
        while (!in.eof() && std::isspace(in.peek()) != 0) {
            in.get();
        }
        words += std::to_string(word);
        words += ' ';
    }
    std::istringstream complete(words);
    boost::random::mt19937 restored;
    complete >> restored;  // sets the word index to 624, as the format expects
    engine_ = restored;
}

double FineRandomGenerator::DrawUniform()
{
    return distribution_(engine_);
}
