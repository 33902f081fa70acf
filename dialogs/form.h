#pragma once

#include <QDialog>

class QScreen;

// What the program's dialogs share: a fixed client size, centred on the screen, the program's
// font, no taskbar entry, and modal runs that end with 1 (OK) or 2 (any other way).
class TForm : public QDialog
{
    Q_OBJECT
public:
    enum Frame
    {
        ToolWindow,
        NoFrame
    };
    TForm(QWidget* owner, Frame frame, int clientWidth, int clientHeight);

    // Runs the dialog modally: 1 for OK; 2 for Cancel, the close box, or the program ending.
    int ShowModal();

    static constexpr int mrOk = 1;
    static constexpr int mrCancel = 2;

    // Puts a window at the centre of its screen (not of the bar that owns it), at its set size
    // or, before it has one, its preferred size. Its screen: the one of the bar it was opened
    // from (SetScreen), else the primary one.
    static void CentreOnScreen(QWidget* window);
    static void SetScreen(QScreen* screen);

    // Names a control and puts it at its place in the client area.
    template <class Control>
    static Control* Place(Control* control, const char* name, int x, int y, int w, int h)
    {
        control->setObjectName(QLatin1String(name));
        control->setGeometry(x, y, w, h);
        return control;
    }

    // How much wider a control's text is drawn than measured: the underline of its access key
    // splits a word of a joined script in two ("ال&تاريخ"), whose letters then take their
    // separate forms. 0 for other texts.
    static int AccessKeyRoom(const QFont& font, const QString& text);

    // Suits the dialog to its language, once its controls are made: a control whose text needs
    // more room than its stated width (a longer translation, a check box's mark in this style)
    // gets it, what stands to its right moves along, and the dialog grows as far as that takes
    // it; in a right-to-left language every control then takes its mirrored place.
    void ArrangeForLanguage();

protected:
    // Shown: at least as wide as its title needs, whatever the language made of it.
    void showEvent(QShowEvent* event) override;

private:
    void FitTitle();

public slots:
    void reject() override { done(mrCancel); }
};
