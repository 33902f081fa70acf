#pragma once

#include <QMessageBox>
#include <QStringList>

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

// Notes told in one message: each ends with its full stop, the language's, and a blank line
// stands between them.
QString JoinedNotes(const QStringList& notes);

// Makes a message box one in the program's words: plain text the user can select and copy
// (copied without the marks that keep names and paths in order inside a sentence), as wide as
// its title needs.
void PrepareMessageBox(QMessageBox& box);

// Shows a message box so prepared; the button pressed.
QMessageBox::StandardButton
ShowMessage(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text,
            QMessageBox::StandardButtons buttons = QMessageBox::Ok,
            QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);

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
