#include "reglink.h"

#include "errors.h"
#include "services.h"
#include "wholefile.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <sys/stat.h>

namespace {

bool IsAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// What tells one version of a file from another without reading it.
QByteArray FileId(const QString& file)
{
    struct stat s = {};
    if (::stat(QFile::encodeName(file).constData(), &s) != 0)
        return {};
    const std::int64_t parts[] = {static_cast<std::int64_t>(s.st_dev),
                                  static_cast<std::int64_t>(s.st_ino),
                                  static_cast<std::int64_t>(s.st_size),
                                  s.st_mtim.tv_sec,
                                  s.st_mtim.tv_nsec,
                                  s.st_ctim.tv_sec,
                                  s.st_ctim.tv_nsec};
    return QByteArray(reinterpret_cast<const char*>(parts), sizeof parts);
}

QString Native(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

} // namespace

std::optional<qint32> ParseStoredInteger(const QString& stored)
{
    QString text = stored;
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
            if (value > 0xffffffffu)
                return std::nullopt;
        }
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
        if (value > 2147483648LL)
            return std::nullopt;
    }
    value = negative ? -value : value;
    if (value > 2147483647LL)
        return std::nullopt;
    return static_cast<qint32>(value);
}

TRegLink::TRegLink(QObject* owner) : QObject(owner) {}

TRegLink::~TRegLink() = default;

QString TRegLink::FileName() const
{
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return base + u'/' + CompanyName + u'/' + ProgramName + QStringLiteral(".conf");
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
    return at.Group.isEmpty() ? name : at.Group + u'/' + name;
}

const ParsedConf& TRegLink::Current()
{
    const QString file = FileName();
    const QByteArray id = FileId(file);
    if (FSnapshot.Valid && id == FSnapshot.Id && !id.isEmpty())
        return FSnapshot.Parsed;
    Snapshot snapshot;
    QString error;
    // A file that cannot be read reads as holding nothing; no save can then replace it.
    if (!ReadWholeFile(file, snapshot.Read.Bytes, snapshot.Read.Exists, error))
        snapshot.Read = Version{true, {}};
    snapshot.Id = id;
    snapshot.Valid = error.isEmpty();
    snapshot.Parsed = ParseConf(snapshot.Read.Bytes);
    FSnapshot = std::move(snapshot);
    if (error.isEmpty())
        FKnown = FSnapshot.Read;
    if (FSnapshot.Read.Exists && FSnapshot.Parsed.Damaged &&
        !FDamageSeen.contains(
            QCryptographicHash::hash(FSnapshot.Read.Bytes, QCryptographicHash::Sha1))) {
        // Kept aside as soon as it is met, so that the report can say where.
        const QByteArray& bytes = FSnapshot.Read.Bytes;
        const FolderLock lock(QFileInfo(file).absolutePath());
        NoteDamage(bytes, lock.Held() ? KeepCopy(DamagedCopyName(bytes), bytes) : lock.Error());
    }
    return FSnapshot.Parsed;
}

std::optional<StoredValue> TRegLink::ReadStoredValue(const QString& section, const QString& name)
{
    const ConfValues& values = Current().Values;
    const auto it = values.constFind(Key(Locate(section), name));
    if (it == values.cend())
        return std::nullopt;
    return *it;
}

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
    if (value->Typed)
        throw ERegistryException(QStringLiteral("Invalid data type for '%1'").arg(name));
    return value->Text;
}

void TRegLink::CheckWritable(const Location& at)
{
    const QFileInfo file(FileName());
    // The file is replaced as a whole (a new one renamed over it), so its folder must be
    // writable as well as the file itself.
    if (!QDir().mkpath(file.absolutePath()) || !QFileInfo(file.absolutePath()).isWritable() ||
        (file.exists() && !file.isWritable()))
        throw ERegistryException(QStringLiteral("Failed to create key %1").arg(at.KeyPath));
}

void TRegLink::Write(const QString& section, const QString& name, const StoredValue& value,
                     bool clear)
{
    const Location at = Locate(section);
    const bool alone = !FPending;
    if (alone)
        FPending.emplace();
    try {
        if (!FPending->Checked) {
            CheckWritable(at);
            FPending->Checked = true;
            FPending->FirstName = name;
        }
        if (clear)
            FPending->Clears.insert(Key(at, name));
        else
            FPending->Values.insert(Key(at, name), value);
        if (alone)
            CommitPending();
    } catch (...) {
        if (alone)
            FPending.reset();
        throw;
    }
}

void TRegLink::CommitPending()
{
    if (!FPending)
        return;
    const Pending pending = std::move(*FPending);
    FPending.reset();
    if (pending.Values.isEmpty() && pending.Clears.isEmpty())
        return;
    const QString file = FileName();
    const auto failed = [&] {
        return ERegistryException(
            QStringLiteral("Failed to set data for '%1'").arg(pending.FirstName));
    };
    const FolderLock lock(QFileInfo(file).absolutePath());
    if (!lock.Held())
        throw failed();
    Version current;
    QString error;
    if (!ReadWholeFile(file, current.Bytes, current.Exists, error))
        throw failed();
    RemoveLeftovers();
    ParsedConf parsed = ParseConf(current.Bytes);

    // A file that does not parse in full is replaced only once a whole copy of it is kept.
    QString damagedCopy;
    if (current.Exists && parsed.Damaged) {
        damagedCopy = DamagedCopyName(current.Bytes);
        error = KeepCopy(damagedCopy, current.Bytes);
        NoteDamage(current.Bytes, error);
        if (!error.isEmpty())
            throw ERegistryException(
                QStringLiteral("The settings file %1 holds text that could not be read, and no "
                               "whole copy of it could be kept (%2), so it was left as it is. "
                               "Make room on the disk, or move the file aside")
                    .arg(Native(file), error));
    }

    for (const QString& key : pending.Clears) {
        const auto it = parsed.Values.find(key);
        if (it != parsed.Values.end() && !pending.Values.contains(key))
            *it = StoredValue{};
    }
    for (auto it = pending.Values.cbegin(); it != pending.Values.cend(); ++it)
        parsed.Values.insert(it.key(), it.value());
    const QByteArray content = SerializeConf(parsed.Values);

    // Nothing stored is overwritten unseen: a version this store never saw is kept first.
    const bool changed = current.Exists && (!FKnown || current != *FKnown);
    if (changed && current.Bytes != content) {
        const QString kept =
            damagedCopy.isEmpty() ? KeepChangedVersion(current.Bytes) : damagedCopy;
        FChangeReport = QStringLiteral("The settings file %1 was changed by another program "
                                       "while Klemora ran; that version was kept as %2")
                            .arg(Native(file), Native(kept));
    }

    if (!current.Exists || current.Bytes != content) {
        if (!ReplaceFileWhole(file, content).isEmpty())
            throw failed();
    }
    FKnown = Version{true, content};
    FSnapshot.Valid = false;
}

void TRegLink::RemoveLeftovers()
{
    // Temporary files a killed save may have left; under the lock, no save is using one.
    const QFileInfo file(FileName());
    QDir folder(file.absolutePath());
    for (const QString& name :
         folder.entryList({file.fileName() + QStringLiteral("*.saving")}, QDir::Files))
        folder.remove(name);
}

QString TRegLink::KeepChangedVersion(const QByteArray& content)
{
    const QString file = FileName();
    const QDateTime now = QDateTime::fromMSecsSinceEpoch(Services().Clock->UtcMsecsSinceEpoch());
    const QString stem =
        file + QStringLiteral(".changed-") + now.toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString copy = stem;
    for (int n = 2; QFileInfo::exists(copy); ++n)
        copy = stem + u'-' + QString::number(n);
    const QString error = KeepCopy(copy, content);
    if (!error.isEmpty())
        throw ERegistryException(
            QStringLiteral("The settings file %1 was changed by another program while Klemora "
                           "ran, and no copy of that version could be kept (%2), so it was left "
                           "as it is. Make room on the disk, or move the file aside")
                .arg(Native(file), error));
    return copy;
}

// Writes a copy whole and reads it back; the reason when that fails.
QString TRegLink::KeepCopy(const QString& copy, const QByteArray& content)
{
    QByteArray there;
    bool exists = false;
    QString error;
    if (ReadWholeFile(copy, there, exists, error) && exists && there == content)
        return {}; // kept already
    error = ReplaceFileWhole(copy, content);
    if (!error.isEmpty())
        return error;
    if (!ReadWholeFile(copy, there, exists, error))
        return error;
    if (!exists || there != content)
        return QStringLiteral("the copy did not read back the same");
    return {};
}

QString TRegLink::DamagedCopyName(const QByteArray& content) const
{
    const QByteArray hash = QCryptographicHash::hash(content, QCryptographicHash::Sha1).toHex();
    return FileName() + QStringLiteral(".damaged-") + QString::fromLatin1(hash.left(12));
}

void TRegLink::NoteDamage(const QByteArray& content, const QString& copyError)
{
    // Once for each damaged version met.
    const QByteArray hash = QCryptographicHash::hash(content, QCryptographicHash::Sha1);
    if (FDamageSeen.contains(hash))
        return;
    FDamageSeen.insert(hash);
    const QString file = FileName();
    if (copyError.isEmpty())
        FDamageReport = QStringLiteral("The settings file %1 holds text that could not be read; "
                                       "a copy of it was kept as %2")
                            .arg(Native(file), Native(DamagedCopyName(content)));
    else
        FDamageReport =
            QStringLiteral("The settings file %1 holds text that could not be read, and no copy "
                           "of it could be kept (%2); it will not be replaced until one can be")
                .arg(Native(file), copyError);
}

std::optional<QString> TRegLink::TakeDamageReport()
{
    return std::exchange(FDamageReport, std::nullopt);
}

std::optional<QString> TRegLink::TakeChangeReport()
{
    return std::exchange(FChangeReport, std::nullopt);
}

TRegLink::Update::Update(TRegLink& store) : FStore(store)
{
    FStore.FPending.emplace();
}

TRegLink::Update::~Update()
{
    FStore.FPending.reset();
}

void TRegLink::Update::Commit()
{
    FStore.CommitPending();
}

void TRegLink::WriteString(const QString& section, const QString& name, const QString& value)
{
    Write(section, name, StoredValue{value});
}

QString TRegLink::ReadString(const QString& section, const QString& name,
                             const QString& defaultValue)
{
    return ReadText(section, name).value_or(defaultValue);
}

void TRegLink::WriteInteger(const QString& section, const QString& name, qint32 value)
{
    Write(section, name, StoredValue{QString::number(value)});
}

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

bool TRegLink::ReadBool(const QString& section, const QString& name, bool defaultValue)
{
    return ReadInteger(section, name, defaultValue ? 1 : 0) != 0;
}

void TRegLink::ClearValue(const QString& section, const QString& name)
{
    Write(section, name, StoredValue{}, true);
}

void TRegLink::WriteStoredValue(const QString& section, const QString& name,
                                const StoredValue& value)
{
    Write(section, name, value);
}
