#pragma once

#include <QString>
#include <stdexcept>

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
