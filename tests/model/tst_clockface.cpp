/*
 * Checks the face a clock computes for an instant and a style, and how long it keeps that face.
 * FaceAt supplies the caption, work state and shading, while DescriptionAt and CopyLineAt must
 * agree with the free functions that build the same texts directly. Reuse is seen from outside in
 * two ways: by the address of what is returned, and by how often the fake daylight source was
 * asked. The last test alters a clock between calls at one instant, where a kept face would be
 * stale.
 */
#include "model/clockface.h"
#include "model/clockinfo.h"
#include "model/timebutton.h"
#include "platform/biditext.h"
#include "tests/support/fakes.h"

#include <QTest>

// A clock's face: one value a second, shared by whoever shows the clock.
class ClockFaceTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    // init and cleanup run around each data row as well as each test, so the clock setting and the
    // Asked counter start anew every time.
    void cleanup() { delete Platform; }
    void faceAtAnInstant_data();
    void faceAtAnInstant();
    void computedOnceASecond();
    void followsAClockChangedInPlace();

private:
    FakePlatform* Platform = nullptr;
};

void ClockFaceTest::init()
{
    Platform = new FakePlatform;
    Platform->Clock.Set(2026, 12, 16, 14, 3, 22); // a Wednesday
}

void ClockFaceTest::faceAtAnInstant_data()
{
    QTest::addColumn<QString>("zone");
    QTest::addColumn<float>("offset");
    QTest::addColumn<bool>("shade");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("atWork");
    QTest::addColumn<bool>("shaded");
    QTest::newRow("Berlin at work")
        << "Europe/Berlin" << 0.0f << true << "A : 15:03:22" << true << false;
    QTest::newRow("Tokyo at night, shaded")
        << "Asia/Tokyo" << 0.0f << true << "A : 23:03:22" << false << true;
    QTest::newRow("Tokyo at night, shading off")
        << "Asia/Tokyo" << 0.0f << false << "A : 23:03:22" << false << false;
    // Four and a half hours before 14:03:22 is 9:33:22, within working hours.
    QTest::newRow("a fixed offset") << "" << -4.5f << true << "A : 9:33:22" << true << false;
    // No time of day: the label alone, never shaded, and why.
    QTest::newRow("an offset beyond a day")
        << "" << 30.0f << true << "A : no time" << false << false;
}

void ClockFaceTest::faceAtAnInstant()
{
    QFETCH(QString, zone);
    QFETCH(float, offset);
    QFETCH(bool, shade);
    QFETCH(QString, caption);
    QFETCH(bool, atWork);
    QFETCH(bool, shaded);
    TTimeButton clock;
    clock.Caption = QStringLiteral("A");
    clock.Zone = zone;
    clock.Offset = offset;
    const std::int64_t now = Platform->Clock.Now;
    // The first value is the time format, 0 being hours, minutes and seconds; the third turns
    // shading on.
    const FaceStyle style{0, false, shade, false};
    const ClockFace& face = clock.FaceAt(now, style);
    QCOMPARE(face.Caption, caption);
    QCOMPARE(face.AtWork, atWork);
    QCOMPARE(face.Shaded, shaded);
    // A face has either a local time or a reason for lacking one, never both and never neither.
    QCOMPARE(bool(face.Failure), !face.LocalMs);
    if (face.LocalMs)
        QCOMPARE(*face.LocalMs, now + ClockOffsetAt(clock, now) * 1000LL);
    // The tooltip and Copy Times tell the same moment as the caption.
    QCOMPARE(clock.DescriptionAt(now, style),
             ClockDescription(clock, Platform->Locale.Settings(), 0, now));
    QCOMPARE(clock.CopyLineAt(now, style), TimeLine(clock, Platform->Locale.Settings(), now, 0));
}

void ClockFaceTest::computedOnceASecond()
{
    TTimeButton clock;
    clock.Caption = QStringLiteral("A");
    clock.UseDst = true; // asks the daylight state each time it is computed
    const FaceStyle style;
    // The clock was set to a whole second, so now + 999 is still in it and now + 1000 is the first
    // moment of the next.
    const std::int64_t now = Platform->Clock.Now;
    const ClockFace& face = clock.FaceAt(now, style);
    const int asked = Platform->Daylight.Asked;
    // Proves that computing a face does reach the counter; otherwise the unchanged counts below
    // would mean nothing.
    QVERIFY(asked > 0);
    // The same second, again and again: the same face, its description made once.
    QCOMPARE(&clock.FaceAt(now + 999, style), &face);
    // The same address could hold a face filled in again; the unchanged count shows that it was
    // not recomputed.
    QCOMPARE(Platform->Daylight.Asked, asked);
    const QString* described = &clock.DescriptionAt(now + 500, style);
    // Counted afresh, as making the description may ask the daylight state too.
    const int askedOnce = Platform->Daylight.Asked;
    QCOMPARE(&clock.DescriptionAt(now + 10, style), described);
    QCOMPARE(Platform->Daylight.Asked, askedOnce);
    // The next second, or another style: anew.
    QCOMPARE(clock.FaceAt(now + 1000, style).Caption, QStringLiteral("A : 14:03:23"));
    QVERIFY(Platform->Daylight.Asked > askedOnce);
    // The second is the same as in the call before, so only the style can cause the new caption:
    // format 1 has no seconds.
    QCOMPARE(clock.FaceAt(now + 1000, FaceStyle{1}).Caption, QStringLiteral("A : 14:03"));
}

void ClockFaceTest::followsAClockChangedInPlace()
{
    TTimeButton clock;
    clock.Caption = QStringLiteral("A");
    const std::int64_t now = Platform->Clock.Now;
    QCOMPARE(clock.FaceAt(now, {}).Caption, QStringLiteral("A : 14:03:22"));
    // A plain write to a field, with no call to announce it: the next FaceAt must notice by
    // itself, though second and style are the same.
    clock.Offset = 1;
    QCOMPARE(clock.FaceAt(now, {}).Caption, QStringLiteral("A : 15:03:22"));
    ClockRecord renamed = clock.Record();
    renamed.Caption = QStringLiteral("B\nC");
    clock.SetRecord(renamed);
    // The line break in the label is shown as a space, keeping the caption on one line.
    QCOMPARE(clock.FaceAt(now, {}).Caption, QStringLiteral("B C : 15:03:22"));
    ClockRecord idle = clock.Record();
    idle.Work = WorkingHours{};
    // The clock gets hours of its own with every day off, so 15:03 on a Wednesday no longer counts
    // as work.
    idle.Work->Days.fill(false);
    clock.SetRecord(idle);
    QVERIFY(!clock.FaceAt(now, {}).AtWork);
}

QTEST_GUILESS_MAIN(ClockFaceTest)
#include "tst_clockface.moc"
