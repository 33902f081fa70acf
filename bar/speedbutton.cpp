#include "speedbutton.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QStyleOptionButton>

namespace {

// Screen readers read a clock button as its whole caption, and can press it.
class AccessibleSpeedButton final : public QAccessibleWidget
{
public:
    explicit AccessibleSpeedButton(TSpeedButton* button)
        : QAccessibleWidget(button, QAccessible::Button)
    {
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return static_cast<const TSpeedButton*>(widget())->Caption();
        return QAccessibleWidget::text(t);
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override
    {
        if (name == pressAction())
            static_cast<TSpeedButton*>(widget())->click();
    }
};

QAccessibleInterface* AccessibleFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String("TSpeedButton") && object && object->isWidgetType())
        return new AccessibleSpeedButton(static_cast<TSpeedButton*>(object));
    return nullptr;
}

} // namespace

TSpeedButton::TSpeedButton(QWidget* parent) : QAbstractButton(parent)
{
    static const bool installed = [] {
        QAccessible::installFactory(AccessibleFactory);
        return true;
    }();
    Q_UNUSED(installed);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TSpeedButton::SetCaption(const QString& caption)
{
    if (caption == FCaption)
        return;
    qreal width = 0;
    QVector<Placed> placed = Layout(caption, width);
    // Same width: the caption stays where it is, and only what follows the first changed piece
    // needs painting (the seconds, mostly).
    int from = 0;
    if (width == FWidth) {
        const int common = static_cast<int>(std::min(placed.size(), FPlaced.size()));
        while (from < common && placed[from].Text.text() == FPlaced[from].Text.text())
            ++from;
    }
    const qreal left = from < placed.size() ? placed[from].Left : width;
    const qreal oldLeft = from < FPlaced.size() ? FPlaced[from].Left : FWidth;
    FCaption = caption;
    FPlaced = std::move(placed);
    if (from > 0 && width == FWidth) {
        const int x = static_cast<int>(Start(width) + std::min(left, oldLeft)) - 1;
        update(QRect(x, 0, this->width() - x, height()));
    } else {
        update();
    }
    FWidth = width;
    if (QAccessible::isActive()) {
        QAccessibleEvent event(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
}

QVector<TSpeedButton::Placed> TSpeedButton::Layout(const QString& caption, qreal& width)
{
    // Pieces: each digit alone, and the runs of other characters between them.
    QVector<Placed> placed;
    width = 0;
    for (qsizetype i = 0; i < caption.size();) {
        qsizetype end = i + 1;
        if (!caption[i].isDigit())
            while (end < caption.size() && !caption[end].isDigit())
                ++end;
        const QStaticText& piece = Piece(caption.mid(i, end - i));
        placed.append({piece, width});
        width += piece.size().width();
        i = end;
    }
    return placed;
}

void TSpeedButton::changeEvent(QEvent* event)
{
    switch (event->type()) {
    case QEvent::FontChange: {
        FPieces.clear();
        const QString caption = std::exchange(FCaption, QString());
        FPlaced.clear();
        FWidth = -1;
        SetCaption(caption);
        break;
    }
    case QEvent::PaletteChange:
    case QEvent::StyleChange:
        FFace = QPixmap();
        break;
    default:
        break;
    }
    QAbstractButton::changeEvent(event);
}

const QStaticText& TSpeedButton::Piece(const QString& text)
{
    auto it = FPieces.find(text);
    if (it == FPieces.end()) {
        QStaticText piece(text);
        piece.setTextFormat(Qt::PlainText);
        piece.prepare(QTransform(), font());
        it = FPieces.insert(text, piece);
    }
    return *it;
}

void TSpeedButton::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const qreal ratio = devicePixelRatio();
    if (FFace.isNull() || FFace.size() != size() * ratio || FFaceDown != isDown()) {
        FFace = QPixmap(size() * ratio);
        FFace.setDevicePixelRatio(ratio);
        // Opaque, corners and all, so that the bar behind it need not be repainted too.
        const QWidget* bar = parentWidget();
        FFace.fill(bar ? bar->palette().color(bar->backgroundRole()) : Qt::transparent);
        QPainter face(&FFace);
        QStyleOptionButton option;
        option.initFrom(this);
        option.state |= isDown() ? QStyle::State_Sunken : QStyle::State_Raised;
        style()->drawControl(QStyle::CE_PushButtonBevel, &option, &face, this);
        FFaceDown = isDown();
    }
    painter.drawPixmap(0, 0, FFace);

    painter.setFont(font());
    painter.setPen(palette().color(QPalette::ButtonText));
    const qreal start = Start(FWidth);
    const qreal top = (height() - fontMetrics().height()) / 2.0;
    const QRect dirty = event->rect();
    for (const Placed& piece : std::as_const(FPlaced)) {
        const qreal x = start + piece.Left;
        if (x + piece.Text.size().width() < dirty.left() || x > dirty.right() + 1)
            continue;
        painter.drawStaticText(QPointF(x, top), piece.Text);
    }
}
