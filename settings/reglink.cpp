#include "reglink.h"

#include "errors.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QSettings>
#include <QStandardPaths>
#include <QStringDecoder>

namespace {

// A marker type for values stored in a form other than text (QSettings' @Variant(...) and
// @ByteArray(...) forms): reading one as text is an error.
struct TypedValue
{
    QString Raw;
};

} // namespace

Q_DECLARE_METATYPE(TypedValue)

namespace {

const QString GeneralGroup = QStringLiteral("General");

// Files whose last reading met text that is not a setting. Their readable values are still
// used; the file is copied aside before anything is written to it.
QSet<QString>& DamagedFiles()
{
    static QSet<QString> files;
    return files;
}

bool NeedsQuotes(const QString& text)
{
    if (text.isEmpty())
        return false;
    if (text.front().isSpace() || text.back().isSpace() || text.front() == u'"' ||
        text.front() == u'@' || text.front() == u';' || text.front() == u'#')
        return true;
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 32; });
}

QString Quoted(const QString& text)
{
    QString out = QStringLiteral("\"");
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '"':
            out += QStringLiteral("\\\"");
            break;
        case '\\':
            out += QStringLiteral("\\\\");
            break;
        case '\n':
            out += QStringLiteral("\\n");
            break;
        case '\r':
            out += QStringLiteral("\\r");
            break;
        case '\t':
            out += QStringLiteral("\\t");
            break;
        default:
            if (c.unicode() < 32)
                out += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QChar(u'0'));
            else
                out += c;
        }
    }
    return out + u'"';
}

// Reads a quoted value; false when it is not closed or followed by anything but spaces.
bool Unquote(QStringView raw, QString& out)
{
    qsizetype i = 1;
    for (; i < raw.size() && raw[i] != u'"'; ++i) {
        if (raw[i] != u'\\' || i + 1 >= raw.size()) {
            out += raw[i];
            continue;
        }
        const QChar e = raw[++i];
        if (e == u'n')
            out += u'\n';
        else if (e == u'r')
            out += u'\r';
        else if (e == u't')
            out += u'\t';
        else if (e == u'x' && i + 2 < raw.size()) {
            bool ok = false;
            out += QChar(raw.mid(i + 1, 2).toUShort(&ok, 16));
            if (!ok)
                return false;
            i += 2;
        } else
            out += e;
    }
    return i < raw.size() && raw.mid(i + 1).trimmed().isEmpty();
}

// The file format: INI as people write it by hand. Values are texts as written (commas and all),
// or quoted with C escapes; [General] is the top level.
bool ReadConf(QIODevice& device, QSettings::SettingsMap& map)
{
    const QByteArray bytes = device.readAll();
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString content = decoder.decode(bytes);
    bool ok = !decoder.hasError() && !bytes.contains('\0');
    QString group;
    for (QStringView line : QStringView(content).split(u'\n')) {
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(u';') || line.startsWith(u'#'))
            continue;
        if (line.startsWith(u'[')) {
            if (!line.endsWith(u']')) {
                ok = false;
                continue;
            }
            group = line.mid(1, line.size() - 2).trimmed().toString();
            if (group == GeneralGroup)
                group.clear();
            else if (group == QStringLiteral("%General"))
                group = GeneralGroup;
            continue;
        }
        const qsizetype eq = line.indexOf(u'=');
        if (eq <= 0) {
            ok = false;
            continue;
        }
        const QString key = line.left(eq).trimmed().toString();
        const QStringView raw = line.mid(eq + 1).trimmed();
        QVariant value;
        if (raw.startsWith(u'"')) {
            QString text;
            if (!Unquote(raw, text)) {
                ok = false;
                continue;
            }
            value = text;
        } else if (raw.startsWith(u"@@")) {
            value = raw.mid(1).toString();
        } else if (raw.startsWith(u'@') && raw.contains(u'(')) {
            value = QVariant::fromValue(TypedValue{raw.toString()});
        } else {
            value = raw.toString();
        }
        map.insert(group.isEmpty() ? key : group + u'/' + key, value);
    }
    if (const auto* file = qobject_cast<const QFile*>(&device)) {
        if (ok)
            DamagedFiles().remove(file->fileName());
        else
            DamagedFiles().insert(file->fileName());
    }
    return true; // keep what could be read
}

bool WriteConf(QIODevice& device, const QSettings::SettingsMap& map)
{
    QString out;
    QString currentGroup = QStringLiteral("\x01"); // none yet
    // The top level first, then each group.
    for (const bool topLevel : {true, false}) {
        for (auto it = map.cbegin(); it != map.cend(); ++it) {
            const qsizetype slash = it.key().lastIndexOf(u'/');
            if ((slash < 0) != topLevel)
                continue;
            const QString group = slash < 0 ? QString() : it.key().left(slash);
            const QString key = it.key().mid(slash + 1);
            if (group != currentGroup) {
                if (!out.isEmpty())
                    out += u'\n';
                out += u'[' +
                       (group.isEmpty()         ? GeneralGroup
                        : group == GeneralGroup ? QStringLiteral("%General")
                                                : group) +
                       QStringLiteral("]\n");
                currentGroup = group;
            }
            QString text;
            if (it.value().userType() == qMetaTypeId<TypedValue>())
                text = it.value().value<TypedValue>().Raw;
            else {
                const QString value = it.value().toString();
                text = NeedsQuotes(value) ? Quoted(value) : value;
            }
            out += key + u'=' + text + u'\n';
        }
    }
    return device.write(out.toUtf8()) >= 0;
}

QSettings::Format ConfFormat()
{
    static const QSettings::Format format =
        QSettings::registerFormat(QStringLiteral("conf"), ReadConf, WriteConf, Qt::CaseSensitive);
    return format;
}

bool IsAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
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
    return Locate(QString()).File;
}

TRegLink::Location TRegLink::Locate(const QString& section) const
{
    const QString path = CompanyName + u'\\' + ProgramName + u'\\' + section;
    QStringList parts = path.split(u'\\');
    // An empty last component names no further level.
    if (parts.size() > 2 && parts.back().isEmpty())
        parts.removeLast();
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    Location location;
    location.File = base + u'/' + parts.value(0) + u'/' + parts.value(1) + QStringLiteral(".conf");
    location.Group = parts.mid(2).join(u'/');
    location.KeyPath = path;
    return location;
}

std::optional<QString> TRegLink::ReadText(const QString& section, const QString& name)
{
    const QVariant value = ReadStoredValue(section, name);
    if (!value.isValid())
        return std::nullopt;
    if (value.userType() == qMetaTypeId<TypedValue>())
        throw ERegistryException(QStringLiteral("Invalid data type for '%1'").arg(name));
    return value.toString();
}

void TRegLink::Write(const QString& section, const QString& name, const QVariant& value)
{
    const Location at = Locate(section);
    const QFileInfo file(at.File);
    const auto failedToCreate = [&] {
        return ERegistryException(QStringLiteral("Failed to create key %1").arg(at.KeyPath));
    };
    // The file is replaced as a whole (write a new one, then rename), so its folder must be
    // writable as well as the file itself.
    if (!QDir().mkpath(file.absolutePath()) || !QFileInfo(file.absolutePath()).isWritable() ||
        (file.exists() && !file.isWritable()))
        throw failedToCreate();
    QSettings settings(at.File, ConfFormat());
    if (DamagedFiles().contains(at.File))
        KeepCopyOfDamagedFile(at.File);
    settings.setValue(at.Group.isEmpty() ? name : at.Group + u'/' + name, value);
    settings.sync();
    if (settings.status() == QSettings::AccessError)
        throw ERegistryException(QStringLiteral("Failed to set data for '%1'").arg(name));
}

void TRegLink::KeepCopyOfDamagedFile(const QString& file)
{
    QFile source(file);
    if (!source.open(QIODevice::ReadOnly))
        return;
    const QByteArray content = source.readAll();
    const QString hash = QString::fromLatin1(
        QCryptographicHash::hash(content, QCryptographicHash::Sha1).toHex().left(12));
    if (hash == FLastCopiedDamage)
        return;
    const QString copy = file + QStringLiteral(".damaged-") + hash;
    if (!QFileInfo::exists(copy)) {
        QFile out(copy);
        if (!out.open(QIODevice::WriteOnly) || out.write(content) != content.size())
            return;
    }
    FLastCopiedDamage = hash;
    FDamageReport = QStringLiteral("The settings file %1 holds text that could not be read; "
                                   "a copy of it was kept as %2")
                        .arg(QDir::toNativeSeparators(file), QDir::toNativeSeparators(copy));
}

std::optional<QString> TRegLink::TakeDamageReport()
{
    return std::exchange(FDamageReport, std::nullopt);
}

void TRegLink::WriteString(const QString& section, const QString& name, const QString& value)
{
    Write(section, name, value);
}

QString TRegLink::ReadString(const QString& section, const QString& name,
                             const QString& defaultValue)
{
    return ReadText(section, name).value_or(defaultValue);
}

void TRegLink::WriteInteger(const QString& section, const QString& name, qint32 value)
{
    Write(section, name, QString::number(value));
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
    Write(section, name, value ? QStringLiteral("1") : QStringLiteral("0"));
}

bool TRegLink::ReadBool(const QString& section, const QString& name, bool defaultValue)
{
    return ReadInteger(section, name, defaultValue ? 1 : 0) != 0;
}

QVariant TRegLink::ReadStoredValue(const QString& section, const QString& name)
{
    const Location at = Locate(section);
    if (!QFileInfo::exists(at.File))
        return {};
    // One reader is kept; sync() reads the file again whenever it changed on disk.
    if (!FReader || FReader->fileName() != at.File)
        FReader = std::make_unique<QSettings>(at.File, ConfFormat());
    else
        FReader->sync();
    if (DamagedFiles().contains(at.File))
        KeepCopyOfDamagedFile(at.File);
    return FReader->value(at.Group.isEmpty() ? name : at.Group + u'/' + name);
}

void TRegLink::WriteStoredValue(const QString& section, const QString& name, const QVariant& value)
{
    Write(section, name, value);
}
