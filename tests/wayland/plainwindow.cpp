// An ordinary application window for the Wayland end-to-end tests: all green, maximised, named
// "plainwindow"; writes what is typed into it to standard output, a line a key. Runs until
// killed.
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QRasterWindow>
#include <cstdio>

namespace {

class PlainWindow final : public QRasterWindow
{
protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter(this).fillRect(QRect(QPoint(), size()), QColor(0, 192, 0));
    }
    void keyPressEvent(QKeyEvent* event) override
    {
        if (!event->text().isEmpty())
            std::printf("typed %s\n", qPrintable(event->text()));
        std::fflush(stdout);
    }
};

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    PlainWindow window;
    window.setTitle(QStringLiteral("plainwindow"));
    window.resize(300, 200);
    window.showMaximized();
    return app.exec();
}
