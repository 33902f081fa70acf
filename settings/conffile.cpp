/*
 * Turns the bytes of a settings file into a map of values and that map back into bytes, keeping
 * nothing between calls. Reading goes line by line with a current section, and a line that cannot
 * be read marks the result as damaged without stopping the rest. Writing walks the sorted map and
 * puts a section line wherever the group changes. The two directions depend on each other: text
 * that the reader would trim or take for a marker has to be quoted by the writer.
 */
#include "settings/conffile.h"

#include "platform/biditext.h"

#include <QSet>
#include <QStringDecoder>

#include <algorithm>

namespace {

const QString GeneralGroup = QStringLiteral("General");

// True when the bare text would not read back the same: ParseConf trims the ends of a value and
// takes a leading quote or @ for a marker, and a line break would cut the value in two.
bool NeedsQuotes(const QString& text)
{
    // An empty value is written as a bare name=, and front() below must not be called on an empty
    // string.
    if (text.isEmpty())
        return false;
    if (text.front().isSpace() || text.back().isSpace() || text.front() == u'"' ||
        text.front() == u'@' || text.front() == u';' || text.front() == u'#')
        return true;
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 32; });
}

QString Quoted(const QString& text)
{
    QString out = QStringLiteral("\"");
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '"':
            out += QStringLiteral("\\\"");
            break;
        case '\\':
            out += QStringLiteral("\\\\");
            break;
        case '\n':
            out += QStringLiteral("\\n");
            break;
        case '\r':
            out += QStringLiteral("\\r");
            break;
        case '\t':
            out += QStringLiteral("\\t");
            break;
        default:
            // Two hex digits with a leading zero, since Unquote reads exactly two after the x:
            // character 27 becomes \x1b, character 1 becomes \x01.
            if (c.unicode() < 32)
                out += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QChar(u'0'));
            else
                out += c;
        }
    }
    return out + u'"';
}

// Reads a quoted value; false when it is not closed or followed by anything but spaces.
bool Unquote(QStringView raw, QString& out)
{
    qsizetype i = 1;
    for (; i < raw.size() && raw[i] != u'"'; ++i) {
        if (raw[i] != u'\\' || i + 1 >= raw.size()) {
            out += raw[i];
            continue;
        }
        const QChar e = raw[++i];
        if (e == u'n')
            out += u'\n';
        else if (e == u'r')
            out += u'\r';
        else if (e == u't')
            out += u'\t';
        else if (e == u'x' && i + 2 < raw.size()) {
            bool ok = false;
            out += QChar(raw.mid(i + 1, 2).toUShort(&ok, 16));
            if (!ok)
                return false;
            i += 2;
        } else
            out += e;
    }
    // The loop also ends when the text runs out; i then equals the size and the value counts as
    // unclosed.
    return i < raw.size() && raw.mid(i + 1).trimmed().isEmpty();
}

} // namespace

ParsedConf ParseConf(const QByteArray& bytes)
{
    ParsedConf parsed;
    // Only the first problem is kept as text; later ones merely leave the flag set.
    const auto damaged = [&parsed](qsizetype line, const QString& what) {
        if (!parsed.Damaged)
            parsed.Problem = SettingsTexts::tr("line %1: %2").arg(line).arg(what);
        parsed.Damaged = true;
    };
    // Stateless: a character cut off at the end is an error too, not something to wait for.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringConverter::Flag::Stateless);
    const QString content = decoder.decode(bytes);
    if (decoder.hasError() || bytes.contains('\0')) {
        // The first line that does not read back as it was written.
        qsizetype line = 1;
        for (const QByteArray& raw : bytes.split('\n')) {
            if (raw.contains('\0') || QString::fromUtf8(raw).toUtf8() != raw)
                break;
            ++line;
        }
        damaged(line, bytes.contains('\0') && !decoder.hasError()
                          ? SettingsTexts::tr("a NUL character")
                          : SettingsTexts::tr("text that is not UTF-8"));
    }
    QString group;
    QSet<QString> groups; // named by a section line
    qsizetype number = 0;
    for (QStringView line : QStringView(content).split(u'\n')) {
        ++number;
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(u';') || line.startsWith(u'#'))
            continue;
        if (line.startsWith(u'[')) {
            if (!line.endsWith(u']')) {
                damaged(number, SettingsTexts::tr("a section name without its closing ]"));
                continue;
            }
            const QString name = line.mid(1, line.size() - 2).trimmed().toString();
            // [General] becomes the empty group and [%General] the group really called General, so
            // both can stand in one file; SerializeConf maps them the other way.
            group = name == GeneralGroup                 ? QString()
                    : name == QStringLiteral("%General") ? GeneralGroup
                                                         : name;
            if (groups.contains(group))
                damaged(number, SettingsTexts::tr("the section [%1] is there a second time")
                                    .arg(QuotedInMessage(name)));
            groups.insert(group);
            continue;
        }
        const qsizetype eq = line.indexOf(u'=');
        // Minus one means there is no equals sign, zero that the name before it is empty.
        if (eq <= 0) {
            damaged(number, SettingsTexts::tr("\"%1\" is no setting (name=value)")
                                .arg(QuotedInMessage(line.toString())));
            continue;
        }
        const QString key = line.left(eq).trimmed().toString();
        const QStringView raw = line.mid(eq + 1).trimmed();
        StoredValue value;
        if (raw.startsWith(u'"')) {
            if (!Unquote(raw, value.Text)) {
                damaged(number, SettingsTexts::tr("a quoted value without its closing quote"));
                continue;
            }
        } else if (raw.startsWith(u"@@")) {
            // A doubled @ stands for a single one: @@home is the text @home.
            value.Text = raw.mid(1).toString();
        } else {
            value.Text = raw.toString();
            // @home has no bracket and stays plain text, while a form such as @Variant(...) is
            // marked as typed and kept as it stands.
            value.Typed = raw.startsWith(u'@') && raw.contains(u'(');
        }
        const QString full = group.isEmpty() ? key : group + u'/' + key;
        if (parsed.Values.contains(full))
            damaged(number,
                    SettingsTexts::tr("%1 is there a second time").arg(QuotedInMessage(key)));
        // For a name given twice the later value replaces the earlier one.
        parsed.Values.insert(full, value);
    }
    return parsed;
}

QByteArray SerializeConf(const ConfValues& values)
{
    QString out;
    // Differs from the empty top-level group, so that [General] gets its section line too.
    QString currentGroup = QStringLiteral("\x01"); // none yet
    // The top level first, then each group.
    for (const bool topLevel : {true, false}) {
        for (auto it = values.cbegin(); it != values.cend(); ++it) {
            // The last slash divides group from name, so a/b/c is the value c in section a/b.
            const qsizetype slash = it.key().lastIndexOf(u'/');
            if ((slash < 0) != topLevel)
                continue;
            const QString group = slash < 0 ? QString() : it.key().left(slash);
            const QString key = it.key().mid(slash + 1);
            if (group != currentGroup) {
                if (!out.isEmpty())
                    out += u'\n';
                out += u'[' +
                       (group.isEmpty()         ? GeneralGroup
                        : group == GeneralGroup ? QStringLiteral("%General")
                                                : group) +
                       QStringLiteral("]\n");
                currentGroup = group;
            }
            const StoredValue& value = it.value();
            // A typed value goes out unquoted, or the next reading would take it for ordinary
            // text.
            const QString text = value.Typed               ? value.Text
                                 : NeedsQuotes(value.Text) ? Quoted(value.Text)
                                                           : value.Text;
            out += key + u'=' + text + u'\n';
        }
    }
    return out.toUtf8();
}
