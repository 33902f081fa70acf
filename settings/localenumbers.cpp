#include "platform/services.h"
#include "settings/numbertext.h"

// The conversions as the program uses them: with the separator of this moment's locale.
QChar DecimalSeparator()
{
    return Services().Locale->Settings().DecimalSeparator;
}

QString FloatToStr(long double value)
{
    return FloatToStr(value, DecimalSeparator());
}

long double StrToFloat(const QString& text)
{
    return StrToFloat(text, DecimalSeparator());
}
