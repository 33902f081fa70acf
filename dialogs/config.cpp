#include "dialogs/config.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>

TConfigForm::TConfigForm(QWidget* owner) : TForm(owner, ToolWindow, 265, 262)
{
    setObjectName(QStringLiteral("ConfigForm"));
    setWindowTitle(tr("ConfigForm", "the title of the options dialog"));
    GroupBox1 = Place(new QGroupBox(tr("Time Format"), this), "GroupBox1", 8, 8, 105, 129);
    // One parent, so one group: checking one unchecks the others.
    RadioButton1 = Place(new QRadioButton(tr("hh:mm:ss", "24-hour time with seconds"), GroupBox1),
                         "RadioButton1", 8, 24, 89, 17);
    RadioButton2 = Place(new QRadioButton(tr("hh:mm", "24-hour time"), GroupBox1), "RadioButton2",
                         8, 48, 89, 17);
    RadioButton3 = Place(new QRadioButton(tr("h:mm:ss pm", "12-hour time with seconds"), GroupBox1),
                         "RadioButton3", 8, 72, 89, 17);
    RadioButton4 = Place(new QRadioButton(tr("h:mm pm", "12-hour time"), GroupBox1), "RadioButton4",
                         8, 96, 89, 17);
    GroupBox2 = Place(new QGroupBox(tr("Extra", "the options dialog's group of further choices: "
                                                "the day name, the widths of the clocks"),
                                    this),
                      "GroupBox2", 120, 8, 137, 81);
    CheckBox1 = Place(new QCheckBox(tr("Show day name"), GroupBox2), "CheckBox1", 8, 24, 121, 17);
    CheckBox2 =
        Place(new QCheckBox(tr("Variable size clocks"), GroupBox2), "CheckBox2", 8, 48, 121, 17);
    Button1 = Place(new QPushButton(tr("Close", "the options dialog's only button: takes the "
                                                "options and closes the dialog"),
                                    this),
                    "Button1", 180, 112, 75, 25);
    // Below both groups, across the dialog: the bar's clocks, not their format.
    ShadeCheckBox = Place(new QCheckBox(tr("Shade clocks outside working hours"), this),
                          "ShadeCheckBox", 8, 145, 249, 17);
    WarnCheckBox = Place(new QCheckBox(tr("Tell changes of the clocks two days ahead"), this),
                         "WarnCheckBox", 8, 168, 249, 17);
    AutostartCheckBox =
        Place(new QCheckBox(tr("Start at login"), this), "AutostartCheckBox", 8, 191, 249, 17);
    BottomCheckBox = Place(new QCheckBox(tr("At the bottom of the screen"), this), "BottomCheckBox",
                           8, 214, 249, 17);
    AllScreensCheckBox = Place(new QCheckBox(tr("A bar on every screen"), this),
                               "AllScreensCheckBox", 8, 237, 249, 17);
    // "Close" comes last, after the options below the groups.
    setTabOrder(CheckBox2, ShadeCheckBox);
    setTabOrder(ShadeCheckBox, WarnCheckBox);
    setTabOrder(WarnCheckBox, AutostartCheckBox);
    setTabOrder(AutostartCheckBox, BottomCheckBox);
    setTabOrder(BottomCheckBox, AllScreensCheckBox);
    setTabOrder(AllScreensCheckBox, Button1);
    Button1->setAutoDefault(false); // never the dialog's default button
    connect(Button1, &QPushButton::clicked, this, &TConfigForm::Button1Click);
    for (QRadioButton* radio : {RadioButton1, RadioButton2, RadioButton3, RadioButton4})
        connect(radio, &QRadioButton::toggled, this, &TConfigForm::UpdateRadioTabStops);
    UpdateRadioTabStops();
    ArrangeForLanguage();
}

void TConfigForm::Button1Click()
{
    done(mrOk);
}

void TConfigForm::UpdateRadioTabStops()
{
    // Only the checked format is a tab stop; the arrow keys move within the group.
    for (QRadioButton* radio : {RadioButton1, RadioButton2, RadioButton3, RadioButton4})
        radio->setFocusPolicy(radio->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
}

void TConfigForm::keyPressEvent(QKeyEvent* event)
{
    // Neither a default nor a cancel button here: Escape does nothing, and Enter presses
    // "Close" only while it has the focus.
    switch (event->key()) {
    case Qt::Key_Escape:
        event->accept();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (Button1->hasFocus())
            Button1->click();
        event->accept();
        return;
    default:
        TForm::keyPressEvent(event);
    }
}

void TConfigForm::showEvent(QShowEvent* event)
{
    TForm::showEvent(event);
    // The first tab stop: the checked format, else "Show day name".
    for (QWidget* w : std::initializer_list<QWidget*>{RadioButton1, RadioButton2, RadioButton3,
                                                      RadioButton4, CheckBox1}) {
        if (w->focusPolicy() & Qt::TabFocus) {
            w->setFocus(Qt::TabFocusReason);
            break;
        }
    }
}
