#pragma once

#include <QChar>
#include <QString>

// Decimal numbers as text, the same form in the settings file and in the offset field.
// Writing gives 15 significant digits in general format; reading takes
//   [spaces] [+|-] digits [sep digits] [(E|e) [+|-] digits] [spaces]
// with at least one digit or the separator before the exponent.

QString FloatToStr(long double value, QChar decimalSeparator);
// Throws EConvertError "'%s' is not a valid floating point value".
long double StrToFloat(const QString& text, QChar decimalSeparator);

// The same with the decimal separator of the locale in force at the moment of the call.
QChar DecimalSeparator();
QString FloatToStr(long double value);
long double StrToFloat(const QString& text);

// Non-throwing form of StrToFloat; false when the text does not convert.
bool TryStrToFloat(const QString& text, QChar decimalSeparator, long double& value);

// The 32-bit float nearest to a number, as a clock keeps its offset. Beyond the largest finite
// float it gives that float, with the number's sign: no infinity, which no text form reads back.
float NarrowToFloat(long double value);
