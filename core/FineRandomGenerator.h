#pragma once

#include "core/RandomGenerator.h"

#include <boost/random/mersenne_twister.hpp>
#include <boost/random/uniform_real_distribution.hpp>

/// The reproducible Mersenne-twister generator (Boost's mt19937 read through
/// Boost's uniform real distribution over [0, 1)). Draws match those of a plain
/// Boost mt19937 seeded with the same 32-bit pattern, bit for bit, after the
/// warm-up, so runs repeat across builds and platforms.
class FineRandomGenerator : public RandomGenerator {
public:
    /// Behaves as if Seed(seed) had been called.
    explicit FineRandomGenerator(int seed);
    FineRandomGenerator(const FineRandomGenerator& other) = default;
    FineRandomGenerator& operator=(const FineRandomGenerator& other) = default;
    ~FineRandomGenerator() override;

    std::unique_ptr<RandomGenerator> Clone() const override;

    /// Seeds the engine with the seed's 32-bit pattern (Boost's own seeding),
    /// then discards WarmUpDrawCount(seed) draws.
    void Seed(int seed) override;

    /// Boost's text form of the engine: 624 decimal words separated by single
    /// spaces, arranged so that ReadState continues the same sequence.
    void WriteState(std::ostream& out) const override;

    /// Reads 624 words (each followed by optional white space). A short or
    /// malformed state leaves the generator as it was and the stream failed.
    void ReadState(std::istream& in) override;

protected:
    double DrawUniform() override;

private:
    double lower_ = 0.0;
    double upper_ = 1.0;
    boost::random::mt19937 engine_;
    // Binds the engine to [lower_, upper_). Held by value and applied to
    // engine_ at each draw, so a copy is always bound to its own engine.
    boost::random::uniform_real_distribution<double> distribution_{lower_, upper_};
};
