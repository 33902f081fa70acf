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

// Sets how Qt talks to the display, before the application object exists: the platform chosen
// (none: as the user set it), no shared-memory images, Qt's own event loop.
void ConfigurePlatform(const QString& platform);

// While on, a fatal error of Qt's (a platform plugin that cannot start) ends the program with
// one line on standard error and status 1, instead of an abort. On while Qt starts.
void EndStartFailuresPlainly(bool on);
