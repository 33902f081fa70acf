#include "dialogs/about.h"
#include "dialogs/calendar.h"
#include "dialogs/clock.h"
#include "dialogs/config.h"
#include "dialogs/fields.h"
#include "dialogs/floatedit.h"
#include "dialogs/invitation.h"
#include "dialogs/planner.h"
#include "dialogs/timeat.h"
#include "model/clockinfo.h"
#include "model/shownmoment.h"
#include "model/timebutton.h"
#include "model/timetext.h"
#include "model/typedtime.h"
#include "platform/biditext.h"
#include "tests/support/fakedesktopbar.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QDateEdit>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSpinBox>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCharFormat>
#include <QTimeEdit>
#include <QTimeZone>
#include <QTimer>
#include <QToolTip>
#include <functional>

namespace {

// Runs the dialog modally with the actions queued first; a watchdog ends a run that hangs.
int Run(TForm& form, const std::function<void()>& actions)
{
    QTimer::singleShot(0, &form, [&form, actions] {
        QTRY_VERIFY(form.isVisible() && QApplication::activeModalWidget() == &form);
        QVERIFY(QTest::qWaitForWindowActive(&form));
        actions();
    });
    QTimer::singleShot(5000, &form, [&form] { form.done(99); });
    return form.ShowModal();
}

// Clicks OK on a clock editor whose fields hold something it refuses (after first, where given):
// returns what the message said. The dialog must stay open; mend then puts it right, and OK is
// taken.
QString RefusedThenMended(TClockForm& form, const std::function<void()>& mend,
                          const std::function<void()>& first = {})
{
    QString said;
    const int result = Run(form, [&] {
        if (first)
            first();
        QTimer::singleShot(0, [&] {
            QMessageBox* box = nullptr;
            QTRY_VERIFY((box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())));
            said = WithoutIsolates(box->text());
            box->accept();
            QTimer::singleShot(0, [&] {
                QTRY_VERIFY(QApplication::activeModalWidget() == &form);
                mend();
                form.Button1->click();
            });
        });
        form.Button1->click();
    });
    if (result != TForm::mrOk)
        return QStringLiteral("(not taken after mending: %1)").arg(result);
    return said;
}

// The widgets Tab visits, in order, starting from the focused one.
QStringList TabOrder(QWidget* window, int steps)
{
    QStringList names;
    for (int i = 0; i < steps && window->focusWidget(); ++i) {
        names << window->focusWidget()->objectName();
        QTest::keyClick(window->focusWidget(), Qt::Key_Tab);
    }
    return names;
}

} // namespace

class DialogsTest : public QObject
{
    Q_OBJECT
private slots:
    void init() { Platform = new FakeDesktop; }
    void cleanup() { delete Platform; }
    void keysAnsweredWhileIndexBuilt(); // first: the index is not there yet
    void clockFormLayout();
    void dialogTextsFit();
    void clockFormTabOrder();
    void clockFormEnds_data();
    void clockFormEnds();
    void clockFormContracts();
    void placeSearch_data();
    void placeSearch();
    void placeFieldCutsLongText();
    void searchWithoutHits();
    void leapSecondZoneRefused();
    void pickedZoneShowsItsOffset();
    void zoneUnknownHereRefused();
    void zoneChosenFixesTheOffset();
    void unknownZoneRefused();
    void labelTooLongRefused();
    void timeAt_data();
    void timeAt();
    void timeAtSteps_data();
    void timeAtStepsAPastedTime_data();
    void timeAtStepsAPastedTime();
    void timeAtSteps();
    void configFormFocusAndTabs_data();
    void configFormFocusAndTabs();
    void configFormEnds();
    void aboutBox();
    void aboutBoxCloses_data();
    void aboutBoxCloses();
    void workingHoursForm_data();
    void workingHoursForm();
    void workingHoursUntouched_data();
    void workingHoursUntouched();
    void plannerReadsRightToLeft();
    void plannerSavesInvitation();
    void calendarTodayAtItsClock_data();
    void calendarTodayAtItsClock();
    void calendarTellsHolidays();
    void calendarOfAClockWithoutTime();
    void calendarShowsTheDayChosen_data();
    void calendarShowsTheDayChosen();
    void plannerWithClocksThatCannotTell();
    void plannerWithAHugeLabel();
    void plannerEdges_data();
    void plannerEdges();
    void plannerKeys();
    void plannerSummaries_data();
    void plannerSummaries();
    void plannerFitsTheScreen_data();
    void plannerFitsTheScreen();
    void plannerHourLabels();
    void workingHoursHolidays();
    void plannerKeepsHolidays();

private:
    FakeDesktop* Platform = nullptr;
};

void DialogsTest::keysAnsweredWhileIndexBuilt()
{
    // The first editor starts the index; the keys typed meanwhile are in the field at once, and
    // what they find is listed when the index is there.
    TClockForm form(nullptr);
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QVERIFY(!PlaceIndexKeeper::Instance().Index()); // handed over by the event loop only
    form.ZoneCombo->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(form.ZoneCombo->lineEdit(), QStringLiteral("tromso"));
    QCOMPARE(form.ZoneCombo->currentText(), QStringLiteral("tromso"));
    QCompleter* completer = form.ZoneCombo->lineEdit()->completer();
    QCOMPARE(completer->completionModel()->rowCount(), 0);
    QTRY_VERIFY_WITH_TIMEOUT(completer->popup()->isVisible(), 20000);
    QVERIFY2(completer->completionModel()->index(0, 0).data().toString().startsWith(
                 QStringLiteral("Troms\u00f8")),
             qPrintable(completer->completionModel()->index(0, 0).data().toString()));
}

void DialogsTest::clockFormLayout()
{
    TClockForm form(nullptr);
    QCOMPARE(form.size(), QSize(209, 137)); // a row taller for the time zone
    QCOMPARE(form.windowTitle(), QStringLiteral("ClockForm"));
    QVERIFY(form.windowFlags() & Qt::Tool);
    QCOMPARE(form.LabelEdit->geometry(), QRect(80, 8, 121, 21));
    QCOMPARE(form.DSTCheckbox->text(), QStringLiteral("Use daylight savings"));
    QCOMPARE(form.Button1->geometry(), QRect(48, 104, 75, 25));
    QCOMPARE(form.Button2->geometry(), QRect(128, 104, 75, 25));
    QCOMPARE(form.ZoneCombo->geometry(), QRect(80, 80, 121, 21));
    QCOMPARE(form.ZoneCombo->currentText(), QStringLiteral("None (fixed offset)"));
    QCOMPARE(form.ZoneLabel->text(), QStringLiteral("Time zone:"));
    QCOMPARE(form.ZoneLabel->buddy(), form.ZoneCombo);
    QVERIFY(form.Button1->isDefault());
    QCOMPARE(form.FOffsetEdit->text(), QStringLiteral("0"));
    QCOMPARE(form.FOffsetEdit->pos(), QPoint(80, 32));
    QCOMPARE(form.Label2->buddy(), form.FOffsetEdit);
}

namespace {
// Every text fits its control.
void CheckTextsFit(const QWidget& form)
{
    for (QWidget* w : form.findChildren<QWidget*>()) {
        QString text;
        if (auto* b = qobject_cast<QAbstractButton*>(w))
            text = b->text();
        else if (auto* l = qobject_cast<QLabel*>(w))
            text = l->text();
        if (text.isEmpty())
            continue;
        // A push button's size hint has a minimum width of its own: measure its text instead.
        const int needed = qobject_cast<QPushButton*>(w)
                               ? QFontMetrics(w->font()).horizontalAdvance(text) + 12
                               : w->sizeHint().width();
        QVERIFY2(needed <= w->width() && w->geometry().right() < w->parentWidget()->width(),
                 qPrintable(w->objectName()));
    }
}
} // namespace

void DialogsTest::dialogTextsFit()
{
    CheckTextsFit(TClockForm(nullptr));
    CheckTextsFit(TConfigForm(nullptr));
    CheckTextsFit(TAboutForm(nullptr));
}

void DialogsTest::clockFormTabOrder()
{
    TClockForm form(nullptr);
    form.LabelEdit->setText(QStringLiteral("London"));
    QStringList order;
    bool selected = false;
    const int result = Run(form, [&] {
        selected = form.LabelEdit->hasFocus() &&
                   form.LabelEdit->selectedText() == QStringLiteral("London");
        order = TabOrder(&form, 7);
        form.done(7);
    });
    QCOMPARE(result, 2); // anything but OK counts as Cancel
    QVERIFY(selected);
    QCOMPARE(order, (QStringList{"LabelEdit", "DSTCheckbox", "Button2", "Button1", "FOffsetEdit",
                                 "ZoneCombo", "LabelEdit"}));
}

void DialogsTest::clockFormEnds_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("result");
    QTest::newRow("Enter in the label") << "LabelEdit" << int(Qt::Key_Return) << 1;
    QTest::newRow("Enter in the offset") << "FOffsetEdit" << int(Qt::Key_Return) << 1;
    QTest::newRow("Enter on the check box") << "DSTCheckbox" << int(Qt::Key_Enter) << 1;
    QTest::newRow("Enter on OK") << "Button1" << int(Qt::Key_Return) << 1;
    QTest::newRow("Enter on Cancel") << "Button2" << int(Qt::Key_Return) << 2;
    QTest::newRow("Escape in the offset") << "FOffsetEdit" << int(Qt::Key_Escape) << 2;
    QTest::newRow("space on Cancel") << "Button2" << int(Qt::Key_Space) << 2;
    QTest::newRow("Enter in the time zone") << "ZoneCombo" << int(Qt::Key_Return) << 1;
}

void DialogsTest::clockFormEnds()
{
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(int, result);
    TClockForm form(nullptr);
    QCOMPARE(Run(form,
                 [&] {
                     auto* target = form.findChild<QWidget*>(focus);
                     target->setFocus(Qt::TabFocusReason);
                     QTest::keyClick(target, Qt::Key(key));
                 }),
             result);
    // The close box gives Cancel too.
    TClockForm closed(nullptr);
    QCOMPARE(Run(closed, [&] { closed.close(); }), 2);
}

void DialogsTest::clockFormContracts()
{
    // Add: empty label, offset 0, no daylight saving; a text that is no number reads as 0.
    TClockForm add(nullptr);
    QCOMPARE(Run(add,
                 [&] {
                     QTest::keyClicks(add.LabelEdit, QStringLiteral("Oslo"));
                     add.FOffsetEdit->setText(QStringLiteral("-"));
                     QTest::keyClick(add.LabelEdit, Qt::Key_Return);
                 }),
             1);
    QCOMPARE(add.LabelEdit->text(), QStringLiteral("Oslo"));
    QCOMPARE(add.FOffsetEdit->Value(), 0.0L);
    QVERIFY(!add.DSTCheckbox->isChecked());
    // Edit: a 32-bit offset shows its own digits, and steps from there.
    TClockForm edit(nullptr);
    edit.FOffsetEdit->SetValue(static_cast<long double>(5.3f));
    QCOMPARE(edit.FOffsetEdit->text(), QStringLiteral("5.30000019073486"));
    QTest::keyClick(edit.FOffsetEdit, Qt::Key_Up);
    QCOMPARE(edit.FOffsetEdit->text(), QStringLiteral("6.30000019073486"));
    edit.FOffsetEdit->SetValue(-3.5L);
    QTest::keyClick(edit.FOffsetEdit, Qt::Key_Up);
    QCOMPARE(edit.FOffsetEdit->text(), QStringLiteral("-2.5"));
}

void DialogsTest::placeSearch_data()
{
    QTest::addColumn<QString>("label");     // in the label field before the pick
    QTest::addColumn<QStringList>("typed"); // picked one after another with Down, Return
    QTest::addColumn<QString>("zone");
    QTest::addColumn<bool>("point"); // coordinates stored
    QTest::addColumn<QString>("labelAfter");
    QTest::newRow("a city names an empty label")
        << "" << QStringList{"san franc"} << "America/Los_Angeles" << true << "San Francisco";
    QTest::newRow("a label typed stays")
        << "Grandma" << QStringList{"seattle"} << "America/Los_Angeles" << true << "Grandma";
    QTest::newRow("the previous pick's name gives way")
        << "" << QStringList{"seattle", "sao"} << "America/Sao_Paulo" << true << "São Paulo";
    QTest::newRow("a country names an empty label")
        << "" << QStringList{"india"} << "Asia/Kolkata" << false << "India";
    // A name an earlier pick gave goes with the next pick, of whatever kind.
    QTest::newRow("a city, another, then a country")
        << "" << QStringList{"paris", "berlin", "japan"} << "Asia/Tokyo" << false << "Japan";
    QTest::newRow("a zone by a part of its name")
        << "Office" << QStringList{"europe/lond"} << "Europe/London" << false << "Office";
}

void DialogsTest::placeSearch()
{
    QFETCH(QString, label);
    QFETCH(QStringList, typed);
    QFETCH(QString, zone);
    QFETCH(bool, point);
    QFETCH(QString, labelAfter);
    TClockForm form(nullptr);
    form.LabelEdit->setText(label);
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QCompleter* completer = form.ZoneCombo->lineEdit()->completer();
    for (const QString& text : typed) {
        form.ZoneCombo->setFocus(Qt::TabFocusReason);
        form.ZoneCombo->lineEdit()->selectAll();
        QTest::keyClicks(form.ZoneCombo->lineEdit(), text);
        QTRY_VERIFY(completer->popup()->isVisible());
        QTest::keyClick(completer->popup(), Qt::Key_Down);
        QTest::keyClick(completer->popup(), Qt::Key_Return);
    }
    QCOMPARE(form.Zone(), std::optional<QString>(zone));
    QCOMPARE(form.Point().has_value(), point);
    QCOMPARE(form.LabelEdit->text(), labelAfter);
    if (point && zone == QLatin1String("America/Los_Angeles") &&
        labelAfter != QLatin1String("Grandma")) {
        QVERIFY(std::abs(form.Point()->Latitude - 37.775) < 0.01);
        QVERIFY(std::abs(form.Point()->Longitude + 122.419) < 0.01);
    }
}

void DialogsTest::leapSecondZoneRefused()
{
    TClockForm form(nullptr);
    form.ZoneCombo->setEditText(QStringLiteral("right/Europe/London"));
    const QString said = RefusedThenMended(
        form, [&] { form.ZoneCombo->setEditText(QStringLiteral("Europe/London")); });
    QVERIFY2(said.contains(QStringLiteral("found no place called \"right/Europe/London\"")) &&
                 said.contains(QStringLiteral("called \"Europe/London\", without the folder")),
             qPrintable(said));
}

void DialogsTest::searchWithoutHits()
{
    // Nothing found: Down and Return pick nothing (not the first zone of the combo box), and OK
    // says no place was found.
    TClockForm form(nullptr);
    const QString said = RefusedThenMended(
        form,
        [&] {
            QCOMPARE(form.ZoneCombo->currentText(), QStringLiteral("seatle"));
            form.ZoneCombo->setEditText(QStringLiteral("Europe/Oslo"));
        },
        [&] {
            form.ZoneCombo->setFocus(Qt::TabFocusReason);
            QTest::keyClicks(form.ZoneCombo->lineEdit(), QStringLiteral("seatle"));
            QTest::keyClick(form.ZoneCombo->lineEdit(), Qt::Key_Down);
            QTest::keyClick(form.ZoneCombo->lineEdit(), Qt::Key_Down);
            QCOMPARE(form.ZoneCombo->currentText(), QStringLiteral("seatle"));
            QVERIFY(!form.Zone());
        });
    QVERIFY2(said.contains(QStringLiteral("found no place called \"seatle\"")), qPrintable(said));
    QVERIFY(form.LabelEdit->text().isEmpty());
}

void DialogsTest::pickedZoneShowsItsOffset()
{
    // Picked from the list, a place's zone sets the offset field to its offset now, which then
    // follows the zone and says so.
    Platform->Clock.Set(2026, 12, 16, 12, 0, 0);
    TClockForm form(nullptr);
    form.FOffsetEdit->setText(QStringLiteral("-8"));
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    form.ZoneCombo->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(form.ZoneCombo->lineEdit(), QStringLiteral("tokyo"));
    QCompleter* completer = form.ZoneCombo->lineEdit()->completer();
    QTRY_VERIFY(completer->popup()->isVisible());
    QTest::keyClick(completer->popup(), Qt::Key_Down);
    QTest::keyClick(completer->popup(), Qt::Key_Return);
    QCOMPARE(form.Zone(), std::optional<QString>(QStringLiteral("Asia/Tokyo")));
    QCOMPARE(form.FOffsetEdit->text(), QStringLiteral("9"));
    QVERIFY(!form.FOffsetEdit->isEnabled());
    QVERIFY(form.FOffsetEdit->toolTip().contains(QStringLiteral("follows")));
}

void DialogsTest::zoneUnknownHereRefused()
{
    // Without a zone database a city's zone is not known: OK says so, instead of a clock that
    // shows UTC under the city's name.
    class NoZones final : public TimeZones
    {
    public:
        QStringList Ids() const override { return {}; }
        bool IsKnown(const QString&) const override { return false; }
        Offset OffsetAt(const QString&, std::int64_t) const override { return {}; }
        std::optional<Change> NextChange(const QString&, std::int64_t) const override
        {
            return std::nullopt;
        }
        int LocalOffsetAt(std::int64_t) const override { return 0; }
    } none;
    const ScopedTimeZones noDatabase(none);
    TClockForm form(nullptr);
    const QString said = RefusedThenMended(
        form, [&] { form.ZoneCombo->setCurrentIndex(0); },
        [&] {
            form.ZoneCombo->setFocus(Qt::TabFocusReason);
            QTest::keyClicks(form.ZoneCombo->lineEdit(), QStringLiteral("paris"));
            QCompleter* completer = form.ZoneCombo->lineEdit()->completer();
            QTRY_VERIFY(completer->popup()->isVisible());
            QTest::keyClick(completer->popup(), Qt::Key_Down);
            QTest::keyClick(completer->popup(), Qt::Key_Return);
            QCOMPARE(form.Zone(), std::optional<QString>(QStringLiteral("Europe/Paris")));
        });
    QVERIFY2(said.contains(QStringLiteral("Europe/Paris is not known on this computer")),
             qPrintable(said));
}

void DialogsTest::placeFieldCutsLongText()
{
    TClockForm form(nullptr);
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QLineEdit* field = form.ZoneCombo->lineEdit();
    field->setFocus(Qt::TabFocusReason);
    field->selectAll();
    field->insert(QString(1000000, u'x')); // a megabyte pasted
    QCOMPARE(field->text().size(), 160);
    QTRY_VERIFY(QToolTip::isVisible());
    QVERIFY(QToolTip::text().contains(QStringLiteral("160 characters")));
    QTest::keyClick(field, Qt::Key_Y);
    QCOMPARE(field->text().size(), 160);
}

void DialogsTest::zoneChosenFixesTheOffset()
{
    Platform->Clock.Set(2026, 12, 16, 12, 0, 0);
    TClockForm form(nullptr);
    form.FOffsetEdit->setText(QStringLiteral("-3.5"));
    form.DSTCheckbox->setChecked(true);
    form.ZoneCombo->setEditText(QStringLiteral("Asia/Kathmandu"));
    QCOMPARE(form.FOffsetEdit->text(), QStringLiteral("5.75"));
    QVERIFY(!form.FOffsetEdit->isEnabled());
    QVERIFY(!form.DSTCheckbox->isEnabled());
    QVERIFY(!form.DSTCheckbox->isChecked());
    QCOMPARE(form.Zone(), std::optional<QString>(QStringLiteral("Asia/Kathmandu")));
    // Typed in full, in any case and with spaces, a name is the zone's.
    form.ZoneCombo->setEditText(QStringLiteral("australia/lord howe"));
    QCOMPARE(form.Zone(), std::optional<QString>(QStringLiteral("Australia/Lord_Howe")));
    QCOMPARE(form.FOffsetEdit->text(), QStringLiteral("11")); // summer there
    // An older name is the database's too, and kept as it is.
    form.ZoneCombo->setEditText(QStringLiteral("Europe/Kiev"));
    QCOMPARE(form.Zone(), std::optional<QString>(QStringLiteral("Europe/Kiev")));
    QCOMPARE(form.FOffsetEdit->text(), QStringLiteral("2"));
    // No zone again: the offset and flag typed before come back.
    form.ZoneCombo->setCurrentIndex(0);
    QCOMPARE(form.Zone(), std::optional<QString>(QString()));
    QCOMPARE(form.FOffsetEdit->text(), QStringLiteral("-3.5"));
    QVERIFY(form.DSTCheckbox->isChecked());
    QVERIFY(form.FOffsetEdit->isEnabled());
    QVERIFY(form.DSTCheckbox->isEnabled());

    // A zone clock being edited, with the offset it was saved with in winter: without its zone
    // it goes on from the zone's offset now, not from that one.
    TClockForm edit(nullptr);
    edit.FOffsetEdit->setText(QStringLiteral("10.5"));
    edit.SetZone(QStringLiteral("Australia/Lord_Howe"));
    QCOMPARE(edit.FOffsetEdit->text(), QStringLiteral("11"));
    edit.ZoneCombo->setCurrentIndex(0);
    QCOMPARE(edit.FOffsetEdit->text(), QStringLiteral("11"));
    QVERIFY(!edit.DSTCheckbox->isChecked());
    QVERIFY(edit.FOffsetEdit->isEnabled());
}

void DialogsTest::unknownZoneRefused()
{
    TClockForm form(nullptr);
    form.ZoneCombo->setEditText(QStringLiteral("Mars/Olympus"));
    const QString said = RefusedThenMended(form, [&] {
        // The zone field is where the dialog's focus is, its text selected.
        QCOMPARE(form.focusWidget(), form.ZoneCombo);
        QCOMPARE(form.ZoneCombo->lineEdit()->selectedText(), QStringLiteral("Mars/Olympus"));
        form.ZoneCombo->setEditText(QStringLiteral("Europe/Oslo"));
    });
    QVERIFY2(said.contains(QStringLiteral("found no place called \"Mars/Olympus\"")),
             qPrintable(said));
    QCOMPARE(form.Zone(), std::optional<QString>(QStringLiteral("Europe/Oslo")));
}

void DialogsTest::labelTooLongRefused()
{
    TClockForm form(nullptr);
    form.LabelEdit->setText(QString(5000, u'L'));
    const QString said = RefusedThenMended(form, [&] {
        QCOMPARE(form.focusWidget(), form.LabelEdit);
        form.LabelEdit->setText(QString(MaxLabelLength, u'L'));
    });
    QVERIFY2(said.contains(QStringLiteral("5000 characters long")), qPrintable(said));
    QCOMPARE(form.LabelEdit->text().size(), MaxLabelLength);
}

void DialogsTest::timeAt_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("time");     // typed over the whole field
    QTest::addColumn<QString>("date");     // typed over the whole field; empty: as it stands
    QTest::addColumn<QDateTime>("moment"); // invalid: refused, then mended to 10:00
    QTest::addColumn<QString>("said");     // a part of what a box says; empty: none
    const auto at = [](int y, int m, int d, int h, int n) {
        return QDateTime(QDate(y, m, d), QTime(h, n), QTimeZone::utc());
    };
    const QDateTime refused;
    // Now is Saturday 7 March 2026, 12:00 UTC, 7:00 in New York; the bar shows an hour ahead.
    QTest::newRow("09:00") << "C"
                           << "09:00"
                           << "" << at(2026, 3, 7, 14, 0) << "";
    QTest::newRow("9") << "C"
                       << "9"
                       << "" << at(2026, 3, 7, 14, 0) << "";
    QTest::newRow("0930") << "C"
                          << "0930"
                          << "" << at(2026, 3, 7, 14, 30) << "";
    QTest::newRow("21:45") << "en_US"
                           << "21:45"
                           << "" << at(2026, 3, 8, 2, 45) << "";
    QTest::newRow("9 PM") << "en_US"
                          << "9 PM"
                          << "" << at(2026, 3, 8, 2, 0) << "";
    QTest::newRow("German 9.00") << "de_DE"
                                 << "9.00"
                                 << "" << at(2026, 3, 7, 14, 0) << "";
    QTest::newRow("Hebrew 9:05") << "he_IL"
                                 << "9:05"
                                 << "" << at(2026, 3, 7, 14, 5) << "";
    QTest::newRow("Arabic 10:30") << "ar_EG"
                                  << "10:30"
                                  << "" << at(2026, 3, 7, 15, 30) << "";
    QTest::newRow("Korean 9:30") << "ko_KR"
                                 << "9:30"
                                 << "" << at(2026, 3, 7, 14, 30) << "";
    QTest::newRow("the next day, typed as its day") << "C"
                                                    << "09:00"
                                                    << "8" << at(2026, 3, 8, 13, 0) << "";
    QTest::newRow("a weekday") << "en_US"
                               << "9am"
                               << "Mon" << at(2026, 3, 9, 13, 0) << "";
    QTest::newRow("a time the clocks skipped")
        << "C"
        << "02:30"
        << "8" << at(2026, 3, 8, 7, 0) << "did not happen at New York";
    QTest::newRow("24 is no hour") << "C"
                                   << "24"
                                   << "" << refused << "cannot read \"24\"";
    QTest::newRow("2400 neither") << "C"
                                  << "2400"
                                  << "" << refused << "cannot read \"2400\"";
    QTest::newRow("no date") << "C"
                             << "9:00"
                             << "someday" << refused << "cannot read \"someday\" as a date";
    // The bar shows a year either way: the last day offered, later than now's time, is told.
    QTest::newRow("beyond the year") << "C"
                                     << "23:59"
                                     << "2027-03-08" << refused << "up to a year";
    QTest::newRow("before the year") << "C"
                                     << "00:00"
                                     << "2025-03-06" << refused << "up to a year";
    QTest::newRow("within the year") << "C"
                                     << "9:00"
                                     << "2027-03-07" << at(2027, 3, 7, 14, 0) << "";
}

void DialogsTest::timeAt()
{
    QFETCH(QString, locale);
    QFETCH(QString, time);
    QFETCH(QString, date);
    QFETCH(QDateTime, moment);
    QFETCH(QString, said);
    QLocale::setDefault(QLocale(locale));
    const auto restore = qScopeGuard([] { QLocale::setDefault(QLocale::c()); });
    Platform->Clock.Set(2026, 3, 7, 12, 0, 0);
    TTimeButton clock;
    clock.Caption = QStringLiteral("New York");
    clock.Zone = QStringLiteral("America/New_York");
    ShownMoment shown;
    shown.SetShift(3600000);
    // The form begins at the time shown, at the clock.
    TTimeAtForm form(nullptr, clock, shown, 0);
    QCOMPARE(WithoutIsolates(form.PlaceLabel->text()), QStringLiteral("At New York:"));
    QCOMPARE(ReadTypedTime(form.TimeEdit->text(), QLocale()), QTime(8, 0));
    QCOMPARE(ReadTypedDate(form.DateEdit->text(), QLocale(), QDate(2026, 3, 7)), QDate(2026, 3, 7));
    QStringList boxes;
    const auto answerBoxes = [&] {
        QTimer::singleShot(0, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                boxes << WithoutIsolates(box->text());
                box->accept();
            }
        });
    };
    const int result = Run(form, [&] {
        QCOMPARE(form.focusWidget(), form.TimeEdit);
        // Typed over all of it, as after Ctrl+A: the field is selected whole when it opens.
        QCOMPARE(form.TimeEdit->selectedText(), form.TimeEdit->text());
        QTest::keyClicks(form.TimeEdit, time);
        if (!date.isEmpty()) {
            form.DateEdit->setFocus();
            QTest::keyClick(form.DateEdit, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(form.DateEdit, date);
        }
        answerBoxes();
        form.OkButton->click();
        if (moment.isValid())
            return;
        // Refused: the dialog stays, with the field to mend selected.
        QTRY_VERIFY(QApplication::activeModalWidget() == &form);
        QVERIFY(form.focusWidget() == form.TimeEdit || form.focusWidget() == form.DateEdit);
        form.TimeEdit->setText(QStringLiteral("10:00"));
        form.DateEdit->setText(QStringLiteral("7"));
        form.OkButton->click();
    });
    QCOMPARE(result, TForm::mrOk);
    QCOMPARE(QDateTime::fromMSecsSinceEpoch(form.Moment(), QTimeZone::utc()),
             moment.isValid() ? moment
                              : QDateTime(QDate(2026, 3, 7), QTime(15, 0), QTimeZone::utc()));
    QVERIFY2(said.isEmpty() ? boxes.isEmpty() : boxes.join(u'|').contains(said),
             qPrintable(boxes.join(u'|')));
}

void DialogsTest::timeAtSteps_data()
{
    // Up and Down move the moment a quarter of an hour, as a notch of the wheel does: first to
    // the quarter, across midnight with the date, across a change of the clock's offset.
    QTest::addColumn<QString>("zone");
    QTest::addColumn<QString>("time");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<int>("key");
    QTest::addColumn<QDateTime>("stepped"); // the clock's date and time then
    const auto local = [](int d, int h, int m) {
        return QDateTime(QDate(2026, 3, d), QTime(h, m), QTimeZone::utc());
    };
    QTest::newRow("up") << ""
                        << "12:00" << QDate(2026, 3, 7) << int(Qt::Key_Up) << local(7, 12, 15);
    QTest::newRow("up over midnight")
        << ""
        << "23:45" << QDate(2026, 3, 7) << int(Qt::Key_Up) << local(8, 0, 0);
    QTest::newRow("down over midnight")
        << ""
        << "0:00" << QDate(2026, 3, 8) << int(Qt::Key_Down) << local(7, 23, 45);
    QTest::newRow("down to the quarter")
        << ""
        << "9:07" << QDate(2026, 3, 7) << int(Qt::Key_Down) << local(7, 9, 0);
    QTest::newRow("up to the quarter")
        << ""
        << "9:07" << QDate(2026, 3, 7) << int(Qt::Key_Up) << local(7, 9, 15);
    QTest::newRow("up over the hour New York skips")
        << "America/New_York"
        << "1:45" << QDate(2026, 3, 8) << int(Qt::Key_Up) << local(8, 3, 0);
}

void DialogsTest::timeAtSteps()
{
    QFETCH(QString, zone);
    QFETCH(QString, time);
    QFETCH(QDate, date);
    QFETCH(int, key);
    QFETCH(QDateTime, stepped);
    Platform->Clock.Set(2026, 3, 7, 12, 0, 0);
    TTimeButton clock;
    clock.Caption = QStringLiteral("Here");
    clock.Zone = zone;
    ShownMoment shown;
    TTimeAtForm form(nullptr, clock, shown, 0);
    form.TimeEdit->setText(time);
    form.DateEdit->setText(QLocale().toString(date, QLocale::ShortFormat));
    QTest::keyClick(form.TimeEdit, Qt::Key(key));
    const QDateTime shownThere(
        ReadTypedDate(form.DateEdit->text(), QLocale(), date).value_or(QDate()),
        ReadTypedTime(form.TimeEdit->text(), QLocale()).value_or(QTime()), QTimeZone::utc());
    QCOMPARE(shownThere, stepped);
    // OK takes that moment: the bar shows what the dialog did.
    QCOMPARE(Run(form, [&] { form.OkButton->click(); }), TForm::mrOk);
    QCOMPARE(form.Moment(), MomentOfClockTime(clock, stepped.toMSecsSinceEpoch()).UtcMs);
    // The date field steps a day.
    QTest::keyClick(form.DateEdit, Qt::Key_Down);
    QCOMPARE(ReadTypedDate(form.DateEdit->text(), QLocale(), date), stepped.date().addDays(-1));
}

void DialogsTest::timeAtStepsAPastedTime_data()
{
    // The time of day of a pasted text steps; its place, day and the words around stay.
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("before"); // what stands before the time, and after it
    QTest::addColumn<int>("start");      // minutes after midnight, as stepped
    QTest::addColumn<int>("end");        // of a span, or -1
    QTest::addColumn<QString>("after");
    QTest::newRow("in a sentence") << "meet at 3pm PST tomorrow" << int(Qt::Key_Up) << "meet at "
                                   << 15 * 60 + 15 << -1 << " PST tomorrow";
    QTest::newRow("down") << "3pm PST" << int(Qt::Key_Down) << "" << 14 * 60 + 45 << -1 << " PST";
    QTest::newRow("to the quarter")
        << "9:07 London" << int(Qt::Key_Down) << "" << 9 * 60 << -1 << " London";
    QTest::newRow("a span moves whole")
        << "3\u20135pm PT" << int(Qt::Key_Up) << "" << 15 * 60 + 15 << 17 * 60 + 15 << " PT";
    QTest::newRow("in brackets") << "(10am Tokyo)" << int(Qt::Key_Up) << "(" << 10 * 60 + 15 << -1
                                 << " Tokyo)";
    // Past midnight it would be another day than the text says: it stays.
    QTest::newRow("not past midnight") << "11:50pm EST" << int(Qt::Key_Up) << "" << -1 << -1 << "";
}

void DialogsTest::timeAtStepsAPastedTime()
{
    QFETCH(QString, pasted);
    QFETCH(int, key);
    QFETCH(QString, before);
    QFETCH(int, start);
    QFETCH(int, end);
    QFETCH(QString, after);
    Platform->Clock.Set(2026, 3, 7, 12, 0, 0);
    TTimeButton clock;
    clock.Caption = QStringLiteral("Here");
    ShownMoment shown;
    TTimeAtForm form(nullptr, clock, shown, 0);
    form.TimeEdit->setText(pasted);
    QTest::keyClick(form.TimeEdit, Qt::Key(key));
    const QString expected =
        start < 0 ? pasted
                  : before + TimeText(start, 0) +
                        (end < 0 ? QString() : QChar(0x2013) + TimeText(end, 0)) + after;
    QCOMPARE(form.TimeEdit->text(), expected);
    // Still a time OK reads.
    QCOMPARE(Run(form, [&] { form.OkButton->click(); }), TForm::mrOk);
}

void DialogsTest::configFormFocusAndTabs_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<QStringList>("order");
    // The options below the groups come before "Close", top to bottom.
    QTest::newRow("format 1") << 1 << QStringList{"RadioButton2",   "CheckBox1",
                                                  "CheckBox2",      "ShadeCheckBox",
                                                  "WarnCheckBox",   "AutostartCheckBox",
                                                  "BottomCheckBox", "AllScreensCheckBox",
                                                  "Button1",        "RadioButton2"};
    QTest::newRow("format 7: none checked")
        << 7 << QStringList{"CheckBox1",          "CheckBox2",         "ShadeCheckBox",
                            "WarnCheckBox",       "AutostartCheckBox", "BottomCheckBox",
                            "AllScreensCheckBox", "Button1",           "CheckBox1"};
}

void DialogsTest::configFormFocusAndTabs()
{
    QFETCH(int, format);
    QFETCH(QStringList, order);
    TConfigForm form(nullptr);
    QRadioButton* radios[] = {form.RadioButton1, form.RadioButton2, form.RadioButton3,
                              form.RadioButton4};
    if (format >= 0 && format <= 3)
        radios[format]->setChecked(true);
    QStringList seen;
    Run(form, [&] {
        seen = TabOrder(&form, static_cast<int>(order.size()));
        form.done(2);
    });
    QCOMPARE(seen, order);
    QCOMPARE(form.windowTitle(), QStringLiteral("ConfigForm"));
    QCOMPARE(form.size(), QSize(265, 262));
    int checked = 0;
    for (QRadioButton* r : radios)
        checked += r->isChecked();
    QCOMPARE(checked, format <= 3 ? 1 : 0);
}

void DialogsTest::configFormEnds()
{
    TConfigForm form(nullptr);
    form.RadioButton3->setChecked(true);
    bool stillOpen = false;
    QCOMPARE(Run(form,
                 [&] {
                     // Escape, and Enter on a radio button or check box, do nothing.
                     QTest::keyClick(form.RadioButton3, Qt::Key_Escape);
                     QTest::keyClick(form.RadioButton3, Qt::Key_Return);
                     form.CheckBox1->setFocus();
                     QTest::keyClick(form.CheckBox1, Qt::Key_Return);
                     stillOpen = form.isVisible();
                     // Arrow keys move within the group.
                     form.RadioButton3->setFocus();
                     QTest::keyClick(form.RadioButton3, Qt::Key_Down);
                     form.Button1->setFocus();
                     QTest::keyClick(form.Button1, Qt::Key_Return);
                 }),
             1);
    QVERIFY(stillOpen);
    QVERIFY(form.RadioButton4->isChecked());
    TConfigForm closed(nullptr);
    QCOMPARE(Run(closed, [&] { closed.close(); }), 2);
    TConfigForm clicked(nullptr);
    QCOMPARE(Run(clicked, [&] { QTest::mouseClick(clicked.Button1, Qt::LeftButton); }), 1);
}

void DialogsTest::aboutBox()
{
    TAboutForm form(nullptr);
    QCOMPARE(form.size(), QSize(494, 284));
    QVERIFY(form.windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(form.Label3->text(), QStringLiteral("Version 1.2 (build 1023)"));
    for (QLabel* label : {form.Label1, form.Label2, form.Label3})
        QCOMPARE(label->geometry().right() + 1, 484);
    QCOMPARE(form.Label1->y(), 8);
    QCOMPARE(form.Label3->y(), 56);
    QCOMPARE(form.Image1->pixmap().size(), QSize(494, 284));
}

void DialogsTest::aboutBoxCloses_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("closes");
    QTest::newRow("a key") << "key" << true;
    QTest::newRow("Escape") << "escape" << true;
    QTest::newRow("Shift alone") << "shift" << true;
    QTest::newRow("right click on the picture") << "right" << true;
    QTest::newRow("middle click on the picture") << "middle" << true;
    QTest::newRow("Tab") << "tab" << false;
    QTest::newRow("Shift+Tab") << "backtab" << false;
    QTest::newRow("click on the version") << "label" << false;
}

void DialogsTest::aboutBoxCloses()
{
    QFETCH(QString, action);
    QFETCH(bool, closes);
    TAboutForm form(nullptr);
    const int result = Run(form, [&] {
        if (action == "key")
            QTest::keyClick(&form, Qt::Key_A);
        else if (action == "escape")
            QTest::keyClick(&form, Qt::Key_Escape);
        else if (action == "shift")
            QTest::keyClick(&form, Qt::Key_Shift, Qt::ShiftModifier);
        else if (action == "right")
            QTest::mousePress(form.Image1, Qt::RightButton, {}, QPoint(20, 200));
        else if (action == "middle")
            QTest::mousePress(form.Image1, Qt::MiddleButton, {}, QPoint(20, 200));
        else if (action == "tab")
            QTest::keyClick(&form, Qt::Key_Tab);
        else if (action == "backtab") {
            QKeyEvent backtab(QEvent::KeyPress, Qt::Key_Backtab, Qt::ShiftModifier);
            QApplication::sendEvent(&form, &backtab);
        } else if (action == "label")
            QTest::mouseClick(form.Label3, Qt::LeftButton, {}, QPoint(3, 3));
        if (form.isVisible())
            form.done(42);
    });
    QCOMPARE(result == 1, closes);
}

void DialogsTest::workingHoursForm_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("firstDay"); // of the boxes, 1 Monday … 7 Sunday
    QTest::newRow("German") << "de_DE" << int(QLocale(QStringLiteral("de_DE")).firstDayOfWeek());
    QTest::newRow("American") << "en_US" << int(QLocale(QStringLiteral("en_US")).firstDayOfWeek());
    QTest::newRow("Arabic") << "ar_EG" << int(QLocale(QStringLiteral("ar_EG")).firstDayOfWeek());
}

void DialogsTest::workingHoursForm()
{
    // A Cairo clock: Sunday to Thursday by default. Times typed as people type them; what
    // cannot be read is refused and the dialog stays; the usual hours are not kept as the
    // clock's own.
    QFETCH(QString, locale);
    QFETCH(int, firstDay);
    QLocale::setDefault(QLocale(locale));
    const auto restore = qScopeGuard([] { QLocale::setDefault(QLocale::c()); });
    TTimeButton clock;
    clock.Caption = QStringLiteral("Cairo");
    clock.Zone = QStringLiteral("Africa/Cairo");
    TWorkHoursForm form(nullptr, clock, 0);
    QCOMPARE(int(form.DayBoxes.size()), 7);
    QCOMPARE(form.DayBoxes.front()->objectName(), QStringLiteral("Day%1").arg(firstDay));
    const auto box = [&](int day) {
        return form.findChild<QCheckBox*>(QStringLiteral("Day%1").arg(day));
    };
    QVERIFY(box(7)->isChecked() && !box(5)->isChecked() && !box(6)->isChecked());
    QStringList boxes;
    const int result = Run(form, [&] {
        form.StartEdit->setText(QStringLiteral("8 h 30 mm"));
        QTimer::singleShot(0, [&] {
            if (auto* message = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                boxes << WithoutIsolates(message->text());
                message->accept();
            }
        });
        form.OkButton->click();
        QTRY_VERIFY(QApplication::activeModalWidget() == &form);
        QCOMPARE(form.focusWidget(), form.StartEdit);
        form.StartEdit->setText(QStringLiteral("8:30"));
        form.EndEdit->setText(QStringLiteral("1600"));
        box(5)->setChecked(true);
        form.OkButton->click();
    });
    QCOMPARE(result, TForm::mrOk);
    QCOMPARE(boxes.size(), 1);
    QVERIFY2(boxes[0].contains(QStringLiteral("8 h 30 mm")), qPrintable(boxes[0]));
    QVERIFY(form.Hours());
    QCOMPARE(form.Hours()->StartMinutes, 8 * 60 + 30);
    QCOMPARE(form.Hours()->EndMinutes, 16 * 60);
    QCOMPARE(form.Hours()->Days, (std::array<bool, 7>{true, true, true, true, true, false, true}));
    // The usual hours again: none of the clock's own.
    TWorkHoursForm usual(nullptr, clock, 0);
    QCOMPARE(Run(usual,
                 [&] {
                     usual.StartEdit->setText(QStringLiteral("7:00"));
                     usual.UsualButton->click();
                     usual.OkButton->click();
                 }),
             TForm::mrOk);
    QVERIFY(!usual.Hours());
}

void DialogsTest::workingHoursUntouched_data()
{
    // What the editor shows of a clock's own hours comes back as it was when OK is taken
    // untouched, 24:00 (the day's end) as a start and as an end among them; typed, it reads.
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::addColumn<QString>("startText");
    QTest::addColumn<QString>("endText");
    QTest::newRow("the whole day") << 0 << 24 * 60 << "0:00"
                                   << "24:00";
    QTest::newRow("from the day's end, over midnight") << 24 * 60 << 9 * 60 << "24:00"
                                                       << "9:00";
    QTest::newRow("a minute past the quarter") << 9 * 60 + 7 << 17 * 60 << "9:07"
                                               << "17:00";
}

void DialogsTest::workingHoursUntouched()
{
    QFETCH(int, start);
    QFETCH(int, end);
    QFETCH(QString, startText);
    QFETCH(QString, endText);
    TTimeButton clock;
    clock.Caption = QStringLiteral("London");
    clock.Zone = QStringLiteral("Europe/London");
    clock.Work = WorkingHours{start, end, {true, true, true, true, true, false, false}};
    TWorkHoursForm form(nullptr, clock, 0);
    QCOMPARE(form.StartEdit->text(), startText);
    QCOMPARE(form.EndEdit->text(), endText);
    QCOMPARE(Run(form, [&] { form.OkButton->click(); }), TForm::mrOk);
    QVERIFY(!form.Changed());
    QCOMPARE(form.Hours(), clock.Work);
    // Typed anew, the same texts read as the same hours.
    TWorkHoursForm typed(nullptr, clock, 0);
    QCOMPARE(Run(typed,
                 [&] {
                     typed.StartEdit->setText(QStringLiteral("1"));
                     typed.StartEdit->setText(startText);
                     typed.EndEdit->setText(endText.toUpper());
                     typed.OkButton->click();
                 }),
             TForm::mrOk);
    QCOMPARE(typed.Hours(), clock.Work);
}

void DialogsTest::workingHoursHolidays()
{
    // A Berlin clock offers its place's usual holidays, the other regions of Germany and none;
    // what it chose is kept, one the library does not know stays as it was stored, and the
    // usual hours bring back the usual holidays.
    Platform->Holidays.Usual.insert(QStringLiteral("DE"), QStringLiteral("de"));
    Platform->Holidays.Regions = {{QStringLiteral("de"), QStringLiteral("Germany")},
                                  {QStringLiteral("de-by_de"), QStringLiteral("Germany, Bavaria")}};
    TTimeButton clock;
    clock.Caption = QStringLiteral("Berlin");
    clock.Zone = QStringLiteral("Europe/Berlin");
    const auto items = [](const TWorkHoursForm& form) {
        QStringList found;
        for (int i = 0; i < form.HolidaysCombo->count(); ++i)
            found << form.HolidaysCombo->itemData(i).toString();
        return found;
    };
    TWorkHoursForm form(nullptr, clock, 0);
    QCOMPARE(items(form), (QStringList{"", "de", "de-by_de", "none"}));
    QVERIFY2(form.HolidaysCombo->itemText(0).contains(QStringLiteral("Germany")),
             qPrintable(form.HolidaysCombo->itemText(0)));
    QCOMPARE(form.HolidaysCombo->currentIndex(), 0);
    QCOMPARE(Run(form,
                 [&] {
                     form.HolidaysCombo->setCurrentIndex(2);
                     form.OkButton->click();
                 }),
             TForm::mrOk);
    QVERIFY(form.Changed());
    QCOMPARE(form.Record().Holidays, QStringLiteral("de-by_de"));
    QVERIFY(!form.Record().Work);

    clock.SetRecord(form.Record());
    TWorkHoursForm usual(nullptr, clock, 0);
    QCOMPARE(usual.HolidaysCombo->currentIndex(), 2);
    QCOMPARE(Run(usual,
                 [&] {
                     usual.UsualButton->click();
                     usual.OkButton->click();
                 }),
             TForm::mrOk);
    QVERIFY(usual.Changed());
    QCOMPARE(usual.Record().Holidays, QString());

    clock.Holidays = QStringLiteral("de-xx_de");
    TWorkHoursForm unknown(nullptr, clock, 0);
    QCOMPARE(items(unknown), (QStringList{"", "de", "de-by_de", "de-xx_de", "none"}));
    QCOMPARE(unknown.HolidaysCombo->currentText(), QStringLiteral("de-xx_de"));
    QCOMPARE(Run(unknown, [&] { unknown.OkButton->click(); }), TForm::mrOk);
    QVERIFY(!unknown.Changed());
    QCOMPARE(unknown.Record().Holidays, QStringLiteral("de-xx_de"));

    // Without the library the field says why it cannot be used, and what was stored stays.
    Platform->Holidays.Present = false;
    clock.Holidays = QStringLiteral("de-by_de");
    TWorkHoursForm without(nullptr, clock, 0);
    QVERIFY(!without.HolidaysCombo->isEnabled());
    QVERIFY(without.HolidaysNote && !without.HolidaysNote->text().isEmpty());
    QCOMPARE(Run(without, [&] { without.OkButton->click(); }), TForm::mrOk);
    QVERIFY(!without.Changed());
    QCOMPARE(without.Record().Holidays, QStringLiteral("de-by_de"));
}

void DialogsTest::plannerKeepsHolidays()
{
    // Christmas Day in London and Berlin, New York at work: the rows of the two say their
    // holiday, their working hours are no working hours, and the summary says why no time
    // suits everyone.
    Platform->Clock.Set(2026, 12, 25, 11, 0, 0);
    Platform->Holidays = FakeHolidayBook::BritishChristmas();
    Platform->Holidays.Usual.insert(QStringLiteral("DE"), QStringLiteral("de"));
    Platform->Holidays.Holidays[QStringLiteral("de")] = {
        {QDate(2026, 12, 25), QStringLiteral("1. Weihnachtsfeiertag"), true}};
    TTimeButton london, berlin, york;
    london.Caption = QStringLiteral("London");
    london.Zone = QStringLiteral("Europe/London");
    berlin.Caption = QStringLiteral("Berlin");
    berlin.Zone = QStringLiteral("Europe/Berlin");
    york.Caption = QStringLiteral("New York");
    york.Zone = QStringLiteral("America/New_York");
    ShownMoment shown;
    TPlannerForm form(nullptr, {&london, &berlin, &york}, shown, FaceStyle{1});
    const QAbstractItemModel* model = form.HoursTable->model();
    const auto header = [&](int row, int role) {
        return WithoutIsolates(model->headerData(row, Qt::Vertical, role).toString());
    };
    QCOMPARE(header(0, Qt::DisplayRole), QStringLiteral("London\nChristmas Day"));
    QCOMPARE(header(1, Qt::AccessibleTextRole),
             QStringLiteral("Berlin, public holiday: 1. Weihnachtsfeiertag"));
    QCOMPARE(header(2, Qt::DisplayRole), QStringLiteral("New York"));
    // London's 11:00 is no working hour today.
    const QString cell =
        WithoutIsolates(model->data(model->index(0, 11), Qt::AccessibleTextRole).toString());
    QVERIFY2(cell.endsWith(QStringLiteral("public holiday: Christmas Day")), qPrintable(cell));
    const QString both =
        QLocale().createSeparatedList({QStringLiteral("London"), QStringLiteral("Berlin")});
    QVERIFY2(WithoutIsolates(form.Summary())
                 .startsWith(QStringLiteral("No time on Fri 25 when everyone is at work (a public "
                                            "holiday in %1). Fewest outside their working hours: ")
                                 .arg(both)),
             qPrintable(WithoutIsolates(form.Summary())));
    QVERIFY(form.findChild<QLabel*>(QStringLiteral("LegendHoliday")));
}

QTEST_MAIN(DialogsTest)

void DialogsTest::plannerReadsRightToLeft()
{
    // In a right-to-left language the hours run right to left: the day's first column at the
    // right; a label that turns text round stays in its header.
    QApplication::setLayoutDirection(Qt::RightToLeft);
    const auto restore = qScopeGuard([] { QApplication::setLayoutDirection(Qt::LeftToRight); });
    Platform->Clock.Set(2026, 12, 16, 12, 0, 0);
    TTimeButton london, tokyo;
    london.Caption = QStringLiteral("London\u202E");
    london.Zone = QStringLiteral("Europe/London");
    tokyo.Caption = QStringLiteral("Tokyo");
    tokyo.Zone = QStringLiteral("Asia/Tokyo");
    ShownMoment shown;
    TPlannerForm form(nullptr, {&london, &tokyo}, shown, FaceStyle{0});
    QCOMPARE(form.Day().Columns(), 24);
    QCOMPARE(form.HoursTable->model()->rowCount(), 2);
    QCOMPARE(form.HoursTable->model()->headerData(0, Qt::Vertical).toString(),
             Isolated(ShownLabel(london.Caption)));
    const QString cell = form.HoursTable->model()
                             ->data(form.HoursTable->model()->index(1, 0), Qt::AccessibleTextRole)
                             .toString();
    QVERIFY2(cell.startsWith(QStringLiteral("Tokyo, Wed 9:00, working hours")), qPrintable(cell));
    QCOMPARE(Run(form,
                 [&] {
                     const int first = form.HoursTable->columnViewportPosition(0);
                     const int last = form.HoursTable->columnViewportPosition(23);
                     QVERIFY2(first > last,
                              qPrintable(QStringLiteral("%1 %2").arg(first).arg(last)));
                     // Nothing chosen yet: the bar still shows now.
                     QVERIFY(shown.IsNow());
                     form.done(TForm::mrOk);
                 }),
             TForm::mrOk);
}

void DialogsTest::plannerSavesInvitation()
{
    // The column of 15:00 at London: the invitation is for that hour, in London's zone, with
    // the title and length asked for; saved where the user chose, then opened on request. A
    // folder that cannot be written is told, and nothing is left behind.
    Platform->Clock.Set(2026, 12, 16, 12, 0, 0);
    TTimeButton london, york;
    london.Caption = QStringLiteral("London");
    london.Zone = QStringLiteral("Europe/London");
    york.Caption = QStringLiteral("New York");
    york.Zone = QStringLiteral("America/New_York");
    ShownMoment shown;
    TPlannerForm form(nullptr, {&london, &york}, shown, FaceStyle{0});
    form.ChooseColumn(15);
    QCOMPARE(form.InvitationStart(),
             QDateTime(QDate(2026, 12, 16), QTime(15, 0), QTimeZone::utc()).toMSecsSinceEpoch());

    QTemporaryDir dir;
    InvitationDesk& desk = InvitationDeskInUse();
    const InvitationDesk saved = desk;
    const auto restore = qScopeGuard([&] { desk = saved; });
    QString suggested, path = dir.filePath(QStringLiteral("stand-up.ics"));
    QList<QUrl> opened;
    desk.ChooseFile = [&](QWidget*, const QString& name) {
        suggested = name;
        return path;
    };
    desk.Open = [&](const QUrl& url) {
        opened << url;
        return true;
    };
    QStringList told;
    // Answers each window as it comes: the title and length, then the box that says where.
    QTimer answer;
    answer.setInterval(10);
    connect(&answer, &QTimer::timeout, &answer, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* ask = qobject_cast<TInvitationForm*>(modal)) {
            QCOMPARE(ask->focusWidget(), ask->TitleEdit);
            ask->TitleEdit->setText(QStringLiteral("Stand-up / daily"));
            ask->LengthEdit->setValue(45);
            ask->OkButton->click();
        } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            told << WithoutIsolates(box->text());
            if (auto* open = box->findChild<QPushButton*>(QStringLiteral("OpenButton")))
                open->click();
            else
                box->accept();
        }
    });
    answer.start();
    form.SaveInvitation();
    QCOMPARE(QFileInfo(suggested).fileName(), QStringLiteral("Stand-up - daily.ics"));
    QCOMPARE(told.size(), 1);
    QVERIFY2(told[0].contains(path), qPrintable(told[0]));
    QCOMPARE(opened, QList<QUrl>{QUrl::fromLocalFile(path)});
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll().replace("\r\n ", ""); // lines unfolded
    for (const char* line :
         {"DTSTART;TZID=Europe/London:20261216T150000", "DTEND;TZID=Europe/London:20261216T154500",
          "SUMMARY:Stand-up / daily", "BEGIN:VTIMEZONE", "TZID:Europe/London"})
        QVERIFY2(text.contains(line), text.constData());
    QVERIFY2(text.contains("London: Wed 16 Dec 15:00 GMT (UTC)\\nNew York: Wed 16 Dec 10:00 EST"),
             text.constData());
    file.close();

    // Saved again through a symbolic link: where it leads is written, the link stays.
    const QString link = dir.filePath(QStringLiteral("link.ics"));
    QVERIFY(QFile::link(path, link));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.close();
    path = link;
    told.clear();
    form.SaveInvitation();
    QVERIFY(QFileInfo(link).isSymLink());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll().contains("SUMMARY:Stand-up / daily"));
    file.close();

    // A folder that is not there: told, nothing written.
    told.clear();
    opened.clear();
    path = dir.filePath(QStringLiteral("missing/stand-up.ics"));
    form.SaveInvitation();
    answer.stop();
    QVERIFY(told.size() >= 1);
    QVERIFY2(told[0].contains(QStringLiteral("could not save")), qPrintable(told[0]));
    QVERIFY(opened.isEmpty());
    QVERIFY(!QFileInfo::exists(path));
}

void DialogsTest::calendarTodayAtItsClock_data()
{
    // One instant, 20:00 UTC on Saturday 19 December 2026: already Sunday in Tokyo, still
    // Saturday noon in Los Angeles. Week 53 of 2026 (it began on a Thursday) ends on 3 January.
    QTest::addColumn<QString>("zone");
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QList<int>>("weekend"); // 1 Monday … 7 Sunday
    QTest::newRow("Tokyo") << "Asia/Tokyo" << QDate(2026, 12, 20) << QList<int>{6, 7};
    QTest::newRow("Los Angeles") << "America/Los_Angeles" << QDate(2026, 12, 19)
                                 << QList<int>{6, 7};
    QTest::newRow("Cairo") << "Africa/Cairo" << QDate(2026, 12, 19) << QList<int>{5, 6};
}

void DialogsTest::calendarTodayAtItsClock()
{
    QFETCH(QString, zone);
    QFETCH(QDate, today);
    QFETCH(QList<int>, weekend);
    Platform->Clock.Set(2026, 12, 19, 20, 0, 0);
    TTimeButton clock;
    clock.Caption = zone.section(u'/', 1);
    clock.Zone = zone;
    ShownMoment shown;
    TCalendarForm form(nullptr, clock, {&clock}, shown);
    QCOMPARE(form.Today(), today);
    QCOMPARE(form.Chosen(), today);
    QCOMPARE(form.Calendar->verticalHeaderFormat(), QCalendarWidget::ISOWeekNumbers);
    QVERIFY2(
        WithoutIsolates(form.DayText(today)).contains(QStringLiteral("Today at ") + clock.Caption),
        qPrintable(form.DayText(today)));
    QVERIFY(!form.DayText(today.addDays(1)).contains(QStringLiteral("Today")));
    QVERIFY2(form.DayText(QDate(2027, 1, 3)).contains(QStringLiteral("week 53")),
             qPrintable(form.DayText(QDate(2027, 1, 3))));
    QVERIFY(form.DayText(QDate(2027, 1, 4)).contains(QStringLiteral("week 1")));
    // The clock's own weekend, not the locale's.
    const QBrush plain = form.Calendar->weekdayTextFormat(Qt::Wednesday).foreground();
    for (int day = 1; day <= 7; ++day)
        QCOMPARE(form.Calendar->weekdayTextFormat(Qt::DayOfWeek(day)).foreground() != plain,
                 weekend.contains(day));
    // As far as the bar can show, and no further.
    QCOMPARE(form.Calendar->maximumDate(), ClockDate(clock, shown.Latest()));
    QCOMPARE(form.Calendar->minimumDate(), ClockDate(clock, shown.Earliest()));
}

void DialogsTest::calendarTellsHolidays()
{
    // London's December: Christmas and Boxing Day marked and named, its substitute too;
    // Christmas Eve named but no day off. The list has every clock's, one line for a holiday
    // two clocks keep; a month without any says so.
    Platform->Clock.Set(2026, 12, 19, 12, 0, 0);
    Platform->Holidays = FakeHolidayBook::BritishChristmas();
    Platform->Holidays.Usual.insert(QStringLiteral("DE"), QStringLiteral("de"));
    Platform->Holidays.Holidays[QStringLiteral("de")] = {
        {QDate(2026, 12, 25), QStringLiteral("1. Weihnachtsfeiertag"), true}};
    TTimeButton london, office, berlin;
    london.Caption = QStringLiteral("London");
    london.Zone = QStringLiteral("Europe/London");
    office.Caption = QStringLiteral("\u05DE\u05E9\u05E8\u05D3"); // Hebrew, in London too
    office.Zone = QStringLiteral("Europe/London");
    berlin.Caption = QStringLiteral("Berlin");
    berlin.Zone = QStringLiteral("Europe/Berlin");
    ShownMoment shown;
    TCalendarForm form(nullptr, london, {&london, &berlin, &office}, shown);
    const QTextCharFormat christmas = form.Calendar->dateTextFormat(QDate(2026, 12, 25));
    QCOMPARE(christmas.fontWeight(), int(QFont::Bold));
    QVERIFY2(WithoutIsolates(christmas.toolTip()).contains(QStringLiteral("Christmas Day")),
             qPrintable(christmas.toolTip()));
    QCOMPARE(form.Calendar->dateTextFormat(QDate(2026, 12, 28)).fontWeight(), int(QFont::Bold));
    QVERIFY(form.Calendar->dateTextFormat(QDate(2026, 12, 24)).fontItalic());
    QVERIFY(!form.Calendar->dateTextFormat(QDate(2026, 12, 24)).background().style());
    QVERIFY(!form.Calendar->dateTextFormat(QDate(2026, 12, 23)).fontItalic());

    const QStringList lines = form.HolidayLines();
    QCOMPARE(lines.size(), 5);
    const QLocale locale;
    const auto line = [&](int i) { return WithoutIsolates(lines[i]); };
    QVERIFY2(line(0).contains(QStringLiteral("Christmas Eve (") +
                              locale.createSeparatedList({london.Caption, office.Caption}) +
                              QStringLiteral("), not a day off")),
             qPrintable(line(0)));
    QVERIFY2(line(1).endsWith(QStringLiteral(": Christmas Day (") +
                              locale.createSeparatedList({london.Caption, office.Caption}) + u')'),
             qPrintable(line(1)));
    QVERIFY2(line(2).endsWith(QStringLiteral(": 1. Weihnachtsfeiertag (Berlin)")),
             qPrintable(line(2)));
    QVERIFY(line(4).contains(QStringLiteral("Boxing Day Bank Holiday")));
    // Each date as the locale writes a short one, with its weekday.
    QVERIFY2(line(1).startsWith(Platform->Locale.Settings().ShortDayNames[5]), qPrintable(line(1)));
    // The label that reads right to left stays isolated in the line.
    QVERIFY(lines[1].contains(Isolated(office.Caption)));
    // The longest label a clock keeps is cut short there.
    berlin.Caption = QString(3000, u'B');
    TCalendarForm wide(nullptr, berlin, {&berlin}, shown);
    QVERIFY2(wide.HolidayLines().value(0).size() < 100, qPrintable(wide.HolidayLines().value(0)));
    QVERIFY(wide.windowTitle().size() < 100);

    form.Calendar->setCurrentPage(2027, 2);
    QCOMPARE(form.HolidayLines().size(), 1);
    QVERIFY(form.HolidayList->item(0)->data(Qt::UserRole).isNull());
    QVERIFY(form.Calendar->dateTextFormat(QDate(2026, 12, 25)).toolTip().isEmpty());
}

void DialogsTest::calendarOfAClockWithoutTime()
{
    // A clock too far from UTC to have a time of day has no dates of its own: its calendar
    // opens on this computer's, and a day chosen leaves the bar where it is.
    Platform->Clock.Set(2026, 12, 19, 20, 0, 0);
    TTimeButton far;
    far.Caption = QStringLiteral("Far");
    far.Offset = 30;
    ShownMoment shown;
    TCalendarForm form(nullptr, far, {&far}, shown);
    QCOMPARE(form.Today(), QDate(2026, 12, 19));
    form.Calendar->setSelectedDate(QDate(2026, 12, 24));
    QVERIFY(shown.IsNow());
    QVERIFY(WithoutIsolates(form.DayLabel->text()).contains(QStringLiteral("week 52")));
}

void DialogsTest::calendarShowsTheDayChosen_data()
{
    QTest::addColumn<bool>("rightToLeft");
    QTest::newRow("left to right") << false;
    QTest::newRow("right to left") << true;
}

void DialogsTest::calendarShowsTheDayChosen()
{
    // A day chosen shows on the bar at the clock's time of day shown; Escape puts the bar back,
    // Close and Plan a Meeting keep it; a screen reader is told the whole day, in either
    // direction of writing.
    QFETCH(bool, rightToLeft);
    QApplication::setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    const auto restore = qScopeGuard([] { QApplication::setLayoutDirection(Qt::LeftToRight); });
    Platform->Clock.Set(2026, 12, 19, 20, 0, 0);
    Platform->Holidays = FakeHolidayBook::BritishChristmas();
    TTimeButton tokyo, london;
    tokyo.Caption = QStringLiteral("Tokyo");
    tokyo.Zone = QStringLiteral("Asia/Tokyo");
    london.Caption = QStringLiteral("London");
    london.Zone = QStringLiteral("Europe/London");
    const auto utc = [](int y, int m, int d, int h) {
        return QDateTime(QDate(y, m, d), QTime(h, 0), QTimeZone::utc()).toMSecsSinceEpoch();
    };
    ShownMoment shown;
    {
        TCalendarForm form(nullptr, tokyo, {&tokyo, &london}, shown);
        QCOMPARE(form.isRightToLeft(), rightToLeft);
        QCOMPARE(form.Calendar->isRightToLeft(), rightToLeft);
        // 5:00 on Sunday in Tokyo; 5:00 on New Year's Day there is 20:00 UTC the day before.
        // A minute later the bar moves by the days alone: 5:01 then.
        QCOMPARE(Run(form,
                     [&] {
                         form.Calendar->setSelectedDate(QDate(2027, 1, 1));
                         QCOMPARE(shown.At() / 60000, utc(2026, 12, 31, 20) / 60000);
                         Platform->Clock.Now += 70000;
                         form.Calendar->setSelectedDate(QDate(2027, 1, 2));
                         QCOMPARE(shown.ShiftMs(), 13 * ShownMoment::DayMs);
                         QTest::keyClick(form.Calendar->findChild<QTableView*>(), Qt::Key_Escape);
                     }),
                 TForm::mrCancel);
        QVERIFY(shown.IsNow());
    }
    TCalendarForm form(nullptr, london, {&tokyo, &london}, shown);
    QCOMPARE(Run(form,
                 [&] {
                     form.Calendar->setSelectedDate(QDate(2026, 12, 25));
                     auto* view = form.Calendar->findChild<QTableView*>();
                     const QString told =
                         WithoutIsolates(QAccessible::queryAccessibleInterface(view)->text(
                             QAccessible::Description));
                     QVERIFY2(told.contains(QStringLiteral("Public holiday: Christmas Day")),
                              qPrintable(told));
                     QCOMPARE(WithoutIsolates(form.DayLabel->text()), told);
                     form.PlanButton->click();
                 }),
             TForm::mrOk);
    QVERIFY(form.PlanChosen());
    QCOMPARE(form.Chosen(), QDate(2026, 12, 25));
    QCOMPARE(shown.At() / 60000, (utc(2026, 12, 25, 20) + 70000) / 60000); // the minute now
}

void DialogsTest::plannerWithClocksThatCannotTell()
{
    // A first clock too far from UTC to have a time of day: the day is the next clock's, the row
    // says what is wrong; a day typed beyond the year, or no date at all, is refused with a
    // message. No clocks at all: the planner says how to begin.
    Platform->Clock.Set(2026, 12, 16, 12, 0, 0);
    TTimeButton far, london;
    far.Caption = QStringLiteral("Far");
    far.Offset = 30;
    london.Caption = QStringLiteral("London");
    london.Zone = QStringLiteral("Europe/London");
    ShownMoment shown;
    TPlannerForm form(nullptr, {&far, &london}, shown, FaceStyle{0});
    QCOMPARE(form.Day().Date, QDate(2026, 12, 16));
    QCOMPARE(form.Day().Columns(), 24);
    const QString cell = form.HoursTable->model()
                             ->data(form.HoursTable->model()->index(0, 3), Qt::AccessibleTextRole)
                             .toString();
    QVERIFY2(cell.startsWith(QStringLiteral("Far: ")), qPrintable(cell));
    QVERIFY2(form.Summary().contains(QStringLiteral("London")), qPrintable(form.Summary()));
    QStringList boxes;
    QCOMPARE(Run(form,
                 [&] {
                     for (const char* typed : {"2028-01-30", "soon"}) {
                         QTimer::singleShot(0, [&] {
                             if (auto* box = qobject_cast<QMessageBox*>(
                                     QApplication::activeModalWidget())) {
                                 boxes << WithoutIsolates(box->text());
                                 box->accept();
                             }
                         });
                         form.DayEdit->setFocus();
                         form.DayEdit->setText(QString::fromLatin1(typed));
                         QTest::keyClick(form.DayEdit, Qt::Key_Return);
                         QTRY_VERIFY(QApplication::activeModalWidget() == &form);
                     }
                     form.done(TForm::mrOk);
                 }),
             TForm::mrOk);
    QVERIFY2(boxes.size() == 2, qPrintable(boxes.join(u'|')));
    QVERIFY2(boxes[0].contains(QStringLiteral("a year")), qPrintable(boxes[0]));
    QVERIFY2(boxes[1].contains(QStringLiteral("\"soon\"")), qPrintable(boxes[1]));
    QCOMPARE(form.Day().Date, QDate(2026, 12, 16));
    TPlannerForm empty(nullptr, {}, shown, FaceStyle{0});
    QVERIFY2(empty.Summary().startsWith(QStringLiteral("Add clocks")), qPrintable(empty.Summary()));
}

void DialogsTest::plannerWithAHugeLabel()
{
    // The longest label a clock may have: the planner keeps its hours in view and its summary
    // short; the whole label is in the row's tooltip.
    Platform->Clock.Set(2026, 12, 16, 12, 0, 0);
    TTimeButton clock;
    clock.Caption = QString(3837, u'W');
    clock.Zone = QStringLiteral("Europe/London");
    ShownMoment shown;
    TPlannerForm form(nullptr, {&clock}, shown, FaceStyle{0});
    QVERIFY2(form.Summary().size() < 200, qPrintable(form.Summary().left(300)));
    QVERIFY(form.HoursTable->model()->headerData(0, Qt::Vertical).toString().size() < 50);
    QCOMPARE(form.HoursTable->model()->headerData(0, Qt::Vertical, Qt::ToolTipRole).toString(),
             ShownLabel(clock.Caption));
    QCOMPARE(Run(form,
                 [&] {
                     QVERIFY(form.HoursTable->verticalHeader()->width() < form.width() / 2);
                     form.done(TForm::mrOk);
                 }),
             TForm::mrOk);
}

void DialogsTest::plannerEdges_data()
{
    // At the last day the planner can show (a year and a day ahead) and the first (as far
    // back), a column beyond the range is chosen by End, Home or a click: the bar stays at its
    // edge, the column with it, and Copy and Return take what the bar shows.
    QTest::addColumn<int>("days"); // from today, by Next Day or Previous Day
    QTest::addColumn<QString>("how");
    for (const char* how : {"End", "click"})
        QTest::addRow("a year ahead, %s", how) << 366 << how;
    for (const char* how : {"Home", "click"})
        QTest::addRow("a year back, %s", how) << -366 << how;
}

void DialogsTest::plannerEdges()
{
    QFETCH(int, days);
    QFETCH(QString, how);
    Platform->Clock.Set(2026, 12, 16, 12, 0, 0);
    TTimeButton london, tokyo;
    london.Caption = QStringLiteral("London");
    london.Zone = QStringLiteral("Europe/London");
    tokyo.Caption = QStringLiteral("Tokyo");
    tokyo.Zone = QStringLiteral("Asia/Tokyo");
    ShownMoment shown;
    TPlannerForm form(nullptr, {&london, &tokyo}, shown, FaceStyle{1});
    const std::int64_t edge = days > 0 ? ShownMoment::MostShiftMs : -ShownMoment::MostShiftMs;
    QCOMPARE(
        Run(form,
            [&] {
                QPushButton* step = days > 0 ? form.NextButton : form.PreviousButton;
                for (int d = 0; d < std::abs(days); ++d)
                    step->click();
                QVERIFY(!step->isEnabled());
                // The column of 12:00 at London, now's time of day, a week away.
                QCOMPARE(shown.ShiftMs(), edge);
                QCOMPARE(form.HoursTable->currentIndex().column(), 12);
                const int beyond = days > 0 ? 20 : 3;
                if (how == QLatin1String("click")) {
                    QTest::mouseClick(
                        form.HoursTable->viewport(), Qt::LeftButton, {},
                        form.HoursTable->visualRect(form.HoursTable->model()->index(0, beyond))
                            .center());
                } else {
                    form.HoursTable->setFocus();
                    QTest::keyClick(form.HoursTable,
                                    how == QLatin1String("End") ? Qt::Key_End : Qt::Key_Home);
                }
                QCOMPARE(shown.ShiftMs(), edge);
                QCOMPARE(form.HoursTable->currentIndex().column(), form.Day().ColumnAt(shown.At()));
                QCOMPARE(form.CopiedText(),
                         TimeLine(london, Platform->Locale.Settings(), shown.At(), 1) + u'\n' +
                             TimeLine(tokyo, Platform->Locale.Settings(), shown.At(), 1) + u'\n');
                QVERIFY2(form.CopiedText().startsWith(QStringLiteral("London: ")) &&
                             form.CopiedText().contains(QStringLiteral(" 12:00 ")),
                         qPrintable(form.CopiedText()));
                form.HoursTable->setFocus();
                QTest::keyClick(form.HoursTable, Qt::Key_Return);
            }),
        TForm::mrOk);
    QCOMPARE(shown.ShiftMs(), edge);
}

void DialogsTest::plannerKeys()
{
    // Tab leaves the table; Previous and Next Day keep the time of day at the first clock (a
    // 23-hour day has its last column at 23:00); End after a change of day goes to the day's
    // end; Escape puts the bar back where it was, Return keeps the moment.
    Platform->Clock.Set(2026, 3, 7, 17, 0, 0); // 12:00 in New York, the day before its change
    TTimeButton york;
    york.Caption = QStringLiteral("New York");
    york.Zone = QStringLiteral("America/New_York");
    ShownMoment shown;
    TPlannerForm form(nullptr, {&york}, shown, FaceStyle{1});
    QCOMPARE(form.CloseButton->text(), QStringLiteral("C&lose"));
    QCOMPARE(Run(form,
                 [&] {
                     QCOMPARE(form.focusWidget(), form.HoursTable);
                     QTest::keyClick(form.HoursTable, Qt::Key_Tab);
                     QVERIFY(form.focusWidget() != form.HoursTable);
                     QVERIFY(shown.IsNow());
                     form.ChooseColumn(23);
                     form.NextButton->click();
                     QCOMPARE(form.Day().Columns(), 23);
                     QCOMPARE(form.HoursTable->currentIndex().column(), 22);
                     QVERIFY2(WithoutIsolates(ClockDescription(york, Platform->Locale.Settings(), 1,
                                                               shown.At()))
                                  .startsWith(QStringLiteral("Sunday, March 8, 2026")),
                              "");
                     form.ChooseColumn(8); // 9:00, past the hour the clocks skipped
                     form.PreviousButton->click();
                     QCOMPARE(form.HoursTable->currentIndex().column(), 9);
                     form.NextButton->click();
                     form.HoursTable->setFocus();
                     QTest::keyClick(form.HoursTable, Qt::Key_End);
                     QCOMPARE(form.HoursTable->currentIndex().column(), 22);
                     QVERIFY(!shown.IsNow());
                     QTest::keyClick(form.HoursTable, Qt::Key_Escape);
                 }),
             TForm::mrCancel);
    QVERIFY(shown.IsNow());
    // Opened on a bar turned ahead, closed by its close box: back there.
    shown.SetShift(3 * 3600000);
    TPlannerForm again(nullptr, {&york}, shown, FaceStyle{1});
    QCOMPARE(Run(again,
                 [&] {
                     again.ChooseColumn(2);
                     again.close();
                 }),
             TForm::mrCancel);
    QCOMPARE(shown.ShiftMs(), 3 * 3600000);
}

void DialogsTest::plannerSummaries_data()
{
    // What the summary tells, in the bar's clock: a stretch, the whole day, the clocks left
    // out, a day a zone skipped.
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<QStringList>("zones");
    QTest::addColumn<int>("timeFormat");
    QTest::addColumn<QString>("summary");
    const auto at = [](int y, int m, int d) {
        return QDateTime(QDate(y, m, d), QTime(12, 0), QTimeZone::utc());
    };
    QTest::newRow("a stretch, 24-hour")
        << at(2026, 12, 16) << QStringList{"Europe/London", "America/New_York"} << 1
        << "Everyone at work: 14:00–17:00 London";
    QTest::newRow("a stretch, 12-hour")
        << at(2026, 12, 16) << QStringList{"Europe/London", "America/New_York"} << 3
        << "Everyone at work: 2:00 PM–5:00 PM London";
    QTest::newRow("a weekend: all day")
        << at(2026, 12, 19) << QStringList{"Europe/London", "America/New_York"} << 1
        << "No time on this day when everyone is at work. Fewest outside their working hours: "
           "all day";
    QTest::newRow("a clock left out")
        << at(2026, 12, 16) << QStringList{"Europe/London", "far"} << 1
        << "Everyone at work: 9:00–17:00 London. Left out, as they cannot show a time: far";
    QTest::newRow("a day Apia skipped")
        << QDateTime(QDate(2011, 12, 29), QTime(12, 0), QTimeZone::utc())
        << QStringList{"Pacific/Apia"} << 1
        << "Friday, December 30, 2011 did not happen at Pacific/Apia: its clocks skipped the "
           "whole day.";
}

void DialogsTest::plannerSummaries()
{
    QFETCH(QDateTime, now);
    QFETCH(QStringList, zones);
    QFETCH(int, timeFormat);
    QFETCH(QString, summary);
    Platform->Clock.Now = now.toMSecsSinceEpoch();
    std::vector<TTimeButton> clocks(zones.size());
    std::vector<TTimeButton*> list;
    for (qsizetype i = 0; i < zones.size(); ++i) {
        TTimeButton& clock = clocks[std::size_t(i)];
        if (zones[i] == QLatin1String("far")) {
            clock.Caption = zones[i];
            clock.Offset = 30;
        } else {
            clock.Caption = zones[i].section(u'/', -1).replace(u'_', u' ');
            clock.Zone = zones[i];
        }
        list.push_back(&clock);
    }
    if (zones.front() == QLatin1String("Pacific/Apia"))
        clocks.front().Caption = zones.front();
    ShownMoment shown;
    TPlannerForm form(nullptr, list, shown, FaceStyle{timeFormat});
    if (zones.front() == QLatin1String("Pacific/Apia")) {
        // 29 December 2011 at Apia, then the next day: it never came.
        QVERIFY(form.ShowDay(QDate(2011, 12, 30)));
        QVERIFY(form.Day().Skipped);
        QCOMPARE(form.Day().Columns(), 0);
    }
    QCOMPARE(WithoutIsolates(form.Summary()), summary);
}

void DialogsTest::plannerFitsTheScreen_data()
{
    // A day for up to eight clocks fits a 1024 × 768 screen without scrolling sideways, in
    // either clock; what the colours mean is told beside it, and the column chosen at every
    // clock, with its date where it is not the first clock's.
    QTest::addColumn<int>("clocks");
    QTest::addColumn<int>("timeFormat");
    for (const int clocks : {4, 8})
        for (const int timeFormat : {1, 3})
            QTest::addRow("%d clocks, format %d", clocks, timeFormat) << clocks << timeFormat;
}

void DialogsTest::plannerFitsTheScreen()
{
    QFETCH(int, clocks);
    QFETCH(int, timeFormat);
    Platform->Clock.Set(2026, 12, 16, 12, 0, 0);
    const QStringList zones{"Europe/London",    "America/New_York",   "Europe/Berlin",
                            "Asia/Kolkata",     "America/Sao_Paulo",  "Asia/Tokyo",
                            "Australia/Sydney", "America/Los_Angeles"};
    std::vector<TTimeButton> all(static_cast<std::size_t>(clocks));
    std::vector<TTimeButton*> list;
    for (int i = 0; i < clocks; ++i) {
        all[std::size_t(i)].Zone = zones[i];
        all[std::size_t(i)].Caption = zones[i].section(u'/', -1).replace(u'_', u' ');
        list.push_back(&all[std::size_t(i)]);
    }
    ShownMoment shown;
    TPlannerForm form(nullptr, list, shown, FaceStyle{timeFormat});
    // As wide as a 1024-pixel screen leaves it.
    form.resize(1024 - 16, form.height());
    QCOMPARE(Run(form,
                 [&] {
                     QHeaderView* hours = form.HoursTable->horizontalHeader();
                     const int last = form.Day().Columns() - 1;
                     QTRY_VERIFY(hours->sectionViewportPosition(last) + hours->sectionSize(last) <=
                                 form.HoursTable->viewport()->width());
                     QVERIFY(!form.HoursTable->horizontalScrollBar()->isVisible());
                     // Every hour's text has room in its column.
                     for (int hour = 0; hour < 24; ++hour)
                         QVERIFY(QFontMetrics(form.HoursTable->font())
                                         .horizontalAdvance(
                                             TPlannerForm::HourLabel(hour, timeFormat, 9)) +
                                     4 <=
                                 hours->sectionSize(0));
                     form.done(TForm::mrOk);
                 }),
             TForm::mrOk);
    for (const char* legend : {"LegendWorking", "LegendAwake", "LegendNight", "LegendEveryone"})
        QVERIFY2(form.Legend->findChild<QLabel*>(QLatin1String(legend)), legend);
    // 20:00 in London: Kolkata is already tomorrow, New York still today.
    form.ChooseColumn(20);
    const QString chosen = WithoutIsolates(form.ChosenLabel->text());
    QVERIFY2(chosen.startsWith(QStringLiteral("London ")), qPrintable(chosen));
    QVERIFY2(chosen.contains(QStringLiteral("Kolkata Thu 17 ")), qPrintable(chosen));
    QVERIFY2(!chosen.contains(QStringLiteral("New York Wed")), qPrintable(chosen));
}

void DialogsTest::plannerHourLabels()
{
    // In the bar's clock: the 24-hour one's bare hours; the 12-hour one's, with the morning or
    // afternoon at midnight, noon and where work starts.
    const LocaleSettings& locale = Platform->Locale.Settings();
    QCOMPARE(TPlannerForm::HourLabel(14, 1, 9), QStringLiteral("14"));
    QCOMPARE(TPlannerForm::HourLabel(0, 1, 9), QStringLiteral("0"));
    QCOMPARE(TPlannerForm::HourLabel(14, 3, 9), QStringLiteral("2"));
    QCOMPARE(TPlannerForm::HourLabel(10, 3, 9), QStringLiteral("10"));
    for (const auto& [hour, period] :
         {std::pair{0, locale.TimeAMString}, std::pair{12, locale.TimePMString},
          std::pair{9, locale.TimeAMString}}) {
        const QString label = TPlannerForm::HourLabel(hour, 3, 9);
        QVERIFY2(label.contains(period) && label.contains(QString::number(hour % 12 ? hour : 12)),
                 qPrintable(label));
    }
}

#include "tst_dialogs.moc"
