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
    // A new time mostly changes the last digits: the pieces before the first changed character
    // stay as they are, and only the rest is laid out again.
    qsizetype same = 0;
    const qsizetype shorter = std::min(caption.size(), FCaption.size());
    while (same < shorter && caption[same] == FCaption[same])
        ++same;
    qsizetype keep = 0;
    for (const Placed& piece : std::as_const(FPlaced)) {
        if (piece.End > same)
            break;
        // A run of other characters kept must also end where it ended.
        const bool closed = caption[piece.End - 1].isDigit() || piece.End == caption.size() ||
                            caption[piece.End].isDigit();
        if (!closed)
            break;
        ++keep;
    }
    const qreal oldWidth = FWidth;
    const qreal oldLeft = keep < FPlaced.size() ? FPlaced[keep].Left : FWidth;
    FPlaced.resize(keep);
    FWidth = keep > 0 ? FPlaced.back().Left + FPlaced.back().Text.size().width() : 0;
    LayOut(caption, keep > 0 ? FPlaced.back().End : 0);
    FCaption = caption;

    // Same width: the caption stays where it is, and only what follows the first changed piece
    // needs painting (the seconds, mostly).
    if (keep > 0 && FWidth == oldWidth) {
        const qreal left = keep < FPlaced.size() ? FPlaced[keep].Left : FWidth;
        const int x = static_cast<int>(Start(FWidth) + std::min(left, oldLeft)) - 1;
        update(QRect(x, 0, width() - x, height()));
    } else {
        update();
    }
    if (QAccessible::isActive()) {
        QAccessibleEvent event(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
}

void TSpeedButton::LayOut(const QString& caption, qsizetype from)
{
    // Pieces: each digit alone, and the runs of other characters between them.
    for (qsizetype i = from; i < caption.size();) {
        qsizetype end = i + 1;
        if (!caption[i].isDigit())
            while (end < caption.size() && !caption[end].isDigit())
                ++end;
        const QStaticText& piece = Piece(QStringView(caption).sliced(i, end - i));
        FPlaced.append({piece, FWidth, end});
        FWidth += piece.size().width();
        i = end;
    }
}

void TSpeedButton::changeEvent(QEvent* event)
{
    switch (event->type()) {
    case QEvent::FontChange: {
        FPieces.clear();
        FDigits = {};
        // Laid out afresh: no piece is kept from the old font.
        SetCaption(std::exchange(FCaption, QString()));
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

const QStaticText& TSpeedButton::Piece(QStringView text)
{
    auto prepared = [this](QString text) {
        QStaticText piece(std::move(text));
        piece.setTextFormat(Qt::PlainText);
        piece.prepare(QTransform(), font());
        return piece;
    };
    // The ten digits are most of what changes: found without building a string.
    if (text.size() == 1 && text[0] >= u'0' && text[0] <= u'9') {
        QStaticText& digit = FDigits[text[0].unicode() - u'0'];
        if (digit.text().isEmpty())
            digit = prepared(text.toString());
        return digit;
    }
    const QString key = text.toString();
    auto it = FPieces.find(key);
    if (it == FPieces.end())
        it = FPieces.insert(key, prepared(key));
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
