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

void TForm::CentreOnScreen(QWidget* window)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QSize size = window->testAttribute(Qt::WA_Resized) ? window->size() : window->sizeHint();
    window->move(screen->geometry().center() - QPoint(size.width() / 2, size.height() / 2));
}

int TForm::ShowModal()
{
    setResult(0);
    const int result = exec();
    return result == mrOk ? mrOk : mrCancel;
}

void TForm::showEvent(QShowEvent* event)
{
    CentreOnScreen(this);
    winId();
    SetSkipTaskbarAndPager(windowHandle());
    QDialog::showEvent(event);
}
