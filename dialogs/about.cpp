#include "dialogs/about.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>

namespace {

constexpr int TextRight = 484; // each line ends here, 10 pixels inside the picture

QLabel* WhiteLabel(QWidget* parent, const char* name, const QString& text, int top)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::PlainText);
    label->setAttribute(Qt::WA_TranslucentBackground);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(palette);
    label->adjustSize();
    label->move(TextRight - label->width(), top);
    return label;
}

} // namespace

TAboutForm::TAboutForm(QWidget* owner) : TForm(owner, NoFrame, 494, 284)
{
    setObjectName(QStringLiteral("AboutForm"));
    setWindowTitle(QStringLiteral("AboutForm"));
    // Never shown, the title is not what a screen reader is to read.
    setAccessibleName(tr("About Klemora"));
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(0, 0, 494, 284);
    Image1->setPixmap(QPixmap(QStringLiteral(":/about.bmp")));
    Image1->installEventFilter(this);
    Label1 = WhiteLabel(this, "Label1", QStringLiteral("Klemora"), 8);
    Label2 = WhiteLabel(this, "Label2", tr("World clocks for your desktop"), 32);
    Label3 = WhiteLabel(this, "Label3", QStringLiteral("xxxx"), 56);
    FormCreate();
}

void TAboutForm::FormCreate()
{
    Label3->setText(tr("%1 (build %2)", "Version 1.2 (build 1023)")
                        .arg(tr("Version %1").arg(QStringLiteral("1.2")))
                        .arg(1023));
    Label3->adjustSize();
    Label3->move(TextRight - Label3->width(), Label3->y());
    ArrangeForLanguage();
}

void TAboutForm::keyPressEvent(QKeyEvent* event)
{
    // Tab and Shift+Tab belong to dialog navigation and leave the box open.
    if (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab) {
        event->accept();
        return;
    }
    FormKeyDown();
}

void TAboutForm::FormKeyDown()
{
    done(mrOk);
}

void TAboutForm::Image1MouseDown()
{
    done(mrOk);
}

bool TAboutForm::eventFilter(QObject* watched, QEvent* event)
{
    // Only the picture reacts to the mouse; a press on a text line does nothing.
    if (watched == Image1 && event->type() == QEvent::MouseButtonPress) {
        Image1MouseDown();
        return true;
    }
    return TForm::eventFilter(watched, event);
}
