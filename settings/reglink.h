#pragma once

#include <QObject>
#include <QString>
#include <QVariant>
#include <memory>
#include <optional>

class QSettings;

// The settings store: texts, integers and flags under the key CompanyName\ProgramName\section.
// On Linux the key CompanyName\ProgramName is the file
// $XDG_CONFIG_HOME/CompanyName/ProgramName.conf; its top level holds the program key's own
// values ([General]) and each section is a group of that name. Every operation reads or writes
// the file as it is at that moment; every write is on disk before the operation returns.
class TRegLink : public QObject
{
    Q_OBJECT
public:
    explicit TRegLink(QObject* owner);
    ~TRegLink() override;

    QString ProgramName;
    QString CompanyName;

    void WriteString(const QString& section, const QString& name, const QString& value);
    QString ReadString(const QString& section, const QString& name, const QString& defaultValue);
    void WriteInteger(const QString& section, const QString& name, qint32 value);
    qint32 ReadInteger(const QString& section, const QString& name, qint32 defaultValue);
    void WriteBool(const QString& section, const QString& name, bool value);
    bool ReadBool(const QString& section, const QString& name, bool defaultValue);

    // A value in the form it is stored in, whatever that is (invalid when missing), and back:
    // for keeping values the program does not read.
    QVariant ReadStoredValue(const QString& section, const QString& name);
    void WriteStoredValue(const QString& section, const QString& name, const QVariant& value);

    // The file that holds a section's values.
    QString FileName() const;

    // Set when a file that did not parse in full was met: where a copy of it was kept. Taken
    // once, so it is reported once.
    std::optional<QString> TakeDamageReport();

private:
    struct Location
    {
        QString File;
        QString Group;
        QString KeyPath; // as the user sees it, e.g. "dorvani software\klemora\button1"
    };
    Location Locate(const QString& section) const;
    std::optional<QString> ReadText(const QString& section, const QString& name);
    void Write(const QString& section, const QString& name, const QVariant& value);
    void KeepCopyOfDamagedFile(const QString& file);

    std::unique_ptr<QSettings> FReader;
    std::optional<QString> FDamageReport;
    QString FLastCopiedDamage;
};

// The integer rule of stored texts: optional leading spaces; "$" or a leading "0x"/"0X" then
// hex digits up to FFFFFFFF (taken as 32 bits); or an optional sign and decimal digits within
// the 32-bit range; nothing after. nullopt where the text does not fit the rule.
std::optional<qint32> ParseStoredInteger(const QString& text);
