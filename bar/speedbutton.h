#pragma once

#include <QAbstractButton>
#include <QHash>
#include <QPixmap>
#include <QStaticText>
#include <array>

// A flat-faced button that never takes the focus and shows its caption literally: no access
// key, no markup, centred on one line and cut off at both edges when it does not fit.
//
// It repaints every second, so painting is kept cheap: the face is drawn once per size and
// state, the caption is drawn from pieces laid out once each (every digit on its own, the text
// between digits as a whole), and a new caption repaints only from its first changed piece.
class TSpeedButton : public QAbstractButton
{
    Q_OBJECT
public:
    explicit TSpeedButton(QWidget* parent);

    const QString& Caption() const { return FCaption; }
    // Repaints only when the text differs, so an unchanged caption costs nothing.
    void SetCaption(const QString& caption);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    struct Placed
    {
        QStaticText Text; // shared with the cache
        qreal Left;       // from the start of the caption
        qsizetype End;    // in the caption, just after the piece
    };
    const QStaticText& Piece(QStringView text);
    void LayOut(const QString& caption, qsizetype from);
    qreal Start(qreal width) const { return (this->width() - width) / 2; }

    QString FCaption;
    QVector<Placed> FPlaced;
    qreal FWidth = 0;
    QPixmap FFace;
    bool FFaceDown = false;
    QHash<QString, QStaticText> FPieces;
    std::array<QStaticText, 10> FDigits;
};
