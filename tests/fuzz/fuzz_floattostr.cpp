// Any 80-bit value: FloatToStr never crashes, its text reads back, and the value read back is
// the original rounded to 15 significant digits (so a float or double narrows back unchanged).
#include "settings/numbertext.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 11)
        return 0;
    // Only canonical encodings: the integer bit set exactly when the exponent is not zero.
    // (Pseudo-denormals and unnormals never come out of arithmetic, and the C library and the
    // FPU disagree on their value.)
    const bool integerBit = data[7] & 0x80;
    const bool zeroExponent = data[8] == 0 && (data[9] & 0x7f) == 0;
    if (integerBit == zeroExponent)
        return 0;
    long double value = 0;
    std::memcpy(&value, data, 10);
    const QChar sep = (data[10] & 1) ? QChar(u',') : QChar(u'.');
    const QString text = FloatToStr(value, sep);
    if (!std::isfinite(value))
        return 0;
    long double back = 0;
    if (!TryStrToFloat(text, sep, back)) {
        // Rounding to 15 digits may carry past the largest extended value; nothing else fails.
        if (std::fabs(value) < 1.18973149535723e4932L)
            std::abort();
        return 0;
    }
    if (value != 0 && std::fabs((back - value) / value) > 1e-14L)
        std::abort();
    const auto asFloat = static_cast<float>(value);
    if (std::isfinite(asFloat) && static_cast<long double>(asFloat) == value) {
        long double again = 0;
        if (!TryStrToFloat(FloatToStr(static_cast<long double>(asFloat), sep), sep, again) ||
            static_cast<float>(again) != asFloat)
            std::abort();
    }
    return 0;
}
