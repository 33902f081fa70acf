#pragma once

#include <QAbstractButton>
#include <QGlyphRun>
#include <QList>
#include <QPixmap>
#include <QTextLayout>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

// A flat-faced button that never takes the focus and shows its caption literally: no access
// key, no markup, one line centred and cut off at both edges when it does not fit, exactly as
// Qt draws that line of text (bidirectional order, shaping, kerning, fallback fonts).
//
// It repaints every second, so a new caption that differs from the last only in digits that
// cannot move anything (in the button's own font, all of the same advance, no kerning with
// their neighbours before or after the change, no marks on them) takes the old line's glyphs
// with those digits swapped and repaints only their cells. Any other caption is laid out afresh.
// The face and the text of a button in a palette, plain or shaded. Shaded, the lighter of the
// two is made darker, its luminance by 40 % (a light palette's face goes grey, a dark palette's
// text dims), so that it reads differently at a glance without hue, in any palette, while the
// text keeps a contrast of 4.5:1 at least against the face.
struct ButtonColours
{
    QColor Face, Text;
};
ButtonColours ButtonColoursFor(const QPalette& palette, bool shaded);
// WCAG's relative luminance of a colour, 0 (black) to 1 (white), and the contrast of two.
double RelativeLuminance(const QColor& colour);
double ContrastRatio(const QColor& a, const QColor& b);

class TSpeedButton : public QAbstractButton
{
    Q_OBJECT
public:
    explicit TSpeedButton(QWidget* parent);
    ~TSpeedButton() override;

    const QString& Caption() const { return FCaption; }
    // Repaints only when the text differs, so an unchanged caption costs nothing.
    void SetCaption(const QString& caption);

    // Whether a caption that changes only in digits swaps them in place (a clock's, every
    // second); off, every new caption is laid out and repainted whole (the menu button's).
    void SetSwapsDigits(bool swaps) { FSwapsDigits = swaps; }

    // Shaded (a clock outside its working hours), yet working as ever: see ButtonColours.
    bool Dimmed() const { return FDimmed; }
    void SetDimmed(bool dimmed);

    // What the button's tooltip tells, and screen readers read as its description; asked for
    // only when wanted.
    std::function<QString()> Describe;

    // Pressed by a screen reader (through its accessible action), not by a pointer or key:
    // while the click it gives is handled.
    bool PressedByAssistant() const { return FPressedByAssistant; }
    void PressForAssistant();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Where a digit of the caption is drawn, for a digit that may change alone.
    struct DigitSlot
    {
        qsizetype Char = -1;
        int Run = 0;
        int Glyph = 0;
        QPointF Position; // in the line
    };

    void LayOut();
    bool SwapDigits(const QString& caption);
    bool DrawnFromGlyphs() const;
    QPointF Origin() const;

    QString FCaption;
    std::unique_ptr<QTextLayout> FLayout;
    qreal FLayoutRatio = 1; // the device pixel ratio it was laid out at
    qreal FWidth = 0;       // of the line
    qreal FHeight = 0;      // ascent and descent
    struct GlyphData
    {
        std::vector<quint32> Glyphs;
        std::vector<QPointF> Positions;
        // How far left and right of the line's origin each glyph may ink.
        std::vector<std::pair<qreal, qreal>> Ink;
    };
    QList<QGlyphRun> FRuns;            // the line's glyphs, drawn directly where DrawnFromGlyphs()
    std::vector<GlyphData> FGlyphData; // what FRuns draw from
    QPointF FReach; // the least glyph position in the line, for DrawnFromGlyphs()
    QList<DigitSlot> FSlots;
    QList<quint32> FDigitGlyphs;                             // '0' to '9' in the button's font
    QList<QRectF> FDigitInk;                                 // and where each one inks
    std::array<std::array<bool, 10>, 10> FPlainDigitPairs{}; // pairs the font does not kern

    const ButtonColours& Colours();

    QPixmap FFace;
    std::optional<ButtonColours> FColours; // of the palette and the shade, while they hold
    bool FFaceDown = false;
    bool FPressedByAssistant = false;
    bool FDimmed = false;
    bool FSwapsDigits = true;
};
