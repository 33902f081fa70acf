/*
 * Keeps the bar's options, clocks and reminders in one settings store and reads them back. A load
 * of clocks fills FClockLoad, and SaveClocks hands it on to the writer, so what could not be read
 * survives the save; loading, or KeepAllClocks, must therefore come before the first save. Writes
 * run through Saving, which tells the store's news whether they work or throw. ReadChanged first
 * examines a version written by others and takes it only at the end, so that a refusal leaves the
 * clock load as it was.
 */
#include "bar/clockstore.h"

#include "desktop/application.h"
#include "holidays/holidays.h"
#include "model/timebutton.h"
#include "model/timetext.h"
#include "platform/biditext.h"
#include "platform/errors.h"
#include "platform/services.h"
#include "settings/numbertext.h"
#include "settings/reglink.h"

#include <QFileInfo>

ClockStore::ClockStore() : FSettings(std::make_unique<TRegLink>(nullptr))
{
    FSettings->ProgramName = QStringLiteral("klemora");
    FSettings->CompanyName = QStringLiteral("dorvani software");
}

// Defined here because the header only declares TRegLink, and unique_ptr needs the whole type to
// delete it.
ClockStore::~ClockStore() = default;

StoredOptions ClockStore::LoadOptions(LoadNotes& notes)
{
    return ReadOptions(*FSettings, &notes);
}

void ClockStore::KeepAllClocks()
{
    // Without this, the save at the bar's end would go by an empty FClockLoad and know nothing of
    // the clocks still in the file.
    KeepUnreadClocks(*FSettings, 1, FClockLoad);
}

void ClockStore::LoadClocks(const std::function<void(const ClockRecord&)>& add)
{
    // FClockLoad is filled by reference, so what it gathered is still there after a throw, as are
    // the clocks already given to add.
    ReadClocks(*FSettings, add, FClockLoad);
}

void ClockStore::SaveOptions(const StoredOptions& options)
{
    Saving([&] { WriteOptions(*FSettings, options); });
}

void ClockStore::SaveClocks(const std::vector<const TTimeButton*>& entries, std::int64_t now)
{
    std::vector<ClockRecord> clocks;
    clocks.reserve(entries.size());
    for (const TTimeButton* entry : entries) {
        ClockRecord clock = entry->Record();
        // Only the copy changes; the clock on the bar keeps its own offset. An offset of 19800
        // seconds is stored as 5.5 hours. UseDst goes off because the offset at now already has
        // any summer time in it. A clock without a zone offset is stored as it stands.
        if (const std::optional<int> zone = ZoneOffsetAt(*entry, now)) {
            clock.Offset = NarrowToFloat(*zone / 3600.0L);
            clock.UseDst = false;
        }
        clocks.push_back(clock);
    }
    Saving([&] { WriteClocks(*FSettings, clocks, FClockLoad); });
}

std::vector<StoredReminder> ClockStore::Reminders(LoadNotes* notes)
{
    ReminderLoad load = ReadReminders(*FSettings);
    if (notes)
        *notes += load.Notes;
    // A member is not moved on return by itself; without std::move the list would be copied.
    return std::move(load.Reminders);
}

int ClockStore::SetReminder(int number, const Reminder& reminder)
{
    // The writer's number replaces the one passed in, and is what the caller gets back; the bar
    // passes 0 for a new reminder.
    Saving([&] { number = WriteReminder(*FSettings, number, reminder); });
    return number;
}

void ClockStore::DeleteReminder(int number)
{
    Saving([&] { RemoveReminder(*FSettings, number); });
}

void ClockStore::ReminderDone(int number, std::int64_t doneMs)
{
    Saving([&] { WriteReminderDone(*FSettings, number, doneMs); });
}

QString ClockStore::FileName() const
{
    return FSettings->FileName();
}

bool ClockStore::ChangedElsewhere()
{
    return FSettings->ChangedElsewhere();
}

std::optional<ClockStore::Changed> ClockStore::ReadChanged(QString& problem)
{
    // An empty problem with nullopt means there was nothing new to read; a refusal always fills
    // it.
    problem.clear();
    if (!FSettings->ChangedElsewhere())
        return std::nullopt;
    TRegLink::TakeUp look(*FSettings);
    const QString file = PathInMessage(FSettings->FileName());
    // The reason goes into problem at every refusal, so a repeated Reload still hears it, while
    // the box gives it once for each version hash. News of the store is shown even for a version
    // already told.
    const auto refuse = [&](const QString& why) {
        problem = why;
        // The store's own news (a copy of a damaged file kept) comes with it, in one box.
        QStringList told;
        for (const auto& news : {FSettings->TakeReadReport(), FSettings->TakeDamageReport()})
            if (news)
                told << *news;
        if (!FRefusalsTold.contains(look.VersionHash())) {
            FRefusalsTold.insert(look.VersionHash());
            // Where the store's news said what is wrong, only what the bar does about it.
            told << (told.isEmpty() ? why
                                    : tr("Klemora keeps showing what it showed; once the file "
                                         "is mended, it is read again"));
        }
        if (!told.isEmpty())
            Services().Errors->Show(JoinedNotes(told));
        return std::nullopt;
    };
    // Tested before anything is read: the bar's own unsaved change outranks whatever the file now
    // holds.
    if (FSettings->HasUnsaved())
        return refuse(tr("The settings file %1 was changed while Klemora had a change it could "
                         "not save yet. Klemora keeps showing its own; its next save writes it "
                         "and keeps the other version beside the file")
                          .arg(file));
    if (!look.Problem().isEmpty())
        return refuse(tr("The settings file %1 was changed, but cannot be read in full (%2). "
                         "Klemora keeps showing what it showed; once the file is mended, it is "
                         "read again")
                          .arg(file, look.Problem()));
    Changed changed;
    try {
        changed.Options = ReadOptions(*FSettings, &changed.Notes);
    } catch (const std::exception& error) {
        return refuse(tr("The settings file %1 was changed, but its options cannot be read (%2). "
                         "Klemora keeps showing what it showed; once the file is mended, it is "
                         "read again")
                          .arg(file, ErrorMessage(error)));
    }
    // Gathered apart from FClockLoad, which must go on describing the version last loaded until
    // this one is taken; a throw from the reminders below then leaves it untouched.
    ClockLoad load;
    try {
        ReadClocks(
            *FSettings, [&](const ClockRecord& clock) { changed.Clocks.push_back(clock); }, load);
    } catch (const std::exception& error) {
        // Unlike unreadable options, a bad clock does not refuse the version: the clocks before it
        // are shown and the failure goes along.
        changed.Failure = ErrorMessage(error);
    }
    // Read for their notes alone; the reminders themselves are fetched anew through Reminders.
    changed.Notes += ReadReminders(*FSettings).Notes;
    look.Take();
    FClockLoad = std::move(load);
    ReportStoreNews();
    return changed;
}

QString ClockStore::StateFolder() const
{
    return QFileInfo(FSettings->WouldBeFileName()).path();
}

void ClockStore::Saving(const std::function<void()>& save)
{
    // What the store did on the user's behalf is told whether the save worked or not.
    try {
        save();
    } catch (...) {
        // The news comes first, then the same exception goes on to the caller, who tells the
        // failure.
        ReportStoreNews();
        throw;
    }
    ReportStoreNews();
}

void ClockStore::ReportLoadNotes(LoadNotes notes, const std::vector<const TTimeButton*>& clocks)
{
    // The caller's notes stay in front, so they are the last to be cut when there are too many.
    notes += FClockLoad.Notes;
    for (std::size_t i = 0; i < clocks.size(); ++i) {
        const TTimeButton& clock = *clocks[i];
        if (clock.Caption.size() > MaxLabelLength)
            notes << tr("The label of clock %1 in %2 is %n characters long, more than the %3 a "
                        "clock can show; it is shown cut short. Edit the clock to shorten it",
                        nullptr, static_cast<int>(clock.Caption.size()))
                         .arg(QString::number(i + 1), PathInMessage(FSettings->FileName()),
                              QString::number(MaxLabelLength));
        if (!clock.Zone.isEmpty() && !FollowsZone(clock)) {
            notes << tr("The clock \"%1\" follows the time zone \"%2\", which this "
                        "computer's time-zone database does not hold (is the tzdata "
                        "package installed?); it shows its stored offset instead. "
                        "Edit the clock to choose another zone")
                         .arg(QuotedInMessage(clock.Caption), QuotedInMessage(clock.Zone));
            // The hint is joined to the note just added, hence last(); it appears only if the
            // shorter name is a zone known here.
            if (const QString zone = PrefixedZone(clock.Zone);
                !zone.isEmpty() && ZonesInUse().IsKnown(zone))
                notes.last() +=
                    tr(" (\"%1\", without the folder before it, is one)").arg(LeftToRight(zone));
        }
        // Without a holiday library none is known, and the working-hours editor says why.
        const HolidayBook& holidays = HolidaysInUse();
        // Silent for a clock with no region, for one set to have no holidays, and where the
        // library is absent, since then no region could be looked up.
        if (!clock.Holidays.isEmpty() && clock.Holidays != ClockRecord::NoHolidays &&
            holidays.Available() && holidays.RegionName(clock.Holidays).isEmpty())
            notes << tr("The clock \"%1\" keeps the public holidays of \"%2\", which this "
                        "computer's holiday library does not know; it shows no holidays. "
                        "Choose others in Plan a Meeting..., Working Hours...")
                         .arg(QuotedInMessage(clock.Caption), QuotedInMessage(clock.Holidays));
    }
    if (notes.isEmpty())
        return;
    // One box for all of them, however many a hand-edited file holds.
    constexpr qsizetype Most = 8;
    if (notes.size() > Most) {
        // Counted before the list is cut: 11 notes become the first 8 and a line for 3 more.
        const qsizetype more = notes.size() - Most;
        notes.resize(Most);
        notes << tr("%n more like these", nullptr, static_cast<int>(more));
    }
    Services().Errors->Show(JoinedNotes(notes));
}

void ClockStore::ReportStoreNews()
{
    // The braced list takes all three reports before the first box is shown; news arising after
    // that waits for the next call.
    for (const auto& news : {FSettings->TakeReadReport(), FSettings->TakeDamageReport(),
                             FSettings->TakeChangeReport()})
        if (news)
            Services().Errors->Show(*news);
}
