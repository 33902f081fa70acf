#pragma once

#include "settings/conffile.h"

#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <optional>
#include <sys/types.h>

// The settings store: texts, integers and flags under the key CompanyName\ProgramName\section.
// On Linux the key CompanyName\ProgramName is the file
// $XDG_CONFIG_HOME/CompanyName/ProgramName.conf; its top level holds the program key's own
// values ([General]) and each section is a group of that name.
//
// Every read sees the file as it is at that moment. Writes made while an Update lives are
// gathered and reach the disk together when it is committed, as one replace of the whole file
// (see wholefile.h), so the file is always one whole version; a write outside an Update is
// committed at once. A file reached through symbolic links is replaced where the links lead,
// and the links stay. Before a commit replaces the file, a version that no longer is what this
// store last read or wrote (edited by hand, saved by another copy of the program) is kept
// beside it, and so is a file that does not parse in full. A commit that cannot replace the
// file says why, and keeps what it would have written in WouldBeFileName().
class TRegLink : public QObject
{
    Q_OBJECT
public:
    explicit TRegLink(QObject* owner);
    ~TRegLink() override;

    QString ProgramName;
    QString CompanyName;
    // Reads only: not even a copy of a damaged file is kept beside it (a report of the clocks
    // for a script, while the bar may be saving).
    bool ReadOnly = false;

    void WriteString(const QString& section, const QString& name, const QString& value);
    QString ReadString(const QString& section, const QString& name, const QString& defaultValue);
    void WriteInteger(const QString& section, const QString& name, qint32 value);
    qint32 ReadInteger(const QString& section, const QString& name, qint32 defaultValue);
    void WriteBool(const QString& section, const QString& name, bool value);
    bool ReadBool(const QString& section, const QString& name, bool defaultValue);

    // A value in the form it is stored in, typed or not (nullopt when missing), and back: for
    // keeping values the program does not read.
    std::optional<StoredValue> ReadStoredValue(const QString& section, const QString& name);
    void WriteStoredValue(const QString& section, const QString& name, const StoredValue& value);

    // Removes a value where the file holds one, when the write is committed; writes nothing
    // where it holds none. For a value whose absence and emptiness mean the same.
    void RemoveValue(const QString& section, const QString& name);

    // The sections the file holds now, the program's key itself left out.
    QStringList Sections();

    // The file that holds the values.
    QString FileName() const;

    // One save: the writes made while it lives are committed together, or not at all. A commit
    // that fails raises, and the file then stays as it was.
    class Update
    {
    public:
        explicit Update(TRegLink& store);
        ~Update(); // drops what was not committed
        Update(const Update&) = delete;
        Update& operator=(const Update&) = delete;
        void Commit();

    private:
        TRegLink& FStore;
    };

    // Whether the file holds a version this store neither last read nor wrote (edited by hand,
    // saved by another program or another bar), or cannot be read now. The store's own saves
    // are no change.
    bool ChangedElsewhere();
    // Whether a save failed and what it would have written waits for the next one: that
    // version, not the file's, is then what the next save writes.
    bool HasUnsaved() const { return FUnsaved.has_value(); }

    // Set when a file that did not parse in full was met: where a copy of it was kept, or why
    // none could be. Taken once, so it is reported once.
    std::optional<QString> TakeDamageReport();
    // Set when a commit found the file changed since this store last read or wrote it: where
    // that version was kept. Taken once.
    std::optional<QString> TakeChangeReport();
    // Set when the file could not be read (a folder or a named pipe in its place, no
    // permission, a loop of links…), or is a link to nothing yet: what is wrong, and what
    // becomes of saves. Taken once.
    std::optional<QString> TakeReadReport();

    // Where a save that cannot reach the file keeps what it would have written, so that
    // nothing is lost: $XDG_STATE_HOME/<program>/<program>.conf.
    QString WouldBeFileName() const;

private:
    struct Location
    {
        QString Group;
        QString KeyPath; // as the user sees it, e.g. "dorvani software\klemora\button1"
    };
    struct Version
    {
        bool Exists = false;
        QByteArray Bytes;
        bool operator==(const Version&) const = default;
    };
    struct Pending
    {
        ConfValues Values;
        QSet<QString> Clears;
        // Where a failed commit is reported, as the first write would be.
        QString FirstName;
        QString FirstKeyPath;
    };
    struct SaveFailure;

    Location Locate(const QString& section) const;
    static QString Key(const Location& at, const QString& name);
    const ParsedConf& Current();
    std::optional<QString> ReadText(const QString& section, const QString& name);
    void Write(const QString& section, const QString& name, const StoredValue& value,
               bool clear = false);
    void CommitPending();
    void Save(const Pending& pending, QByteArray& content);
    QString KeepWouldBe(const QByteArray& content) const;
    QString Where(const QString& real) const;
    QString KeepCopy(const QString& copy, const QByteArray& content, std::optional<mode_t> mode);
    static QString DamagedCopyName(const QString& real, const QByteArray& content);
    void NoteDamage(const QString& real, const QByteArray& content, const QString& problem,
                    const QString& copyError);
    void NoteUnreadable(const QString& error);
    static void RemoveLeftovers(const QString& real);
    void RemoveStaleLeftovers();
    QString KeepChangedVersion(const QString& real, const QByteArray& content,
                               std::optional<mode_t> mode);

    struct Snapshot
    {
        bool Valid = false;
        QByteArray Id; // the file's identity, size and times when it was read
        Version Read;
        ParsedConf Parsed;
        QString Error; // why it could not be read
    } FSnapshot;
    std::optional<Version> FKnown;      // what this store last read or wrote
    std::optional<ConfValues> FUnsaved; // what the last failed save would have written
    std::optional<Pending> FPending;
    bool FTidied = false; // leftovers of killed saves looked for
    QSet<QByteArray> FDamageSeen;
    QSet<QString> FReadProblemsSeen;
    std::optional<QString> FDamageReport;
    std::optional<QString> FChangeReport;
    std::optional<QString> FReadReport;

public:
    // A read of a version changed elsewhere, to take it up or leave it: unless Take() is
    // called, the store goes on knowing the file as it knew it before, so that its next save
    // keeps the version read aside as changed, and says where.
    class TakeUp
    {
    public:
        explicit TakeUp(TRegLink& store);
        ~TakeUp();
        TakeUp(const TakeUp&) = delete;
        TakeUp& operator=(const TakeUp&) = delete;
        // Empty where the version read whole; else what keeps it from being read: the
        // system's reason, the first line that could not be read, or that there is no file.
        const QString& Problem() const { return FProblem; }
        // A hash of the version read, to tell each version's problem once.
        const QByteArray& VersionHash() const { return FHash; }
        void Take() { FTaken = true; }

    private:
        TRegLink& FStore;
        std::optional<Version> FWas;
        QString FProblem;
        QByteArray FHash;
        bool FTaken = false;
    };
};

// The integer rule of stored texts: optional leading spaces; "$" or a leading "0x"/"0X" then
// hex digits up to FFFFFFFF (taken as 32 bits); or an optional sign and decimal digits within
// the 32-bit range; nothing after. nullopt where the text does not fit the rule.
std::optional<qint32> ParseStoredInteger(const QString& text);
