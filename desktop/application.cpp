#include "desktop/application.h"

#include "platform/biditext.h"
#include "platform/errors.h"
#include "platform/orderlyend.h"
#include "platform/services.h"

#include <QClipboard>
#include <QFont>
#include <QGridLayout>
#include <QGuiApplication>
#include <QMessageBox>
#include <QTextStream>

#include <cstdlib>

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool TApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        ShowException(error);
        return false;
    }
}

QString ApplicationTitle()
{
    auto* app = qobject_cast<TApplication*>(QCoreApplication::instance());
    return app ? app->Title : QString();
}

void PrepareMessageBox(QMessageBox& box)
{
    box.setTextFormat(Qt::PlainText);
    // Messages name files and folders: they can be selected and copied, without the isolates'
    // marks, which would stay in a path pasted into a terminal.
    box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    QClipboard* clipboard = QGuiApplication::clipboard();
    QObject::connect(clipboard, &QClipboard::changed, &box, [clipboard](QClipboard::Mode mode) {
        const QString copied = clipboard->text(mode);
        if (const QString clean = WithoutIsolates(copied); clean != copied)
            clipboard->setText(clean, mode);
    });
    // As wide as its title: a box is laid out for its text alone.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
        QFont bold = box.font();
        bold.setBold(true);
        grid->addItem(new QSpacerItem(QFontMetrics(bold).horizontalAdvance(box.windowTitle()) + 96,
                                      0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                      grid->rowCount(), 0, 1, grid->columnCount());
    }
}

QMessageBox::StandardButton ShowMessage(QWidget* parent, QMessageBox::Icon icon,
                                        const QString& title, const QString& text,
                                        QMessageBox::StandardButtons buttons,
                                        QMessageBox::StandardButton defaultButton)
{
    QMessageBox box(icon, title, text, buttons, parent);
    PrepareMessageBox(box);
    if (defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(defaultButton);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

namespace {

class MessageBoxReport final : public ErrorReport
{
public:
    void Show(const QString& message) override
    {
        ShowMessage(nullptr, QMessageBox::Critical, ApplicationTitle(),
                    QCoreApplication::translate("ErrorReport", "%1.", "a message, then a full stop")
                        .arg(message));
    }
};

} // namespace

ErrorReport& MessageBoxErrorReport()
{
    static MessageBoxReport report;
    return report;
}

QFont ProgramFont()
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(11);
    return font;
}

void ConfigurePlatform(const QString& platform)
{
    if (!platform.isEmpty())
        qputenv("QT_QPA_PLATFORM", platform.toLocal8Bit());
    // The bar repaints a few small buttons a second. Shared-memory images cost a round trip
    // to the X server (and a wake-up) on every repaint; plain image transfers do not.
    if (qEnvironmentVariableIsEmpty("QT_XCB_NO_MITSHM"))
        qputenv("QT_XCB_NO_MITSHM", "1");
    // Qt's own event dispatcher does less per wake-up than the GLib one, and nothing here
    // needs GLib's main loop.
    if (qEnvironmentVariableIsEmpty("QT_NO_GLIB"))
        qputenv("QT_NO_GLIB", "1");
    // On Wayland Qt arms a timer after each commit in case the compositor's frame callback never
    // comes, and wakes for nothing 100 ms later; the bar commits once a second and needs no such
    // guard (measured on sway: 8.8 wake-ups a second became 7.0 to 7.5).
    if (qEnvironmentVariableIsEmpty("QT_WAYLAND_FRAME_CALLBACK_TIMEOUT"))
        qputenv("QT_WAYLAND_FRAME_CALLBACK_TIMEOUT", "0");
}

namespace {

QtMessageHandler QtsOwnHandler = nullptr;

void EndOnFatal(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type != QtFatalMsg) {
        if (QtsOwnHandler)
            QtsOwnHandler(type, context, message);
        return;
    }
    // Qt would abort (a core, status 134): one line, and the status of a bar that cannot start.
    QTextStream(stderr) << "klemora: " << message.trimmed() << "\n";
    std::_Exit(1);
}

QtMessageHandler BeforeWatch = nullptr;

void EndOnLostDisplay(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (BeforeWatch)
        BeforeWatch(type, context, message);
    if (type == QtWarningMsg &&
        (message.startsWith(QLatin1String("The Wayland connection broke")) ||
         message.startsWith(QLatin1String("The X11 connection broke"))))
        EndForLostDisplay();
}

} // namespace

void EndWhenTheDisplayGoes()
{
    BeforeWatch = qInstallMessageHandler(EndOnLostDisplay);
}

void EndStartFailuresPlainly(bool on)
{
    if (on)
        QtsOwnHandler = qInstallMessageHandler(EndOnFatal);
    else
        qInstallMessageHandler(QtsOwnHandler);
}
