#pragma once

// The simulation's random generators share this base: the fine generator
// (Mersenne twister) of events, elevator dispatch and runs, and the rough
// generator (48-bit linear congruential) of agents and priority drivers.
//
// Reproducibility rests on two rules: every user owns its own generator (or a
// Clone) and draws from it on one thread at a time, and a generator seeded
// with s first throws away (s % 100) + 127 draws, so neighbouring seeds do not
// start from similar states.

#include "core/UniformRandomInterface.h"

#include <iosfwd>
#include <memory>

/// Abstract uniform generator over [0, 1) that can be reseeded, copied and
/// saved to and restored from text.
class RandomGenerator : public zr::UniformRandomInterface {
public:
    /// The next draw, uniform in [0, 1).
    double NextUniform() override;
    ~RandomGenerator() override;

    /// A new generator in exactly this state; later draws of either leave the
    /// other untouched.
    virtual std::unique_ptr<RandomGenerator> Clone() const = 0;

    /// Restarts the sequence from `seed`, warm-up included.
    virtual void Seed(int seed) = 0;

    /// Writes the engine state as text; the base writes nothing.
    virtual void WriteState(std::ostream& out) const;

    /// Reads a state written by WriteState of the same kind; the base reads nothing.
    virtual void ReadState(std::istream& in);

    /// How many draws a generator seeded with `seed` discards before its first
    /// returned draw: (seed % 100) + 127 with the remainder truncated toward
    /// zero, so between 28 (seed -99) and 226 (seed 99).
    static int WarmUpDrawCount(int seed);

protected:
    RandomGenerator() = default;
    RandomGenerator(const RandomGenerator&) = default;
    RandomGenerator& operator=(const RandomGenerator&) = default;

    /// The kind's own draw, uniform in [0, 1).
    virtual double DrawUniform() = 0;

    /// Discards the warm-up draws that follow seeding with `seed`.
    void WarmUp(int seed);
};
