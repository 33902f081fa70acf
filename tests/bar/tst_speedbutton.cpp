#include "application.h"
#include "speedbutton.h"

#include <QPaintEvent>
#include <QTest>

// A new caption is laid out again only from its first changed character, and only what changed
// is repainted: the button must look exactly like one given the new caption afresh.
class SpeedButtonTest : public QObject
{
    Q_OBJECT
private slots:
    void newCaptionLooksAsIfGivenAfresh_data();
    void newCaptionLooksAsIfGivenAfresh();
};

namespace {

// A shown button that records what each paint event covered.
class Button : public TSpeedButton
{
public:
    explicit Button(QWidget* parent = nullptr) : TSpeedButton(parent)
    {
        setFont(ProgramFont());
        resize(160, 30);
    }
    QRegion Painted;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        Painted += event->region();
        TSpeedButton::paintEvent(event);
    }
};

QImage Picture(QWidget& widget)
{
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

void SpeedButtonTest::newCaptionLooksAsIfGivenAfresh_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::newRow("seconds") << "Paris : 14:03:22"
                             << "Paris : 14:03:23";
    QTest::newRow("every digit") << "Paris : 19:59:59"
                                 << "Paris : 20:00:00";
    QTest::newRow("wider") << "Paris : 9:59:59"
                           << "Paris : 10:00:00";
    QTest::newRow("narrower") << "Paris : 11:11:11"
                              << "Paris : 4:00:00";
    QTest::newRow("run goes on") << "ab1 : 1"
                                 << "abc : 1";
    QTest::newRow("run cut") << "abc : 1"
                             << "ab1 : 1";
    QTest::newRow("run ends the text") << "Rio : 1 pm"
                                       << "Rio : 1 pmx";
    QTest::newRow("longer label") << "City 1 : 10"
                                  << "City 12 : 10";
    QTest::newRow("day name") << "A : Wed, 11:59 pm"
                              << "A : Thu, 12:00 am";
    QTest::newRow("to empty") << "A : 1"
                              << "";
    QTest::newRow("from empty") << ""
                                << "A : 1";
    QTest::newRow("ampersand") << "R&D : 1"
                               << "R&D : 2";
    QTest::newRow("other digits") << QStringLiteral("A : \u0661\u0662")
                                  << QStringLiteral("A : \u0661\u0663");
}

void SpeedButtonTest::newCaptionLooksAsIfGivenAfresh()
{
    QFETCH(QString, before);
    QFETCH(QString, after);
    QWidget bar; // a child, as on the bar: a window of its own is always painted whole
    bar.resize(200, 30);
    Button ticking(&bar);
    ticking.SetCaption(before);
    bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar));
    // Showing and activating the window repaint it whole: let that pass.
    for (int quiet = 0; quiet < 3;) {
        ticking.Painted = QRegion();
        QTest::qWait(30);
        quiet = ticking.Painted.isEmpty() ? quiet + 1 : 0;
    }
    const QImage old = Picture(ticking);

    ticking.Painted = QRegion();
    ticking.SetCaption(after);
    QTRY_VERIFY(!ticking.Painted.isEmpty());
    const QRegion painted = ticking.Painted;
    const QImage now = Picture(ticking);

    Button fresh;
    fresh.SetCaption(after);
    QCOMPARE(ticking.Caption(), after);
    QCOMPARE(now, Picture(fresh));
    // Nothing that changed lies outside what was repainted.
    for (int y = 0; y < now.height(); ++y)
        for (int x = 0; x < now.width(); ++x)
            if (now.pixel(x, y) != old.pixel(x, y) && !painted.contains(QPoint(x, y)))
                QFAIL(qPrintable(QStringLiteral("pixel %1,%2 changed unpainted").arg(x).arg(y)));
}

QTEST_MAIN(SpeedButtonTest)
#include "tst_speedbutton.moc"
