#include "timebutton.h"

#include "datetime.h"
#include "errors.h"
#include "services.h"

#include <cmath>

double UtcNow()
{
    return DateTimeFromUnixMsecs(Services().Clock->UtcMsecsSinceEpoch());
}

bool LocalDstActive()
{
    return Services().Daylight->IsDaylightNow();
}

double CurrentTime(const TTimeButton& entry)
{
    float o = entry.Offset;
    if (entry.UseDst && LocalDstActive())
        o = o + 1.0f; // rounded to 32 bits, as the offset itself is
    const float a = std::fabs(o);
    const float wholeHours = std::floor(a);
    // Beyond 23 hours (or not a number at all) there is no time of day to encode.
    if (!(wholeHours <= 23.0f))
        throw EConvertError(QStringLiteral("Invalid argument to time encode"));
    const int hours = static_cast<int>(wholeHours);
    // A float times 60 is exact in a double; nearbyint rounds ties to even.
    const double minutes = std::nearbyint((static_cast<double>(a) - hours) * 60.0);
    const double span = EncodeTime(hours, static_cast<int>(minutes), 0, 0);
    const double utc = UtcNow();
    return o > 0 ? utc + span : utc - span;
}
