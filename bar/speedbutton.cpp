#include "bar/speedbutton.h"

#include "platform/biditext.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QHash>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QRawFont>
#include <QStyleOptionButton>
#include <QToolTip>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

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
        const auto* button = static_cast<const TSpeedButton*>(widget());
        // Read out without the marks that keep the parts of a caption in their order.
        if (t == QAccessible::Name)
            return WithoutIsolates(button->Caption());
        if (t == QAccessible::Description && button->Describe)
            return WithoutIsolates(button->Describe());
        return QAccessibleWidget::text(t);
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override
    {
        // After the answer: a click may open a menu, whose loop would hold the answer back.
        if (name == pressAction())
            QMetaObject::invokeMethod(static_cast<TSpeedButton*>(widget()),
                                      &TSpeedButton::PressForAssistant, Qt::QueuedConnection);
    }
};

QAccessibleInterface* AccessibleFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String("TSpeedButton") && object && object->isWidgetType())
        return new AccessibleSpeedButton(static_cast<TSpeedButton*>(object));
    return nullptr;
}

// A line of text is laid out as QPainter::drawText lays out one line: no wrapping, the
// widget's direction, as long as it needs to be.
constexpr qreal Unbounded = 0x01000000;

void LayOutLine(QTextLayout& layout, Qt::LayoutDirection direction)
{
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    option.setTextDirection(direction);
    layout.setTextOption(option);
    layout.setCacheEnabled(true);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (line.isValid())
        line.setLineWidth(Unbounded);
    layout.endLayout();
}

qreal LineWidth(const QString& text, const QFont& font, QPaintDevice* device)
{
    QTextLayout layout(text, font, device);
    LayOutLine(layout, Qt::LeftToRight);
    return layout.lineCount() > 0 ? layout.lineAt(0).naturalTextWidth() : 0;
}

// Where a glyph placed at a point of the line may ink, left and right, with a pixel to spare
// for anti-aliasing.
std::pair<qreal, qreal> InkOf(const QRectF& bounds, const QPointF& at)
{
    return {at.x() + bounds.left() - 1, at.x() + bounds.right() + 1};
}

bool IsAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// What a font does with the digits 0 to 9: whether swapping one for another can move any
// glyph. Found out once per font (by laying out short strings) and kept for the program's life:
// a bar uses one or two fonts.
class DigitFacts
{
public:
    static DigitFacts& For(const QFont& font, QPaintDevice* device)
    {
        static std::map<QString, DigitFacts> known; // its elements stay where they are
        const QString key = font.key() + u'@' + QString::number(device->logicalDpiX()) + u'x' +
                            QString::number(device->devicePixelRatioF());
        auto it = known.find(key);
        if (it == known.end())
            it = known.emplace(key, DigitFacts(font, device)).first;
        return it->second;
    }

    // All ten have the same advance.
    bool Interchangeable() const { return FInterchangeable; }
    // Whether two digits side by side sit where any other two would: fonts may kern a few
    // pairs ("11" in Liberation Sans 2.1).
    const std::array<std::array<bool, 10>, 10>& PlainPairs() const { return FPlainPairs; }
    const QList<quint32>& Glyphs() const { return FGlyphs; }
    const QList<QRectF>& Ink() const { return FInk; }

    // Whether a digit after (or before) this character sits where any other digit would.
    // (device: any of the same resolution as the one the facts were found for)
    bool NeutralBefore(QChar c, QPaintDevice* device) { return Neutral(c, true, device); }
    bool NeutralAfter(QChar c, QPaintDevice* device) { return Neutral(c, false, device); }

private:
    DigitFacts(const QFont& font, QPaintDevice* device) : FFont(font)
    {
        const QRawFont raw = QRawFont::fromFont(font);
        FGlyphs = raw.glyphIndexesForString(QStringLiteral("0123456789"));
        for (const quint32 glyph : std::as_const(FGlyphs))
            FInk.append(raw.boundingRect(glyph));
        const qreal one = LineWidth(QStringLiteral("0"), font, device);
        const qreal two = 2 * one;
        // Glyph 0 is the font's "missing" box: a font without the digits draws them from another.
        FInterchangeable = FGlyphs.size() == 10 && !FGlyphs.contains(0u);
        for (char16_t a = u'0'; a <= u'9' && FInterchangeable; ++a)
            FInterchangeable = LineWidth(QString(QChar(a)), font, device) == one;
        for (char16_t a = u'0'; a <= u'9' && FInterchangeable; ++a)
            for (char16_t b = u'0'; b <= u'9'; ++b)
                FPlainPairs[a - u'0'][b - u'0'] =
                    LineWidth(QString(QChar(a)) + QChar(b), font, device) == two;
    }

    bool Neutral(QChar c, bool before, QPaintDevice* device)
    {
        if (c.isSurrogate() || c.isMark())
            return false;
        QHash<char16_t, bool>& known = before ? FBefore : FAfter;
        const auto it = known.constFind(c.unicode());
        if (it != known.cend())
            return *it;
        const auto width = [&](QChar digit) {
            return LineWidth(before ? QString(c) + digit : QString(digit) + c, FFont, device);
        };
        const qreal first = width(u'0');
        bool neutral = true;
        for (char16_t d = u'1'; d <= u'9' && neutral; ++d)
            neutral = width(QChar(d)) == first;
        known.insert(c.unicode(), neutral);
        return neutral;
    }

    QFont FFont;
    bool FInterchangeable = false;
    std::array<std::array<bool, 10>, 10> FPlainPairs{};
    QList<quint32> FGlyphs;
    QList<QRectF> FInk;
    QHash<char16_t, bool> FBefore, FAfter;
};

} // namespace

namespace {

double Linear(double channel)
{
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double Encoded(double linear)
{
    linear = std::clamp(linear, 0.0, 1.0);
    return linear <= 0.0031308 ? linear * 12.92 : 1.055 * std::pow(linear, 1 / 2.4) - 0.055;
}

// The colour with its luminance scaled, its hue kept: each channel scaled in linear light.
QColor ScaledLuminance(const QColor& colour, double factor)
{
    return QColor::fromRgbF(float(Encoded(Linear(colour.redF()) * factor)),
                            float(Encoded(Linear(colour.greenF()) * factor)),
                            float(Encoded(Linear(colour.blueF()) * factor)), colour.alphaF());
}

} // namespace

double RelativeLuminance(const QColor& colour)
{
    const QColor c = colour.toRgb();
    return 0.2126 * Linear(c.redF()) + 0.7152 * Linear(c.greenF()) + 0.0722 * Linear(c.blueF());
}

double ContrastRatio(const QColor& a, const QColor& b)
{
    const double la = RelativeLuminance(a), lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

ButtonColours ButtonColoursFor(const QPalette& palette, bool shaded)
{
    ButtonColours colours{palette.color(QPalette::Active, QPalette::Button),
                          palette.color(QPalette::Active, QPalette::ButtonText)};
    if (!shaded)
        return colours;
    const bool lightFace = RelativeLuminance(colours.Face) > RelativeLuminance(colours.Text);
    QColor& lighter = lightFace ? colours.Face : colours.Text;
    const QColor& darker = lightFace ? colours.Text : colours.Face;
    // 40 % less luminance, but never below what keeps 4.5:1 against the other.
    const double least = 4.5 * (RelativeLuminance(darker) + 0.05) - 0.05;
    const double own = RelativeLuminance(lighter);
    const double wanted = std::max(own * 0.6, least);
    if (own > 0 && wanted < own)
        lighter = ScaledLuminance(lighter, wanted / own);
    return colours;
}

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

TSpeedButton::~TSpeedButton() = default;

void TSpeedButton::PressForAssistant()
{
    FPressedByAssistant = true;
    const QPointer<TSpeedButton> alive(this); // a click may delete the button (Delete)
    click();
    if (alive)
        FPressedByAssistant = false;
}

void TSpeedButton::SetCaption(const QString& caption)
{
    if (caption == FCaption)
        return;
    if (!SwapDigits(caption)) {
        FCaption = caption;
        LayOut();
        update();
    }
    if (QAccessible::isActive()) {
        QAccessibleEvent event(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
}

void TSpeedButton::LayOut()
{
    FLayoutRatio = devicePixelRatioF();
    FLayout = std::make_unique<QTextLayout>(FCaption, font(), this);
    // In the interface's direction: on a bar read right to left, a caption made for it (its
    // parts isolated, see ShownCaption) reads right to left as a whole.
    LayOutLine(*FLayout, layoutDirection());
    const QTextLine line = FLayout->lineAt(0);
    FWidth = line.naturalTextWidth();
    FHeight = line.ascent() + line.descent();
    FRuns = line.glyphRuns();
    // The runs draw from arrays of our own, so that a digit is swapped in place.
    FGlyphData.assign(FRuns.size(), {});
    for (qsizetype r = 0; r < FRuns.size(); ++r) {
        const QList<quint32> glyphs = FRuns[r].glyphIndexes();
        const QList<QPointF> positions = FRuns[r].positions();
        GlyphData& data = FGlyphData[r];
        data.Glyphs.assign(glyphs.cbegin(), glyphs.cend());
        data.Positions.assign(positions.cbegin(), positions.cend());
        const QRawFont raw = FRuns[r].rawFont();
        data.Ink.clear();
        for (qsizetype g = 0; g < glyphs.size(); ++g)
            data.Ink.push_back(
                raw.isValid() ? InkOf(raw.boundingRect(glyphs[g]), positions[g])
                              : std::pair<qreal, qreal>{-Unbounded, Unbounded}); // drawn always
    }
    for (qsizetype r = 0; r < FRuns.size(); ++r)
        FRuns[r].setRawData(FGlyphData[r].Glyphs.data(), FGlyphData[r].Positions.data(),
                            static_cast<int>(FGlyphData[r].Glyphs.size()));
    FSlots.clear();
    // Where the glyphs reach left and up from the line's origin (a mark may hang over).
    FReach = {};
    for (const GlyphData& run : FGlyphData)
        for (const QPointF& at : run.Positions)
            FReach = {std::min(FReach.x(), at.x()), std::min(FReach.y(), at.y())};
    const QRawFont own = QRawFont::fromFont(font());
    DigitFacts& facts = DigitFacts::For(font(), this);
    if (!facts.Interchangeable())
        return;
    FDigitGlyphs = facts.Glyphs();
    FDigitInk = facts.Ink();
    FPlainDigitPairs = facts.PlainPairs();
    const qsizetype size = FCaption.size();
    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = FCaption[i];
        if (!IsAsciiDigit(c))
            continue;
        const bool leftFree =
            i == 0 || IsAsciiDigit(FCaption[i - 1]) || facts.NeutralBefore(FCaption[i - 1], this);
        const bool rightFree = i + 1 == size || IsAsciiDigit(FCaption[i + 1]) ||
                               facts.NeutralAfter(FCaption[i + 1], this);
        if (!leftFree || !rightFree)
            continue;
        // The digit must be one glyph of its own, the font's own glyph for it.
        const QList<QGlyphRun> piece = line.glyphRuns(static_cast<int>(i), 1);
        if (piece.size() != 1 || piece[0].glyphIndexes().size() != 1 || piece[0].rawFont() != own ||
            piece[0].glyphIndexes()[0] != FDigitGlyphs.at(c.unicode() - u'0'))
            continue;
        // Found by its place and its glyph: an invisible glyph (of a direction mark) may share
        // the place of the digit after it.
        const QPointF at = piece[0].positions()[0];
        const quint32 glyph = piece[0].glyphIndexes()[0];
        for (std::size_t r = 0; r < FGlyphData.size(); ++r) {
            const GlyphData& data = FGlyphData[r];
            qsizetype found = -1;
            for (std::size_t g = 0; g < data.Positions.size() && found < 0; ++g)
                if (data.Positions[g] == at && data.Glyphs[g] == glyph)
                    found = qsizetype(g);
            if (found >= 0) {
                FSlots.append({i, static_cast<int>(r), static_cast<int>(found), at});
                break;
            }
        }
    }
}

bool TSpeedButton::DrawnFromGlyphs() const
{
    // Glyph runs are placed exactly where Qt's line drawing places them, in every script and
    // font, when nothing lies left of or above the button (both round the same way there) and
    // at one device pixel per pixel. A scaled bar, or a line cut off at the left, is drawn as a
    // line.
    const QPointF origin = Origin();
    return origin.x() + FReach.x() >= 0 && origin.y() + FReach.y() >= 0 && devicePixelRatio() == 1;
}

bool TSpeedButton::SwapDigits(const QString& caption)
{
    if (!FSwapsDigits || !DrawnFromGlyphs() || FSlots.isEmpty() ||
        caption.size() != FCaption.size())
        return false;
    // Every character that changes must be a digit in a slot, and become a digit.
    const auto slotOf = [this](qsizetype i, QList<DigitSlot>::const_iterator& slot) {
        while (slot != FSlots.cend() && slot->Char < i)
            ++slot;
        return slot != FSlots.cend() && slot->Char == i;
    };
    // A changed digit must not kern with a digit beside it, before or after the change.
    const auto plain = [this](QChar a, QChar b) {
        return !IsAsciiDigit(a) || !IsAsciiDigit(b) ||
               FPlainDigitPairs[a.unicode() - u'0'][b.unicode() - u'0'];
    };
    const auto plainAround = [&](const QString& text, qsizetype i) {
        return (i == 0 || plain(text[i - 1], text[i])) &&
               (i + 1 == text.size() || plain(text[i], text[i + 1]));
    };
    auto slot = FSlots.cbegin();
    for (qsizetype i = 0; i < caption.size(); ++i)
        if (caption[i] != FCaption[i] && (!slotOf(i, slot) || !IsAsciiDigit(caption[i]) ||
                                          !plainAround(FCaption, i) || !plainAround(caption, i)))
            return false;
    // Swapped in place; the cells inked before or after are repainted.
    QRectF changed;
    slot = FSlots.cbegin();
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == FCaption[i])
            continue;
        slotOf(i, slot);
        const int from = FCaption[i].unicode() - u'0', to = caption[i].unicode() - u'0';
        FGlyphData[slot->Run].Glyphs[slot->Glyph] = FDigitGlyphs.at(to);
        FGlyphData[slot->Run].Ink[slot->Glyph] = InkOf(FDigitInk.at(to), slot->Position);
        changed |= FDigitInk.at(from).translated(slot->Position);
        changed |= FDigitInk.at(to).translated(slot->Position);
    }
    FCaption = caption;
    // Only the changed cells, with a pixel to spare for anti-aliasing.
    const QRect cells = changed.translated(Origin()).toAlignedRect();
    update(QRect(cells.left() - 1, 0, cells.width() + 2, height()));
    return true;
}

QPointF TSpeedButton::Origin() const
{
    return {(width() - FWidth) / 2, (height() - FHeight) / 2};
}

bool TSpeedButton::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip && Describe) {
        const auto* help = static_cast<QHelpEvent*>(event);
        QToolTip::showText(help->globalPos(), Describe(), this);
        return true;
    }
    return QAbstractButton::event(event);
}

void TSpeedButton::resizeEvent(QResizeEvent* event)
{
    QAbstractButton::resizeEvent(event);
    // Digits swapped in the glyphs are not in the line: a line that no longer fits needs them.
    if (FLayout && FLayout->text() != FCaption)
        LayOut();
}

void TSpeedButton::changeEvent(QEvent* event)
{
    switch (event->type()) {
    case QEvent::FontChange:
    case QEvent::LayoutDirectionChange:
        LayOut();
        update();
        break;
    case QEvent::PaletteChange:
    case QEvent::StyleChange:
        FFace = QPixmap();
        FColours.reset();
        break;
    default:
        break;
    }
    QAbstractButton::changeEvent(event);
}

void TSpeedButton::SetDimmed(bool dimmed)
{
    if (dimmed == FDimmed)
        return;
    FDimmed = dimmed;
    FFace = QPixmap();
    FColours.reset();
    update();
}

const ButtonColours& TSpeedButton::Colours()
{
    if (!FColours)
        FColours = ButtonColoursFor(palette(), FDimmed);
    return *FColours;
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
        option.palette.setColor(QPalette::Button, Colours().Face);
        option.state |= isDown() ? QStyle::State_Sunken : QStyle::State_Raised;
        style()->drawControl(QStyle::CE_PushButtonBevel, &option, &face, this);
        FFaceDown = isDown();
    }
    painter.drawPixmap(0, 0, FFace);
    if (!FLayout)
        return;
    // Moved to a screen of another scale, or the scale changed: the line is laid out for it.
    if (FLayoutRatio != devicePixelRatioF())
        LayOut();
    painter.setPen(Colours().Text);
    const QPointF at = Origin();
    if (DrawnFromGlyphs()) {
        // A tick repaints a few digits: only the glyphs that ink there are drawn.
        const qreal left = event->rect().left() - at.x();
        const qreal right = event->rect().right() + 1 - at.x();
        for (qsizetype r = 0; r < FRuns.size(); ++r) {
            const GlyphData& data = FGlyphData[r];
            qsizetype first = -1, last = -1;
            for (std::size_t g = 0; g < data.Ink.size(); ++g) {
                if (data.Ink[g].second >= left && data.Ink[g].first <= right) {
                    first = first < 0 ? qsizetype(g) : first;
                    last = qsizetype(g);
                }
            }
            if (first < 0)
                continue;
            if (first == 0 && last + 1 == qsizetype(data.Positions.size())) {
                painter.drawGlyphRun(at, FRuns[r]);
                continue;
            }
            QGlyphRun part = FRuns[r];
            part.setRawData(data.Glyphs.data() + first, data.Positions.data() + first,
                            static_cast<int>(last - first + 1));
            painter.drawGlyphRun(at, part);
        }
    } else if (FLayout->lineCount() > 0) {
        FLayout->lineAt(0).draw(&painter, at);
    }
}
