#pragma once

#include "reminders/notices.h"
#include "settings/storedreminders.h"

#include <QObject>
#include <QSet>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

class FileLock;

// Tells each reminder when it is due, once. Judged on the wall clock at the reminder's own clock
// at every wake; woken by a timer on the monotonic clock (at the next moment due, at least once a
// minute) and on waking from sleep, so that a clock stepped back fires nothing twice, a clock
// stepped forward skips nothing, and a moment passed while the bar was not running or the
// computer slept comes once, told as missed. Of the bars one user runs, only the one that holds
// the user's lock tells; another takes over when it ends.
class ReminderSchedule : public QObject
{
    Q_OBJECT
public:
    struct Book
    {
        std::function<std::vector<StoredReminder>()> Reminders; // as stored now
        std::function<void(int number, std::int64_t doneMs)> Done;
        std::function<std::vector<ClockRecord>()> Clocks; // the bar's, for the changes ahead
    };
    // Notices go to notices; to fallback where notices cannot show them.
    ReminderSchedule(Book book, NoticeService& notices, NoticeService& fallback,
                     QObject* parent = nullptr);
    ~ReminderSchedule() override;

    // Whether this bar may tell: takes the user's lock where it is free. Tests replace it.
    std::function<bool()> Claim;
    int TimeFormat = 0;
    bool WarnChanges = true;
    // Where the changes told are kept, so that a start on the same day tells none again; empty:
    // only while the bar runs.
    QString ToldChangesFile;

    static constexpr std::int64_t SnoozeMs = 10 * 60000;

    // How long until the next wake, as set by the last Check.
    int WaitMs() const { return FTimer.isActive() ? FTimer.remainingTime() : -1; }

public slots:
    // Tells what is due now, and sets the next wake. At the start, after a change of the
    // reminders, on every wake, and when the computer wakes from sleep.
    void Check();

private:
    void Show(const Notice& notice);
    void Snooze(int key);
    void TellChanges(const std::vector<StoredReminder>& reminders, std::int64_t nowMs);
    void LoadToldChanges();
    void SaveToldChanges();

    Book FBook;
    NoticeService& FNotices;
    NoticeService& FFallback;
    QTimer FTimer;
    std::map<int, std::int64_t> FTold;    // when each reminder was told here: a failed save tells
                                          // none twice
    std::map<int, Notice> FShown;         // what each reminder said last, for a snooze
    std::map<int, std::int64_t> FSnoozed; // until when, on the monotonic clock
    QSet<QString> FToldChanges;
    bool FToldLoaded = false;
};

// The user's lock for telling reminders: "<runtime folder>/klemora-reminders.lock", held from the
// first time it is free for the rest of the process's life.
class UserReminderLock
{
public:
    explicit UserReminderLock(QString path);
    ~UserReminderLock();
    bool Hold();
    static QString DefaultPath();

private:
    QString FPath;
    std::unique_ptr<FileLock> FLock;
};
