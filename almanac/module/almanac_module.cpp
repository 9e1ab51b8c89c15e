#include "almanac/module/almanac_module.h"

// The one symbol the module shows the program.
extern "C" __attribute__((visibility("default"))) almanac::DayOfFunction veldor_almanac_day_of_1() {
    return &almanac::dayOf;
}
