#pragma once

#include <QLineEdit>

// A single-line field for one decimal number. The number lives only as the text: reading Value
// parses it, writing Value clamps to the range and reformats. Typed characters are filtered down
// to what a signed decimal needs; Up and Down step by Increment.
class TFloatEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit TFloatEdit(QWidget* owner);

    long double MinValue = 0;
    long double MaxValue = 0; // equal to MinValue: no range at all
    qint32 Increment = 1;
    bool EditorEnabled = true;
    bool AutoSelect = true;

    // The text as a number; MinValue when it is not one. Never clamps.
    long double Value() const;
    void SetValue(long double value);

    long double CheckValue(long double newValue) const;
    virtual bool IsValidChar(QChar key) const;
    virtual void UpClick();
    virtual void DownClick();

    // F + min(S, F) div 4 + 4 × border + 2, F the field's font height, S the system font's.
    int GetMinHeight() const;

protected:
    virtual void Beep();

    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // The filter of IsValidChar against a given text (for several characters in a row).
    bool Accepts(QChar key, const QString& current) const;

    bool FFocusedSinceShown = false;
    // Paste and cut, by any route, only while the text may be edited.
    bool CanChangeByClipboard() const { return EditorEnabled && !isReadOnly(); }
    bool DialogTakesEnter() const;
};
