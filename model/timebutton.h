#pragma once

#include <QString>

class TSpeedButton;

// One world clock on the bar.
class TTimeButton
{
public:
    QString Caption;                // the label, shown before the time
    float Offset = 0;               // hours ahead of UTC
    bool UseDst = false;            // add an hour while the local machine observes daylight saving
    TSpeedButton* Button = nullptr; // owned by the bar window
};

// The current UTC date-time, to the millisecond.
double UtcNow();

// Whether the local machine is in daylight saving time now; asked afresh on every call.
bool LocalDstActive();

// The current date-time at the clock. Throws EConvertError when its offset cannot be
// turned into a time of day.
double CurrentTime(const TTimeButton& entry);
