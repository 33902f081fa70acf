#pragma once

#include "dialogs/form.h"

class QLabel;

// The about box: a picture with the program's title, a credit line and the version. Any key
// but Tab, or any mouse button on the picture, closes it.
class TAboutForm : public TForm
{
    Q_OBJECT
public:
    explicit TAboutForm(QWidget* owner);

    QLabel* Image1 = nullptr;
    QLabel* Label1 = nullptr; // title
    QLabel* Label2 = nullptr; // credit line
    QLabel* Label3 = nullptr; // version

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormCreate();
    void FormKeyDown();
    void Image1MouseDown();
};
