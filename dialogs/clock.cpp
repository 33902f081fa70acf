#include "clock.h"

#include "floatedit.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TClockForm::TClockForm(QWidget* owner) : TForm(owner, ToolWindow, 209, 113)
{
    setObjectName(QStringLiteral("ClockForm"));
    setWindowTitle(QStringLiteral("ClockForm"));
    // Created in tab order: the label field, the check box, Cancel, OK.
    LabelEdit = Place(new QLineEdit(this), "LabelEdit", 80, 8, 121, 21);
    DSTCheckbox = Place(new QCheckBox(QStringLiteral("Use daylight savings"), this), "DSTCheckbox",
                        80, 56, 121, 17);
    FitText(DSTCheckbox);
    Button2 = Place(new QPushButton(QStringLiteral("Cancel"), this), "Button2", 128, 80, 75, 25);
    Button1 = Place(new QPushButton(QStringLiteral("OK"), this), "Button1", 48, 80, 75, 25);
    Button1->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, [this] { done(mrOk); });
    connect(Button2, &QPushButton::clicked, this, [this] { done(mrCancel); });
    Label1 = Place(new QLabel(QStringLiteral("Label:"), this), "Label1", 8, 12, 29, 13);
    Label2 = Place(new QLabel(QStringLiteral("GMT Offset:"), this), "Label2", 8, 37, 58, 13);
    for (QLabel* label : {Label1, Label2}) {
        label->setTextFormat(Qt::PlainText);
        label->adjustSize(); // a label is as wide as its text
    }
    FormCreate();
    Label1->setBuddy(LabelEdit);
    Label2->setBuddy(FOffsetEdit);
}

TClockForm::~TClockForm()
{
    FormDestroy();
}

void TClockForm::FormCreate()
{
    // Joins after the form's own controls, so it comes last in the tab order.
    FOffsetEdit = new TFloatEdit(this);
    FOffsetEdit->setObjectName(QStringLiteral("FOffsetEdit"));
    FOffsetEdit->setGeometry(80, 32, 121, 21);
}

void TClockForm::FormDestroy()
{
    delete FOffsetEdit;
    FOffsetEdit = nullptr;
}

void TClockForm::showEvent(QShowEvent* event)
{
    TForm::showEvent(event);
    LabelEdit->setFocus(Qt::TabFocusReason);
    LabelEdit->selectAll();
}
