// DAYCAL.DEF: the list header and the paths must survive a rewrite.
#include "fuzz/round_trip.h"

#include "pictures/daily_list.h"

#include <tuple>

namespace {

struct Daily {
    pictures::DailyList list;
    friend bool operator==(const Daily& a, const Daily& b) {
        const auto fields = [](const pictures::DailyList& l) {
            return std::tie(l.total, l.remaining, l.index, l.stamp, l.paths);
        };
        return fields(a.list) == fields(b.list);
    }
};

std::optional<Daily> dailyOf(const QByteArray& bytes) {
    const QStringList lines = fuzz::linesOf(bytes);
    const std::optional<pictures::DailyList> list = pictures::parseDailyList(lines);
    if (!list)
        return std::nullopt;
    return Daily{*list};
}

QStringList writtenLines(const Daily& daily) {
    return pictures::dailyListLines(daily.list);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::requireRoundTrip(fuzz::bytesOf(data, size), dailyOf, writtenLines);
    return 0;
}
