#pragma once

#include <QString>

// The bar started at login: an entry klemora.desktop in the user's XDG autostart folder
// ($XDG_CONFIG_HOME/autostart). It is on where the entry stands there, as a file or as a link
// to one (the README suggests linking the menu entry), and does not say Hidden=true.
class Autostart
{
public:
    explicit Autostart(const QString& folder = DefaultFolder());
    static QString DefaultFolder();

    QString EntryPath() const { return FEntry; }
    bool IsOn() const;
    // Writes the entry whole (in place of a link or a hidden one), starting program; what went
    // wrong, with where, or empty.
    QString TurnOn(const QString& program) const;
    // Removes the entry, a link too (never what it leads to); what went wrong, or empty.
    QString TurnOff() const;

    // program as the Exec key of a desktop entry takes it: quoted where it must be, "%"
    // doubled; empty where no entry can name it (a line break in it).
    static QString ExecValue(const QString& program);

private:
    QString FEntry;
};
