/*
 * Drives a numeric edit field with Qt events and direct calls, then checks its text, parsed value,
 * caret, selection and beeps. Qt Test runs init() before and cleanup() after each test function
 * and each data row, so the widgets, the range and the beep count start fresh every time. Slots
 * ending in _data fill the table from which the slot of the same name fetches its columns. The
 * clipboard is shared by the whole application and is not reset, so tests that paste fill it
 * first.
 */
#include "dialogs/floatedit.h"
#include "tests/support/fakedesktopbar.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

// Counts beeps instead of sounding them.
class CountingFloatEdit : public TFloatEdit
{
public:
    using TFloatEdit::TFloatEdit;
    // Grows for as long as the widget lives and is not reset by a check, so a later comparison in
    // the same test expects the running total.
    int Beeps = 0;

protected:
    // Replaces the base class's virtual hook, so a refusal can be asserted as a number and the
    // test run stays silent.
    void Beep() override { ++Beeps; }
};

// Types text as key presses carrying characters, whatever the keyboard layout.
void Type(QWidget* widget, const QString& text)
{
    for (const QChar c : text) {
        // For ASCII the upper-case character code equals the Qt key code, so 'a' gives 0x41, which
        // is Qt::Key_A. A character such as é has no such match here and is sent as Key_unknown,
        // which leaves its text as the only thing that identifies it.
        const int key =
            c.isDigit() || c.unicode() < 128 ? c.toUpper().unicode() : int(Qt::Key_unknown);
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
        // sendEvent delivers synchronously, so the event may live on the stack and the field's
        // text is up to date when Type() returns.
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &release);
    }
}

class FloatEditTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void defaults();
    void value_data();
    void value();
    void checkValue_data();
    void checkValue();
    void writeValue();
    void stepping_data();
    void stepping();
    void typing_data();
    void typing();
    void keysAndRoutes_data();
    void keysAndRoutes();
    void shortcutsKeepWorking();
    void separatorOncePerText();
    void commaLocale();
    void editorDisabled();
    void readOnly();
    void enterKey();
    void pasteByKeyboard();
    void pasteByContextMenuAndDrop();
    void focusInSelects();
    void focusOutClamps_data();
    void focusOutClamps();
    void minimumHeight();

private:
    // Created before the widgets and deleted after them, so it is there for their whole life.
    // Tests change its locale through this pointer.
    FakeDesktop* Platform = nullptr;
    // Parent of Edit and Other. Deleting it deletes both, so they must not be deleted separately.
    QWidget* Window = nullptr;
    CountingFloatEdit* Edit = nullptr;
    QLineEdit* Other = nullptr;
};

void FloatEditTest::init()
{
    Platform = new FakeDesktop;
    Window = new QWidget;
    auto* layout = new QVBoxLayout(Window);
    Edit = new CountingFloatEdit(Window);
    Other = new QLineEdit(Window);
    layout->addWidget(Edit);
    layout->addWidget(Other);
    Window->show();
    // The focus tests need an active window, because hasFocus() stays false in an inactive one.
    QVERIFY(QTest::qWaitForWindowActive(Window));
}

void FloatEditTest::cleanup()
{
    delete Window;
    delete Platform;
}

void FloatEditTest::defaults()
{
    QCOMPARE(Edit->text(), QStringLiteral("0"));
    QCOMPARE(Edit->Value(), 0.0L);
    QCOMPARE(Edit->Increment, 1);
    QVERIFY(Edit->EditorEnabled);
    QVERIFY(Edit->AutoSelect);
    // Equal ends mean that there is no range, so a field with these defaults accepts negative and
    // large values alike.
    QCOMPARE(Edit->MinValue, 0.0L);
    QCOMPARE(Edit->MaxValue, 0.0L);
    QVERIFY(!Edit->isReadOnly());
}

void FloatEditTest::value_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<long double>("value");
    // Text that can't be read as a number yields MinValue. It must match the value set in value(),
    // and it differs from 0 so that this fallback can be told from a parsed zero.
    const long double m = -7; // MinValue
    QTest::newRow("empty") << "" << m;
    QTest::newRow("lone minus") << "-" << m;
    QTest::newRow("lone plus") << "+" << m;
    QTest::newRow("1-2") << "1-2" << m;
    QTest::newRow("abc") << "abc" << m;
    // Overflows even an extended long double, whose largest value is about 1.19E4932, and so
    // counts as unreadable.
    QTest::newRow("1E5000") << "1E5000" << m;
    // Unlike a lone sign, a lone separator reads as zero and not as MinValue.
    QTest::newRow("lone separator") << "." << 0.0L;
    QTest::newRow("spaces around") << " 12 " << 12.0L;
    QTest::newRow("1e3") << "1e3" << 1000.0L;
    // An exponent without digits is ignored: both this row and the next give 1.
    QTest::newRow("1E") << "1E" << 1.0L;
    QTest::newRow("1E+") << "1E+" << 1.0L;
    QTest::newRow("5.") << "5." << 5.0L;
    QTest::newRow(".5") << ".5" << 0.5L;
    QTest::newRow("out of range, not clamped") << "15" << 15.0L;
}

void FloatEditTest::value()
{
    QFETCH(QString, text);
    QFETCH(long double, value);
    Edit->MinValue = -7;
    Edit->MaxValue = 10;
    Edit->setText(text);
    QCOMPARE(Edit->Value(), value);
    // Reading the value must leave the text alone, including spaces and unfinished exponents.
    QCOMPARE(Edit->text(), text);
}

void FloatEditTest::checkValue_data()
{
    QTest::addColumn<long double>("min");
    QTest::addColumn<long double>("max");
    QTest::addColumn<long double>("x");
    QTest::addColumn<long double>("result");
    QTest::newRow("no range") << 0.0L << 0.0L << 1e9L << 1e9L;
    // Equal ends switch the check off even when they are not zero: -5 stays -5 and does not become
    // 3.
    QTest::newRow("equal ends") << 3.0L << 3.0L << -5.0L << -5.0L;
    QTest::newRow("inside") << 0.0L << 10.0L << 5.0L << 5.0L;
    QTest::newRow("below") << 0.0L << 10.0L << -1.0L << 0.0L;
    QTest::newRow("above") << 0.0L << 10.0L << 15.0L << 10.0L;
    // With the ends swapped the upper bound wins. For min 10 and max 5, 7 is above 5 and gives 5,
    // although it is also below 10. 3 is not above 5 but is below 10, so it gives 10. The first
    // bound that applies decides, and its result is not checked against the other one.
    QTest::newRow("inverted, between") << 10.0L << 5.0L << 7.0L << 5.0L;
    QTest::newRow("inverted, low") << 10.0L << 5.0L << 3.0L << 10.0L;
    QTest::newRow("inverted, high") << 10.0L << 5.0L << 12.0L << 5.0L;
}

void FloatEditTest::checkValue()
{
    QFETCH(long double, min);
    QFETCH(long double, max);
    QFETCH(long double, x);
    QFETCH(long double, result);
    Edit->MinValue = min;
    Edit->MaxValue = max;
    QCOMPARE(Edit->CheckValue(x), result);
}

void FloatEditTest::writeValue()
{
    Edit->SetValue(0.00001L);
    QCOMPARE(Edit->text(), QStringLiteral("1E-5"));
    // The float nearest to 5.3 is 5.30000019073486328..., and the text keeps 15 significant digits
    // of it. The float's rounding error therefore shows in the field.
    Edit->SetValue(static_cast<long double>(5.3f));
    QCOMPARE(Edit->text(), QStringLiteral("5.30000019073486"));
    // The range is still 0 to 0 here, so -8 is written as it is.
    Edit->SetValue(-8);
    QCOMPARE(Edit->text(), QStringLiteral("-8"));
    Edit->MinValue = 10;
    Edit->MaxValue = 5;
    // SetValue() applies the same rule for swapped ends as CheckValue(): 7 becomes 5, and 3 below
    // becomes 10.
    Edit->SetValue(7);
    QCOMPARE(Edit->text(), QStringLiteral("5"));
    Edit->SetValue(3);
    QCOMPARE(Edit->text(), QStringLiteral("10"));
}

void FloatEditTest::stepping_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("after");
    QTest::newRow("up from 0") << "0" << int(Qt::Key_Up) << "1";
    QTest::newRow("down from 0") << "0" << int(Qt::Key_Down) << "-1";
    // Unreadable text counts as MinValue, which is 0 by default, so one step up gives 1.
    QTest::newRow("up from abc") << "abc" << int(Qt::Key_Up) << "1";
    QTest::newRow("up from 5.3") << "5.30000019073486" << int(Qt::Key_Up) << "6.30000019073486";
    QTest::newRow("up from -3.5") << "-3.5" << int(Qt::Key_Up) << "-2.5";
    QTest::newRow("down from -2.5") << "-2.5" << int(Qt::Key_Down) << "-3.5";
}

void FloatEditTest::stepping()
{
    QFETCH(QString, text);
    QFETCH(int, key);
    QFETCH(QString, after);
    Edit->setText(text);
    QTest::keyClick(Edit, Qt::Key(key));
    QCOMPARE(Edit->text(), after);
    // Auto-repeat steps again.
    QKeyEvent repeat(QEvent::KeyPress, key, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(Edit, &repeat);
    QCOMPARE(static_cast<double>(Edit->Value()), after.toDouble() + (key == Qt::Key_Up ? 1 : -1));
}

void FloatEditTest::typing_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("beeps");
    QTest::newRow("a negative offset") << "-3.5"
                                       << "-3.5" << 0;
    // The key filter looks at single characters, not at the syntax, so text that is no number can
    // be typed. Making sense of it is left to Value().
    QTest::newRow("signs anywhere") << "--1+"
                                    << "--1+" << 0;
    // A refused character beeps once and leaves the caret in place, so the 2 lands right after the
    // 1.
    QTest::newRow("letters refused") << "1a2"
                                     << "12" << 1;
    QTest::newRow("space refused") << "1 2"
                                   << "12" << 1;
    QTest::newRow("comma refused") << "1,5"
                                   << "15" << 1;
    // Typing is stricter than reading: Value() understands "1e3" when the text is set by code, but
    // the letter can't be typed.
    QTest::newRow("exponent letter refused") << "1e3"
                                             << "13" << 1;
    // This key arrives as Key_unknown, so the refusal has to come from the event's text.
    QTest::newRow("non-ASCII refused") << QStringLiteral("1\u00e92") << "12" << 1;
}

void FloatEditTest::typing()
{
    QFETCH(QString, typed);
    QFETCH(QString, text);
    QFETCH(int, beeps);
    // A new field holds "0", which would otherwise mix with the typed text.
    Edit->clear();
    Type(Edit, typed);
    QCOMPARE(Edit->text(), text);
    QCOMPARE(Edit->Beeps, beeps);
    // Backspace is a control character and passes.
    QTest::keyClick(Edit, Qt::Key_Backspace);
    QCOMPARE(Edit->text(), text.chopped(1));
}

void FloatEditTest::keysAndRoutes_data()
{
    // A key (with the text X11 gives it) or an input method's commit, into a field holding
    // "before" with the caret at "cursor".
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<int>("key"); // 0: the commit instead
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("cursorAfter");
    QTest::addColumn<int>("beeps");
    const int none = Qt::NoModifier;
    // U+007F lies above the usual control range below U+0020, so a filter that lets only that
    // range pass would swallow Delete. Here it must delete the 1 without a beep.
    QTest::newRow("Delete (U+007F)") << "123" << 0 << int(Qt::Key_Delete) << none << "\x7f"
                                     << "23" << 0 << 0;
    QTest::newRow("Delete (no text)") << "123" << 1 << int(Qt::Key_Delete) << none << ""
                                      << "13" << 1 << 0;
    QTest::newRow("Home") << "123" << 3 << int(Qt::Key_Home) << none << ""
                          << "123" << 0 << 0;
    QTest::newRow("End") << "123" << 0 << int(Qt::Key_End) << none << ""
                         << "123" << 3 << 0;
    QTest::newRow("Left") << "123" << 2 << int(Qt::Key_Left) << none << ""
                          << "123" << 1 << 0;
    QTest::newRow("Alt+a") << "12" << 2 << int(Qt::Key_A) << int(Qt::AltModifier) << "a"
                           << "12" << 2 << 1;
    // A character produced with Ctrl+Alt held is still text and goes through the filter, so the
    // modifiers must not let it slip in as a shortcut.
    QTest::newRow("Ctrl+Alt+letter")
        << "12" << 2 << int(Qt::Key_E) << int(Qt::AltModifier | Qt::ControlModifier) << "€"
        << "12" << 2 << 1;
    // Three characters are refused but there is a single beep: a commit beeps once, not once per
    // character.
    QTest::newRow("commit abc") << "12" << 2 << 0 << none << "abc"
                                << "12" << 2 << 1;
    QTest::newRow("commit digits") << "12" << 2 << 0 << none << "34"
                                   << "1234" << 4 << 0;
    // A commit is filtered character by character and not rejected as a whole: 3 and 4 go in, a is
    // dropped.
    QTest::newRow("commit mixed") << "12" << 2 << 0 << none << "3a4"
                                  << "1234" << 4 << 1;
    // The separator rule also counts what the same commit has already added. The first "." and the
    // 5 are taken, the second "." is refused, which gives "1.5" and one beep.
    QTest::newRow("commit second separator") << "1" << 1 << 0 << none << ".5."
                                             << "1.5" << 3 << 1;
    QTest::newRow("commit separator into 1.5") << "1.5" << 3 << 0 << none << "."
                                               << "1.5" << 3 << 1;
}

void FloatEditTest::keysAndRoutes()
{
    QFETCH(QString, before);
    QFETCH(int, cursor);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, text);
    QFETCH(QString, after);
    QFETCH(int, cursorAfter);
    QFETCH(int, beeps);
    // Focus comes before the text and the caret, because gaining focus may select everything and
    // would undo the caret position set below.
    Edit->setFocus();
    QTRY_VERIFY(Edit->hasFocus());
    Edit->setText(before);
    Edit->setCursorPosition(cursor);
    if (key) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers), text);
        QApplication::sendEvent(Edit, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::KeyboardModifiers(modifiers), text);
        QApplication::sendEvent(Edit, &release);
    } else {
        // Composition text comes first, as from a real input method. It must not beep, since the
        // expected count covers the commit alone.
        QInputMethodEvent preedit(text, {});
        QApplication::sendEvent(Edit, &preedit);
        // This event has an empty preedit string, so it ends the composition as it delivers the
        // final text.
        QInputMethodEvent commit;
        commit.setCommitString(text);
        QApplication::sendEvent(Edit, &commit);
    }
    QCOMPARE(Edit->text(), after);
    QCOMPARE(Edit->cursorPosition(), cursorAfter);
    QCOMPARE(Edit->Beeps, beeps);
}

void FloatEditTest::shortcutsKeepWorking()
{
    Edit->setFocus();
    QTRY_VERIFY(Edit->hasFocus());
    Edit->setText(QStringLiteral("12"));
    QTest::keySequence(Edit, QKeySequence::SelectAll);
    QCOMPARE(Edit->selectedText(), QStringLiteral("12"));
    QTest::keySequence(Edit, QKeySequence::Copy);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("12"));
    QTest::keySequence(Edit, QKeySequence::Cut);
    QCOMPARE(Edit->text(), QString());
    QTest::keySequence(Edit, QKeySequence::Undo);
    QCOMPARE(Edit->text(), QStringLiteral("12"));
    QGuiApplication::clipboard()->setText(QStringLiteral("ab"));
    QTest::keySequence(Edit, QKeySequence::Paste);
    // Comparing just the end makes the check hold whether Undo left "12" selected, giving "ab", or
    // not, giving "12ab".
    QCOMPARE(Edit->text().right(2), QStringLiteral("ab")); // paste passes no filter
    QCOMPARE(Edit->Beeps, 0);
}

void FloatEditTest::separatorOncePerText()
{
    Edit->setText(QStringLiteral("1.5"));
    // The separator would replace the whole selection and leave just one in the text, yet it is
    // refused: the filter looks at the full text, selected part included.
    Edit->selectAll();
    Type(Edit, QStringLiteral("."));
    QCOMPARE(Edit->text(), QStringLiteral("1.5"));
    QCOMPARE(Edit->Beeps, 1);
    Edit->setText(QStringLiteral("15"));
    // The caret sits between 1 and 5, so the accepted separator makes "1.5". It also shows that
    // the earlier refusal leaves nothing behind once the text has no separator.
    Edit->setCursorPosition(1);
    Type(Edit, QStringLiteral("."));
    QCOMPARE(Edit->text(), QStringLiteral("1.5"));
}

void FloatEditTest::commaLocale()
{
    // The field already exists at this point, so it has to look up the separator when it needs it
    // and not keep the one from its construction.
    Platform->Locale.Mutable().DecimalSeparator = u',';
    Edit->clear();
    // The "." is refused, the first "," is taken and the second "," is refused: "25,5" with two
    // beeps.
    Type(Edit, QStringLiteral("2.5,5,"));
    QCOMPARE(Edit->text(), QStringLiteral("25,5"));
    QCOMPARE(Edit->Beeps, 2);
    QCOMPARE(Edit->Value(), 25.5L);
    Edit->SetValue(-3.5L);
    QCOMPARE(Edit->text(), QStringLiteral("-3,5"));
}

void FloatEditTest::editorDisabled()
{
    Edit->EditorEnabled = false;
    Edit->setText(QStringLiteral("5"));
    Edit->setCursorPosition(1);
    // The two characters and the Backspace below are refused with one beep each, three in all.
    // Deleting counts as editing here.
    Type(Edit, QStringLiteral("1-"));
    QTest::keyClick(Edit, Qt::Key_Backspace);
    QCOMPARE(Edit->text(), QStringLiteral("5"));
    QCOMPARE(Edit->Beeps, 3);
    // Disabling the editor blocks typing but not stepping, so 5 becomes 6.
    QTest::keyClick(Edit, Qt::Key_Up);
    QCOMPARE(Edit->text(), QStringLiteral("6"));
    QGuiApplication::clipboard()->setText(QStringLiteral("99"));
    // With everything selected, a paste that got through would leave "99" and a cut would empty
    // the field, so either would show.
    Edit->selectAll();
    QTest::keySequence(Edit, QKeySequence::Paste);
    QTest::keySequence(Edit, QKeySequence::Cut);
    QCOMPARE(Edit->text(), QStringLiteral("6"));
    QCOMPARE(Edit->Beeps, 3); // silently
}

void FloatEditTest::readOnly()
{
    Edit->setReadOnly(true);
    // Read-only stops the user, not the program: setText() still works.
    Edit->setText(QStringLiteral("5"));
    // Unlike a field with EditorEnabled off, a read-only one refuses the arrow keys too, with a
    // beep for each.
    QTest::keyClick(Edit, Qt::Key_Up);
    QTest::keyClick(Edit, Qt::Key_Down);
    QCOMPARE(Edit->text(), QStringLiteral("5"));
    QCOMPARE(Edit->Beeps, 2);
    QGuiApplication::clipboard()->setText(QStringLiteral("99"));
    Edit->selectAll();
    QTest::keySequence(Edit, QKeySequence::Paste);
    QCOMPARE(Edit->text(), QStringLiteral("5"));
}

void FloatEditTest::enterKey()
{
    Edit->setText(QStringLiteral("5"));
    // This window has no default button to take Enter, so the field itself answers with a beep and
    // keeps its text.
    QTest::keyClick(Edit, Qt::Key_Return);
    QCOMPARE(Edit->Beeps, 1);
    QCOMPARE(Edit->text(), QStringLiteral("5"));

    // In a dialog with a default button the dialog takes Enter, without a beep.
    QDialog dialog;
    auto* field = new CountingFloatEdit(&dialog);
    auto* ok = new QPushButton(QStringLiteral("OK"), &dialog);
    ok->setDefault(true);
    QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    // exec() blocks, so the key press is queued beforehand and runs once the dialog's event loop
    // has started.
    QTimer::singleShot(0, field, [field] {
        field->setFocus();
        QTest::keyClick(field, Qt::Key_Return);
    });
    // If Enter never reaches the default button, this ends exec() with Rejected, and the
    // comparison fails instead of hanging.
    QTimer::singleShot(5000, &dialog, &QDialog::reject); // watchdog
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QCOMPARE(field->Beeps, 0);
}

void FloatEditTest::pasteByKeyboard()
{
    QGuiApplication::clipboard()->setText(QStringLiteral("12abc"));
    Edit->selectAll();
    QTest::keySequence(Edit, QKeySequence::Paste);
    QCOMPARE(Edit->text(), QStringLiteral("12abc")); // pasted text passes no filter
    // "12abc" is not read as 12: the leading digits don't count, and the whole text falls back to
    // MinValue, here 0.
    QCOMPARE(Edit->Value(), 0.0L);
    Edit->selectAll();
    QTest::keySequence(Edit, QKeySequence::Cut);
    QCOMPARE(Edit->text(), QString());
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("12abc"));
}

void FloatEditTest::pasteByContextMenuAndDrop()
{
    for (const bool editable : {true, false}) {
        Edit->EditorEnabled = editable;
        Edit->setText(QStringLiteral("5"));
        // Qt enables Cut only with a selection and Paste only with something on the clipboard.
        // Both are prepared so that EditorEnabled alone decides the state of the actions.
        Edit->selectAll();
        QGuiApplication::clipboard()->setText(QStringLiteral("7"));
        QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, QPoint(2, 2),
                                    Edit->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(Edit, &menuEvent);
        QMenu* menu = nullptr;
        // The menu may become the active popup only after some event processing, so the lookup,
        // with its assignment, is repeated until it finds one.
        QTRY_VERIFY((menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())));
        for (QAction* action : menu->actions()) {
            // The actions are found by object name, because their visible text is translated and
            // carries shortcuts.
            if (action->objectName() == QLatin1String("edit-paste") ||
                action->objectName() == QLatin1String("edit-cut"))
                QCOMPARE(action->isEnabled(), editable);
        }
        // Closed before the drop and the next pass, so that the next lookup can't pick up this
        // menu again.
        menu->close();

        // The events keep just a pointer to the data, so it has to outlive both of them.
        QMimeData data;
        data.setText(QStringLiteral("42"));
        QDragEnterEvent enter(QPoint(2, 2), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(Edit, &enter);
        QCOMPARE(enter.isAccepted(), editable);
        QDropEvent drop(QPointF(2, 2), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(Edit, &drop);
        // Where "42" lands next to the 5 depends on the drop point and the font, so only its
        // presence is checked.
        QCOMPARE(Edit->text().contains(QStringLiteral("42")), editable);
    }
}

void FloatEditTest::focusInSelects()
{
    Edit->setText(QStringLiteral("12.5"));
    // Moves focus away first, so that the Tab focus below is a real change and triggers the
    // selection.
    Other->setFocus(Qt::OtherFocusReason);
    Edit->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(Edit->hasFocus());
    QCOMPARE(Edit->selectedText(), QStringLiteral("12.5"));
    Other->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(Other->hasFocus());
    // A click places the caret where the user pointed, and selecting all would destroy that
    // position.
    QTest::mouseClick(Edit, Qt::LeftButton, Qt::NoModifier, QPoint(3, Edit->height() / 2));
    QTRY_VERIFY(Edit->hasFocus());
    QVERIFY(!Edit->hasSelectedText());
    // Focus that comes back with the window keeps the caret where it was.
    Edit->setCursorPosition(2);
    // Imitates a window that loses and regains activation, without relying on the window system to
    // do it.
    Edit->clearFocus();
    Edit->setFocus(Qt::ActiveWindowFocusReason);
    QTRY_VERIFY(Edit->hasFocus());
    QVERIFY(!Edit->hasSelectedText());
    QCOMPARE(Edit->cursorPosition(), 2);
    // The first focus of a window just shown selects all, as the keyboard does.
    QWidget window;
    auto* field = new TFloatEdit(&window);
    field->setText(QStringLiteral("7.5"));
    window.show();
    // The reason is the same as in the step above but the outcome is the opposite, so the focus
    // reason alone can't decide whether to select.
    field->setFocus(Qt::ActiveWindowFocusReason);
    QTRY_VERIFY(field->hasFocus());
    QCOMPARE(field->selectedText(), QStringLiteral("7.5"));
}

void FloatEditTest::focusOutClamps_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("after");
    QTest::newRow("above the range") << "15"
                                     << "10";
    QTest::newRow("below the range") << "-3"
                                     << "0";
    // The text is rewritten only when clamping changes the value. 5.50 lies within 0 to 10, so it
    // isn't reformatted to 5.5.
    QTest::newRow("in range keeps its text") << "5.50"
                                             << "5.50";
    QTest::newRow("leading zeros stay") << "007"
                                        << "007";
    // Reads as MinValue, which is in range, so nothing is clamped and the user's text is not
    // replaced by "0".
    QTest::newRow("not a number stays") << "abc"
                                        << "abc";
}

void FloatEditTest::focusOutClamps()
{
    QFETCH(QString, text);
    QFETCH(QString, after);
    Edit->MinValue = 0;
    Edit->MaxValue = 10;
    Edit->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(Edit->hasFocus());
    Edit->setText(text);
    // Setting the text does not clamp; that waits until focus leaves the field.
    QCOMPARE(Edit->text(), text);
    Other->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(Other->hasFocus());
    QCOMPARE(Edit->text(), after);
}

void FloatEditTest::minimumHeight()
{
    const int f = QFontMetrics(Edit->font()).height();
    const int s = QFontMetrics(QApplication::font()).height();
    // f is the height of the field's font and s that of the application font; the smaller one
    // gives the margin, in whole pixels. With f = 20 and s = 16 that is 20 + 4 + 4 + 2 = 30.
    QCOMPARE(Edit->GetMinHeight(), f + std::min(s, f) / 4 + 4 + 2);
    auto* field = new TFloatEdit(Window);
    // A height of 5 is below the minimum and must be raised to it, while the 60 set further down
    // is kept: the minimum is a floor, not a fixed height.
    field->setGeometry(80, 32, 121, 5);
    field->show();
    QCOMPARE(field->height(), field->GetMinHeight());
    field->setGeometry(80, 32, 121, 60);
    QCOMPARE(field->height(), 60);
}

// Supplies main() with a QApplication, which the widgets need. The .moc include has to follow
// because the Q_OBJECT class is declared in a source file and not in a header.
QTEST_MAIN(FloatEditTest)
#include "tst_floatedit.moc"
