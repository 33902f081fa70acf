// Any text: StrToFloat never crashes, and what it accepts has the value strtold gives for the
// same number written in C syntax.
#include "settings/numbertext.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <locale.h>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    const QChar sep = (data[0] & 1) ? QChar(u',') : QChar(u'.');
    const QString text = QString::fromLatin1(reinterpret_cast<const char*>(data + 1),
                                             static_cast<qsizetype>(size - 1));
    long double value = 0;
    if (!TryStrToFloat(text, sep, value))
        return 0;
    // The same digits for the C library: separator as ".", and spaces gone.
    std::string c = text.trimmed().toStdString();
    for (char& ch : c)
        if (ch == char(sep.unicode()))
            ch = '.';
    if (c.empty() || c == "." || c == "-." || c == "+.")
        c = "0";
    while (!c.empty() && (c.back() == 'e' || c.back() == 'E' || c.back() == '+' || c.back() == '-'))
        c.pop_back();
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    const long double expected = strtold_l(c.c_str(), nullptr, cLocale);
    if (!(value == expected || (std::isnan(value) && std::isnan(expected))))
        std::abort();
    return 0;
}
