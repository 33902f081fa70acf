#pragma once

#include <QHash>
#include <QString>
#include <optional>

// Answers that take long to work out and change only with what they were worked out from, kept
// from one run to the next in a file of the user's cache: a first line naming what they came
// from (the fingerprint), then a line "key<TAB>answer" each. A file of another fingerprint, or
// one that cannot be read or makes no sense, counts as none; one that cannot be written costs
// the next run the time only.
class RememberedAnswers
{
public:
    RememberedAnswers(QString path, QString fingerprint);

    // Read from the file the first time.
    std::optional<QString> Find(const QString& key) const;
    // Kept, and the file written with it. A key or answer that would break a line is kept for
    // this run only.
    void Remember(const QString& key, const QString& answer);

private:
    void Load() const;

    QString FPath, FFingerprint;
    mutable bool FLoaded = false;
    mutable QHash<QString, QString> FAnswers;
};
