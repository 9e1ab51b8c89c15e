#include "platform/core/random.h"

namespace platform {

// The top 53 bits as a fraction: exactly uniform in [0, 1), never 1.
double StdRandom::next() {
    return double(engine_() >> 11) * 0x1.0p-53;
}

} // namespace platform
