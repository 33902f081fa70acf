#pragma once

#include <QDir>
#include <QString>

// Messages are sentences in the user's language, right to left in Arabic and Hebrew, that take
// in texts of their own direction: a label, a file's path, a zone's name, key="value" as a file
// has it. Each such text is isolated (Unicode's directional isolates), so that it reads in its
// own order and the sentence around it in the sentence's.

// A text of its own direction in a sentence, whole: a date or a time in the locale's words.
inline QString Isolated(const QString& text)
{
    return QChar(0x2068) + text + QChar(0x2069); // first strong isolate … pop
}

// A text the user typed or stored, quoted in a message: its direction its own, cut short so
// that a text of any length leaves the message readable.
inline QString QuotedInMessage(const QString& text, qsizetype most = 60)
{
    return Isolated(text.size() <= most ? text : text.left(most - 1) + QChar(0x2026));
}

// A text that reads left to right in any sentence: a path, a zone's name, a stored key="value",
// a number with its unit.
inline QString LeftToRight(const QString& text)
{
    return QChar(0x2066) + text + QChar(0x2069); // left-to-right isolate … pop
}

// A file's or folder's path, as the user is shown it.
inline QString PathInMessage(const QString& path)
{
    return LeftToRight(QDir::toNativeSeparators(path));
}

// key="value" as the settings file has it, the value quoted as typed.
inline QString StoredValueText(const QString& key, const QString& value)
{
    return LeftToRight(key + QStringLiteral("=\"") + QuotedInMessage(value) + u'"');
}

// The text without the isolates' marks: what is copied from a message, or compared in a test.
inline QString WithoutIsolates(QString text)
{
    text.removeIf([](QChar c) { return c.unicode() >= 0x2066 && c.unicode() <= 0x2069; });
    return text;
}

// Text for a terminal: without the isolates' marks, and with control characters (an escape
// sequence in a stored label or an argument) shown as "\x1b" instead of acting on the terminal.
inline QString TerminalText(const QString& text)
{
    QString shown;
    for (const QChar c : WithoutIsolates(text)) {
        const char16_t u = c.unicode();
        if ((u < 0x20 && u != u'\n' && u != u'\t') || (u >= 0x7f && u < 0xa0))
            shown += QStringLiteral("\\x%1").arg(int(u), 2, 16, QChar(u'0'));
        else
            shown += c;
    }
    return shown;
}
