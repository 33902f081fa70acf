/*
 * Turns the program's arguments into one decision and writes out whatever text that decision
 * carries. AnswerCommandLine parses the arguments, checks them for refusals and fills a
 * CommandLineAnswer with an error, a text to print, a report of the clocks or a call to the
 * running bar. It writes nothing itself. WriteAnswer then takes the answer and sends its error and
 * output texts to the two standard streams. Both take their wording from the Translations passed
 * in, so neither needs Qt's own translated messages.
 */
#include "platform/commandline.h"

#include "platform/biditext.h"
#include "platform/translations.h"

#include <QCommandLineParser>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <unistd.h>

// Refusals are worked out first and end the function, so the choices further down can rely on a
// parsed line with at most one option from each exclusive group. Answered is set for a refusal,
// the help and the version; in the other cases the caller finds its work in Clocks, Bar and At.
CommandLineAnswer AnswerCommandLine(const QStringList& arguments, const Translations& texts,
                                    const QString& version)
{
    // Looks a text up at run time under the context "CommandLine". The literals handed to it are
    // wrapped in QT_TRANSLATE_NOOP with that same context, because the extraction tool cannot see
    // a text passed through a variable.
    const auto say = [&](const char* text) { return texts.Translate("CommandLine", text); };
    QCommandLineParser parser;
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption showVersion(
        QStringList{QStringLiteral("v"), QStringLiteral("version")});
    // An option given a value name, here TEXT, requires a value; the others are plain flags.
    const QCommandLineOption print(QStringLiteral("print")), json(QStringLiteral("json")),
        waybar(QStringLiteral("waybar")), at(QStringLiteral("at"), {}, QStringLiteral("TEXT")),
        showAt(QStringLiteral("show-at"), {}, QStringLiteral("TEXT")),
        showNow(QStringLiteral("show-now")), planner(QStringLiteral("planner"));
    for (const QCommandLineOption& option :
         {help, showVersion, print, json, waybar, at, showAt, showNow, planner})
        parser.addOption(option);
    CommandLineAnswer answer;
    // parse() only reports failure, where process() would print a message of its own and exit the
    // program.
    const bool parsed = parser.parse(arguments);
    const QString refused =
        say(QT_TRANSLATE_NOOP("CommandLine", "klemora: %1; klemora --help tells what it takes")) +
        QStringLiteral("\n");
    // Qt's parser speaks English only before the application exists: its refusals are told in
    // the program's words. What was typed is shown as text, never as the terminal's commands.
    const QStringList own = arguments.mid(1);
    // This has to come before the general failure below: a flag given a value also fails to parse,
    // but is no unknown option, so it would get only the vague "cannot be read".
    const auto withValue = std::find_if(own.cbegin(), own.cend(), [](const QString& argument) {
        for (const char* flag : {"--help=", "--version=", "--print=", "--json=", "--waybar=",
                                 "--show-now=", "--planner="})
            if (argument.startsWith(QLatin1String(flag)))
                return true;
        return false;
    });
    if (withValue != own.cend()) {
        // The part before the first "=" is one of the flags listed above: "--json=x" gives
        // "--json". It therefore needs no escaping for the terminal, unlike the typed texts below.
        answer.Error =
            refused.arg(say(QT_TRANSLATE_NOOP("CommandLine", "the option '%1' takes no value"))
                            .arg(withValue->section(u'=', 0, 0)));
    } else if (!parsed) {
        // Qt gives the names without their dashes, so they are put back by length: "x" is shown as
        // "-x", "colour" as "--colour". The list is empty when parsing failed for another reason,
        // such as --at without its TEXT.
        const QStringList unknown = parser.unknownOptionNames();
        answer.Error = refused.arg(
            unknown.isEmpty()
                ? say(QT_TRANSLATE_NOOP("CommandLine", "the command line cannot be read"))
                : say(QT_TRANSLATE_NOOP("CommandLine", "unknown option '%1'"))
                      .arg(TerminalText((unknown.front().size() == 1 ? QStringLiteral("-")
                                                                     : QStringLiteral("--")) +
                                        unknown.front())));
    } else if (int(parser.isSet(print)) + parser.isSet(json) + parser.isSet(waybar) > 1) {
        // Each option set counts 1, so --print with --json makes 2 and is refused. --at is not
        // counted, since it goes with any of the three.
        answer.Error = refused.arg(
            say(QT_TRANSLATE_NOOP("CommandLine", "choose one of --print, --json and --waybar")));
    } else if (int(parser.isSet(showAt)) + parser.isSet(showNow) + parser.isSet(planner) > 1) {
        answer.Error = refused.arg(say(
            QT_TRANSLATE_NOOP("CommandLine", "choose one of --show-at, --show-now and --planner")));
    } else if (!parser.positionalArguments().isEmpty()) {
        answer.Error = refused.arg(say(QT_TRANSLATE_NOOP("CommandLine", "unexpected argument '%1'"))
                                       .arg(TerminalText(parser.positionalArguments().front())));
    }
    // A refusal outranks --help and --version: either one beside an unknown option still ends with
    // status 2.
    if (!answer.Error.isEmpty()) {
        answer.Answered = true;
        answer.Status = 2;
        return answer;
    }
    if (parser.isSet(help)) {
        answer.Answered = true;
        answer.Out = say(QT_TRANSLATE_NOOP(
                         "CommandLine",
                         "Usage: klemora [option]\n"
                         "A world-clock bar for the desktop: one clock a button, in a strip\n"
                         "across the top of the screen, with a menu to add and arrange them.\n"
                         "\n"
                         "Options:\n"
                         "  -h, --help     show this help and end\n"
                         "  -v, --version  show the version and end\n"
                         "  --print        each clock as the bar reads it, one a line, and end\n"
                         "  --json         the clocks as JSON, and end\n"
                         "  --waybar       the clocks as a line for a waybar module, and end\n"
                         "  --at TEXT      those at the time TEXT here (9:30, 2027-03-10 "
                         "09:30)\n"
                         "                 or at a place (\"3pm PST\", \"10am Tokyo\")\n"
                         "  --show-at TEXT show that moment on the running bar\n"
                         "  --show-now     the running bar back to now\n"
                         "  --planner      open the running bar's meeting planner\n"
                         "\n"
                         "The clocks and display options are kept in\n"
                         "$XDG_CONFIG_HOME/dorvani software/klemora.conf\n"
                         "(~/.config/dorvani software/klemora.conf where XDG_CONFIG_HOME is not "
                         "set).\n"
                         "SIGTERM, SIGINT and SIGHUP end it as Exit does, saving the clocks.\n"
                         "More in klemora(1).")) +
                     QStringLiteral("\n");
    } else if (parser.isSet(showVersion)) {
        answer.Answered = true;
        answer.Out = QStringLiteral("klemora %1\n").arg(version);
    } else if (parser.isSet(showAt)) {
        // The bar's calls are tested before the reports, so where one of each is given the call is
        // taken and Clocks is not set.
        answer.Bar = CommandLineAnswer::Call::ShowAt;
    } else if (parser.isSet(showNow)) {
        answer.Bar = CommandLineAnswer::Call::ShowNow;
    } else if (parser.isSet(planner)) {
        answer.Bar = CommandLineAnswer::Call::Planner;
    } else if (parser.isSet(json)) {
        answer.Clocks = CommandLineAnswer::Report::Json;
    } else if (parser.isSet(waybar)) {
        answer.Clocks = CommandLineAnswer::Report::Waybar;
    } else if (parser.isSet(print) || parser.isSet(at)) {
        // --at without a report option means --print.
        answer.Clocks = CommandLineAnswer::Report::Print;
    }
    // --show-at takes precedence over --at; with neither given the text is empty.
    answer.At = parser.isSet(showAt) ? parser.value(showAt) : parser.value(at);
    return answer;
}

// Returns an empty string once the output is written, otherwise a message giving the system's
// reason. SIGPIPE stays ignored for the whole process after the return.
QString WriteAnswer(const CommandLineAnswer& answer, const Translations& texts)
{
    // A reader that went away is told like any other failure, not by SIGPIPE.
    std::signal(SIGPIPE, SIG_IGN);
    // Returns 0 or an errno value. A write may take only part of the bytes: if 60 of 100 go out,
    // the next call starts at offset 60 with 40 left. Empty text makes no call at all.
    const auto write = [](int fd, const QByteArray& bytes) -> int {
        for (qsizetype done = 0; done < bytes.size();) {
            const ssize_t n = ::write(fd, bytes.constData() + done, bytes.size() - done);
            // A signal interrupted the call before anything was written, so the same bytes are
            // tried again.
            if (n < 0 && errno == EINTR)
                continue;
            // A write of 0 bytes sets no errno; EIO stands in for it, so that the loop ends and
            // the failure is not taken for success.
            if (n <= 0)
                return n < 0 ? errno : EIO;
            done += n;
        }
        return 0;
    };
    // The result is dropped here: only a failure on standard output reaches the caller.
    write(STDERR_FILENO, answer.Error.toLocal8Bit());
    if (const int error = write(STDOUT_FILENO, answer.Out.toLocal8Bit()); error != 0)
        return texts
            .Translate("CommandLine",
                       QT_TRANSLATE_NOOP("CommandLine", "klemora: the answer could not "
                                                        "be written to standard output "
                                                        "(%1)"))
            .arg(QString::fromLocal8Bit(std::strerror(error)));
    return {};
}
