#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QString>
#include <QTimer>

// Notices a change of the settings file made by anyone (the bar's own saves too): written in
// place, replaced by a rename as editors save, or reached through other links than before.
// The folders along the links are watched as well as the file, since a rename leaves nothing
// of the old file to watch. Settled is signalled once nothing has changed for settleMs, so
// that a file still being written is not read half.
class SettingsWatch : public QObject
{
    Q_OBJECT
public:
    explicit SettingsWatch(const QString& file, int settleMs = 700, QObject* parent = nullptr);

signals:
    void Settled();

private:
    void Arm();
    void Stirred();

    QString FFile;
    QFileSystemWatcher FWatcher;
    QTimer FSettle;
};
