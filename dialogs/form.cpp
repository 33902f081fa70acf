#include "form.h"

#include "application.h"
#include "x11window.h"

#include <QGuiApplication>
#include <QScreen>

TForm::TForm(QWidget* owner, Frame frame, int clientWidth, int clientHeight)
    : QDialog(owner, frame == ToolWindow ? Qt::Tool | Qt::CustomizeWindowHint |
                                               Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                                         : Qt::Dialog | Qt::FramelessWindowHint)
{
    setFont(ProgramFont());
    setFixedSize(clientWidth, clientHeight);
    setModal(true);
}

void TForm::FitText(QWidget* control)
{
    control->resize(std::max(control->width(), control->sizeHint().width()), control->height());
}

int TForm::ShowModal()
{
    setResult(0);
    const int result = exec();
    return result == mrOk ? mrOk : mrCancel;
}

void TForm::showEvent(QShowEvent* event)
{
    // Centred on the screen, not on the bar that owns it.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
    winId();
    SetSkipTaskbarAndPager(windowHandle());
    QDialog::showEvent(event);
}
