#include "zones/timezones.h"

#include "platform/posix/wholefile.h"
#include "zones/searchkey.h"
#include "zones/tzfile.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QHash>
#include <QPointer>
#include <QSet>
#include <QTimeZone>

#include <ctime>
#include <memory>
#include <utility>

namespace {

bool IsNameCharacter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') ||
           c == u'_' || c == u'-' || c == u'+';
}

std::int64_t SecondsOf(std::int64_t utcMs)
{
    return utcMs / 1000 - (utcMs % 1000 < 0 ? 1 : 0);
}

std::int64_t MsOf(std::int64_t seconds)
{
    constexpr std::int64_t most = std::numeric_limits<std::int64_t>::max() / 1000;
    return seconds >= most ? std::numeric_limits<std::int64_t>::max() : seconds * 1000;
}

class SystemZones final : public TimeZones
{
public:
    QStringList Ids() const override
    {
        if (!FIds)
            FIds = ReadIds();
        return *FIds;
    }

    bool IsKnown(const QString& id) const override { return Rules(id) != nullptr; }

    Offset OffsetAt(const QString& id, std::int64_t utcMs) const override
    {
        const ZoneRules* rules = Rules(id);
        if (!rules)
            return {};
        const ZoneRules::Period period = rules->At(SecondsOf(utcMs));
        return Offset{period.Offset, MsOf(period.Until), period.Abbreviation, period.Daylight};
    }

    std::optional<Change> NextChange(const QString& id, std::int64_t utcMs) const override
    {
        const ZoneRules* rules = Rules(id);
        if (!rules)
            return std::nullopt;
        ZoneRules::Period period = rules->At(SecondsOf(utcMs));
        const int offset = period.Offset;
        // Some transitions change only the zone's abbreviation or its daylight flag.
        for (int step = 0; step < 8; ++step) {
            if (period.Until == std::numeric_limits<std::int64_t>::max())
                return std::nullopt;
            const std::int64_t at = period.Until;
            period = rules->At(at);
            if (period.Offset != offset)
                return Change{MsOf(at), offset, period.Offset};
        }
        return std::nullopt;
    }

    int LocalOffsetAt(std::int64_t utcMs) const override
    {
        tzset(); // TZ may have changed
        const std::time_t t = static_cast<std::time_t>(SecondsOf(utcMs));
        std::tm local{};
        return localtime_r(&t, &local) ? static_cast<int>(local.tm_gmtoff) : 0;
    }

    unsigned Generation() const override { return FGeneration; }

    const std::vector<TableEntry>& Table() const override
    {
        if (!FTable)
            FTable = ReadTable();
        return *FTable;
    }

    std::optional<GeoPoint> MainPlace(const QString& id) const override
    {
        const TableEntry* entry = EntryOf(id);
        return entry ? std::optional<GeoPoint>(entry->Place) : std::nullopt;
    }

    QString CountryOf(const QString& id) const override
    {
        const TableEntry* entry = EntryOf(id);
        return entry ? entry->Country : QString();
    }

    QStringList OtherNames(const QString& id) const override
    {
        LinkedZone(id); // reads the list of links
        return FOtherNames.value(id);
    }

    QString MainName(const QString& id) const override
    {
        if (!Rules(id))
            return {};
        // An older name is a link to the zone's file, or named in the database's list of
        // links: the main name is where it leads.
        const QString folder = Folder();
        QString name = id; // as the file system has it: "us/eastern" is "US/Eastern"
        if (!QFileInfo::exists(folder + u'/' + id))
            name = AnyCase().value(SearchKey(id), id);
        QString main = LinkedZone(name);
        if (main.isEmpty()) {
            main = name;
            const LinkTarget target = FollowLinks(folder + u'/' + name);
            const QString base = QFileInfo(folder).canonicalFilePath() + u'/';
            if (target.Error.isEmpty() && target.Path.startsWith(base))
                main = target.Path.mid(base.size());
        }
        return main;
    }

private:
    // The table's line of a known zone: its own, or that of the zone an older name leads to
    // (zones the database merged keep their own line and country).
    const TableEntry* EntryOf(const QString& id) const
    {
        if (Rules(id))
            for (const TableEntry& entry : Table())
                if (entry.Id == id)
                    return &entry;
        const QString main = MainName(id);
        if (main.isEmpty())
            return nullptr;
        for (const TableEntry& entry : Table())
            if (entry.Id.compare(main, Qt::CaseInsensitive) == 0)
                return &entry;
        return nullptr;
    }

    static QString Folder()
    {
        const QString folder = qEnvironmentVariable("TZDIR");
        return QFileInfo(folder).isAbsolute() ? folder : QStringLiteral("/usr/share/zoneinfo");
    }

    // The zones of the database's table of zones by country, and UTC.
    QStringList ReadIds() const
    {
        QSet<QString> ids{QStringLiteral("UTC")};
        for (const TableEntry& entry : Table())
            ids.insert(entry.Id);
        if (ids.size() == 1) {
            // No tables: what Qt finds, without its names for fixed offsets ("UTC+05:30").
            for (const QByteArray& id : QTimeZone::availableTimeZoneIds())
                if (id.contains('/'))
                    ids.insert(QString::fromLatin1(id));
        }
        QStringList sorted(ids.cbegin(), ids.cend());
        sorted.sort();
        return sorted;
    }

    // zone.tab: one line a zone, each with one country; zone1970.tab where it is missing.
    static std::vector<TableEntry> ReadTable()
    {
        std::vector<TableEntry> table;
        for (const char* name : {"zone.tab", "zone1970.tab"}) {
            QByteArray content;
            bool exists = false;
            QString error;
            if (!ReadWholeFile(Folder() + u'/' + QLatin1String(name), content, exists, error))
                continue;
            for (const QByteArray& line : content.split('\n')) {
                const QList<QByteArray> fields = line.split('\t');
                std::optional<GeoPoint> place;
                if (line.startsWith('#') || fields.size() < 3 ||
                    !(place = ParseCoordinates(fields[1])))
                    continue;
                TableEntry entry{QString::fromUtf8(fields[0].left(2)), QString::fromUtf8(fields[2]),
                                 *place,
                                 fields.size() > 3 ? QString::fromUtf8(fields[3]) : QString()};
                if (IsZoneName(entry.Id))
                    table.push_back(std::move(entry));
            }
            if (!table.empty())
                break;
        }
        return table;
    }

    // "+404251-0740023" or "-3352+15113": degrees, minutes and perhaps seconds.
    static std::optional<GeoPoint> ParseCoordinates(const QByteArray& text)
    {
        const qsizetype split =
            text.indexOf('+', 1) > 0 ? text.indexOf('+', 1) : text.indexOf('-', 1);
        if (split < 0)
            return std::nullopt;
        const auto angle = [](QByteArray part, int degreeDigits) -> std::optional<double> {
            if (part.size() < 1 + degreeDigits + 2 || (part[0] != '+' && part[0] != '-'))
                return std::nullopt;
            const double sign = part[0] == '-' ? -1 : 1;
            part = part.mid(1);
            bool ok = true;
            double value = 0, unit = 1;
            for (qsizetype at = 0; at < part.size() && ok; unit /= 60) {
                const qsizetype digits = at == 0 ? degreeDigits : 2;
                value += part.mid(at, digits).toInt(&ok) * unit;
                at += digits;
            }
            return ok ? std::optional<double>(sign * value) : std::nullopt;
        };
        const auto latitude = angle(text.left(split), 2);
        const auto longitude = angle(text.mid(split), 3);
        if (!latitude || !longitude)
            return std::nullopt;
        return GeoPoint{*latitude, *longitude};
    }

    // The zone's rules, read from its file the first time it is wanted; null where the database
    // holds no zone of that name.
    const ZoneRules* Rules(const QString& id) const
    {
        // The database itself is watched from the first look on: a zone not found (none
        // installed yet, or not this one) is found once it comes. Another TZDIR is another
        // database.
        if (const QString folder = Folder(); folder != FFolder) {
            if (!FFolder.isEmpty())
                DatabaseChanged();
            FFolder = folder;
        }
        Watch({});
        const auto known = FLoaded.constFind(id);
        if (known != FLoaded.cend())
            return known->get();
        std::shared_ptr<const ZoneRules> rules;
        if (IsZoneName(id) && PrefixedZone(id).isEmpty()) {
            rules = Load(id);
            if (!rules) {
                // "europe/london" where the file system tells case: the name as it is there.
                const QString there = AnyCase().value(SearchKey(id));
                if (!there.isEmpty() && there != id)
                    rules = Load(there);
            }
            if (!rules) {
                // An older name whose link file is not installed (Debian 13 moved them to
                // tzdata-legacy): the database's own list of links still names its zone.
                const QString zone = LinkedZone(id);
                if (!zone.isEmpty())
                    rules = Rules(zone) ? FLoaded.value(zone) : nullptr;
            }
        }
        return FLoaded.insert(id, rules)->get();
    }

    // The zone an older name stands for, from the links of the database's source (tzdata.zi:
    // "L Europe/Kyiv Europe/Kiev"), in any case; empty where it names none.
    QString LinkedZone(const QString& id) const
    {
        if (!FLinks) {
            FLinks.emplace();
            QByteArray content;
            bool exists = false;
            QString error;
            if (ReadWholeFile(Folder() + QStringLiteral("/tzdata.zi"), content, exists, error)) {
                for (const QByteArray& line : content.split('\n')) {
                    if (!line.startsWith("L "))
                        continue;
                    const QList<QByteArray> fields = line.simplified().split(' ');
                    if (fields.size() != 3)
                        continue;
                    const QString target = QString::fromUtf8(fields[1]);
                    const QString link = QString::fromUtf8(fields[2]);
                    if (IsZoneName(target) && IsZoneName(link)) {
                        FLinks->insert(SearchKey(link), target);
                        FLinkNames.insert(SearchKey(link), link);
                    }
                }
            }
            // And the other way round: each zone's other names, whatever chain they go by.
            FOtherNames.clear();
            for (auto it = FLinks->cbegin(); it != FLinks->cend(); ++it) {
                QString zone = it.value();
                for (int step = 0; step < 8 && FLinks->contains(SearchKey(zone)); ++step)
                    zone = FLinks->value(SearchKey(zone));
                FOtherNames[zone] << LinkName(it.key());
            }
            for (QStringList& names : FOtherNames)
                names.sort();
        }
        // A link may lead to another link; a few steps are more than the database takes.
        QString zone = id;
        for (int step = 0; step < 8; ++step) {
            const QString next = FLinks->value(SearchKey(zone));
            if (next.isEmpty())
                break;
            zone = next;
        }
        return zone == id ? QString() : zone;
    }

    // A link's name as the database spells it, from its search key.
    QString LinkName(const QString& key) const { return FLinkNames.value(key, key); }

    std::shared_ptr<const ZoneRules> Load(const QString& id) const
    {
        const QString file = Folder() + u'/' + id;
        QByteArray content;
        bool exists = false;
        QString error;
        if (!ReadWholeFile(file, content, exists, error, 1024 * 1024) || !exists)
            return nullptr;
        std::optional<ZoneRules> rules = ZoneRules::Parse(content);
        if (!rules)
            return nullptr;
        Watch(file);
        return std::make_shared<const ZoneRules>(std::move(*rules));
    }

    const QHash<QString, QString>& AnyCase() const
    {
        if (!FAnyCase) {
            FAnyCase.emplace();
            const QString folder = Folder();
            QDirIterator it(folder, QDir::Files | QDir::System, QDirIterator::Subdirectories);
            while (it.hasNext()) {
                const QString name = it.next().mid(folder.size() + 1);
                if (!name.startsWith(QLatin1String("posix/")) &&
                    !name.startsWith(QLatin1String("right/")) && IsZoneName(name))
                    FAnyCase->insert(SearchKey(name), name);
            }
        }
        return *FAnyCase;
    }

    // A zone file replaced (a tzdata update renames new files over the old ones), or files
    // added to the database or to a folder on the way to it where it is missing yet, make every
    // zone be read afresh, those not found before too. (file: a zone's, or none)
    void Watch(const QString& file) const
    {
        if (!QCoreApplication::instance())
            return;
        if (!FWatcher) {
            FWatcher = new QFileSystemWatcher(QCoreApplication::instance());
            const auto changed = [this] { DatabaseChanged(); };
            QObject::connect(FWatcher, &QFileSystemWatcher::fileChanged, FWatcher, changed);
            QObject::connect(FWatcher, &QFileSystemWatcher::directoryChanged, FWatcher, changed);
        }
        QString folder = Folder();
        while (!QFileInfo::exists(folder) && QFileInfo(folder).absolutePath() != folder)
            folder = QFileInfo(folder).absolutePath();
        QStringList paths;
        for (const QString& path :
             {file, file.isEmpty() ? QString() : QFileInfo(file).absolutePath(), folder})
            if (!path.isEmpty() && !FWatched.contains(path) && QFileInfo::exists(path)) {
                FWatched.insert(path);
                paths << path;
            }
        if (!paths.isEmpty())
            FWatcher->addPaths(paths);
    }

    void DatabaseChanged() const
    {
        FLoaded.clear();
        FAnyCase.reset();
        FLinks.reset();
        FIds.reset();
        FTable.reset();
        if (FWatcher && !FWatched.isEmpty())
            FWatcher->removePaths(QStringList(FWatched.cbegin(), FWatched.cend()));
        FWatched.clear();
        ++FGeneration;
    }

    mutable QHash<QString, std::shared_ptr<const ZoneRules>> FLoaded;
    mutable std::optional<QHash<QString, QString>> FAnyCase; // name as a search key → name
    mutable std::optional<QHash<QString, QString>> FLinks;   // older name as a search key → zone
    mutable QHash<QString, QString> FLinkNames;              // … → the older name as spelt
    mutable QHash<QString, QStringList> FOtherNames;         // zone → its older names
    mutable std::optional<QStringList> FIds;
    mutable std::optional<std::vector<TableEntry>> FTable;
    mutable QPointer<QFileSystemWatcher> FWatcher;
    mutable QSet<QString> FWatched;
    mutable unsigned FGeneration = 0;
    mutable QString FFolder; // the database the caches were taken from
};

} // namespace

QString PrefixedZone(const QString& id)
{
    for (const QLatin1String prefix : {QLatin1String("right/"), QLatin1String("posix/")})
        if (id.startsWith(prefix, Qt::CaseInsensitive))
            return id.mid(prefix.size());
    return {};
}

bool IsZoneName(const QString& id)
{
    if (id.isEmpty() || id.size() > 255)
        return false;
    for (const QStringView part : QStringView(id).split(u'/')) {
        if (part.isEmpty())
            return false;
        for (const QChar c : part)
            if (!IsNameCharacter(c))
                return false;
    }
    return true;
}

TimeZones& SystemTimeZones()
{
    static SystemZones zones;
    return zones;
}

namespace {

TimeZones* Installed = nullptr;

} // namespace

TimeZones& ZonesInUse()
{
    return Installed ? *Installed : SystemTimeZones();
}

ScopedTimeZones::ScopedTimeZones(TimeZones& zones) : FSaved(std::exchange(Installed, &zones)) {}

ScopedTimeZones::~ScopedTimeZones()
{
    Installed = FSaved;
}
