#pragma once

#include <QApplication>
#include <exception>
#include <utility>

// The application object: holds the title shown on message boxes and error reports, and
// reports any error that escapes an event handler instead of ending the program.
class TApplication : public QApplication
{
    Q_OBJECT
public:
    TApplication(int& argc, char** argv);

    QString Title;

    bool notify(QObject* receiver, QEvent* event) override;
};

// The application title, "Klemora" once the program has started; empty without a TApplication.
QString ApplicationTitle();

// What an error says to the user.
QString ErrorMessage(const std::exception& error);

// Shows an error through the standard error report.
void ShowException(const std::exception& error);

// Runs an event handler; an error it raises ends the handler and is reported, and the
// program goes on with the next event.
template <class Handler> void Dispatch(Handler&& handler)
{
    try {
        std::forward<Handler>(handler)();
    } catch (const std::exception& error) {
        ShowException(error);
    }
}

class QFont;

// The font of the bar and of every dialog: 11-pixel sans-serif with Arial-like widths, so that
// the pixel sizes of the windows hold.
QFont ProgramFont();

// Chooses how Qt talks to the display, before the application object exists: XWayland under
// a Wayland session (only X11 lets the bar dock), no shared-memory images, Qt's own event loop.
void ConfigurePlatform();
