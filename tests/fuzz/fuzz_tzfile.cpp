// Any bytes as a zone file: the reader never crashes, overflows or reads out of bounds, and a
// file it accepts answers every instant with an offset a zone can have, in periods that follow
// one another.
#include "zones/tzfile.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const std::optional<ZoneRules> rules = ZoneRules::Parse(bytes);
    if (!rules)
        return 0;
    // Instants from the input's last bytes, and the ends of the range.
    std::int64_t instants[] = {
        0, ZoneRules::MinInstant, ZoneRules::MaxInstant, INT64_MIN, INT64_MAX, 0};
    if (size >= 8)
        std::memcpy(&instants[5], data + size - 8, 8);
    for (const std::int64_t at : instants) {
        const ZoneRules::Period period = rules->At(at);
        // RFC 8536: more than 25 hours behind UTC, less than 26 ahead.
        if (period.Offset < -89999 || period.Offset > 93599)
            std::abort();
        // Inside the range answered, a period holds at the instant asked, and the next one
        // begins where it ends and holds for a while.
        if (at < ZoneRules::MinInstant || at > ZoneRules::MaxInstant || period.Until == INT64_MAX)
            continue;
        if (period.Until <= at)
            std::abort();
        if (period.Until <= ZoneRules::MaxInstant && rules->At(period.Until).Until <= period.Until)
            std::abort();
    }
    return 0;
}
