#pragma once

#include "platform/core/random.h"

#include <QList>

namespace platform {

// Hands out the scripted values in turn (then 0); records the seeds it was given.
class ScriptedRandom final : public Random {
public:
    QList<double> values;
    QList<quint64> seeds;
    double next() override { return values.isEmpty() ? 0.0 : values.takeFirst(); }
    void seed(quint64 value) override { seeds.append(value); }
};

} // namespace platform
