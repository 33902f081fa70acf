#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <exception>
#include <stdexcept>
#include <utility>

// The messages of errors, in the user's language.
class ErrorTexts
{
    Q_DECLARE_TR_FUNCTIONS(ErrorTexts)
};

// Errors carry the message the user sees; the standard error report adds the full stop.
class Exception : public std::runtime_error
{
public:
    explicit Exception(const QString& message)
        : std::runtime_error(message.toStdString()), FMessage(message)
    {
    }
    const QString& Message() const { return FMessage; }

private:
    QString FMessage;
};

class EConvertError : public Exception
{
public:
    using Exception::Exception;
};

class ERegistryException : public Exception
{
public:
    using Exception::Exception;
};

// What an error says to the user.
QString ErrorMessage(const std::exception& error);

// Shows an error through the standard error report.
void ShowException(const std::exception& error);

// Runs an event handler; an error it raises ends the handler and is reported, and the
// program goes on with the next event.
template <class Handler> void Dispatch(Handler&& handler)
{
    try {
        std::forward<Handler>(handler)();
    } catch (const std::exception& error) {
        ShowException(error);
    }
}

// Notes told in one message: each ends with its full stop, the language's, and a blank line
// stands between them.
QString JoinedNotes(const QStringList& notes);
