#include "application.h"
#include "main.h"
#include "orderlyend.h"
#include "residentmemory.h"

#include <QIcon>

int main(int argc, char** argv)
{
    ConfigurePlatform();
    TApplication app(argc, argv);
    app.Title = QStringLiteral("Klemora");
    app.setWindowIcon(QIcon(QStringLiteral(":/klemora.png")));
    // The bar shows itself once it is docked; the loop ends when it closes.
    auto* MainForm = new TMainForm;
    // Ending by a signal, the session or a lost X server saves the clocks as Exit does.
    InstallOrderlyEnd([MainForm] { MainForm->close(); }, [MainForm] { MainForm->Shutdown(); });
    TResidentTrimmer trimmer;
    const int result = app.exec();
    delete MainForm;
    OrderlyEndDone();
    return result;
}
