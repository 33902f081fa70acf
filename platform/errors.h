#pragma once

#include <QCoreApplication>
#include <QString>
#include <stdexcept>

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

// A text quoted in a message, cut short so that a stored or typed text of any length leaves the
// message readable.
inline QString QuotedInMessage(const QString& text, qsizetype most = 60)
{
    return text.size() <= most ? text : text.left(most - 1) + QChar(0x2026);
}
