#pragma once

#include "settings/storedreminders.h"
#include "settings/storedsettings.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QSet>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class TRegLink;
class TTimeButton;

// The bar's clocks and options on disk: read at the start, written at every change, and what
// the store did on the user's behalf (copies kept of files it could not read in full, versions
// it did not write) told as it happens. Clocks a failed load left unread are kept at the next
// save.
class ClockStore
{
    Q_DECLARE_TR_FUNCTIONS(TMainForm)
public:
    ClockStore();
    ~ClockStore();

    StoredOptions LoadOptions(LoadNotes& notes);
    // Each stored clock in turn; throws at one that cannot be read, keeping it and those after
    // it for the next save.
    void LoadClocks(const std::function<void(const ClockRecord&)>& add);
    // After a failed LoadOptions: no clock was read, so all of them are kept.
    void KeepAllClocks();
    // What the loads noted, with what the clocks loaded need told (a label too long to show,
    // a zone this computer does not know), in one box.
    void ReportLoadNotes(LoadNotes notes, const std::vector<const TTimeButton*>& clocks);

    void SaveOptions(const StoredOptions& options);
    // A clock that follows a zone is also stored as the zone's offset at now, so that the file
    // reads sensibly where the zone is not known (an older Klemora, no tzdata).
    void SaveClocks(const std::vector<const TTimeButton*>& clocks, std::int64_t now);

    // The reminders as stored now; what of them cannot be read is added to notes, for
    // ReportLoadNotes at the start.
    std::vector<StoredReminder> Reminders(LoadNotes* notes = nullptr);
    // Each a save of the reminder's own section; they throw where the file cannot take it.
    int SetReminder(int number, const Reminder& reminder);
    void DeleteReminder(int number);
    void ReminderDone(int number, std::int64_t doneMs);
    // A version of the settings file changed while the bar runs (by hand, by another
    // program), read to be shown in place of what the bar shows.
    struct Changed
    {
        StoredOptions Options;
        std::vector<ClockRecord> Clocks;
        LoadNotes Notes;
        // Where a clock stopped the load: the clocks before it are read, those from it on are
        // kept in the file for the next save, as at the start.
        QString Failure;
    };
    // Reads the file where it holds a version the bar neither last read nor wrote; nullopt
    // where it holds none, or one that is not to be taken up: it cannot be read in full, its
    // options cannot be read, or a change of the bar's own waits to be saved (that one wins;
    // the next save keeps the other aside). Why not is in problem, and told once for each
    // version; the bar then keeps what it shows.
    std::optional<Changed> ReadChanged(QString& problem);
    bool ChangedElsewhere();
    QString FileName() const;

    // Where what the bar keeps for itself goes, beside a save that could not reach the file.
    QString StateFolder() const;

    // What the store did on the user's behalf, or could not do, since it was last told.
    void ReportStoreNews();

private:
    void Saving(const std::function<void()>& save);

    std::unique_ptr<TRegLink> FSettings;
    ClockLoad FClockLoad;
    QSet<QByteArray> FRefusalsTold; // versions of the file not taken up, each told once
};
