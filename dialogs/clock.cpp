#include "dialogs/clock.h"

#include "desktop/application.h"
#include "dialogs/floatedit.h"
#include "model/timetext.h"
#include "platform/biditext.h"
#include "platform/services.h"
#include "settings/numbertext.h"
#include "zones/places.h"
#include "zones/timezones.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QToolTip>
#include <QValidator>

namespace {

// Longer than any place's entry: what is typed or pasted beyond it is cut.
constexpr qsizetype MostPlaceText = 160;

// Cuts the text of the place field at MostPlaceText characters, and says so.
class PlaceTextValidator final : public QValidator
{
public:
    PlaceTextValidator(QObject* parent, std::function<void()> cut)
        : QValidator(parent), FCut(std::move(cut))
    {
    }
    State validate(QString& input, int& pos) const override
    {
        if (input.size() > MostPlaceText) {
            input.truncate(MostPlaceText);
            pos = std::min(pos, static_cast<int>(MostPlaceText));
            FCut();
        }
        return Acceptable;
    }

private:
    std::function<void()> FCut;
};

} // namespace

// What the place field lists: the places found for what was typed, best first; with nothing
// typed, "None (fixed offset)" and every zone.
class PlaceList final : public QAbstractListModel
{
public:
    using QAbstractListModel::QAbstractListModel;
    void Show(QList<PlaceEntry> places)
    {
        beginResetModel();
        FPlaces = std::move(places);
        endResetModel();
    }
    const PlaceEntry& At(int row) const { return FPlaces.at(row); }
    int rowCount(const QModelIndex& parent) const override
    {
        return parent.isValid() ? 0 : static_cast<int>(FPlaces.size());
    }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid() || index.row() >= FPlaces.size())
            return {};
        if (role == Qt::DisplayRole || role == Qt::EditRole)
            return FPlaces[index.row()].Text;
        if (role == Qt::UserRole)
            return index.row();
        return {};
    }

private:
    QList<PlaceEntry> FPlaces;
};

TClockForm::TClockForm(QWidget* owner) : TForm(owner, ToolWindow, 209, 137)
{
    setObjectName(QStringLiteral("ClockForm"));
    setWindowTitle(QStringLiteral("ClockForm"));
    // Created in tab order: the label field, the check box, Cancel, OK.
    LabelEdit = Place(new QLineEdit(this), "LabelEdit", 80, 8, 121, 21);
    DSTCheckbox =
        Place(new QCheckBox(tr("Use daylight savings"), this), "DSTCheckbox", 80, 56, 121, 17);
    Button2 = Place(new QPushButton(tr("Cancel"), this), "Button2", 128, 104, 75, 25);
    Button1 = Place(new QPushButton(tr("OK"), this), "Button1", 48, 104, 75, 25);
    Button1->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, &TClockForm::Button1Click);
    connect(Button2, &QPushButton::clicked, this, [this] { done(mrCancel); });
    Label1 = Place(new QLabel(tr("Label:"), this), "Label1", 8, 12, 29, 13);
    Label2 = Place(new QLabel(tr("GMT Offset:"), this), "Label2", 8, 37, 58, 13);
    ZoneLabel = Place(new QLabel(tr("Time zone:"), this), "ZoneLabel", 8, 85, 58, 13);
    for (QLabel* label : {Label1, Label2, ZoneLabel}) {
        label->setTextFormat(Qt::PlainText);
        label->adjustSize(); // a label is as wide as its text
    }
    FormCreate();

    // The place row, after the offset field in the tab order as on the screen: a zone from its
    // list, or a city, country or zone found from a few letters.
    ZoneCombo = Place(new QComboBox(this), "ZoneCombo", 80, 80, 121, 21);
    ZoneCombo->setEditable(true);
    ZoneCombo->setInsertPolicy(QComboBox::NoInsert);
    ZoneCombo->addItem(NoZoneText());
    ZoneCombo->addItems(ZonesInUse().Ids());
    ZoneCombo->view()->setMinimumWidth(240); // names are longer than the field
    ZoneCombo->setValidator(new PlaceTextValidator(this, [this] {
        // Seen where the text was cut, even when the text was pasted.
        QToolTip::showText(
            ZoneCombo->mapToGlobal(QPoint(0, ZoneCombo->height())),
            tr("Cut to %1 characters: no place has a longer name").arg(MostPlaceText), ZoneCombo);
    }));
    FPlaceList = new PlaceList(this);
    // The places are ready by the time the first letters are typed, mostly: the index is built
    // on a thread of its own, once a run.
    connect(&PlaceIndexKeeper::Instance(), &PlaceIndexKeeper::Ready, this,
            &TClockForm::PlacesReady);
    PlaceIndexKeeper::Instance().Prepare(ZonesInUse(), Services().Clock->UtcMsecsSinceEpoch(),
                                         QLocale::system());
    ShowPlaces(QString());
    auto* completer = new QCompleter(FPlaceList, this);
    completer->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
    completer->setMaxVisibleItems(12);
    completer->popup()->setMinimumWidth(480);
    // On the field itself: the combo box would look the entries up among its own items.
    ZoneCombo->lineEdit()->setCompleter(completer);
    connect(ZoneCombo->lineEdit(), &QLineEdit::textEdited, this, &TClockForm::ShowPlaces);
    connect(completer, QOverload<const QModelIndex&>::of(&QCompleter::activated), this,
            [this](const QModelIndex& index) {
                PickPlace(FPlaceList->At(index.data(Qt::UserRole).toInt()));
            });
    connect(ZoneCombo, &QComboBox::editTextChanged, this, &TClockForm::ZoneChanged);
    // Down and Up move in the list of places found, never through the combo box's own items:
    // with nothing found they do nothing.
    ZoneCombo->installEventFilter(this);
    ZoneCombo->lineEdit()->installEventFilter(this);
    QWidget::setTabOrder(FOffsetEdit, ZoneCombo);

    Label1->setBuddy(LabelEdit);
    Label2->setBuddy(FOffsetEdit);
    ZoneLabel->setBuddy(ZoneCombo);
    ArrangeForLanguage();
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

void TClockForm::SetRecord(const ClockRecord& clock)
{
    FRecord = clock;
    LabelEdit->setText(clock.Caption);
    FOffsetEdit->SetValue(static_cast<long double>(clock.Offset));
    DSTCheckbox->setChecked(clock.UseDst);
    SetZone(clock.Zone, clock.Place);
}

ClockRecord TClockForm::Record() const
{
    ClockRecord clock = FRecord;
    clock.Caption = LabelEdit->text();
    clock.Offset = NarrowToFloat(FOffsetEdit->Value());
    clock.UseDst = DSTCheckbox->isChecked();
    clock.Zone = Zone().value_or(QString());
    clock.Place = Point();
    if (clock.Zone != FRecord.Zone || clock.Place)
        clock.PlaceAsStored.reset();
    return clock;
}

void TClockForm::SetZone(const QString& zone, const std::optional<GeoPoint>& place)
{
    ZoneCombo->setEditText(zone.isEmpty() ? NoZoneText() : zone);
    // The offset stored with a zone is the one it had when it was saved, long ago perhaps:
    // unchoosing the zone keeps the zone's offset now instead.
    FManual.reset();
    FStoredZone = zone;
    FStoredPlace = place;
}

void TClockForm::ShowPlaces(const QString& typed)
{
    FTyped = typed;
    if (typed.trimmed().isEmpty()) {
        QList<PlaceEntry> all{PlaceEntry{PlaceKind::Zone, NoZoneText(), NoZoneText(), {}, {}}};
        for (const QString& id : ZonesInUse().Ids())
            all << PlaceEntry{PlaceKind::Zone, id, id, id, {}};
        FPlaceList->Show(all);
        return;
    }
    const std::shared_ptr<const PlaceIndex> index = PlaceIndexKeeper::Instance().Index();
    if (!index) {
        FPlaceList->Show({}); // found once the index is there (PlacesReady)
        return;
    }
    // Told once a run: the search goes on without the cities.
    static bool told = false;
    if (const QString problem = index->CityListProblem(); !problem.isEmpty() && !told) {
        told = true;
        QTimer::singleShot(0, this, [this, problem] {
            ShowMessage(this, QMessageBox::Warning, windowTitle(), problem);
        });
    }
    FPlaceList->Show(index->Find(typed, 100));
}

void TClockForm::PlacesReady()
{
    // What was typed while the index was being built is looked for now.
    if (FTyped.trimmed().isEmpty() || ZoneCombo->currentText() != FTyped)
        return;
    ShowPlaces(FTyped);
    if (ZoneCombo->lineEdit()->hasFocus())
        ZoneCombo->lineEdit()->completer()->complete();
}

void TClockForm::PickPlace(const PlaceEntry& place)
{
    FPicked = place;
    if (place.Text == NoZoneText()) {
        FPicked.reset();
        ZoneCombo->setCurrentIndex(0);
        ZoneChanged();
        return;
    }
    ZoneCombo->setEditText(place.Text);
    // A pick names the clock, unless the user named it: a city by its name, a country by its
    // own, a zone by its place ("Asia/Tokyo": Tokyo). A name an earlier pick gave goes.
    if (LabelEdit->text().isEmpty() || LabelEdit->text() == FPickedLabel) {
        const QString name = place.Kind == PlaceKind::Zone
                                 ? place.Name.section(u'/', -1).replace(u'_', u' ')
                                 : place.Name;
        LabelEdit->setText(name);
        FPickedLabel = name;
    }
    // The completer may have put the text there before the pick was known.
    ZoneChanged();
}

std::optional<GeoPoint> TClockForm::Point() const
{
    const QString text = ZoneCombo->currentText();
    if (FPicked && text == FPicked->Text)
        return FPicked->Point;
    // A city clock keeps its place while it keeps its zone.
    if (FStoredPlace && !FStoredZone.isEmpty() && Zone() == FStoredZone)
        return FStoredPlace;
    return std::nullopt;
}

std::optional<QString> TClockForm::Zone() const
{
    const QString text = ZoneCombo->currentText();
    if (text.trimmed().isEmpty() || text == NoZoneText())
        return QString();
    if (FPicked && text == FPicked->Text)
        return FPicked->Zone;
    const TimeZones& zones = ZonesInUse();
    const QStringList ids = zones.Ids();
    if (ids.contains(text))
        return text;
    // "europe/london", "new york" typed in full name a zone of the list as well…
    const QString key = SearchKey(text);
    for (const QString& id : ids)
        if (SearchKey(id) == key)
            return id;
    // …and an older or other name of one ("Europe/Kiev", "US/Eastern") is kept as it is.
    if (zones.IsKnown(text))
        return text;
    return std::nullopt;
}

void TClockForm::ZoneChanged()
{
    const std::optional<QString> zone = Zone();
    const bool chosen = zone && !zone->isEmpty();
    if (chosen) {
        if (!FZoneShown)
            FManual = Manual{FOffsetEdit->text(), DSTCheckbox->isChecked()};
        // The zone's offset now, in hours; its own rules decide its daylight saving time.
        const std::int64_t now = Services().Clock->UtcMsecsSinceEpoch();
        if (ZonesInUse().IsKnown(*zone))
            FOffsetEdit->SetValue(ZonesInUse().OffsetAt(*zone, now).Seconds / 3600.0L);
        DSTCheckbox->setChecked(false);
    } else if (FZoneShown && FManual) {
        FOffsetEdit->setText(FManual->Offset);
        DSTCheckbox->setChecked(FManual->Dst);
    }
    FZoneShown = chosen;
    FOffsetEdit->setEnabled(!chosen);
    DSTCheckbox->setEnabled(!chosen);
    // Said where the offset stands: it follows the zone now.
    const QString follows =
        chosen ? tr("The offset of %1 now: the clock follows the zone's own rules, summer time "
                    "included")
                     .arg(*zone)
               : QString();
    FOffsetEdit->setToolTip(follows);
    FOffsetEdit->setAccessibleDescription(follows);
}

void TClockForm::Button1Click()
{
    if (const qsizetype length = LabelEdit->text().size(); length > MaxLabelLength) {
        ShowMessage(this, QMessageBox::Warning, windowTitle(),
                    tr("The label is %n characters long; a clock can show at most %1. "
                       "Shorten it.",
                       nullptr, static_cast<int>(length))
                        .arg(MaxLabelLength));
        LabelEdit->setFocus(Qt::OtherFocusReason);
        return;
    }
    const std::optional<QString> zone = Zone();
    QString refused;
    if (!zone) {
        refused = tr("Klemora found no place called \"%1\": no city, country or time zone of "
                     "that name. Type a few letters of one and choose it from the list, or "
                     "choose \"%2\".")
                      .arg(QuotedInMessage(ZoneCombo->currentText()), NoZoneText());
        if (const QString named = PrefixedZone(ZoneCombo->currentText().trimmed());
            !named.isEmpty() && ZonesInUse().IsKnown(named))
            refused += u' ' + tr("The time zone is called \"%1\", without the folder before it.")
                                  .arg(LeftToRight(named));
    } else if (!zone->isEmpty() && !ZonesInUse().IsKnown(*zone))
        // A city of the city list, its zone missing from this computer's database.
        refused = tr("The time zone %1 is not known on this computer (is the tzdata package "
                     "installed?), so the clock could not keep its time. Choose \"%2\" and "
                     "give the offset instead.")
                      .arg(QuotedInMessage(*zone), NoZoneText());
    if (!refused.isEmpty()) {
        ShowMessage(this, QMessageBox::Warning, windowTitle(), refused);
        ZoneCombo->setFocus(Qt::OtherFocusReason);
        ZoneCombo->lineEdit()->selectAll();
        return;
    }
    done(mrOk);
}

bool TClockForm::eventFilter(QObject* watched, QEvent* event)
{
    if ((watched == ZoneCombo || watched == ZoneCombo->lineEdit()) &&
        event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Down || key == Qt::Key_Up || key == Qt::Key_PageDown ||
            key == Qt::Key_PageUp) {
            QCompleter* completer = ZoneCombo->lineEdit()->completer();
            if (!completer->popup()->isVisible() && FPlaceList->rowCount({}) > 0)
                completer->complete();
            return true;
        }
    }
    return TForm::eventFilter(watched, event);
}

void TClockForm::showEvent(QShowEvent* event)
{
    TForm::showEvent(event);
    LabelEdit->setFocus(Qt::TabFocusReason);
    LabelEdit->selectAll();
}
