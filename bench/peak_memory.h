#pragma once

#include <sys/resource.h>

// The peak resident memory of the whole process so far, in KiB.
inline long peakKiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}
