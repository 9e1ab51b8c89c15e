/*
 * An interface for uniform draws in [0, 1) with reseeding; StdRandom backs it with a 64-bit
 * Mersenne Twister started from seed 5489.
 */
#pragma once

#include <QtGlobal>

#include <random>

namespace platform {

// Uniform random reals in [0, 1).
class Random {
public:
    virtual ~Random() = default;
    virtual double next() = 0;
    virtual void seed(quint64 value) = 0;
};

class StdRandom final : public Random {
public:
    double next() override;
    void seed(quint64 value) override { engine_.seed(value); }

private:
    std::mt19937_64 engine_{5489u};
};

} // namespace platform
