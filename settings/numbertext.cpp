/*
 * Converts between long double and decimal text with a separator chosen by the caller, whatever
 * the locale of the process is. Writing takes 18 digits from the C library, rounds them to 15 by
 * hand and lays them out plainly or with an exponent. Reading checks the text itself, rebuilds it
 * in C syntax and leaves only the conversion to strtold_l. Both rely on the 80-bit long double
 * asserted below.
 */
#include "settings/numbertext.h"

#include "platform/errors.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <locale.h>
#include <string>

// The text form is defined on the x87 extended format: 64-bit significand, 15-bit exponent.
static_assert(std::numeric_limits<long double>::digits == 64,
              "long double must be the 80-bit extended format");
static_assert(std::numeric_limits<long double>::max_exponent == 16384);

namespace {

// Conversions must not follow LC_NUMERIC, which QApplication sets from the environment.
locale_t CLocale()
{
    // Made once, on first use, and kept for the life of the process.
    static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return c;
}

} // namespace

QString FloatToStr(long double value, QChar sep)
{
    if (std::isnan(value))
        return QStringLiteral("NAN");
    if (std::isinf(value))
        return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
    if (value == 0)
        return QStringLiteral("0");

    // 18 significant digits first, correctly rounded by the C library…
    char buf[64];
    // The separator printed here follows the locale, which makes no difference because the loop
    // below picks out digits alone.
    std::snprintf(buf, sizeof buf, "%.17Le", std::fabs(value));
    std::string digits;
    const char* p = buf;
    for (; *p && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9')
            digits += *p;
    // p stands on the e. For 9.5 the library gives exponent 0, so this is 1, meaning 0.95 × 10^1.
    int exponent = std::atoi(p + 1) + 1; // magnitude = 0.d1d2… × 10^exponent

    // …then rounded to 15, a 16th digit of 5 or more rounding up.
    const bool roundUp = digits[15] >= '5';
    digits.resize(15);
    if (roundUp) {
        // Carries through trailing nines. If all fifteen digits are nines they turn into zeros, so
        // a 1 is put in front and the exponent grows: 9.999999999999999, sixteen nines, becomes
        // 10.
        int i = 14;
        while (i >= 0 && digits[i] == '9')
            digits[i--] = '0';
        if (i < 0) {
            digits.insert(digits.begin(), '1');
            digits.resize(15);
            ++exponent;
        } else {
            ++digits[i];
        }
    }
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    const int n = static_cast<int>(digits.size());

    QString out;
    if (value < 0)
        out += u'-';
    // Plain notation covers 0.0001 (exponent -3) to just below 10^15 (exponent 15); 0.00001 is
    // written 1E-5 and 10^15 is written 1E15.
    if (exponent >= -3 && exponent <= 15) {
        if (exponent >= 1) {
            out += QString::fromLatin1(digits.substr(0, std::min(n, exponent)));
            // 1200 has the digits 12 and exponent 4, so two zeros are added.
            if (n < exponent)
                out += QString(exponent - n, u'0');
            if (n > exponent)
                out += sep + QString::fromLatin1(digits.substr(exponent));
        } else {
            out += u'0';
            out += sep;
            out += QString(-exponent, u'0') + QString::fromLatin1(digits);
        }
    } else {
        out += QChar::fromLatin1(digits[0]);
        if (n > 1)
            out += sep + QString::fromLatin1(digits.substr(1));
        out += u'E';
        out += QString::number(exponent - 1);
    }
    return out;
}

// Leaves value untouched when it returns false. The text must be used up to its end, so with a
// comma as separator 9.5 is refused.
bool TryStrToFloat(const QString& text, QChar sep, long double& value)
{
    const qsizetype size = text.size();
    qsizetype i = 0;
    const auto isDigit = [&](qsizetype at) {
        return at < size && text[at] >= u'0' && text[at] <= u'9';
    };
    std::string normal; // the same number in C syntax, for the correctly rounded conversion
    while (i < size && text[i] == u' ')
        ++i;
    if (i < size && (text[i] == u'+' || text[i] == u'-'))
        normal += static_cast<char>(text[i++].unicode());
    const qsizetype mantissaStart = i;
    bool anyDigit = false;
    while (isDigit(i)) {
        normal += static_cast<char>(text[i++].unicode());
        anyDigit = true;
    }
    if (i < size && text[i] == sep) {
        normal += '.';
        ++i;
        while (isDigit(i)) {
            normal += static_cast<char>(text[i++].unicode());
            anyDigit = true;
        }
    }
    // Neither a digit nor a separator was found, as with empty text or a bare sign.
    if (i == mantissaStart)
        return false;
    if (!anyDigit)
        normal += '0'; // a lone separator reads as 0
    if (i < size && (text[i] == u'E' || text[i] == u'e')) {
        ++i;
        std::string exponent = "e";
        if (i < size && (text[i] == u'+' || text[i] == u'-'))
            exponent += static_cast<char>(text[i++].unicode());
        bool expDigits = false;
        while (isDigit(i)) {
            exponent += static_cast<char>(text[i++].unicode());
            expDigits = true;
        }
        if (expDigits) // an exponent without digits counts as 0
            normal += exponent;
    }
    while (i < size && text[i] == u' ')
        ++i;
    if (i != size)
        return false;
    errno = 0;
    char* end = nullptr;
    const long double result = strtold_l(normal.c_str(), &end, CLocale());
    // A number too large for long double comes back infinite and is refused; one too small becomes
    // zero or nearly so and is accepted.
    if (std::isinf(result) || end != normal.c_str() + normal.size())
        return false;
    value = result;
    return true;
}

long double StrToFloat(const QString& text, QChar sep)
{
    long double value = 0;
    if (!TryStrToFloat(text, sep, value))
        throw EConvertError(ErrorTexts::tr("'%1' is not a valid floating point value").arg(text));
    return value;
}

float NarrowToFloat(long double value)
{
    // Compared in the wider type, which holds the float limit exactly, so 1e39 is caught before
    // the cast.
    constexpr long double largest = std::numeric_limits<float>::max();
    if (value > largest)
        return std::numeric_limits<float>::max();
    if (value < -largest)
        return -std::numeric_limits<float>::max();
    return static_cast<float>(value); // in range (or NaN): rounds to nearest, ties to even
}
