#include "commandline.h"

#include "translations.h"

#include <QCommandLineParser>

CommandLineAnswer AnswerCommandLine(const QStringList& arguments, const Translations& texts,
                                    const QString& version)
{
    const auto say = [&](const char* text) { return texts.Translate("CommandLine", text); };
    QCommandLineParser parser;
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption showVersion(
        QStringList{QStringLiteral("v"), QStringLiteral("version")});
    parser.addOption(help);
    parser.addOption(showVersion);
    CommandLineAnswer answer;
    const bool parsed = parser.parse(arguments);
    const QString refused =
        say(QT_TRANSLATE_NOOP("CommandLine", "klemora: %1; klemora --help tells what it takes")) +
        QStringLiteral("\n");
    if (!parsed) {
        const QStringList unknown = parser.unknownOptionNames();
        answer.Error = refused.arg(
            unknown.isEmpty() ? parser.errorText()
                              : say(QT_TRANSLATE_NOOP("CommandLine", "unknown option '%1'"))
                                    .arg((unknown.front().size() == 1 ? QStringLiteral("-")
                                                                      : QStringLiteral("--")) +
                                         unknown.front()));
    } else if (!parser.positionalArguments().isEmpty()) {
        answer.Error = refused.arg(say(QT_TRANSLATE_NOOP("CommandLine", "unexpected argument '%1'"))
                                       .arg(parser.positionalArguments().front()));
    }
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
    }
    return answer;
}
