/*
 * Pins down how numbers become text and are read back, under a point and under a comma as the
 * decimal separator. Tables fix the exact text written and the texts accepted or refused; other
 * tests send floats through FloatToStr and TryStrToFloat and demand the same bits back, or check
 * that NarrowToFloat ends in a finite float. Most calls pass the separator themselves; only
 * separatorFromLocale leaves it out and so needs a fake platform.
 */
#include "platform/errors.h"
#include "settings/numbertext.h"
#include "tests/support/fakes.h"

#include <QTest>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>

class NumberTextTest : public QObject
{
    Q_OBJECT
private slots:
    void writing_data();
    void writing();
    void reading_data();
    void reading();
    void separatorFromLocale();
    void roundTripEdges_data();
    void roundTripEdges();
    void roundTripSample();
    void narrowing_data();
    void narrowing();
};

namespace {
const QChar Separators[] = {u'.', u','};

long double Widened(float f)
{
    return static_cast<long double>(f);
}

float FloatFromBits(std::uint32_t bits)
{
    // Copying the bytes is the defined way to reinterpret them; reading through a cast pointer
    // would break the aliasing rules.
    float f;
    std::memcpy(&f, &bits, sizeof f);
    return f;
}

// Written and read back under the same separator, then narrowed: the same float.
bool RoundTrips(float f, QChar sep)
{
    const QString text = FloatToStr(Widened(f), sep);
    long double back = 0;
    if (!TryStrToFloat(text, sep, back))
        return false;
    const float narrowed = static_cast<float>(back);
    // Compares bits, so a change in the last place or in the sign is noticed. Zero is let off
    // because -0 is written as "0" and loses its sign.
    return std::memcmp(&narrowed, &f, sizeof f) == 0 || (f == 0 && narrowed == 0);
}
} // namespace

void NumberTextTest::writing_data()
{
    QTest::addColumn<long double>("number");
    QTest::addColumn<QString>("text");
    QTest::newRow("0") << 0.0L << "0";
    // The sign of a negative zero is dropped.
    QTest::newRow("-0") << -0.0L << "0";
    QTest::newRow("5.5") << 5.5L << "5.5";
    QTest::newRow("-3.5") << -3.5L << "-3.5";
    QTest::newRow("-8") << -8.0L << "-8";
    QTest::newRow("100") << 100.0L << "100";
    // The smallest power of ten still written plainly; the next row, ten times smaller, takes an
    // exponent.
    QTest::newRow("0.0001") << 0.0001L << "0.0001";
    QTest::newRow("0.00001") << 0.00001L << "1E-5";
    // A number with 16 digits before the separator takes an exponent; the 15 digits of the next
    // row do not.
    QTest::newRow("1E15") << 1e15L << "1E15";
    QTest::newRow("999999999999999") << 999999999999999.0L << "999999999999999";
    QTest::newRow("2.5E20") << 2.5e20L << "2.5E20";
    // The nearest float to 5.3 is 5.30000019073486328125. Fifteen significant digits of it are
    // written, which is more than a float needs to be found again.
    QTest::newRow("32-bit 5.3") << Widened(5.3f) << "5.30000019073486";
    QTest::newRow("32-bit 5.1") << Widened(5.1f) << "5.09999990463257";
    QTest::newRow("32-bit 5.45") << Widened(5.45f) << "5.44999980926514";
    QTest::newRow("32-bit -2.3") << Widened(-2.3f) << "-2.29999995231628";
    QTest::newRow("32-bit 0.1") << Widened(0.1f) << "0.100000001490116";
    QTest::newRow("32-bit 0.00001") << Widened(0.00001f) << "9.99999974737875E-6";
    // Rounding to 15 digits turns the row of nines into 10, one digit longer before the separator.
    // In the next row the same carry raises the exponent from 20 to 21.
    QTest::newRow("carry to a new digit") << 9.9999999999999999L << "10";
    QTest::newRow("carry into the exponent") << 9.99999999999999999e20L << "1E21";
    QTest::newRow("1/3") << 1.0L / 3 << "0.333333333333333";
    QTest::newRow("large scientific") << 1.2345e300L << "1.2345E300";
    // Holds where long double has the 15-bit exponent of the extended format; a long double no
    // wider than double has a much smaller maximum.
    QTest::newRow("largest extended")
        << std::numeric_limits<long double>::max() << "1.18973149535723E4932";
}

void NumberTextTest::writing()
{
    QFETCH(long double, number);
    QFETCH(QString, text);
    for (const QChar sep : Separators) {
        QString expected = text;
        expected.replace(u'.', sep);
        QCOMPARE(FloatToStr(number, sep), expected);
    }
}

void NumberTextTest::reading_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("converts");
    QTest::addColumn<long double>("number");
    QTest::newRow("spaces around") << "  12  " << true << 12.0L;
    QTest::newRow("1e3") << "1e3" << true << 1000.0L;
    // An exponent mark with no digits after it is accepted and counts for nothing, with or without
    // a sign.
    QTest::newRow("1E") << "1E" << true << 1.0L;
    QTest::newRow("1E+") << "1E+" << true << 1.0L;
    QTest::newRow("5.") << "5." << true << 5.0L;
    QTest::newRow(".5") << ".5" << true << 0.5L;
    // A separator needs no digit on either side and then reads as 0, while a sign alone is refused
    // further down.
    QTest::newRow("lone separator") << "." << true << 0.0L;
    QTest::newRow("signed") << "-3.5" << true << -3.5L;
    QTest::newRow("plus") << "+7" << true << 7.0L;
    QTest::newRow("negative exponent") << "25E-1" << true << 2.5L;
    // Too small a number becomes 0, but too large a one, such as 1E5000 below, is refused.
    QTest::newRow("underflow reads 0") << "1E-6000" << true << 0.0L;
    QTest::newRow("empty") << "" << false << 0.0L;
    QTest::newRow("spaces only") << "   " << false << 0.0L;
    QTest::newRow("lone minus") << "-" << false << 0.0L;
    QTest::newRow("lone plus") << "+" << false << 0.0L;
    QTest::newRow("1-2") << "1-2" << false << 0.0L;
    QTest::newRow("abc") << "abc" << false << 0.0L;
    QTest::newRow("other separator") << "1,5" << false << 0.0L;
    QTest::newRow("1E5000") << "1E5000" << false << 0.0L;
    // Only spaces are skipped around a number; a tab on either side makes it invalid.
    QTest::newRow("tab before") << "\t1" << false << 0.0L;
    QTest::newRow("tab after") << "1\t" << false << 0.0L;
    QTest::newRow("two separators") << "1.2.3" << false << 0.0L;
    QTest::newRow("E alone") << "E5" << false << 0.0L;
    QTest::newRow("sign after") << "5-" << false << 0.0L;
}

void NumberTextTest::reading()
{
    QFETCH(QString, text);
    QFETCH(bool, converts);
    QFETCH(long double, number);
    // The same table under ",", with the two separators swapped.
    for (const QChar sep : Separators) {
        QString local = text;
        if (sep == u',') {
            // Swaps the two by way of "#", which no row contains. Replacing directly would turn
            // both into the same character. "1,5" becomes "1.5" here and must still be refused,
            // now under a comma.
            local.replace(u'.', u'#').replace(u',', u'.').replace(u'#', u',');
        }
        try {
            const long double value = StrToFloat(local, sep);
            QVERIFY2(converts, qPrintable(local));
            QCOMPARE(value, number);
        } catch (const EConvertError& e) {
            // A refused text is quoted in the message as it was given, spaces included.
            QVERIFY2(!converts, qPrintable(local));
            QCOMPARE(e.Message(),
                     QStringLiteral("'%1' is not a valid floating point value").arg(local));
        }
    }
}

void NumberTextTest::separatorFromLocale()
{
    FakePlatform platform;
    // The calls below pass no separator and so follow the locale of the fake platform, at once
    // when it changes.
    platform.Locale.Mutable().DecimalSeparator = u',';
    QCOMPARE(FloatToStr(-3.5L), QStringLiteral("-3,5"));
    QCOMPARE(StrToFloat(QStringLiteral("-3,5")), -3.5L);
    QVERIFY_THROWS_EXCEPTION(EConvertError, StrToFloat(QStringLiteral("-3.5")));
    QCOMPARE(StrToFloat(QStringLiteral("-5")), -5.0L); // whole numbers read under either
    platform.Locale.Mutable().DecimalSeparator = u'.';
    QCOMPARE(FloatToStr(-3.5L), QStringLiteral("-3.5"));
    QCOMPARE(StrToFloat(QStringLiteral("-3.5")), -3.5L);
}

void NumberTextTest::roundTripEdges_data()
{
    QTest::addColumn<float>("value");
    using L = std::numeric_limits<float>;
    QTest::newRow("zero") << 0.0f;
    QTest::newRow("negative zero") << -0.0f;
    QTest::newRow("smallest subnormal") << L::denorm_min();
    // Exponent bits zero and all 23 fraction bits set: one step below the smallest normal float.
    QTest::newRow("largest subnormal") << FloatFromBits(0x007fffff);
    QTest::newRow("smallest normal") << L::min();
    QTest::newRow("largest normal") << L::max();
    QTest::newRow("-largest normal") << -L::max();
    // The neighbours of 1E-4 and 1E15 lie where the writing changes between plain digits and an
    // exponent.
    QTest::newRow("just under 1E-4") << std::nextafter(0.0001f, 0.0f);
    QTest::newRow("just over 1E-4") << std::nextafter(0.0001f, 1.0f);
    QTest::newRow("near 1E15") << 1e15f;
    QTest::newRow("above 1E15") << std::nextafter(1e15f, 1e16f);
    QTest::newRow("5.3") << 5.3f;
    QTest::newRow("23.99") << 23.99f;
}

void NumberTextTest::roundTripEdges()
{
    QFETCH(float, value);
    for (const QChar sep : Separators)
        QVERIFY2(RoundTrips(value, sep), qPrintable(FloatToStr(Widened(value), sep)));
}

void NumberTextTest::roundTripSample()
{
    // A fixed seed gives the same floats on each run, so a failure can be repeated.
    std::mt19937 random(20261215);
    int checked = 0;
    for (int i = 0; i < 300000; ++i) {
        const float f = FloatFromBits(random());
        if (!std::isfinite(f))
            continue;
        ++checked;
        if (!RoundTrips(f, Separators[i % 2]))
            QFAIL(qPrintable(
                QStringLiteral("%1 does not round-trip").arg(FloatToStr(Widened(f), u'.'))));
    }
    // One pattern in 256 is an infinity or NaN, so about 298,800 of the 300,000 are checked. The
    // bound catches a loop that skips far more than that.
    QVERIFY(checked > 290000);
}

void NumberTextTest::narrowing_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<float>("offset");
    const float largest = std::numeric_limits<float>::max();
    QTest::newRow("5.45") << "5.45" << 5.45f;
    QTest::newRow("largest float") << "3.4028234663852886E38" << largest;
    // Lies above the largest float but below the midpoint to 2^128, about 3.402823568E38, so it
    // rounds down to it.
    QTest::newRow("just above, rounds down") << "3.40282356E38" << largest;
    // Beyond the range of a float the result stops at the largest one, with its sign, instead of
    // becoming infinite. 1e4000 below takes the same way, as it still fits a long double.
    QTest::newRow("1e39") << "1e39" << largest;
    QTest::newRow("-1e39") << "-1e39" << -largest;
    QTest::newRow("1e4000") << "1e4000" << largest;
    QTest::newRow("smallest subnormal") << "1.4E-45" << std::numeric_limits<float>::denorm_min();
    QTest::newRow("below the subnormals") << "1E-50" << 0.0f;
}

void NumberTextTest::narrowing()
{
    QFETCH(QString, typed);
    QFETCH(float, offset);
    // Typed or stored, a number becomes a finite offset, and its text reads back the same.
    const float narrowed = NarrowToFloat(StrToFloat(typed, u'.'));
    QCOMPARE(narrowed, offset);
    QVERIFY(std::isfinite(narrowed));
    const QString stored = FloatToStr(static_cast<long double>(narrowed), u'.');
    // A second pass must change nothing, or an offset would drift a little with each save and
    // load.
    QCOMPARE(NarrowToFloat(StrToFloat(stored, u'.')), narrowed);
}

QTEST_GUILESS_MAIN(NumberTextTest)
#include "tst_numbertext.moc"
