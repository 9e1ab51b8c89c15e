#pragma once

#include <QList>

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

// Hands out the scripted values in turn (then 0); records the seeds it was given.
class ScriptedRandom final : public Random {
public:
    QList<double> values;
    QList<quint64> seeds;
    double next() override { return values.isEmpty() ? 0.0 : values.takeFirst(); }
    void seed(quint64 value) override { seeds.append(value); }
};

} // namespace platform
