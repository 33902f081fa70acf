#include "bar/speedbutton.h"
#include "desktop/application.h"
#include "model/clockinfo.h"
#include "model/timetext.h"
#include "platform/biditext.h"

#include <QApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QStyle>
#include <QTest>

// A caption looks exactly as Qt draws that line of text, in any script; a new caption that only
// swaps digits is drawn without laying it out again and repaints only what changed, and the
// result must look exactly like a button given the new caption afresh.
class SpeedButtonTest : public QObject
{
    Q_OBJECT
private slots:
    void captionAsQtDrawsIt_data();
    void captionAsQtDrawsIt();
    void newCaptionLooksAsIfGivenAfresh_data();
    void newCaptionLooksAsIfGivenAfresh();
    void captionReadsInTheInterfaceDirection_data();
    void captionReadsInTheInterfaceDirection();
    void shadingStaysReadable_data();
    void shadingStaysReadable();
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

// The reference: the button's face, with the caption drawn on it by QPainter::drawText as one
// line, centred, in the button's font and colour.
QImage Reference(const QString& caption, int width)
{
    Button face;
    face.resize(width, 30);
    QImage image = Picture(face);
    QPainter painter(&image);
    painter.setFont(face.font());
    painter.setPen(face.palette().color(QPalette::ButtonText));
    painter.drawText(QRect(0, 0, width, 30), Qt::AlignCenter | Qt::TextSingleLine, caption);
    return image;
}

// Whether a repainted region (in the widget's units) covers a pixel of its picture.
bool Covers(const QRegion& painted, const QImage& picture, int x, int y)
{
    const qreal ratio = picture.devicePixelRatio();
    return painted.contains(QPoint(int(x / ratio), int(y / ratio)));
}

// Lets the repaints of showing and activating a window pass.
void Settle(Button& button)
{
    for (int quiet = 0; quiet < 3;) {
        button.Painted = QRegion();
        QTest::qWait(30);
        quiet = button.Painted.isEmpty() ? quiet + 1 : 0;
    }
}

} // namespace

void SpeedButtonTest::captionAsQtDrawsIt_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("fits");
    const struct
    {
        const char* name;
        QString label;
    } labels[] = {
        {"Latin", QStringLiteral("London")},
        {"Latin with kerning", QStringLiteral("AVAV Tower")},
        {"Latin with digits", QStringLiteral("R2D2 lab")},
        {"Hebrew", QStringLiteral("\u05EA\u05DC \u05D0\u05D1\u05D9\u05D1")},
        {"Hebrew with a digit", QStringLiteral("\u05EA\u05DC \u05D0\u05D1\u05D9\u05D1 2")},
        {"Arabic", QStringLiteral("\u0627\u0644\u0642\u0627\u0647\u0631\u0629")},
        {"mark after a digit", QStringLiteral("5\u0301 street")},
        {"CJK", QStringLiteral("\u6771\u4EAC")},
        {"emoji", QStringLiteral("\U0001F550 Tokyo")},
        {"empty", QString()},
        {"ampersand", QStringLiteral("R&D")},
    };
    for (const auto& l : labels) {
        QTest::addRow("%s", l.name) << l.label << 200 << true;
        QTest::addRow("%s, cut off", l.name) << l.label << 50 << false;
    }
}

void SpeedButtonTest::captionAsQtDrawsIt()
{
    QFETCH(QString, label);
    QFETCH(int, width);
    QFETCH(bool, fits);
    QWidget bar;
    bar.resize(300, 30);
    Button button(&bar);
    button.resize(width, 30);
    const QString before = label + QStringLiteral(" : 14:34:59");
    button.SetCaption(before);
    bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar));
    Settle(button);
    const QImage old = Picture(button);
    QCOMPARE(old, Reference(before, width));

    // A tick: the seconds and minutes change.
    const QString after = label + QStringLiteral(" : 14:35:00");
    button.Painted = QRegion();
    button.SetCaption(after);
    QCoreApplication::processEvents(); // the repaint (none where the digits are out of sight)
    const QRegion painted = button.Painted;
    const QImage now = Picture(button);
    QCOMPARE(now, Reference(after, width));
    for (int y = 0; y < now.height(); ++y)
        for (int x = 0; x < now.width(); ++x)
            if (now.pixel(x, y) != old.pixel(x, y) && !Covers(painted, now, x, y))
                QFAIL(qPrintable(QStringLiteral("pixel %1,%2 changed unpainted").arg(x).arg(y)));
    // Left to right in the button's own font, not cut off and not scaled, the digits are
    // swapped in place: less than the whole button is repainted. Anything else is laid out and
    // painted afresh.
    // A line that fits, at one device pixel per pixel, swaps the digits in place: less than the
    // whole button is repainted. Anything else is laid out and painted afresh.
    QCOMPARE(painted.boundingRect().width() < width, fits && button.devicePixelRatio() == 1);
}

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
    // Liberation Sans 2.1 kerns "11": a digit that joins or leaves such a pair moves others.
    QTest::newRow("into a kerned pair") << "Paris : 14:03:10"
                                        << "Paris : 14:03:11";
    QTest::newRow("out of a kerned pair") << "Paris : 14:11:59"
                                          << "Paris : 14:12:00";
    QTest::newRow("beside a kerned pair") << "Paris : 11:03:22"
                                          << "Paris : 11:03:23";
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
    QTest::newRow("digit to letter") << "A : 12"
                                     << "A : 1x";
    QTest::newRow("digits next to a mark")
        << QStringLiteral("A : 1\u03012") << QStringLiteral("A : 2\u03013");
    QTest::newRow("Hebrew") << QStringLiteral("\u05EA\u05DC : 14:03:22")
                            << QStringLiteral("\u05EA\u05DC : 14:03:23");
    // The menu button's shift: a day's number comes right after a mark of direction, whose
    // invisible glyph stands where the digit does.
    constexpr std::int64_t Day = 86400000, Hour = 3600000;
    QTest::newRow("shift, one day more") << ShiftText(Day + Hour) << ShiftText(2 * Day + Hour);
    QTest::newRow("shift behind") << ShiftText(-Day) << ShiftText(-3 * Day);
    QTest::newRow("shift, days and hours")
        << ShiftText(Day + 11 * Hour) << ShiftText(6 * Day + 11 * Hour);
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
    Settle(ticking);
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
            if (now.pixel(x, y) != old.pixel(x, y) && !Covers(painted, now, x, y))
                QFAIL(qPrintable(QStringLiteral("pixel %1,%2 changed unpainted").arg(x).arg(y)));
}

namespace {

QPalette Palette(QColor window, QColor windowText, QColor base, QColor button, QColor buttonText)
{
    QPalette palette;
    palette.setColor(QPalette::Window, window);
    palette.setColor(QPalette::WindowText, windowText);
    palette.setColor(QPalette::Base, base);
    palette.setColor(QPalette::Text, windowText);
    palette.setColor(QPalette::Button, button);
    palette.setColor(QPalette::ButtonText, buttonText);
    return palette;
}

// The face of a picture of a button (a pixel left of the caption), and its text: of the pixels
// of the caption, the one furthest in luminance from the face.
std::pair<QColor, QColor> FaceAndText(const QImage& picture)
{
    const QColor face = picture.pixelColor(4, picture.height() / 2);
    QColor text = face;
    for (int y = 8; y < picture.height() - 8; ++y)
        for (int x = 8; x < picture.width() - 8; ++x) {
            const QColor c = picture.pixelColor(x, y);
            if (std::abs(RelativeLuminance(c) - RelativeLuminance(face)) >
                std::abs(RelativeLuminance(text) - RelativeLuminance(face)))
                text = c;
        }
    return {face, text};
}

} // namespace

void SpeedButtonTest::captionReadsInTheInterfaceDirection_data()
{
    // On a bar read right to left every caption reads right to left as a whole, the label at
    // the right, whatever script it begins with: it looks as "time : label" laid out left to
    // right.
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("time");
    QTest::newRow("Latin") << "Tokyo"
                           << "10:00";
    QTest::newRow("Latin beginning with a digit") << "3rd floor"
                                                  << "10:00";
    QTest::newRow("Hebrew") << "\u05EA\u05DC \u05D0\u05D1\u05D9\u05D1"
                            << "10:00";
    QTest::newRow("Arabic with a day name")
        << "\u0627\u0644\u0642\u0627\u0647\u0631\u0629"
        << "\u2068\u0627\u0644\u0623\u0631\u0628\u0639\u0627\u0621\u2069, 9:03";
    QTest::newRow("mixed") << "Tel Aviv \u05EA\u05DC"
                           << "9:03 pm";
}

void SpeedButtonTest::captionReadsInTheInterfaceDirection()
{
    QFETCH(QString, label);
    QFETCH(QString, time);
    QWidget rightToLeft;
    rightToLeft.setLayoutDirection(Qt::RightToLeft);
    rightToLeft.resize(200, 30);
    Button mirrored(&rightToLeft);
    mirrored.SetCaption(ShownCaption(label, time, true));
    QWidget leftToRight;
    leftToRight.resize(200, 30);
    Button reference(&leftToRight);
    QString shownLabel = ShownLabel(label);
    if (!shownLabel.startsWith(QChar(0x2068)))
        shownLabel = Isolated(shownLabel);
    reference.SetCaption(Isolated(time) + QStringLiteral(" : ") + shownLabel);
    QCOMPARE(Picture(mirrored), Picture(reference));
    QCOMPARE(WithoutIsolates(mirrored.Caption()),
             label + QStringLiteral(" : ") + WithoutIsolates(time));
}

void SpeedButtonTest::shadingStaysReadable_data()
{
    // A clock outside its working hours keeps its caption readable (4.5:1, as WCAG asks of
    // text) in light, dark and high-contrast palettes, and still looks unlike a clock at work
    // in grey: its face or its text at least 20 % apart in luminance.
    QTest::addColumn<QPalette>("palette");
    QTest::newRow("light (Fusion)") << QApplication::style()->standardPalette();
    QTest::newRow("dark (Breeze Dark)")
        << Palette(QColor(0x31, 0x36, 0x3b), QColor(0xef, 0xf0, 0xf1), QColor(0x23, 0x26, 0x29),
                   QColor(0x31, 0x36, 0x3b), QColor(0xef, 0xf0, 0xf1));
    QTest::newRow("black on white")
        << Palette(Qt::white, Qt::black, Qt::white, Qt::white, Qt::black);
    QTest::newRow("white on black")
        << Palette(Qt::black, Qt::white, Qt::black, Qt::black, Qt::white);
}

void SpeedButtonTest::shadingStaysReadable()
{
    QFETCH(QPalette, palette);
    QWidget bar;
    bar.setPalette(palette);
    bar.setBackgroundRole(QPalette::Base);
    bar.resize(200, 30);
    Button button(&bar);
    button.SetCaption(QStringLiteral("London : 18:03"));
    const auto [face, text] = FaceAndText(Picture(button));
    button.SetDimmed(true);
    const QImage shaded = Picture(button);
    shaded.save(QStringLiteral("shaded-%1.png").arg(QTest::currentDataTag()).replace(u' ', u'-'));
    const auto [shadedFace, shadedText] = FaceAndText(shaded);
    QVERIFY2(ContrastRatio(shadedFace, shadedText) >= 4.5,
             qPrintable(QStringLiteral("%1 on %2: %3:1")
                            .arg(shadedText.name(), shadedFace.name())
                            .arg(ContrastRatio(shadedFace, shadedText))));
    const auto apart = [](const QColor& a, const QColor& b) {
        const double la = RelativeLuminance(a), lb = RelativeLuminance(b);
        return std::abs(la - lb) / std::max({la, lb, 1e-9});
    };
    QVERIFY2(apart(face, shadedFace) >= 0.2 || apart(text, shadedText) >= 0.2,
             qPrintable(QStringLiteral("face %1 → %2, text %3 → %4")
                            .arg(face.name(), shadedFace.name(), text.name(), shadedText.name())));
}

QTEST_MAIN(SpeedButtonTest)
#include "tst_speedbutton.moc"
