/*
 * Shows notices through the desktop's notification server over D-Bus, without blocking, and
 * reports what the user chose. Show first learns the server's capabilities if they are not known,
 * then Notify sends the notice. The id in the reply is stored in FShown with the notice's key,
 * which is how a later ActionInvoked is matched to its notice. Answers arrive through the event
 * loop, and errors come back as Failed.
 */
#include "reminders/notices.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QVariantMap>

namespace {

const QString Service = QStringLiteral("org.freedesktop.Notifications");
const QString Path = QStringLiteral("/org/freedesktop/Notifications");
const QString Interface = QStringLiteral("org.freedesktop.Notifications");

QDBusMessage Call(const QString& method)
{
    return QDBusMessage::createMethodCall(Service, Path, Interface, method);
}

} // namespace

DBusNotices::DBusNotices(const QDBusConnection& bus, QObject* parent)
    : NoticeService(parent), FBus(bus)
{
    FBus.connect(Service, Path, Interface, QStringLiteral("ActionInvoked"), this,
                 SLOT(ActionInvoked(uint, QString)));
    FBus.connect(Service, Path, Interface, QStringLiteral("NotificationClosed"), this,
                 SLOT(NotificationClosed(uint, uint)));
}

void DBusNotices::Show(const Notice& notice)
{
    if (!FBus.isConnected()) {
        emit Failed(notice);
        return;
    }
    if (FCapabilities) {
        Notify(notice);
        return;
    }
    // What the server offers is asked once; a server that does not answer shows nothing either.
    auto* watcher = new QDBusPendingCallWatcher(
        FBus.asyncCall(Call(QStringLiteral("GetCapabilities")), 5000), this);
    // The notice is captured by value, as Show has long returned when the answer comes.
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher, notice] {
        watcher->deleteLater();
        const QDBusPendingReply<QStringList> reply = *watcher;
        // No answer within 5000 ms arrives here as an error too.
        if (reply.isError()) {
            emit Failed(notice);
            return;
        }
        // Must be set before Notify, which reads it unchecked.
        FCapabilities = reply.value();
        Notify(notice);
    });
}

void DBusNotices::Notify(const Notice& notice)
{
    // Actions go in pairs, a key and its label: the key comes back in ActionInvoked, so only the
    // label is translated. Without server support the list stays empty and no buttons are asked
    // for.
    QStringList actions;
    if (notice.Snooze && FCapabilities->contains(QStringLiteral("actions")))
        actions << QStringLiteral("snooze") << NoticeService::tr("Snooze 10 min")
                << QStringLiteral("dismiss") << NoticeService::tr("Dismiss");
    // A server that reads markup would take a reminder's "<b>" as its own.
    const QString body = FCapabilities->contains(QStringLiteral("body-markup"))
                             ? notice.Body.toHtmlEscaped()
                             : notice.Body;
    QVariantMap hints;
    hints.insert(QStringLiteral("desktop-entry"), QStringLiteral("klemora"));
    // The specification wants a byte here, hence uchar; 1 is normal urgency.
    hints.insert(QStringLiteral("urgency"), QVariant::fromValue(uchar(1)));
    // The uint(0) replaces no earlier notification. As the last argument, 0 means never expire and
    // -1 leaves the time to the server.
    QDBusMessage call = Call(QStringLiteral("Notify"));
    // A reminder stays until it is answered.
    call << QStringLiteral("Klemora") << uint(0) << QStringLiteral("klemora") << notice.Title
         << body << actions << hints << int(notice.Snooze ? 0 : -1);
    auto* watcher = new QDBusPendingCallWatcher(FBus.asyncCall(call, 5000), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher, notice] {
        watcher->deleteLater();
        const QDBusPendingReply<uint> reply = *watcher;
        if (reply.isError()) {
            // Asked again next time: another server may have taken the name.
            FCapabilities.reset();
            emit Failed(notice);
            return;
        }
        FShown.insert(reply.value(), notice.Key);
    });
}

void DBusNotices::ActionInvoked(uint id, const QString& action)
{
    const auto shown = FShown.constFind(id);
    if (shown == FShown.cend())
        return; // another program's notification
    // Copied now, because removing the entry below invalidates the iterator.
    const int key = *shown;
    if (action == u"snooze")
        emit Snoozed(key);
    else if (action == u"dismiss")
        emit Dismissed(key);
    else
        return;
    // Most servers close the notification after an action; the others are asked to.
    FShown.remove(id);
    QDBusMessage close = Call(QStringLiteral("CloseNotification"));
    close << id;
    FBus.asyncCall(close);
}

void DBusNotices::NotificationClosed(uint id, uint)
{
    // Closing without an action emits nothing; the id is just forgotten, as the server may use it
    // again.
    FShown.remove(id);
}
