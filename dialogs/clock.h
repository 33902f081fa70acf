#pragma once

#include "dialogs/form.h"
#include "model/clockrecord.h"

#include "zones/places.h"

#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TFloatEdit;
class PlaceList;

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
    QLabel* ZoneLabel = nullptr;
    // First entry: none; typing finds cities, countries and zones.
    QComboBox* ZoneCombo = nullptr;

    static QString NoZoneText() { return tr("None (fixed offset)"); }

    // The clock shown for editing, whole.
    void SetRecord(const ClockRecord& clock);
    // The clock as edited: the one shown, with the label, offset, flag, zone and place of the
    // fields (read once OK has taken them). A stored place that could not be read stays while
    // the zone does and no other place is picked.
    ClockRecord Record() const;

    // The zone shown, by its name in the system's database (empty for none), and where the
    // clock is, for a clock once chosen as a city.
    void SetZone(const QString& zone, const std::optional<GeoPoint>& place = std::nullopt);
    // The zone chosen: empty for none; nullopt where the text names no zone the system knows.
    std::optional<QString> Zone() const;
    // Where the clock is: the city picked, or the place it had while its zone stays.
    std::optional<GeoPoint> Point() const;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormCreate();
    void FormDestroy();
    void ZoneChanged();
    void Button1Click();
    void ShowPlaces(const QString& typed);
    void PickPlace(const PlaceEntry& place);
    void PlacesReady();

    PlaceList* FPlaceList = nullptr;
    QString FTyped;                    // in the place field, last
    std::optional<PlaceEntry> FPicked; // from the list, while the field shows it
    QString FPickedLabel;              // the label a pick put there
    ClockRecord FRecord;               // as shown
    QString FStoredZone;
    std::optional<GeoPoint> FStoredPlace;
    // The offset and flag typed before a zone was chosen, given back when it is unchosen.
    struct Manual
    {
        QString Offset;
        bool Dst = false;
    };
    std::optional<Manual> FManual;
    bool FZoneShown = false;
};
