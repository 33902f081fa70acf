#pragma once

#include "form.h"

#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TFloatEdit;
class ZoneFilter;

// The clock editor: a clock's label, its offset from UTC in hours and its daylight-saving flag,
// or the time zone it follows instead.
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
    QLabel* Label3 = nullptr;
    QComboBox* ZoneCombo = nullptr; // first entry: none; typing filters the zones

    static QString NoZoneText() { return QStringLiteral("None (fixed offset)"); }

    // The zone shown, by its name in the system's database; empty for none.
    void SetZone(const QString& zone);
    // The zone chosen: empty for none; nullopt where the text names no zone the system knows.
    std::optional<QString> Zone() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormCreate();
    void FormDestroy();
    void ZoneChanged();
    void Button1Click();

    ZoneFilter* FZoneFilter = nullptr;
    // The offset and flag typed before a zone was chosen, given back when it is unchosen.
    struct Manual
    {
        QString Offset;
        bool Dst = false;
    };
    std::optional<Manual> FManual;
    bool FZoneShown = false;
};
