#include "bar/appbar.h"
#include "bar/main.h"
#include "bar/speedbutton.h"
#include "desktop/application.h"
#include "dialogs/about.h"
#include "dialogs/clock.h"
#include "dialogs/config.h"
#include "dialogs/timeat.h"
#include "model/shownmoment.h"
#include "model/timebutton.h"
#include "platform/biditext.h"
#include "platform/translations.h"
#include "tests/support/fakedesktopbar.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

class MainFormTest // the bar's test access
{
public:
    static const std::vector<std::unique_ptr<TTimeButton>>& Clocks(const TMainForm& form)
    {
        return form.FClocks;
    }
    static void Choose(TMainForm& form, int clock)
    {
        form.FCurrentButton = form.FClocks[clock]->Button;
    }
    static void MoveUp(TMainForm& form) { form.MoveUp1Click(); }
};

// Klemora in every language it speaks, and exactly as written in English and the C locale.
class LanguagesTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void englishAsWritten_data();
    void englishAsWritten();
    void everyLanguage_data();
    void everyLanguage();
    void rightToLeft_data();
    void rightToLeft();
    void sentencesWhole_data();
    void sentencesWhole();

private:
    void Speak(const QString& language);

    QTemporaryDir* Config = nullptr;
    FakeDesktop* Platform = nullptr;
    std::unique_ptr<Translations> Spoken;
};

namespace {

const QStringList Languages{"de", "fr", "es", "pt_BR", "ru", "ja", "zh_CN", "ko", "ar", "he"};

QStringList MenuTexts(const QMenu* menu)
{
    QStringList texts;
    for (const QAction* action : menu->actions())
        if (!action->isSeparator())
            texts << action->text();
    return texts;
}

// What a control needs for its text, as the dialogs measure it: with the room its access key's
// underline takes in a joined script.
int Needed(QWidget* w)
{
    if (auto* push = qobject_cast<QPushButton*>(w))
        return QFontMetrics(push->font()).horizontalAdvance(push->text()) + 12 +
               TForm::AccessKeyRoom(push->font(), push->text());
    if (auto* label = qobject_cast<QLabel*>(w))
        return label->sizeHint().width() + TForm::AccessKeyRoom(label->font(), label->text());
    if (auto* button = qobject_cast<QAbstractButton*>(w))
        return button->sizeHint().width() + TForm::AccessKeyRoom(button->font(), button->text());
    return w->sizeHint().width();
}

bool HasText(QWidget* w)
{
    if (auto* label = qobject_cast<QLabel*>(w))
        return !label->text().isEmpty();
    if (auto* button = qobject_cast<QAbstractButton*>(w))
        return !button->text().isEmpty();
    return qobject_cast<QGroupBox*>(w) != nullptr;
}

// Every text whole: as wide as it needs, inside its window, and nothing of its row over it.
QString Clipped(QWidget* dialog)
{
    QStringList faults;
    for (QWidget* w : dialog->findChildren<QWidget*>()) {
        if (!HasText(w) || !w->isVisibleTo(dialog))
            continue;
        QWidget* parent = w->parentWidget();
        if (Needed(w) > w->width())
            faults << QStringLiteral("%1 needs %2, has %3")
                          .arg(w->objectName())
                          .arg(Needed(w))
                          .arg(w->width());
        if (w->x() < 0 || w->geometry().right() >= parent->width())
            faults << QStringLiteral("%1 outside its window").arg(w->objectName());
        for (QWidget* other : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (other == w || other->isWindow() || !w->geometry().intersects(other->geometry()) ||
                other->geometry().contains(w->geometry()) ||
                w->geometry().contains(other->geometry()))
                continue;
            faults << QStringLiteral("%1 under %2").arg(w->objectName(), other->objectName());
        }
    }
    return faults.join(QStringLiteral("; "));
}

} // namespace

void LanguagesTest::init()
{
    Config = new QTemporaryDir;
    qputenv("XDG_CONFIG_HOME", Config->path().toUtf8());
    Platform = new FakeDesktop;
    Platform->Clock.Set(2026, 12, 16, 14, 3, 22);
    AppBarInitialize();
}

void LanguagesTest::cleanup()
{
    if (Spoken) {
        Spoken.reset();
        QCoreApplication::processEvents();
    }
    delete Platform;
    delete Config;
}

void LanguagesTest::Speak(const QString& language)
{
    Spoken = std::make_unique<Translations>(QLocale(language));
    QVERIFY2(!Spoken->Language().isEmpty(), qPrintable(language));
    Spoken->Install();
    QCoreApplication::processEvents(); // the change of language reaches the application
}

void LanguagesTest::englishAsWritten_data()
{
    QTest::addColumn<QString>("locale"); // what the environment asks for
    QTest::newRow("C") << "C";
    QTest::newRow("English") << "en_GB";
    QTest::newRow("American English") << "en_US";
}

void LanguagesTest::englishAsWritten()
{
    QFETCH(QString, locale);
    // No translation at all: the texts are those of the source.
    const Translations none{QLocale(locale)};
    QCOMPARE(none.Language(), QString());
    TMainForm form;
    QCOMPARE(form.MenuButton->Caption(), QStringLiteral("menu"));
    QCOMPARE(MenuTexts(form.MenuPopup),
             (QStringList{"&Add...", "&Config...", "&Plan a Meeting...", "Re&minders...",
                          "Con&vert Copied Time", "About...", "E&xit"}));
    QCOMPARE(MenuTexts(form.ButtonPopup),
             (QStringList{"&Edit...", "&Delete", "Move &Up", "Move &Down", "Show Time &At...",
                          "Ca&lendar...", "&Remind Me...", "&Copy Times", "&Plan a Meeting..."}));
    TClockForm clock(nullptr);
    QCOMPARE((QStringList{clock.Label1->text(), clock.Label2->text(), clock.ZoneLabel->text(),
                          clock.DSTCheckbox->text(), clock.Button1->text(), clock.Button2->text(),
                          clock.ZoneCombo->itemText(0)}),
             (QStringList{"Label:", "GMT Offset:", "Time zone:", "Use daylight savings", "OK",
                          "Cancel", "None (fixed offset)"}));
    TConfigForm options(nullptr);
    QCOMPARE((QStringList{options.windowTitle(), options.GroupBox1->title(),
                          options.RadioButton3->text(), options.GroupBox2->title(),
                          options.CheckBox1->text(), options.CheckBox2->text(),
                          options.Button1->text()}),
             (QStringList{"ConfigForm", "Time Format", "h:mm:ss pm", "Extra", "Show day name",
                          "Variable size clocks", "Close"}));
    TAboutForm about(nullptr);
    QCOMPARE((QStringList{about.Label2->text(), about.Label3->text()}),
             (QStringList{"World clocks for your desktop", "Version 1.2 (build 1023)"}));
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
}

void LanguagesTest::everyLanguage_data()
{
    QTest::addColumn<QString>("language");
    for (const QString& language : Languages)
        QTest::newRow(qPrintable(language)) << language;
}

void LanguagesTest::everyLanguage()
{
    QFETCH(QString, language);
    Speak(language);
    TMainForm form;
    form.AddClock(QStringLiteral("A"), false, 0);
    // Menus and dialogs in the language, each text whole.
    QVERIFY(form.MenuButton->Caption() != QLatin1String("menu") ||
            language == QLatin1String("fr") || language == QLatin1String("pt_BR"));
    QVERIFY(!MenuTexts(form.MenuPopup).contains(QStringLiteral("&Add...")));
    QVERIFY(!MenuTexts(form.ButtonPopup).contains(QStringLiteral("&Delete")));
    TClockForm clock(nullptr);
    QVERIFY(clock.Button2->text() != QLatin1String("Cancel"));
    QVERIFY(clock.ZoneLabel->text() != QLatin1String("Time zone:"));
    QVERIFY2(Clipped(&clock).isEmpty(), qPrintable(Clipped(&clock)));
    TConfigForm options(nullptr);
    QVERIFY(options.CheckBox1->text() != QLatin1String("Show day name"));
    QVERIFY2(Clipped(&options).isEmpty(), qPrintable(Clipped(&options)));
    TAboutForm about(nullptr);
    QVERIFY(about.Label2->text() != QLatin1String("World clocks for your desktop"));
    QVERIFY2(Clipped(&about).isEmpty(), qPrintable(Clipped(&about)));
    const ShownMoment now;
    TTimeAtForm timeAt(nullptr, *MainFormTest::Clocks(form)[0], now, 0);
    QVERIFY2(Clipped(&timeAt).isEmpty(), qPrintable(Clipped(&timeAt)));
    // A clock's tooltip too.
    QVERIFY(
        !MainFormTest::Clocks(form)[0]->Button->Describe().contains(QLatin1String("same time")));
}

void LanguagesTest::rightToLeft_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("Arabic") << "ar";
    QTest::newRow("Hebrew") << "he";
}

void LanguagesTest::rightToLeft()
{
    QFETCH(QString, language);
    Speak(language);
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::RightToLeft);
    TMainForm form;
    const auto& clocks = MainFormTest::Clocks(form);
    for (const char* label : {"One", "Two", "Three"})
        form.AddClock(QString::fromLatin1(label), false, 0);
    const auto at = [&](int i) { return clocks[static_cast<std::size_t>(i)]->Button->geometry(); };
    // The menu button at the left end, the first clock at the right edge, the others leftwards.
    QCOMPARE(form.MenuButton->x(), 0);
    QCOMPARE(at(0).right() + 1, form.width());
    QCOMPARE(at(1).right() + 1, at(0).left());
    QCOMPARE(at(2).right() + 1, at(1).left());
    // Move Up still moves a clock toward the start of the list: to the right.
    MainFormTest::Choose(form, 1);
    MainFormTest::MoveUp(form);
    QCOMPARE(clocks[0]->Caption, QStringLiteral("Two"));
    QCOMPARE(at(0).right() + 1, form.width());
    // Captions read as ever: label, then time (each isolated, to read right to left whole).
    QVERIFY(WithoutIsolates(clocks[0]->Button->Caption()).startsWith(QStringLiteral("Two : ")));
    // The clock editor is mirrored: its labels at the right, the fields left of them.
    TClockForm clock(nullptr);
    QVERIFY(clock.Label1->x() > clock.LabelEdit->x());
    QVERIFY2(Clipped(&clock).isEmpty(), qPrintable(Clipped(&clock)));
}

void LanguagesTest::sentencesWhole_data()
{
    QTest::addColumn<QString>("language");
    for (const QString& language : Languages)
        QTest::newRow(qPrintable(language)) << language;
}

void LanguagesTest::sentencesWhole()
{
    // A stored clock named in a sentence, a path, key="value", a note after another, the shift
    // on the menu button: each whole in the language, the fragments isolated, in right-to-left
    // languages beginning with the language's own words; the boxes' OK the dialogs' OK.
    QFETCH(QString, language);
    Speak(language);
    const QString file = Config->path() + QStringLiteral("/dorvani software/klemora.conf");
    QDir().mkpath(QFileInfo(file).path());
    QFile conf(file);
    QVERIFY(conf.open(QIODevice::WriteOnly));
    conf.write("[General]\ncount=3\ntime_format=two\n[button1]\ncaption=A\noffset=0\n"
               "[button2]\ncaption=B\noffset=1\n[button3]\ncaption=C\noffset=2\nusedst=abc\n");
    conf.close();
    auto form = std::make_unique<TMainForm>();
    QCOMPARE(Platform->Errors.Raw.size(), 1);
    const QString told = Platform->Errors.Raw[0];
    const QStringList notes = WithoutIsolates(told).split(QStringLiteral("\n\n"));
    QCOMPARE(notes.size(), 2);
    QVERIFY2(told.contains(PathInMessage(file)), qPrintable(told));
    QVERIFY2(told.contains(
                 LeftToRight(QStringLiteral("usedst=\"") + Isolated(QStringLiteral("abc")) + u'"')),
             qPrintable(told));
    QVERIFY2(notes[1].contains(u'3') && !notes[1].contains(QLatin1String("clock 3")),
             qPrintable(notes[1]));
    if (QGuiApplication::layoutDirection() == Qt::RightToLeft) {
        for (const QString& note : notes) {
            const auto first = std::find_if(note.cbegin(), note.cend(), [](QChar c) {
                return c.direction() == QChar::DirL || c.direction() == QChar::DirR ||
                       c.direction() == QChar::DirAL;
            });
            QVERIFY2(first != note.cend() && first->direction() != QChar::DirL, qPrintable(note));
        }
    }
    // A day and more ahead: the days with their unit, left to right as a whole.
    form->SetShift(26 * 3600000LL);
    const QString shift = form->MenuButton->Caption();
    QVERIFY2(shift.startsWith(QChar(0x2066) + QStringLiteral("+") + QChar(0x2066)),
             qPrintable(shift));
    QVERIFY2(WithoutIsolates(shift).endsWith(QStringLiteral(" 2:00")), qPrintable(shift));
    // Qt's own word for OK, in message boxes and in the dialogs alike.
    QMessageBox box(QMessageBox::NoIcon, QString(), QString(), QMessageBox::Ok);
    TClockForm clock(nullptr);
    QCOMPARE(clock.Button1->text(), box.button(QMessageBox::Ok)->text());
}

int main(int argc, char** argv)
{
    TApplication app(argc, argv);
    app.Title = QStringLiteral("Klemora");
    LanguagesTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_languages.moc"
