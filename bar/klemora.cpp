#include "bar/barbus.h"
#include "bar/main.h"
#include "desktop/application.h"
#include "desktop/desktopsession.h"
#include "platform/commandline.h"
#include "platform/orderlyend.h"
#include "platform/services.h"
#include "platform/translations.h"
#include "report/clockreport.h"

#include <QIcon>
#include <QTextStream>

int main(int argc, char** argv)
{
    // The command line is answered before anything connects to a display, in the user's
    // language. Qt's own options (-platform, -display, -style…) are Qt's.
    Translations translations;
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const QtOptions options = SplitQtOptions(arguments);
    const CommandLineAnswer answer =
        AnswerCommandLine(options.Own, translations, QStringLiteral(KLEMORA_VERSION));
    if (answer.Answered) {
        if (const QString failed = WriteAnswer(answer, translations); !failed.isEmpty()) {
            QTextStream(stderr) << failed << "\n";
            return 1;
        }
        return answer.Status;
    }
    // The clocks for a script or another bar: from the settings, without a display.
    if (answer.Clocks != CommandLineAnswer::Report::None) {
        QCoreApplication core(argc, argv);
        translations.Install();
        const CommandLineAnswer report =
            AnswerClockReport(answer, Services().Clock->UtcMsecsSinceEpoch());
        if (const QString failed = WriteAnswer(report, translations); !failed.isEmpty()) {
            QTextStream(stderr) << failed << "\n";
            return 1;
        }
        return report.Status;
    }
    // A call to the bar of this display, from a keybinding or a script.
    if (answer.Bar != CommandLineAnswer::Call::None) {
        QCoreApplication core(argc, argv);
        translations.Install();
        const QString error = CallRunningBar(answer);
        if (!error.isEmpty())
            QTextStream(stderr) << error << "\n";
        return error.isEmpty() ? 0 : 1;
    }
    // Wayland's layer shell, XWayland or X11: a display that cannot be reached, or does not
    // answer, is told in one line instead of an abort or a wait without end.
    const DisplayChoice display = ChooseDisplayServer(options, translations);
    if (!display.Error.isEmpty()) {
        QTextStream(stderr) << display.Error << "\n";
        return 1;
    }
    if (!display.Note.isEmpty())
        QTextStream(stderr) << display.Note << "\n";
    ConfigurePlatform(display.Platform);
    EndStartFailuresPlainly(true);
    TApplication app(argc, argv);
    EndStartFailuresPlainly(false);
    EndWhenTheDisplayGoes();
    translations.Install();
    app.Title = QStringLiteral("Klemora");
    app.setWindowIcon(QIcon(QStringLiteral(":/klemora.png")));
    // A second bar would dock beside the first and overwrite its clocks at the end.
    if (ClaimSession() == DisplayClaim::HeldByAnother) {
        QTextStream(stderr) << QCoreApplication::translate(
                                   "Main", "Klemora is already running on this display")
                            << "\n";
        return 1;
    }
    InstallDesktopServices();
    // A signal, the session's end or a lost display server end the program in whatever state
    // it is (a dialog or an error box open, even during start-up) and save the clocks as Exit
    // does. Nobody may be there to answer a box, so errors then go to standard error.
    InstallOrderlyEnd([] {
        Services().Errors = &StandardErrorReport();
        QCoreApplication::exit(0); // every event loop running ends, nested ones too
    });
    // The bar shows itself once it is docked; the loop ends when it closes.
    auto* MainForm = new TMainForm;
    SetLastChance([MainForm] { MainForm->Shutdown(); });
    const int result = EndRequested() ? 0 : app.exec();
    if (!MainForm->EndedByUser())
        Services().Errors = &StandardErrorReport();
    delete MainForm;
    OrderlyEndDone();
    return result;
}
