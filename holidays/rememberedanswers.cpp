/*
 * Keeps answers by key in memory and in a small text file, read at the first question and
 * rewritten whole at each new answer. The file's first line is the fingerprint, and a file with
 * another one is ignored, so answers do not outlive what they were worked out from.
 */
#include "holidays/rememberedanswers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

// More than any number of countries and languages takes: a bigger file is not ours.
constexpr qint64 MostBytes = 256 * 1024;

bool FitsOnALine(const QString& text)
{
    return !text.contains(u'\t') && !text.contains(u'\n') && !text.contains(u'\r');
}

} // namespace

RememberedAnswers::RememberedAnswers(QString path, QString fingerprint)
    : FPath(std::move(path)), FFingerprint(std::move(fingerprint))
{
}

void RememberedAnswers::Load() const
{
    // Set before reading, so a missing or refused file is not tried again at each question.
    FLoaded = true;
    QFile file(FPath);
    if (!file.open(QIODevice::ReadOnly) || file.size() > MostBytes)
        return;
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
    if (lines.isEmpty() || lines.first() != FFingerprint)
        return;
    QHash<QString, QString> answers;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const qsizetype tab = lines[i].indexOf(u'\t');
        // No tab, or an empty key. The answers are gathered apart, so one bad line leaves FAnswers
        // untouched.
        if (tab <= 0)
            return; // not a file of ours after all
        answers.insert(lines[i].left(tab), lines[i].mid(tab + 1));
    }
    FAnswers = std::move(answers);
}

std::optional<QString> RememberedAnswers::Find(const QString& key) const
{
    if (!FLoaded)
        Load();
    const auto it = FAnswers.constFind(key);
    // An empty answer that was remembered is still an answer, unlike nullopt.
    return it == FAnswers.cend() ? std::nullopt : std::optional<QString>(*it);
}

void RememberedAnswers::Remember(const QString& key, const QString& answer)
{
    if (!FLoaded)
        Load();
    // Kept in memory first: an answer that cannot be written still serves this run.
    FAnswers.insert(key, answer);
    if (!FitsOnALine(key) || !FitsOnALine(answer) || !FitsOnALine(FFingerprint) || key.isEmpty())
        return;
    QByteArray text = FFingerprint.toUtf8() + '\n';
    for (auto it = FAnswers.cbegin(); it != FAnswers.cend(); ++it)
        if (!it.key().isEmpty() && FitsOnALine(it.key()) && FitsOnALine(it.value()))
            text += it.key().toUtf8() + '\t' + it.value().toUtf8() + '\n';
    // Whole or not at all: a reader never sees half a file.
    QDir().mkpath(QFileInfo(FPath).absolutePath());
    QSaveFile file(FPath);
    // Without commit() the earlier file stays as it was.
    if (file.open(QIODevice::WriteOnly) && file.write(text) == text.size())
        file.commit();
}
