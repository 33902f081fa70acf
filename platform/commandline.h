#pragma once

#include <QString>
#include <QStringList>

class Translations;

// What the command line asks for, answered before anything connects to a display: --help and
// --version are answered and end the program; anything else but nothing is refused.
struct CommandLineAnswer
{
    bool Answered = false; // the program ends with Status once Out and Error are written
    int Status = 0;        // 0, or 2 for a command line that cannot be taken
    QString Out;           // for standard output
    QString Error;         // for standard error
    // The clocks asked for without a display (--print, --json, --waybar), at a moment typed
    // (--at) or now; answered by the program, which knows the clocks.
    enum class Report
    {
        None,
        Print,
        Json,
        Waybar
    } Clocks = Report::None;
    QString At;
    // A call to the bar running on this display (--show-at, --show-now, --planner).
    enum class Call
    {
        None,
        ShowAt,
        ShowNow,
        Planner
    } Bar = Call::None;
};
CommandLineAnswer AnswerCommandLine(const QStringList& arguments, const Translations& texts,
                                    const QString& version);

// Writes the answer's texts; what went wrong where the answer could not be written (a closed or
// full standard output), for standard error; empty where it was written.
QString WriteAnswer(const CommandLineAnswer& answer, const Translations& texts);
