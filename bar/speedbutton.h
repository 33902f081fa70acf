#pragma once

#include <QAbstractButton>

// A flat-faced button that never takes the focus and shows its caption literally: no access
// key, no markup, centred on one line and cut off at both edges when it does not fit.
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

private:
    QString FCaption;
};
