// What the toolkit itself costs: a Qt Widgets window with one label whose text (the time) is set
// once a second, and nothing else. The footprint benchmarks run it beside the bar.
//   qtlabel
#include <QApplication>
#include <QDateTime>
#include <QLabel>
#include <QTimer>

int main(int argc, char** argv)
{
    // As the bar has it: Qt's own event loop, and no guard timer after each Wayland frame.
    qputenv("QT_NO_GLIB", "1");
    qputenv("QT_XCB_NO_MITSHM", "1");
    qputenv("QT_WAYLAND_FRAME_CALLBACK_TIMEOUT", "0");
    QApplication app(argc, argv);
    QLabel label;
    label.setWindowTitle(QStringLiteral("qtlabel"));
    label.resize(200, 30);
    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    const auto show = [&label] {
        label.setText(QTime::currentTime().toString(QStringLiteral("HH:mm:ss")));
    };
    QObject::connect(&timer, &QTimer::timeout, &label, show);
    show();
    label.show();
    timer.start(1000);
    return app.exec();
}
