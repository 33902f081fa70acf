#include "application.h"
#include "commandline.h"
#include "displayclaim.h"
#include "main.h"
#include "orderlyend.h"
#include "services.h"
#include "translations.h"

#include <QIcon>
#include <QTextStream>

int main(int argc, char** argv)
{
    ConfigurePlatform();
    // The command line is answered before anything connects to a display, in the user's
    // language.
    Translations translations;
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const CommandLineAnswer answer =
        AnswerCommandLine(arguments, translations, QStringLiteral(KLEMORA_VERSION));
    if (answer.Answered) {
        QTextStream(stdout) << answer.Out;
        QTextStream(stderr) << answer.Error;
        return answer.Status;
    }
    // Without a display Qt would abort; this says why and ends.
    if (QString display; !CanReachDisplay(display)) {
        QTextStream(stderr) << translations
                                   .Translate("CommandLine",
                                              QT_TRANSLATE_NOOP("CommandLine",
                                                                "klemora: cannot connect to the X "
                                                                "display (DISPLAY=%1)"))
                                   .arg(display)
                            << "\n";
        return 1;
    }
    TApplication app(argc, argv);
    translations.Install();
    app.Title = QStringLiteral("Klemora");
    app.setWindowIcon(QIcon(QStringLiteral(":/klemora.png")));
    // A second bar would dock below the first and overwrite its clocks at the end.
    if (ClaimDisplay("klemora") == DisplayClaim::HeldByAnother) {
        QTextStream(stderr) << QCoreApplication::translate(
                                   "Main", "Klemora is already running on this display")
                            << "\n";
        return 1;
    }
    // A signal, the session's end or a lost X server end the program in whatever state it is
    // (a dialog or an error box open, even during start-up) and save the clocks as Exit does.
    // Nobody may be there to answer a box, so errors then go to standard error.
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
