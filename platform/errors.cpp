/*
 * Turns errors and notes into text for the user and hands errors to the report the services hold
 * at that moment; the standard one writes to stderr.
 */
#include "platform/errors.h"

#include "platform/biditext.h"
#include "platform/services.h"

#include <QTextStream>

QString ErrorMessage(const std::exception& error)
{
    // An Exception's what() is UTF-8, so its QString is taken instead; other errors' bytes are
    // read in the local encoding.
    const auto* own = dynamic_cast<const Exception*>(&error);
    return own ? own->Message() : QString::fromLocal8Bit(error.what());
}

void ShowException(const std::exception& error)
{
    Services().Errors->Show(ErrorMessage(error));
}

QString JoinedNotes(const QStringList& notes)
{
    QString joined = notes.value(0);
    // The last note gets no full stop, as the report adds it: "A" and "B" give "A.", a blank line,
    // "B". No notes give an empty string.
    for (qsizetype i = 1; i < notes.size(); ++i)
        joined = QCoreApplication::translate("ErrorReport", "%1.\n\n%2",
                                             "a note, its full stop, a blank line, the next note")
                     .arg(joined, notes[i]);
    return joined;
}

namespace {

class StderrReport final : public ErrorReport
{
public:
    void Show(const QString& message) override
    {
        QTextStream(stderr) << "klemora: "
                            << TerminalText(QCoreApplication::translate(
                                                "ErrorReport", "%1.", "a message, then a full stop")
                                                .arg(message))
                            << "\n";
    }
};

} // namespace

ErrorReport& StandardErrorReport()
{
    static StderrReport report;
    return report;
}
