#pragma once

#include "dialogs/form.h"

class QCheckBox;
class QGroupBox;
class QPushButton;
class QRadioButton;

// The display options: the time format and three flags. "Close" accepts them.
class TConfigForm : public TForm
{
    Q_OBJECT
public:
    explicit TConfigForm(QWidget* owner);

    QGroupBox* GroupBox1 = nullptr;
    QRadioButton* RadioButton1 = nullptr; // format 0
    QRadioButton* RadioButton2 = nullptr; // format 1
    QRadioButton* RadioButton3 = nullptr; // format 2
    QRadioButton* RadioButton4 = nullptr; // format 3
    QGroupBox* GroupBox2 = nullptr;
    QCheckBox* CheckBox1 = nullptr;          // show day name
    QCheckBox* CheckBox2 = nullptr;          // variable size clocks
    QCheckBox* ShadeCheckBox = nullptr;      // clocks outside working hours shown dimmer
    QCheckBox* WarnCheckBox = nullptr;       // changes of the clocks told two days ahead
    QCheckBox* AutostartCheckBox = nullptr;  // the bar started at login
    QCheckBox* BottomCheckBox = nullptr;     // docked at the bottom of the screen
    QCheckBox* AllScreensCheckBox = nullptr; // a bar on every screen
    QPushButton* Button1 = nullptr;          // Close

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private slots:
    void Button1Click();

private:
    void UpdateRadioTabStops();
};
