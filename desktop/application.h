#pragma once

#include "platform/errors.h"
#include "platform/services.h"

#include <QApplication>
#include <QMessageBox>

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

// Makes a message box one in the program's words: plain text the user can select and copy
// (copied without the marks that keep names and paths in order inside a sentence), as wide as
// its title needs.
void PrepareMessageBox(QMessageBox& box);

// Shows a message box so prepared; the button pressed.
QMessageBox::StandardButton
ShowMessage(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text,
            QMessageBox::StandardButtons buttons = QMessageBox::Ok,
            QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);

// The standard error report of a desktop program: a message box, the message followed by a full
// stop, the application title its caption. Installed in Services() once the application
// object exists.
ErrorReport& MessageBoxErrorReport();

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

// Once Qt runs: where the display server goes away (Qt's platform plugin says so, then would
// end the process with a failure status and no shut-down), the orderly end runs instead and the
// status is 0, the end of the session.
void EndWhenTheDisplayGoes();
