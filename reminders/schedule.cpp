/*
 * Runs one loop around Check: the timer, a snooze and the wake signal all lead into it, and it
 * ends by starting the timer again. Each pass reads the stored reminders afresh, shows what is
 * owed, repeats snoozed notices whose time has come, and then tells coming clock changes. FTold
 * and FToldChanges hold what was told, FShown and FSnoozed what may be shown again. The
 * constructor does not start the timer, so the first Check must come from outside, and both notice
 * services must outlive the schedule, which keeps references to them.
 */
#include "reminders/schedule.h"

#include "platform/posix/wholefile.h"
#include "platform/services.h"
#include "reminders/remindertext.h"

#include <QDBusConnection>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <algorithm>

ReminderSchedule::ReminderSchedule(Book book, NoticeService& notices, NoticeService& fallback,
                                   QObject* parent)
    : QObject(parent), FBook(std::move(book)), FNotices(notices), FFallback(fallback)
{
    FTimer.setSingleShot(true);
    FTimer.setTimerType(Qt::PreciseTimer);
    connect(&FTimer, &QTimer::timeout, this, &ReminderSchedule::Check);
    for (NoticeService* service : {&FNotices, &FFallback}) {
        connect(service, &NoticeService::Snoozed, this, &ReminderSchedule::Snooze);
        // Without its entry in FShown, a snooze still pending for the key is dropped at the next
        // Check.
        connect(service, &NoticeService::Dismissed, this, [this](int key) { FShown.erase(key); });
    }
    // Only the first service's failures are passed on; a failing fallback linked here would be
    // handed its own notice again.
    connect(&FNotices, &NoticeService::Failed, this,
            [this](const Notice& notice) { FFallback.Show(notice); });
    // Waking from sleep: whatever came due meanwhile is told now, not at the next wake.
    QDBusConnection::systemBus().connect(QStringLiteral("org.freedesktop.login1"),
                                         QStringLiteral("/org/freedesktop/login1"),
                                         QStringLiteral("org.freedesktop.login1.Manager"),
                                         QStringLiteral("PrepareForSleep"), this, SLOT(Check()));
}

ReminderSchedule::~ReminderSchedule() = default;

void ReminderSchedule::Show(const Notice& notice)
{
    FNotices.Show(notice);
}

void ReminderSchedule::Snooze(int key)
{
    if (key == 0)
        return;
    // On the monotonic clock, so setting the wall clock neither shortens nor stretches a snooze. A
    // second snooze moves the deadline.
    FSnoozed[key] = Services().Clock->MonotonicMsecs() + SnoozeMs;
    Check();
}

void ReminderSchedule::Check()
{
    const std::int64_t now = Services().Clock->UtcMsecsSinceEpoch();
    const std::int64_t monotonic = Services().Clock->MonotonicMsecs();
    constexpr std::int64_t MinuteMs = 60000;
    std::int64_t wait = MinuteMs;
    // An empty Claim means this bar may tell. A refused one still reaches the timer below, so the
    // claim is tried again within a minute.
    if (!Claim || Claim()) {
        std::vector<StoredReminder> reminders =
            FBook.Reminders ? FBook.Reminders() : std::vector<StoredReminder>{};
        for (StoredReminder& stored : reminders) {
            Reminder& reminder = stored.Value;
            // What this bar told is not told again, whether or not the file could take it.
            if (const auto told = FTold.find(stored.Number); told != FTold.end())
                reminder.DoneMs = std::max(reminder.DoneMs.value_or(told->second), told->second);
            if (const std::optional<OwedReminder> owed = Owed(reminder, now)) {
                const Notice notice = [&] {
                    Notice n = ReminderNotice(reminder, *owed, TimeFormat, now);
                    n.Key = stored.Number;
                    return n;
                }();
                // Recorded before Show, since an answer may come while it runs: Snooze would enter
                // Check again, which must find the reminder told.
                FTold[stored.Number] = now;
                FShown[stored.Number] = notice;
                FSnoozed.erase(stored.Number);
                Show(notice);
                if (FBook.Done)
                    FBook.Done(stored.Number, now);
                // Set on this copy too, so NextDue and TellChanges see the reminder as told.
                reminder.DoneMs = now;
            }
            if (const std::optional<std::int64_t> next = NextDue(reminder, now))
                wait = std::min(wait, *next - now);
        }
        for (auto snoozed = FSnoozed.begin(); snoozed != FSnoozed.end();) {
            const auto shown = FShown.find(snoozed->first);
            if (shown == FShown.end()) {
                snoozed = FSnoozed.erase(snoozed);
            } else if (snoozed->second <= monotonic) {
                Show(shown->second);
                snoozed = FSnoozed.erase(snoozed);
            } else {
                wait = std::min(wait, snoozed->second - monotonic);
                ++snoozed;
            }
        }
        if (WarnChanges)
            TellChanges(reminders, now);
    }
    // A moment that passed meanwhile gives a negative wait, raised to 0 for an immediate wake; one
    // 20 s away gives 20000, one an hour away 60000.
    FTimer.start(static_cast<int>(std::clamp<std::int64_t>(wait, 0, MinuteMs)));
}

void ReminderSchedule::TellChanges(const std::vector<StoredReminder>& stored, std::int64_t nowMs)
{
    if (!FBook.Clocks)
        return;
    LoadToldChanges();
    std::vector<Reminder> reminders;
    for (const StoredReminder& s : stored)
        reminders.push_back(s.Value);
    bool told = false;
    for (const ChangeNotice& change : ChangesAhead(FBook.Clocks(), reminders, TimeFormat, nowMs)) {
        if (FToldChanges.contains(change.Key))
            continue;
        FToldChanges.insert(change.Key);
        Show(change.Told);
        told = true;
    }
    if (told)
        SaveToldChanges();
}

void ReminderSchedule::LoadToldChanges()
{
    if (FToldLoaded || ToldChangesFile.isEmpty())
        return;
    // Set before opening, so a missing file is tried once. With no path the flag stays unset, and
    // a path given later is still read.
    FToldLoaded = true;
    QFile file(ToldChangesFile);
    if (file.open(QIODevice::ReadOnly))
        for (const QByteArray& line : file.readAll().split('\n'))
            if (!line.isEmpty())
                FToldChanges.insert(QString::fromUtf8(line));
}

void ReminderSchedule::SaveToldChanges()
{
    if (ToldChangesFile.isEmpty())
        return;
    // Only changes still ahead are worth keeping: those told weeks ago go.
    const std::int64_t now = Services().Clock->UtcMsecsSinceEpoch();
    QByteArray content;
    // The cutoff is a week before now: a change of yesterday stays, and a key with no readable
    // number counts as 0 and goes.
    for (const QString& key : std::as_const(FToldChanges))
        if (key.section(u'@', -1).toLongLong() > now - 7 * 24 * 3600000LL)
            content += key.toUtf8() + '\n';
    QDir().mkpath(QFileInfo(ToldChangesFile).path());
    // The old file stays whole until commit, so a failed write loses nothing kept before.
    QSaveFile file(ToldChangesFile);
    // Not kept: the change would be told once more at the next start, nothing worse.
    if (file.open(QIODevice::WriteOnly) && file.write(content) == content.size())
        file.commit();
}

UserReminderLock::UserReminderLock(QString path) : FPath(std::move(path)) {}

// Defined here, where FileLock is a complete type, as unique_ptr needs for deleting it.
UserReminderLock::~UserReminderLock() = default;

bool UserReminderLock::Hold()
{
    if (FLock)
        return true;
    if (FPath.isEmpty())
        return true; // nowhere to keep a lock: this bar tells
    auto lock = std::make_unique<FileLock>(FPath, 0);
    // Refused only while another holder is there; the next call tries again, which is how another
    // bar takes over.
    if (lock->Busy())
        return false;
    // A lock that cannot be made (no runtime folder to write in) holds nobody back.
    if (lock->Held())
        FLock = std::move(lock);
    return true;
}

QString UserReminderLock::DefaultPath()
{
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return runtime.isEmpty() ? QString() : runtime + QStringLiteral("/klemora-reminders.lock");
}
