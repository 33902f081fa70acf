/*
 * Edits one decimal number as plain text, with the text as the only store of the value. Typed keys
 * and input method commits pass the same character filter, while paste, cut and drops are allowed
 * or refused as a whole. The arrow keys read the number, add or subtract the increment and write
 * it back clamped. Typing itself is not held to the range: that happens when the focus leaves.
 */
#include "dialogs/floatedit.h"

#include "settings/numbertext.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDialog>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>

namespace {
constexpr int BorderHeight = 1;
}

TFloatEdit::TFloatEdit(QWidget* owner) : QLineEdit(owner)
{
    setText(QStringLiteral("0"));
}

long double TFloatEdit::Value() const
{
    long double value = 0;
    return TryStrToFloat(text(), DecimalSeparator(), value) ? value : MinValue;
}

void TFloatEdit::SetValue(long double value)
{
    setText(FloatToStr(CheckValue(value)));
}

long double TFloatEdit::CheckValue(long double newValue) const
{
    if (MaxValue == MinValue)
        return newValue;
    long double result = newValue;
    if (newValue < MinValue)
        result = MinValue;
    // Compares the original value again, so an inverted range ends at MaxValue.
    if (newValue > MaxValue)
        result = MaxValue;
    return result;
}

bool TFloatEdit::IsValidChar(QChar key) const
{
    return Accepts(key, text());
}

bool TFloatEdit::Accepts(QChar key, const QString& current) const
{
    const char16_t c = key.unicode();
    // Judges one character and not the whole text, so a sign passes at any position. Control
    // characters pass too, since editing keys such as Backspace arrive as these; only the carriage
    // return is held back.
    bool result = c == u'+' || c == u'-' || (c >= u'0' && c <= u'9') || (c < 32 && c != 13);
    if (key == DecimalSeparator() && !current.contains(DecimalSeparator()))
        result = true;
    // With the editor off, printable characters and Backspace (8) are refused, while the other
    // control characters still pass.
    if (!EditorEnabled && result && (c >= 32 || c == 8))
        result = false;
    return result;
}

void TFloatEdit::UpClick()
{
    // Only read-only stops a step: EditorEnabled is not asked, so a field closed to typing can
    // still be stepped. With a range of 0 to 10, a step up from 10 is clamped and stays at 10.
    if (isReadOnly())
        Beep();
    else
        SetValue(Value() + static_cast<long double>(Increment));
}

void TFloatEdit::DownClick()
{
    if (isReadOnly())
        Beep();
    else
        SetValue(Value() - static_cast<long double>(Increment));
}

int TFloatEdit::GetMinHeight() const
{
    const int s = QFontMetrics(QApplication::font()).height();
    const int f = QFontMetrics(font()).height();
    // With a field font 16 high and a system font 20 high this gives 16 + 4 + 4 + 2 = 26. Taking
    // the smaller of the two keeps a large system font from inflating the extra space.
    return f + std::min(s, f) / 4 + 4 * BorderHeight + 2;
}

void TFloatEdit::Beep()
{
    QApplication::beep();
}

bool TFloatEdit::DialogTakesEnter() const
{
    const auto* dialog = qobject_cast<const QDialog*>(window());
    if (!dialog)
        return false;
    // The search goes through nested containers as well. Auto-default buttons count because a
    // QDialog lets them answer Enter too.
    const auto buttons = dialog->findChildren<QPushButton*>();
    return std::any_of(buttons.begin(), buttons.end(),
                       [](const QPushButton* b) { return b->isDefault() || b->autoDefault(); });
}

void TFloatEdit::keyPressEvent(QKeyEvent* event)
{
    // The step does not end the handling: an arrow key normally carries no text, so its event
    // still reaches QLineEdit at the end.
    if (event->key() == Qt::Key_Up)
        UpClick();
    else if (event->key() == Qt::Key_Down)
        DownClick();

    // Decided ahead of the filter, because Ctrl+V can arrive as the control character U+0016,
    // which the filter lets through even with the editor off.
    if (event->matches(QKeySequence::Paste) || event->matches(QKeySequence::Cut)) {
        if (CanChangeByClipboard())
            QLineEdit::keyPressEvent(event);
        return;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (DialogTakesEnter()) {
            // An ignored key event travels on to the parent widgets, and so to the dialog, which
            // can then press its button.
            event->ignore();
            return;
        }
        Beep();
        return;
    }
    // Keys that give no printable character keep their ordinary editing: Delete (which X11
    // gives the character U+007F), the caret keys, Home, End. The usual shortcuts keep working
    // too. Every other character passes the filter, whatever the modifiers (Alt+letter).
    const QString typed = event->text();
    const bool noCharacter = typed.isEmpty() || typed == QStringLiteral("\x7f");
    static const QKeySequence::StandardKey shortcuts[] = {
        QKeySequence::SelectAll, QKeySequence::Copy, QKeySequence::Undo, QKeySequence::Redo};
    const bool shortcut = std::any_of(std::begin(shortcuts), std::end(shortcuts),
                                      [event](auto key) { return event->matches(key); });
    if (!noCharacter && !shortcut) {
        // The text is checked in full before QLineEdit sees any of it, so one refused character
        // drops the whole key event.
        for (const QChar c : typed) {
            if (!IsValidChar(c)) {
                Beep();
                return;
            }
        }
    }
    QLineEdit::keyPressEvent(event);
}

void TFloatEdit::inputMethodEvent(QInputMethodEvent* event)
{
    // What an input method commits is typed text too: each character passes the filter, in
    // order, as if typed one by one.
    const QString commit = event->commitString();
    QString accepted;
    // Testing against the text plus what was accepted so far catches a second separator within one
    // commit: with "." as separator and "1" in the field, ".5.2" comes out as ".52".
    for (const QChar c : commit)
        if (Accepts(c, text() + accepted))
            accepted += c;
    if (accepted == commit) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    Beep();
    // The event is rebuilt with the shorter commit but the same preedit text and replacement
    // range, so that the composition goes on undisturbed. Its accepted state is copied back for
    // the sender.
    QInputMethodEvent filtered(event->preeditString(), event->attributes());
    filtered.setCommitString(accepted, event->replacementStart(), event->replacementLength());
    QLineEdit::inputMethodEvent(&filtered);
    event->setAccepted(filtered.isAccepted());
}

void TFloatEdit::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    // Focus gained by the keyboard, or the first focus since the field was shown, selects the
    // whole text; focus that comes back with the dialog (reactivated) keeps the caret, and a
    // click places it.
    const Qt::FocusReason reason = event->reason();
    const bool byKeyboard = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
                            reason == Qt::ShortcutFocusReason;
    // The exchange must stand first: it then also runs when a click brings the first focus.
    // Otherwise the flag would stay unset, and a later return of the focus would select
    // everything.
    const bool first = !std::exchange(FFocusedSinceShown, true) && reason != Qt::MouseFocusReason &&
                       reason != Qt::PopupFocusReason;
    const bool mouseDown = QApplication::mouseButtons() & Qt::LeftButton;
    if (AutoSelect && !mouseDown && (byKeyboard || first))
        selectAll();
}

void TFloatEdit::showEvent(QShowEvent* event)
{
    FFocusedSinceShown = false;
    QLineEdit::showEvent(event);
}

void TFloatEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    // A context menu opening is no real leave.
    if (event->reason() == Qt::PopupFocusReason)
        return;
    // Rewrites the text only when clamping changes the number: with a range of 0 to 10, "12"
    // becomes "10", while "5.00" keeps its form.
    const long double v = Value();
    if (CheckValue(v) != v)
        SetValue(Value());
}

void TFloatEdit::resizeEvent(QResizeEvent* event)
{
    QLineEdit::resizeEvent(event);
    const int minHeight = GetMinHeight();
    // This resize brings a further resize event, which finds the height sufficient and ends there.
    if (height() < minHeight)
        resize(width(), minHeight);
}

void TFloatEdit::mousePressEvent(QMouseEvent* event)
{
    // The middle button pastes the X11 selection.
    if (event->button() == Qt::MiddleButton && !CanChangeByClipboard()) {
        event->accept();
        return;
    }
    QLineEdit::mousePressEvent(event);
}

void TFloatEdit::mouseReleaseEvent(QMouseEvent* event)
{
    // QLineEdit inserts the selection when the middle button is released, so stopping the press
    // alone would not keep the text out.
    if (event->button() == Qt::MiddleButton && !CanChangeByClipboard()) {
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void TFloatEdit::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = createStandardContextMenu();
    // popup returns at once while the menu is still open, so the menu must outlive this call and
    // frees itself on closing.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    if (!CanChangeByClipboard()) {
        for (QAction* action : menu->actions()) {
            if (action->objectName() == QLatin1String("edit-paste") ||
                action->objectName() == QLatin1String("edit-cut"))
                action->setEnabled(false);
        }
    }
    menu->popup(event->globalPos());
}

void TFloatEdit::dragEnterEvent(QDragEnterEvent* event)
{
    // Refusing the drag on entry already turns the drop away; dropEvent asks again in case the
    // field's state changed in between.
    if (!CanChangeByClipboard()) {
        event->ignore();
        return;
    }
    QLineEdit::dragEnterEvent(event);
}

void TFloatEdit::dropEvent(QDropEvent* event)
{
    if (!CanChangeByClipboard()) {
        event->ignore();
        return;
    }
    QLineEdit::dropEvent(event);
}
