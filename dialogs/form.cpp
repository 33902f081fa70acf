#include "dialogs/form.h"

#include "desktop/application.h"
#include "desktop/desktopbar.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTextLayout>

#include <cmath>

TForm::TForm(QWidget* owner, Frame frame, int clientWidth, int clientHeight)
    : QDialog(owner, frame == ToolWindow ? Qt::Tool | Qt::CustomizeWindowHint |
                                               Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                                         : Qt::Dialog | Qt::FramelessWindowHint)
{
    setFont(ProgramFont());
    setFixedSize(clientWidth, clientHeight);
    setModal(true);
}

namespace {

// The controls inside a dialog or a group box that it places itself.
QList<QWidget*> Controls(QWidget* container)
{
    QList<QWidget*> controls;
    for (QWidget* child : container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!child->isWindow())
            controls << child;
    return controls;
}

// How wide a control must be for its text; 0 for one without text.
int NeededWidth(QWidget* control)
{
    if (auto* push = qobject_cast<QPushButton*>(control))
        // Its size hint has a minimum width of its own: its text, and the bevel around it.
        return QFontMetrics(push->font()).horizontalAdvance(push->text()) + 12 +
               TForm::AccessKeyRoom(push->font(), push->text());
    if (auto* label = qobject_cast<QLabel*>(control))
        return label->text().isEmpty()
                   ? 0
                   : label->sizeHint().width() + TForm::AccessKeyRoom(label->font(), label->text());
    if (auto* button = qobject_cast<QAbstractButton*>(control))
        return button->sizeHint().width() + TForm::AccessKeyRoom(button->font(), button->text());
    if (qobject_cast<QGroupBox*>(control))
        return control->sizeHint().width();
    // A list's own first entry ("None (fixed offset)"), with the frame and the arrow; its other
    // entries are the user's to scroll through.
    if (auto* combo = qobject_cast<QComboBox*>(control); combo && combo->count() > 0) {
        QStyleOptionComboBox option;
        option.initFrom(combo);
        option.editable = combo->isEditable();
        const QSize text(QFontMetrics(combo->font()).horizontalAdvance(combo->itemText(0)),
                         combo->height());
        return combo->style()->sizeFromContents(QStyle::CT_ComboBox, &option, text, combo).width();
    }
    return 0;
}

bool SameRow(const QWidget* a, const QWidget* b)
{
    return a->y() < b->y() + b->height() && b->y() < a->y() + a->height();
}

// Moves every control from column x on by delta.
void ShiftFrom(const QList<QWidget*>& controls, const QWidget* except, int x, int delta)
{
    for (QWidget* control : controls)
        if (control != except && control->x() >= x)
            control->move(control->x() + delta, control->y());
}

constexpr int Gap = 4; // at least between a text and what stands right of it

void FitTexts(QWidget* container)
{
    const QList<QWidget*> controls = Controls(container);
    if (controls.isEmpty())
        return;
    int right = 0;
    for (const QWidget* control : controls)
        right = std::max(right, control->x() + control->width());
    const int margin = std::max(container->width() - right, 0);
    for (QWidget* control : controls)
        if (qobject_cast<QGroupBox*>(control))
            FitTexts(control);
    QList<QWidget*> byColumn = controls;
    std::stable_sort(byColumn.begin(), byColumn.end(),
                     [](const QWidget* a, const QWidget* b) { return a->x() < b->x(); });
    for (QWidget* control : byColumn) {
        const int oldRight = control->x() + control->width();
        const int grow = NeededWidth(control) - control->width();
        if (grow > 0) {
            control->resize(control->width() + grow, control->height());
            ShiftFrom(controls, control, oldRight, grow);
        }
        // Nothing of its row may cover it.
        const int newRight = control->x() + control->width();
        for (QWidget* other : controls) {
            if (other == control || !SameRow(control, other) || other->x() <= control->x())
                continue;
            if (NeededWidth(control) > 0 && other->x() < newRight + Gap)
                ShiftFrom(controls, control, other->x(), newRight + Gap - other->x());
        }
    }
    right = 0;
    for (const QWidget* control : controls)
        right = std::max(right, control->x() + control->width());
    // Grown only where something would reach past its edge; then with its margin as it was.
    if (right > container->width()) {
        if (container->isWindow())
            container->setFixedSize(right + margin, container->height());
        else
            container->resize(right + margin, container->height());
    }
}

// Every control at its mirrored place, group boxes' controls within them.
void Mirror(QWidget* container)
{
    for (QWidget* control : Controls(container)) {
        control->move(container->width() - control->x() - control->width(), control->y());
        if (qobject_cast<QGroupBox*>(control))
            Mirror(control);
    }
}

} // namespace

int TForm::AccessKeyRoom(const QFont& font, const QString& text)
{
    QString plain;
    qsizetype key = -1;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'&' && i + 1 < text.size()) {
            ++i;
            if (text[i] != u'&' && key < 0)
                key = plain.size();
        }
        plain += text[i];
    }
    if (key < 0)
        return 0;
    const auto width = [&](bool underlined) {
        QTextLayout layout(plain, font);
        if (underlined) {
            QTextLayout::FormatRange range;
            range.start = int(key);
            range.length = 1;
            range.format.setFontUnderline(true);
            layout.setFormats({range});
        }
        layout.beginLayout();
        QTextLine line = layout.createLine();
        if (line.isValid())
            line.setLineWidth(0x01000000);
        layout.endLayout();
        return line.isValid() ? line.naturalTextWidth() : 0.0;
    };
    return std::max(0, int(std::ceil(width(true) - width(false))));
}

void TForm::ArrangeForLanguage()
{
    FitTexts(this);
    if (layoutDirection() == Qt::RightToLeft)
        Mirror(this);
}

namespace {

QPointer<QScreen>& DialogScreen()
{
    static QPointer<QScreen> screen;
    return screen;
}

} // namespace

void TForm::SetScreen(QScreen* screen)
{
    DialogScreen() = screen;
}

void TForm::CentreOnScreen(QWidget* window)
{
    const QScreen* screen =
        DialogScreen() ? DialogScreen().data() : QGuiApplication::primaryScreen();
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

void TForm::FitTitle()
{
    // The title bar's font is the window manager's: the wider of the dialog's own and the
    // desktop's title font, bold, comes near it; the icon and the buttons take the rest.
    int text = 0;
    for (QFont bold : {font(), QFontDatabase::systemFont(QFontDatabase::TitleFont)}) {
        bold.setBold(true);
        text = std::max(text, QFontMetrics(bold).horizontalAdvance(windowTitle()));
    }
    const int needed = text * 6 / 5 + 112;
    if (windowFlags().testFlag(Qt::FramelessWindowHint) || width() >= needed)
        return;
    const int delta = needed - width();
    setFixedWidth(needed);
    // Mirrored, the controls keep to the right edge.
    if (layoutDirection() == Qt::RightToLeft)
        for (QWidget* control : Controls(this))
            control->move(control->x() + delta, control->y());
}

void TForm::showEvent(QShowEvent* event)
{
    FitTitle();
    CentreOnScreen(this);
    winId();
    ActiveDesktopBar().KeepOffTaskbars(windowHandle());
    QDialog::showEvent(event);
}
