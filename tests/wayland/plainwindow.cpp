// An ordinary application window for the Wayland end-to-end tests: all green, maximised, named
// "plainwindow". Runs until killed.
#include <QGuiApplication>
#include <QPainter>
#include <QRasterWindow>

namespace {

class PlainWindow final : public QRasterWindow
{
protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter(this).fillRect(QRect(QPoint(), size()), QColor(0, 192, 0));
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
