/*
 * Keeps named values in one settings file that other programs may edit at the same time. Reads go
 * through Current, which reuses its snapshot while the file's identity is unchanged. Writes gather
 * in FPending and are committed at once or when an Update commits; Save then merges them, under a
 * lock, into the file as it stands and replaces it whole. FKnown is the version last read or
 * written, and a file that differs from it is copied aside before being replaced. When a save
 * fails, the content is kept in another folder if possible and the caller gets an exception.
 */
#include "settings/reglink.h"

#include "platform/biditext.h"
#include "platform/errors.h"
#include "platform/posix/wholefile.h"
#include "platform/services.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// QChar::isDigit would also accept digits of other scripts, for which subtracting u'0' gives no
// digit value.
bool IsAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// What tells one version of a file from another without reading it.
QByteArray FileId(const QString& file)
{
    struct stat s = {};
    // An empty id means the file could not be looked at; Current and ChangedElsewhere never take
    // it for a match.
    if (::stat(QFile::encodeName(file).constData(), &s) != 0)
        return {};
    // stat follows links, so this is the identity of the target. Device and inode show a replaced
    // file, size and times one rewritten in place.
    const std::int64_t parts[] = {static_cast<std::int64_t>(s.st_dev),
                                  static_cast<std::int64_t>(s.st_ino),
                                  static_cast<std::int64_t>(s.st_size),
                                  s.st_mtim.tv_sec,
                                  s.st_mtim.tv_nsec,
                                  s.st_ctim.tv_sec,
                                  s.st_ctim.tv_nsec};
    return QByteArray(reinterpret_cast<const char*>(parts), sizeof parts);
}

// The temporary files a killed save may have left beside the settings file, its own and its
// copies': "klemora.conf.saving", "klemora.conf.changed-20271216-101500.saving".
QStringList Leftovers(const QString& real)
{
    const QFileInfo file(real);
    return QDir(file.absolutePath())
        .entryList({file.fileName() + QStringLiteral("*.saving")}, QDir::Files | QDir::System);
}

} // namespace

// Reads a decimal number with an optional sign, or a hexadecimal one after $ or 0x. Leading spaces
// are skipped but trailing ones make it fail, as does a number that does not fit 32 bits.
std::optional<qint32> ParseStoredInteger(const QString& stored)
{
    QString text = stored;
    // 0x1F turns into $1F and reads as 31. A bare 0x is left alone and fails at the x in the
    // decimal branch.
    if (text.size() > 2 && text[0] == u'0' && (text[1] == u'x' || text[1] == u'X'))
        text.replace(0, 2, QStringLiteral("$"));
    qsizetype i = 0;
    while (i < text.size() && text[i] == u' ')
        ++i;
    if (i < text.size() && text[i] == u'$') {
        const QStringView digits = QStringView(text).mid(i + 1);
        if (digits.isEmpty() || digits.size() > 64)
            return std::nullopt;
        quint64 value = 0;
        for (const QChar c : digits) {
            const int d = QStringLiteral("0123456789abcdef").indexOf(c.toLower());
            if (d < 0)
                return std::nullopt;
            value = value * 16 + static_cast<quint64>(d);
            // Checked after each digit, so the 64-bit value cannot overflow however many leading
            // zeros there are.
            if (value > 0xffffffffu)
                return std::nullopt;
        }
        // All 32 bits may be used, and the upper half comes out negative: $FFFFFFFF is -1.
        return static_cast<qint32>(static_cast<quint32>(value));
    }
    bool negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
        negative = text[i++] == u'-';
    if (i >= text.size())
        return std::nullopt;
    qint64 value = 0;
    for (; i < text.size(); ++i) {
        if (!IsAsciiDigit(text[i]))
            return std::nullopt;
        value = value * 10 + (text[i].unicode() - u'0');
        // One more than the largest positive number is let through here, because with a minus sign
        // it is the valid minimum -2147483648. Without the sign the check after the loop refuses
        // it.
        if (value > 2147483648LL)
            return std::nullopt;
    }
    value = negative ? -value : value;
    if (value > 2147483647LL)
        return std::nullopt;
    return static_cast<qint32>(value);
}

// Thrown while saving and caught in CommitPending, which turns it into the ERegistryException that
// callers see; KeyLevel picks the opening words of that message.
struct TRegLink::SaveFailure
{
    bool KeyLevel; // the folder or the file cannot be made or written at all
    QString Detail;
};

TRegLink::TRegLink(QObject* owner) : QObject(owner) {}

TRegLink::~TRegLink() = default;

// Worked out anew on each call and not cached; it names the path as configured, which may be a
// link.
QString TRegLink::FileName() const
{
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return base + u'/' + CompanyName + u'/' + ProgramName + QStringLiteral(".conf");
}

QString TRegLink::WouldBeFileName() const
{
    QString state = qEnvironmentVariable("XDG_STATE_HOME");
    // An unset, empty or relative XDG_STATE_HOME is ignored in favour of the default below the
    // home folder.
    if (!QFileInfo(state).isAbsolute())
        state = QDir::homePath() + QStringLiteral("/.local/state");
    return state + u'/' + ProgramName + u'/' + ProgramName + QStringLiteral(".conf");
}

TRegLink::Location TRegLink::Locate(const QString& section) const
{
    const QString path = CompanyName + u'\\' + ProgramName + u'\\' + section;
    QStringList parts = section.split(u'\\');
    // An empty last component names no further level.
    if (parts.back().isEmpty())
        parts.removeLast();
    return Location{parts.join(u'/'), path};
}

QString TRegLink::Key(const Location& at, const QString& name)
{
    // The same keys that ParseConf builds, so a value of the top level has no slash in front.
    return at.Group.isEmpty() ? name : at.Group + u'/' + name;
}

// Gives the parsed file, read again if it may have changed. The reference points into FSnapshot,
// so a later call that reads again, or a save, changes what it refers to.
const ParsedConf& TRegLink::Current()
{
    const QString file = FileName();
    // Taken before the file is read: if the file changes in between, the stored id is already out
    // of date and the next call reads again.
    const QByteArray id = FileId(file);
    if (FSnapshot.Valid && id == FSnapshot.Id && !id.isEmpty())
        return FSnapshot.Parsed;
    // Tried only once in the life of the store, at the first real read.
    if (!std::exchange(FTidied, true))
        RemoveStaleLeftovers();
    Snapshot snapshot;
    QString error;
    // A file that cannot be read reads as holding nothing; no save replaces it.
    if (!ReadWholeFile(file, snapshot.Read.Bytes, snapshot.Read.Exists, error)) {
        // Marked as existing but empty, which tells an unreadable file from a missing one.
        snapshot.Read = Version{true, {}};
        NoteUnreadable(error);
    } else if (!snapshot.Read.Exists) {
        // The link is there but its target is not. This is told once for each target;
        // FReadProblemsSeen holds such paths as well as the error texts from NoteUnreadable.
        const LinkTarget target = FollowLinks(file);
        if (target.ThroughLink && target.Error.isEmpty() &&
            !FReadProblemsSeen.contains(target.Path)) {
            FReadProblemsSeen.insert(target.Path);
            FReadReport = SettingsTexts::tr("The settings file %1 is a link to %2, which does not "
                                            "exist. Klemora starts without stored settings and "
                                            "creates %2 when it saves")
                              .arg(PathInMessage(file), PathInMessage(target.Path));
        }
    }
    snapshot.Id = id;
    // After a failed read the snapshot is not reused, so the next call tries the file again.
    snapshot.Valid = error.isEmpty();
    snapshot.Error = error;
    snapshot.Parsed = ParseConf(snapshot.Read.Bytes);
    FSnapshot = std::move(snapshot);
    // A version that could not be read does not count as known, so FKnown keeps the last one that
    // was.
    if (error.isEmpty())
        FKnown = FSnapshot.Read;
    // FDamageSeen goes by content, so the same damaged bytes are handled here once, even if the
    // copy failed. Save makes its own attempt before it replaces the file.
    if (!ReadOnly && FSnapshot.Read.Exists && FSnapshot.Parsed.Damaged &&
        !FDamageSeen.contains(
            QCryptographicHash::hash(FSnapshot.Read.Bytes, QCryptographicHash::Sha1))) {
        // Kept aside as soon as it is met, so that the report can say where.
        const QByteArray& bytes = FSnapshot.Read.Bytes;
        const LinkTarget target = FollowLinks(file);
        QString copyError = target.Error;
        if (copyError.isEmpty()) {
            // The lock lies beside the target and not beside the link, the same place that Save
            // uses.
            const FileLock lock(target.Path + QStringLiteral(".lock"));
            copyError = lock.Held() ? KeepCopy(DamagedCopyName(target.Path, bytes), bytes,
                                               FileMode(target.Path))
                                    : lock.Error();
        }
        NoteDamage(target.Path, bytes, FSnapshot.Parsed.Problem, copyError);
    }
    return FSnapshot.Parsed;
}

// Tells whether the file differs from the version last taken in, without replacing the snapshot. A
// file that cannot be read counts as changed.
bool TRegLink::ChangedElsewhere()
{
    const QString file = FileName();
    const QByteArray id = FileId(file);
    // The snapshot may be newer than FKnown, for instance after a TakeUp that was not taken, so an
    // unchanged id alone does not mean that nothing changed.
    if (FSnapshot.Valid && !id.isEmpty() && id == FSnapshot.Id)
        return !FKnown || FSnapshot.Read != *FKnown;
    Version now;
    QString error;
    if (!ReadWholeFile(file, now.Bytes, now.Exists, error))
        return true;
    return !FKnown || now != *FKnown;
}

// Reads the file on trial. Current moves FKnown to what it finds, so the earlier version is
// remembered in FWas for the destructor to put back.
TRegLink::TakeUp::TakeUp(TRegLink& store) : FStore(store), FWas(store.FKnown)
{
    // Read now, whatever the file's identity says: a rewrite within one tick of its clock
    // keeps size and times.
    store.FSnapshot.Valid = false;
    const ParsedConf& parsed = store.Current();
    const Snapshot& read = store.FSnapshot;
    // The plus or minus tells an empty file from a missing one, and the error text tells an
    // unreadable file from both.
    FHash = QCryptographicHash::hash(read.Read.Bytes + (read.Read.Exists ? "+" : "-") +
                                         read.Error.toUtf8(),
                                     QCryptographicHash::Sha1);
    if (!read.Error.isEmpty())
        FProblem = read.Error;
    else if (!read.Read.Exists)
        FProblem = SettingsTexts::tr("the file is no longer there");
    else if (parsed.Damaged)
        FProblem = parsed.Problem;
}

TRegLink::TakeUp::~TakeUp()
{
    // With FKnown put back, ChangedElsewhere goes on reporting the refused version, and Save keeps
    // a copy of it before writing over it.
    if (!FTaken)
        FStore.FKnown = FWas;
}

// Prepares a report once for each different error text, since Current tries an unreadable file
// again on every call.
void TRegLink::NoteUnreadable(const QString& error)
{
    if (FReadProblemsSeen.contains(error))
        return;
    FReadProblemsSeen.insert(error);
    FReadReport =
        SettingsTexts::tr("The settings file %1 cannot be read: %2. Klemora starts without "
                          "the settings kept there and leaves the file as it is; until "
                          "it is mended or moved aside, what Klemora saves goes to %3")
            .arg(PathInMessage(FileName()), error, PathInMessage(WouldBeFileName()));
}

void TRegLink::RemoveStaleLeftovers()
{
    // A save killed between naming its new file and the rename leaves it behind. Removed under
    // the lock, when nobody holds it, and only where there is one: a start writes nothing else.
    const LinkTarget target = FollowLinks(FileName());
    if (!target.Error.isEmpty())
        return;
    if (Leftovers(target.Path).isEmpty())
        return;
    const FileLock lock(target.Path + QStringLiteral(".lock"), 0);
    if (lock.Held())
        RemoveLeftovers(target.Path);
}

// Gives a copy, or nothing when the name is absent. Only the file is consulted: values gathered in
// an open Update are not seen until they are committed.
std::optional<StoredValue> TRegLink::ReadStoredValue(const QString& section, const QString& name)
{
    const ConfValues& values = Current().Values;
    const auto it = values.constFind(Key(Locate(section), name));
    if (it == values.cend())
        return std::nullopt;
    return *it;
}

// The names come from the keys of values, so a section without values is not listed, nor is the
// top level. They are given with backslashes, as Locate takes them.
QStringList TRegLink::Sections()
{
    QStringList sections;
    const ConfValues& values = Current().Values;
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        const qsizetype slash = it.key().lastIndexOf(u'/');
        if (slash < 0)
            continue;
        const QString section = it.key().left(slash).replace(u'/', u'\\');
        if (sections.isEmpty() || sections.back() != section)
            sections << section;
    }
    return sections;
}

std::optional<QString> TRegLink::ReadText(const QString& section, const QString& name)
{
    const std::optional<StoredValue> value = ReadStoredValue(section, name);
    if (!value)
        return std::nullopt;
    // A typed value is present but has no text form, so it raises an error and does not fall back
    // to the caller's default.
    if (value->Typed)
        throw ERegistryException(ErrorTexts::tr("Invalid data type for '%1'").arg(name));
    return value->Text;
}

// The single way in for changes. Inside an Update the change is only gathered; otherwise it forms
// a batch of its own and is saved before the call returns, which may throw.
void TRegLink::Write(const QString& section, const QString& name, const StoredValue& value,
                     bool clear)
{
    const Location at = Locate(section);
    const bool alone = !FPending;
    if (alone)
        FPending.emplace();
    // The first change of a batch gives its name to the error message for the whole batch.
    if (FPending->FirstName.isNull()) {
        FPending->FirstName = name;
        FPending->FirstKeyPath = at.KeyPath;
    }
    if (clear)
        FPending->Clears.insert(Key(at, name));
    else
        FPending->Values.insert(Key(at, name), value);
    if (alone)
        CommitPending();
}

namespace {

// Applies a batch to a copy of the values. A key that is both written and cleared ends up written,
// in whichever order the two calls came.
ConfValues Merged(ConfValues values, const ConfValues& writes, const QSet<QString>& clears)
{
    for (const QString& key : clears)
        if (!writes.contains(key))
            values.remove(key);
    for (auto it = writes.cbegin(); it != writes.cend(); ++it)
        values.insert(it.key(), it.value());
    return values;
}

} // namespace

void TRegLink::CommitPending()
{
    if (!FPending)
        return;
    // Moved out and closed before saving, so a failure leaves no batch open. After an Update has
    // committed, further writes each save on their own.
    const Pending pending = std::move(*FPending);
    FPending.reset();
    if (pending.Values.isEmpty() && pending.Clears.isEmpty())
        return;
    QByteArray content;
    try {
        // Save fills content as soon as it has merged the changes, so the handler below can tell
        // how far it got.
        Save(pending, content);
        FUnsaved.reset();
    } catch (const SaveFailure& failure) {
        // Nothing is lost: what was to be written is kept where it can be.
        ConfValues values;
        // The save stopped before the merge. Starting from FUnsaved, if there is one, carries the
        // values of earlier failed saves along, since the file kept elsewhere is written whole
        // each time.
        if (content.isEmpty()) {
            values = Merged(FUnsaved ? *FUnsaved : FSnapshot.Parsed.Values, pending.Values,
                            pending.Clears);
            content = SerializeConf(values);
        } else {
            values = ParseConf(content).Values;
        }
        FUnsaved = values;
        const QString lead =
            failure.KeyLevel ? ErrorTexts::tr("Failed to create key %1").arg(pending.FirstKeyPath)
                             : ErrorTexts::tr("Failed to set data for '%1'").arg(pending.FirstName);
        // KeepWouldBe does more than word the message: it writes content to the other folder and
        // returns the sentence saying where it is.
        throw ERegistryException(
            SettingsTexts::tr("%1: %2. %3", "what failed: why. where the rest is kept")
                .arg(lead, failure.Detail, KeepWouldBe(content)));
    }
}

// Names both the link and its target when they differ, so the user can find the file that is
// really meant.
QString TRegLink::Where(const QString& real) const
{
    const QString file = FileName();
    return real == file || real.isEmpty() ? PathInMessage(file)
                                          : SettingsTexts::tr("%1 (linked to %2)")
                                                .arg(PathInMessage(file), PathInMessage(real));
}

// Merges the batch into the file under its lock. The order matters: lock, read, keep any copy that
// is needed, and only then replace, so that a failure on the way leaves the old file in place.
void TRegLink::Save(const Pending& pending, QByteArray& content)
{
    const QString file = FileName();
    LinkTarget target = FollowLinks(file);
    if (!target.Error.isEmpty())
        throw SaveFailure{true, SettingsTexts::tr("the settings file %1 cannot be reached (%2)")
                                    .arg(PathInMessage(file), target.Error)};
    const QString folder = QFileInfo(target.Path).path();
    if (const QString error = MakeFolders(folder); !error.isEmpty())
        throw SaveFailure{true, SettingsTexts::tr("the folder %1 could not be made (%2)")
                                    .arg(PathInMessage(folder), error)};
    if (!target.Exists)
        target = FollowLinks(file); // the folder as the kernel finds it, now that it exists
    const QString real = target.Path;
    const FileLock lock(real + QStringLiteral(".lock"));
    if (!lock.Held())
        throw SaveFailure{
            true, lock.Busy()
                      ? SettingsTexts::tr("another program kept the settings file %1 locked")
                            .arg(Where(real))
                      : SettingsTexts::tr("the folder %1 cannot be written (%2)")
                            .arg(PathInMessage(QFileInfo(real).path()), lock.Error())};
    // Read afresh under the lock and not taken from the snapshot, so values that another program
    // stored meanwhile survive the merge.
    Version current;
    QString error;
    if (!ReadWholeFile(real, current.Bytes, current.Exists, error))
        throw SaveFailure{false,
                          SettingsTexts::tr("the settings file %1 cannot be read (%2), so it "
                                            "was left as it is")
                              .arg(Where(real), error)};
    RemoveLeftovers(real);
    // The file is replaced by renaming a new one over it, which needs rights on the folder only.
    // Without this check a file set read-only would be replaced all the same.
    if (current.Exists && ::access(QFile::encodeName(real).constData(), W_OK) != 0)
        throw SaveFailure{true, SettingsTexts::tr("the settings file %1 cannot be written (%2)")
                                    .arg(Where(real), SystemReason(errno))};
    const ParsedConf parsed = ParseConf(current.Bytes);
    const ConfValues values = Merged(parsed.Values, pending.Values, pending.Clears);
    // Built from the values alone, so comments and the order of lines in a file edited by hand are
    // not carried over.
    content = SerializeConf(values);
    const std::optional<mode_t> mode = current.Exists ? FileMode(real) : std::nullopt;

    // A file that does not parse in full is replaced only once a whole copy of it is kept.
    QString damagedCopy;
    if (current.Exists && parsed.Damaged) {
        damagedCopy = DamagedCopyName(real, current.Bytes);
        error = KeepCopy(damagedCopy, current.Bytes, mode);
        // Noted whether or not the copy worked; the error decides which report is made and, just
        // below, whether the save stops.
        NoteDamage(real, current.Bytes, parsed.Problem, error);
        if (!error.isEmpty())
            throw SaveFailure{false,
                              SettingsTexts::tr("the settings file %1 holds text that could not be "
                                                "read (%2), and no whole copy of it could be kept "
                                                "(%3), so it was left as it is. Make room on the "
                                                "disk, or move the file aside")
                                  .arg(Where(real), parsed.Problem, error)};
    }

    // Nothing stored is overwritten unseen: a version this store never saw is kept first.
    const bool changed = current.Exists && (!FKnown || current != *FKnown);
    // If the other program left exactly the bytes about to be written, nothing is lost and no copy
    // is made.
    if (changed && current.Bytes != content) {
        // A damaged file has just been copied whole, and that copy serves here too.
        const QString kept =
            damagedCopy.isEmpty() ? KeepChangedVersion(real, current.Bytes, mode) : damagedCopy;
        FChangeReport = SettingsTexts::tr("The settings file %1 was changed by another program "
                                          "while Klemora ran; that version was kept as %2")
                            .arg(Where(real), PathInMessage(kept));
    }

    // An identical file is not touched, which keeps its times and identity.
    if (!current.Exists || current.Bytes != content) {
        const ReplaceResult replaced = ReplaceFileWhole(real, content);
        if (!replaced.Replaced)
            throw SaveFailure{false, SettingsTexts::tr("the settings file %1 could not be replaced "
                                                       "(%2); it holds what it held before")
                                         .arg(Where(real), replaced.Error)};
        // The new content is in place although an error came after it. It is recorded as known, so
        // it will not pass for another program's change, and the snapshot is dropped so that the
        // next read goes to the file.
        if (!replaced.Error.isEmpty()) {
            FKnown = Version{true, content};
            FSnapshot.Valid = false;
            throw SaveFailure{false, SettingsTexts::tr("the settings file %1 was replaced, but may "
                                                       "not have reached the disk (%2)")
                                         .arg(Where(real), replaced.Error)};
        }
    }
    // Also reached when nothing had to be written: the file on disk then already equals content
    // and counts as seen.
    FKnown = Version{true, content};
    // What was written is what a read would find: not read again.
    FSnapshot = Snapshot{true, FileId(file), *FKnown, ParsedConf{values, false, {}}, {}};
}

// Writes the content that could not be saved to a second place, and if that fails to a third, and
// returns the sentence for the error message. It reports its own failures in that sentence too.
QString TRegLink::KeepWouldBe(const QByteArray& content) const
{
    QStringList reasons;
    // The state folder first; the runtime folder (memory only) where home cannot be written.
    for (int attempt = 0; attempt < 2; ++attempt) {
        QString place = WouldBeFileName();
        if (attempt == 1) {
            const QString runtime =
                QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
            // Without a runtime folder there is no third place to try.
            if (runtime.isEmpty())
                break;
            place = runtime + u'/' + ProgramName + u'/' + ProgramName + QStringLiteral(".conf");
        }
        QString error = MakeFolders(QFileInfo(place).path());
        // Two bars failing at one moment keep their versions one after the other.
        const FileLock lock(place + QStringLiteral(".lock"));
        // An error from making the folder is the real cause and is not covered by the lock's.
        if (error.isEmpty() && !lock.Held())
            error = lock.Error();
        if (error.isEmpty()) {
            // Readable and writable by the owner alone, whatever the mode of the settings file.
            const ReplaceResult kept = ReplaceFileWhole(place, content, mode_t(0600));
            if (kept.Replaced)
                return SettingsTexts::tr("Nothing is lost: what was to be saved is kept whole in "
                                         "%1. Once the cause is mended, put that file in place of "
                                         "the settings file")
                    .arg(PathInMessage(place));
            error = kept.Error;
        }
        reasons << QStringLiteral("%1: %2").arg(PathInMessage(place), error);
    }
    return SettingsTexts::tr("What was to be saved could not be kept anywhere else either (%1)")
        .arg(reasons.join(QStringLiteral("; ")));
}

// To be called with the lock held, or the unfinished file of a running save could be deleted. A
// file that cannot be removed is passed over.
void TRegLink::RemoveLeftovers(const QString& real)
{
    // Under the lock, no save is using one.
    QDir folder(QFileInfo(real).absolutePath());
    for (const QString& name : Leftovers(real))
        folder.remove(name);
}

// Keeps another program's version under a name with the local time and returns that name. It
// throws when no copy can be made, which stops Save before it replaces the file.
QString TRegLink::KeepChangedVersion(const QString& real, const QByteArray& content,
                                     std::optional<mode_t> mode)
{
    const QDateTime now = QDateTime::fromMSecsSinceEpoch(Services().Clock->UtcMsecsSinceEpoch());
    const QString stem =
        real + QStringLiteral(".changed-") + now.toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString copy = stem;
    // exists() follows links and says no for one whose target is missing, hence the second test. A
    // second copy within the same second gets the ending -2, the next -3.
    for (int n = 2; QFileInfo::exists(copy) || QFileInfo(copy).isSymLink(); ++n)
        copy = stem + u'-' + QString::number(n);
    const QString error = KeepCopy(copy, content, mode);
    if (!error.isEmpty())
        throw SaveFailure{false, SettingsTexts::tr("the settings file %1 was changed by another "
                                                   "program while Klemora ran, and no copy of that "
                                                   "version could be kept (%2), so it was left as "
                                                   "it is. Make room on the disk, or move the file "
                                                   "aside")
                                     .arg(Where(real), error)};
    return copy;
}

// Writes a copy whole, with the original's mode, and reads it back; the reason when that fails.
QString TRegLink::KeepCopy(const QString& copy, const QByteArray& content,
                           std::optional<mode_t> mode)
{
    QByteArray there;
    bool exists = false;
    QString error;
    // A damaged version copied earlier by Current is found again here by its name, so Save does
    // not write it twice.
    if (ReadWholeFile(copy, there, exists, error) && exists && there == content)
        return {}; // kept already
    const ReplaceResult kept = ReplaceFileWhole(copy, content, mode.value_or(0600));
    if (!kept.Replaced)
        return kept.Error;
    // Save goes on to replace the original on the strength of this copy, so its bytes are compared
    // and not just the result of the write.
    if (!ReadWholeFile(copy, there, exists, error))
        return error;
    if (!exists || there != content)
        return SettingsTexts::tr("the copy did not read back the same");
    return {};
}

// Named after the content: the same damaged bytes give the same name and so a single copy. Twelve
// hex digits are the first six bytes of the hash.
QString TRegLink::DamagedCopyName(const QString& real, const QByteArray& content)
{
    const QByteArray hash = QCryptographicHash::hash(content, QCryptographicHash::Sha1).toHex();
    return real + QStringLiteral(".damaged-") + QString::fromLatin1(hash.left(12));
}

void TRegLink::NoteDamage(const QString& real, const QByteArray& content, const QString& problem,
                          const QString& copyError)
{
    // Once for each damaged version met.
    const QByteArray hash = QCryptographicHash::hash(content, QCryptographicHash::Sha1);
    if (FDamageSeen.contains(hash))
        return;
    // Recorded even when the copy failed, so a later attempt with the same content makes no second
    // report.
    FDamageSeen.insert(hash);
    if (copyError.isEmpty())
        FDamageReport =
            SettingsTexts::tr("The settings file %1 holds text that could not be read "
                              "(%2); a copy of it was kept as %3")
                .arg(Where(real), problem, PathInMessage(DamagedCopyName(real, content)));
    else
        FDamageReport = SettingsTexts::tr("The settings file %1 holds text that could not be read "
                                          "(%2), and no copy of it could be kept (%3); it will not "
                                          "be replaced until one can be")
                            .arg(Where(real), problem, copyError);
}

// Hands the report over and clears it, so it is shown once. One not yet taken is replaced by the
// next of its kind.
std::optional<QString> TRegLink::TakeDamageReport()
{
    return std::exchange(FDamageReport, std::nullopt);
}

std::optional<QString> TRegLink::TakeChangeReport()
{
    return std::exchange(FChangeReport, std::nullopt);
}

std::optional<QString> TRegLink::TakeReadReport()
{
    return std::exchange(FReadReport, std::nullopt);
}

// Opens a batch that later writes join. One at a time for each store: opening another discards
// what the first has gathered.
TRegLink::Update::Update(TRegLink& store) : FStore(store)
{
    FStore.FPending.emplace();
}

// Without a Commit the gathered changes are dropped, also when an exception leaves the scope.
TRegLink::Update::~Update()
{
    FStore.FPending.reset();
}

// Throws ERegistryException when the save fails. A second call finds no batch and does nothing,
// unless a new one has been opened.
void TRegLink::Update::Commit()
{
    FStore.CommitPending();
}

void TRegLink::WriteString(const QString& section, const QString& name, const QString& value)
{
    // Marked as plain text, so SerializeConf quotes it where needed and even a value beginning
    // with @ reads back as text.
    Write(section, name, StoredValue{value});
}

// The default stands in for an absent name only; an empty stored text is returned as empty, and a
// typed value throws.
QString TRegLink::ReadString(const QString& section, const QString& name,
                             const QString& defaultValue)
{
    return ReadText(section, name).value_or(defaultValue);
}

void TRegLink::WriteInteger(const QString& section, const QString& name, qint32 value)
{
    Write(section, name, StoredValue{QString::number(value)});
}

// The default is used both for an absent name and for text that is no 32-bit integer; a typed
// value throws.
qint32 TRegLink::ReadInteger(const QString& section, const QString& name, qint32 defaultValue)
{
    const std::optional<QString> text = ReadText(section, name);
    if (!text)
        return defaultValue;
    return ParseStoredInteger(*text).value_or(defaultValue);
}

void TRegLink::WriteBool(const QString& section, const QString& name, bool value)
{
    Write(section, name, StoredValue{value ? QStringLiteral("1") : QStringLiteral("0")});
}

// Any stored integer but 0 is true. A word such as true is no integer and gives the default.
bool TRegLink::ReadBool(const QString& section, const QString& name, bool defaultValue)
{
    return ReadInteger(section, name, defaultValue ? 1 : 0) != 0;
}

// The empty value passed along is not used; with clear set only the key counts, and removing an
// absent name is no error.
void TRegLink::RemoveValue(const QString& section, const QString& name)
{
    Write(section, name, StoredValue{}, true);
}

// Keeps the Typed flag, so a value obtained from ReadStoredValue can be written back in its
// original form.
void TRegLink::WriteStoredValue(const QString& section, const QString& name,
                                const StoredValue& value)
{
    Write(section, name, value);
}
