#pragma once

#include <QDBusConnection>
#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <optional>

// What the bar has to tell at a moment (a reminder due, a change of clocks ahead), and the
// answer it may get: snooze for ten minutes, or dismiss.
struct Notice
{
    int Key = 0; // the teller's: which reminder, or 0
    QString Title;
    QString Body;
    bool Snooze = true; // offers "Snooze 10 min"
};

Q_DECLARE_METATYPE(Notice)

// Where notices are shown. A service that cannot show one says so (Failed), so that another
// shows it.
class NoticeService : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    virtual void Show(const Notice& notice) = 0;

signals:
    void Snoozed(int key);
    void Dismissed(int key);
    void Failed(const Notice& notice);
};

// The desktop's notifications (org.freedesktop.Notifications on the session bus): with
// "Snooze 10 min" and "Dismiss" where the server offers actions, the text escaped where it
// reads markup. Failed where no server answers.
class DBusNotices final : public NoticeService
{
    Q_OBJECT
public:
    explicit DBusNotices(const QDBusConnection& bus, QObject* parent = nullptr);
    void Show(const Notice& notice) override;

private slots:
    void ActionInvoked(uint id, const QString& action);
    void NotificationClosed(uint id, uint reason);

private:
    void Notify(const Notice& notice);

    QDBusConnection FBus;
    std::optional<QStringList> FCapabilities; // asked once, at the first notice
    QHash<uint, int> FShown;                  // the server's ids, and the keys they tell
};
