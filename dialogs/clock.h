#pragma once

#include "form.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TFloatEdit;

// The clock editor: a clock's label, its offset from UTC in hours and its daylight-saving flag.
class TClockForm : public TForm
{
    Q_OBJECT
public:
    explicit TClockForm(QWidget* owner);
    ~TClockForm() override;

    QLineEdit* LabelEdit = nullptr;
    QCheckBox* DSTCheckbox = nullptr;
    QPushButton* Button2 = nullptr; // Cancel
    QPushButton* Button1 = nullptr; // OK
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    TFloatEdit* FOffsetEdit = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormCreate();
    void FormDestroy();
};
