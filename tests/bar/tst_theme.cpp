/*
 * Paints the bar and the clock dialog into images under a dark Fusion palette and measures how far
 * the grey levels spread where text stands, then asks Qt's accessibility layer for the names of
 * buttons and fields. The configuration folder, style and palette are set once, before the first
 * test. Each test builds its bar through one helper, and cleanup takes the bar and the fake
 * services down again. The program creates its own application object instead of using a Qt Test
 * main macro.
 */
#include "bar/appbar.h"
#include "bar/main.h"
#include "bar/speedbutton.h"
#include "desktop/application.h"
#include "dialogs/clock.h"
#include "dialogs/config.h"
#include "tests/support/fakedesktopbar.h"

#include "dialogs/floatedit.h"
#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTest>

// The bar and the dialogs follow the desktop's style and palette: under Fusion with a dark
// palette every text stays readable. The pictures are kept for a look in the build folder.
class ThemeTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup()
    {
        // The form was built on top of the fake desktop, so it goes first and its destructor still
        // finds the services in place.
        FBar.reset();
        FPlatform.reset();
    }
    void darkPalette();
    void accessibleNames();

private:
    // The largest difference in lightness inside a rectangle: text on its ground.
    static int Contrast(const QImage& image, const QRect& area)
    {
        // The starting values are reversed so that the first pixel sets both. Grey 230 on grey 60
        // gives 170; a plain area gives 0, and an empty rectangle gives -255, which fails the
        // checks too.
        int low = 255, high = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x) {
                const int l = qGray(image.pixel(x, y));
                low = std::min(low, l);
                high = std::max(high, l);
            }
        return high - low;
    }
    // A bar at 14:03:22 UTC with one clock, on fake services; both go after each test.
    TMainForm& Bar(const QString& label)
    {
        // The fake services and their time are in place before the form is built, so captions show
        // 14:03:22. Call this once per test: a second call would replace the fake while the
        // earlier form still stands on it.
        FPlatform = std::make_unique<FakeDesktop>();
        FPlatform->Clock.Set(2026, 12, 16, 14, 3, 22);
        AppBarInitialize();
        FBar = std::make_unique<TMainForm>();
        FBar->AddClock(label, false, 0);
        return *FBar;
    }
    std::unique_ptr<FakeDesktop> FPlatform;
    std::unique_ptr<TMainForm> FBar;
    QTemporaryDir Config;
};

void ThemeTest::initTestCase()
{
    qputenv("XDG_CONFIG_HOME", Config.path().toUtf8());
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(45, 45, 45));
    dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
    dark.setColor(QPalette::Base, QColor(30, 30, 30));
    dark.setColor(QPalette::Text, QColor(230, 230, 230));
    dark.setColor(QPalette::Button, QColor(60, 60, 60));
    dark.setColor(QPalette::ButtonText, QColor(230, 230, 230));
    QApplication::setPalette(dark);
}

void ThemeTest::darkPalette()
{
    TMainForm& form = Bar(QStringLiteral("London"));
    const QImage bar = form.grab().toImage();
    bar.save(QStringLiteral("theme-dark-bar.png"));
    QVERIFY(qGray(bar.pixel(bar.width() - 5, 15)) < 80); // the strip itself is dark
    // The clock is taken as the last button among the form's children. Both button rectangles are
    // shrunk by 4 and 6 pixels so that a frame line is not measured as text.
    const QWidget* clock = form.findChildren<TSpeedButton*>().constLast();
    QVERIFY(Contrast(bar, clock->geometry().adjusted(4, 6, -4, -6)) > 120);
    QVERIFY(Contrast(bar, form.MenuButton->geometry().adjusted(4, 6, -4, -6)) > 120);

    TClockForm editor(nullptr);
    const QImage dialog = editor.grab().toImage();
    dialog.save(QStringLiteral("theme-dark-clock.png"));
    QVERIFY(Contrast(dialog, editor.Label2->geometry()) > 120);
    // The first 20 pixels are left out, as the box with its tick would otherwise count as text.
    QVERIFY(Contrast(dialog, editor.DSTCheckbox->geometry().adjusted(20, 0, 0, 0)) > 120);
    TConfigForm options(nullptr);
    options.grab().save(QStringLiteral("theme-dark-config.png"));
}

void ThemeTest::accessibleNames()
{
    TMainForm& form = Bar(QStringLiteral("R&D lab"));
    const auto name = [](QObject* o) {
        return QAccessible::queryAccessibleInterface(o)->text(QAccessible::Name);
    };
    const auto buttons = form.findChildren<TSpeedButton*>();
    const auto clock = std::find_if(buttons.begin(), buttons.end(), [](TSpeedButton* b) {
        return b->Caption().startsWith(QStringLiteral("R&D"));
    });
    QVERIFY(clock != buttons.end());
    // The ampersand must come through as typed, not be dropped as a shortcut marker.
    QCOMPARE(name(*clock), QStringLiteral("R&D lab : 14:03:22"));
    QCOMPARE(name(form.MenuButton), QStringLiteral("menu"));
    TClockForm editor(nullptr);
    QCOMPARE(name(editor.LabelEdit), QStringLiteral("Label:"));
    QCOMPARE(name(editor.FOffsetEdit), QStringLiteral("GMT Offset:"));
    // A combo box is read as its text, and labelled by its label.
    QStringList labels;
    for (const auto& [other, relation] :
         QAccessible::queryAccessibleInterface(editor.ZoneCombo)->relations(QAccessible::Label))
        labels << other->text(QAccessible::Name);
    QCOMPARE(labels, QStringList{"Time zone:"});
}

int main(int argc, char** argv)
{
    TApplication app(argc, argv);
    app.Title = QStringLiteral("Klemora");
    ThemeTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_theme.moc"
