/*
 * Turns starting at login on and off by writing or deleting one desktop entry, whose path is fixed
 * at construction. No state is kept besides that path: IsOn reads the disk afresh on each call, so
 * changes made by other programs count. TurnOn passes the program through ExecValue first, so a
 * path that cannot be named fails before the disk is touched. TurnOn and TurnOff return an empty
 * string for success.
 */
#include "platform/posix/autostart.h"

#include "platform/biditext.h"
#include "platform/posix/wholefile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <cerrno>
#include <unistd.h>

namespace {

class AutostartTexts
{
    // Gives tr() the context "Autostart"; translations are looked up under that name, so changing
    // it loses them.
    Q_DECLARE_TR_FUNCTIONS(Autostart)
};

} // namespace

Autostart::Autostart(const QString& folder) : FEntry(folder + QStringLiteral("/klemora.desktop")) {}

QString Autostart::DefaultFolder()
{
    QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    // An unset or empty variable is not absolute either, so it too falls back to ~/.config.
    if (!QFileInfo(config).isAbsolute())
        config = QDir::homePath() + QStringLiteral("/.config");
    return config + QStringLiteral("/autostart");
}

// An entry that cannot be read or is over 1 MB counts as off, like a missing one; the reason is
// dropped.
bool Autostart::IsOn() const
{
    QByteArray content;
    bool exists = false;
    QString error;
    // Through a link as the session starter follows it; a link to nothing starts nothing.
    if (!ReadWholeFile(FEntry, content, exists, error, 1024 * 1024) || !exists)
        return false;
    // Hidden counts only inside the main group: the same line under another heading is passed
    // over.
    bool inEntry = false;
    for (const QByteArray& raw : content.split('\n')) {
        const QByteArray line = raw.trimmed();
        if (line.startsWith('['))
            inEntry = line == "[Desktop Entry]";
        else if (const qsizetype equals = line.indexOf('=');
                 inEntry && equals > 0 && line.left(equals).trimmed() == "Hidden" &&
                 line.mid(equals + 1).trimmed() == "true")
            return false;
    }
    return true;
}

QString Autostart::ExecValue(const QString& program)
{
    if (program.contains(u'\n') || program.contains(u'\r') || program.isEmpty())
        return {};
    static const QString reserved = QStringLiteral(" \t\"'\\><~|&;$*?#()`");
    bool quote = false;
    for (const QChar c : program)
        quote = quote || reserved.contains(c);
    // Two layers of escaping, in this order: /opt/a$b is first quoted as "/opt/a\$b", then its
    // backslash is doubled, giving "/opt/a\\$b".
    QString value;
    for (const QChar c : program) {
        if (c == u'%') {
            value += QStringLiteral("%%");
            continue;
        }
        if (quote && (c == u'"' || c == u'`' || c == u'$' || c == u'\\'))
            value += u'\\';
        value += c;
    }
    if (quote)
        value = u'"' + value + u'"';
    // The string escapes of every value come on top: a backslash is written twice.
    return value.replace(u'\\', QStringLiteral("\\\\"));
}

QString Autostart::TurnOn(const QString& program) const
{
    const QString exec = ExecValue(program);
    if (exec.isEmpty())
        return AutostartTexts::tr("the program's path %1 cannot be named in an autostart entry")
            .arg(PathInMessage(program));
    // The folder must exist first, since ReplaceFileWhole opens it and makes none.
    const QString folder = QFileInfo(FEntry).path();
    if (const QString error = MakeFolders(folder); !error.isEmpty())
        return AutostartTexts::tr("the folder %1 could not be made (%2)")
            .arg(PathInMessage(folder), error);
    const QByteArray entry = QStringLiteral("[Desktop Entry]\n"
                                            "Type=Application\n"
                                            "Name=Klemora\n"
                                            "Comment=World clocks in a bar across the screen\n"
                                            "Exec=%1\n"
                                            "Icon=klemora\n"
                                            "Terminal=false\n"
                                            "X-GNOME-Autostart-enabled=true\n")
                                 .arg(exec)
                                 .toUtf8();
    // A link there is replaced by the file, never followed: what it leads to stays as it is.
    const ReplaceResult written = ReplaceFileWhole(FEntry, entry);
    // Replaced is tested, not Error: if only syncing the folder failed, the entry is in place all
    // the same.
    if (!written.Replaced)
        return AutostartTexts::tr("%1 could not be written (%2)")
            .arg(PathInMessage(FEntry), written.Error);
    return {};
}

QString Autostart::TurnOff() const
{
    // An entry already gone is success.
    if (::unlink(QFile::encodeName(FEntry).constData()) != 0 && errno != ENOENT)
        return AutostartTexts::tr("%1 could not be removed (%2)")
            .arg(PathInMessage(FEntry), SystemReason(errno));
    return {};
}
