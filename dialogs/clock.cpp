#include "clock.h"

#include "errors.h"
#include "floatedit.h"
#include "services.h"
#include "timetext.h"
#include "timezones.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QStringListModel>

namespace {

// Zone names as people type them: any case, spaces for underscores.
QString ZoneKey(const QString& text)
{
    return QString(text).replace(u'_', u' ').simplified().toCaseFolded();
}

} // namespace

// The zones whose names hold the text typed so far, anywhere.
class ZoneFilter final : public QSortFilterProxyModel
{
public:
    explicit ZoneFilter(QObject* parent) : QSortFilterProxyModel(parent) {}
    void SetTyped(const QString& typed)
    {
        FKey = ZoneKey(typed);
        invalidateFilter();
    }

protected:
    bool filterAcceptsRow(int row, const QModelIndex& parent) const override
    {
        const QString name = sourceModel()->index(row, 0, parent).data().toString();
        return ZoneKey(name).contains(FKey);
    }

private:
    QString FKey;
};

TClockForm::TClockForm(QWidget* owner) : TForm(owner, ToolWindow, 209, 137)
{
    setObjectName(QStringLiteral("ClockForm"));
    setWindowTitle(QStringLiteral("ClockForm"));
    // Created in tab order: the label field, the check box, Cancel, OK.
    LabelEdit = Place(new QLineEdit(this), "LabelEdit", 80, 8, 121, 21);
    DSTCheckbox = Place(new QCheckBox(QStringLiteral("Use daylight savings"), this), "DSTCheckbox",
                        80, 56, 121, 17);
    FitText(DSTCheckbox);
    Button2 = Place(new QPushButton(QStringLiteral("Cancel"), this), "Button2", 128, 104, 75, 25);
    Button1 = Place(new QPushButton(QStringLiteral("OK"), this), "Button1", 48, 104, 75, 25);
    Button1->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, &TClockForm::Button1Click);
    connect(Button2, &QPushButton::clicked, this, [this] { done(mrCancel); });
    Label1 = Place(new QLabel(QStringLiteral("Label:"), this), "Label1", 8, 12, 29, 13);
    Label2 = Place(new QLabel(QStringLiteral("GMT Offset:"), this), "Label2", 8, 37, 58, 13);
    Label3 = Place(new QLabel(QStringLiteral("Time zone:"), this), "Label3", 8, 85, 58, 13);
    for (QLabel* label : {Label1, Label2, Label3}) {
        label->setTextFormat(Qt::PlainText);
        label->adjustSize(); // a label is as wide as its text
    }
    FormCreate();

    // The time zone row, after the offset field in the tab order as on the screen.
    ZoneCombo = Place(new QComboBox(this), "ZoneCombo", 80, 80, 121, 21);
    ZoneCombo->setEditable(true);
    ZoneCombo->setInsertPolicy(QComboBox::NoInsert);
    const QStringList zones = Services().Zones->Ids();
    ZoneCombo->addItem(NoZoneText());
    ZoneCombo->addItems(zones);
    ZoneCombo->view()->setMinimumWidth(240); // names are longer than the field
    // Typing shows the zones that hold what was typed anywhere in their names.
    FZoneFilter = new ZoneFilter(this);
    FZoneFilter->setSourceModel(new QStringListModel(zones, FZoneFilter));
    auto* completer = new QCompleter(FZoneFilter, this);
    completer->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    completer->popup()->setMinimumWidth(240);
    ZoneCombo->setCompleter(completer);
    connect(ZoneCombo->lineEdit(), &QLineEdit::textEdited, this,
            [this](const QString& typed) { FZoneFilter->SetTyped(typed); });
    connect(ZoneCombo, &QComboBox::editTextChanged, this, &TClockForm::ZoneChanged);
    QWidget::setTabOrder(FOffsetEdit, ZoneCombo);

    Label1->setBuddy(LabelEdit);
    Label2->setBuddy(FOffsetEdit);
    Label3->setBuddy(ZoneCombo);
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

void TClockForm::SetZone(const QString& zone)
{
    ZoneCombo->setEditText(zone.isEmpty() ? NoZoneText() : zone);
    // The offset stored with a zone is the one it had when it was saved, long ago perhaps:
    // unchoosing the zone keeps the zone's offset now instead.
    FManual.reset();
}

std::optional<QString> TClockForm::Zone() const
{
    const QString text = ZoneCombo->currentText();
    if (text.trimmed().isEmpty() || text == NoZoneText())
        return QString();
    const TimeZones& zones = *Services().Zones;
    const QStringList ids = zones.Ids();
    if (ids.contains(text))
        return text;
    // "europe/london", "new york" typed in full name a zone of the list as well…
    const QString key = ZoneKey(text);
    for (const QString& id : ids)
        if (ZoneKey(id) == key)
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
        FOffsetEdit->SetValue(Services().Zones->OffsetAt(*zone, now).Seconds / 3600.0L);
        DSTCheckbox->setChecked(false);
    } else if (FZoneShown && FManual) {
        FOffsetEdit->setText(FManual->Offset);
        DSTCheckbox->setChecked(FManual->Dst);
    }
    FZoneShown = chosen;
    FOffsetEdit->setEnabled(!chosen);
    DSTCheckbox->setEnabled(!chosen);
}

void TClockForm::Button1Click()
{
    if (const qsizetype length = LabelEdit->text().size(); length > MaxLabelLength) {
        QMessageBox box(QMessageBox::Warning, windowTitle(),
                        QStringLiteral("The label is %1 characters long; a clock can show at most "
                                       "%2. Shorten it.")
                            .arg(length)
                            .arg(MaxLabelLength),
                        QMessageBox::Ok, this);
        box.setTextFormat(Qt::PlainText);
        box.exec();
        LabelEdit->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (!Zone()) {
        QMessageBox box(QMessageBox::Warning, windowTitle(),
                        QStringLiteral("\"%1\" is not a time zone this computer knows. Choose "
                                       "one from the list (typing part of a name shows the "
                                       "zones that hold it), or \"%2\".")
                            .arg(QuotedInMessage(ZoneCombo->currentText()), NoZoneText()),
                        QMessageBox::Ok, this);
        box.setTextFormat(Qt::PlainText);
        box.exec();
        ZoneCombo->setFocus(Qt::OtherFocusReason);
        ZoneCombo->lineEdit()->selectAll();
        return;
    }
    done(mrOk);
}

void TClockForm::showEvent(QShowEvent* event)
{
    TForm::showEvent(event);
    LabelEdit->setFocus(Qt::TabFocusReason);
    LabelEdit->selectAll();
}
