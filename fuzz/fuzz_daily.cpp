// DAYCAL.DEF: the list header and the paths must survive a rewrite.
#include "fuzz/round_trip.h"

#include "pictures/daily_list.h"

namespace {

std::optional<pictures::DailyList> dailyOf(const QByteArray& bytes) {
    return pictures::parseDailyList(fuzz::linesOf(bytes));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::requireRoundTrip(fuzz::bytesOf(data, size), dailyOf, pictures::dailyListLines);
    return 0;
}
