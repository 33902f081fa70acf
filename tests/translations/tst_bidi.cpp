#include <QFile>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QTest>
#include <QTextLayout>
#include <QXmlStreamReader>

// In Arabic and Hebrew every left-to-right fragment a translation holds ("9:30 pm", "−24",
// "time_format=9", a lone "]") reads in its own order inside the right-to-left sentence: laid out
// right to left, each of its characters stands in a left-to-right run (no bracket mirrored), in
// the order it is written. The program's own values (%1…) are isolated where they are filled in,
// so they stand here as isolated words.
class BidiTest : public QObject
{
    Q_OBJECT
private slots:
    void fragmentsInOrder_data();
    void fragmentsInOrder();
};

namespace {

struct Message
{
    QString Context, Source, Translation;
};

QList<Message> Messages(const QString& path)
{
    QList<Message> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return messages;
    QXmlStreamReader xml(&file);
    QString context;
    Message message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("source")) {
            message = Message{context, xml.readElementText(), {}};
        } else if (xml.name() == QLatin1String("translation")) {
            if (xml.attributes().value(QLatin1String("type")) == QLatin1String("obsolete"))
                continue;
            const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            if (!text.isEmpty())
                messages << Message{message.Context, message.Source, text};
        } else if (xml.name() == QLatin1String("numerusform")) {
            messages << Message{message.Context, message.Source, xml.readElementText()};
        }
    }
    return messages;
}

bool LeftToRightLetter(QChar c)
{
    const auto d = c.direction();
    return d == QChar::DirL || d == QChar::DirEN;
}

// Characters a left-to-right fragment is made of, besides its letters and digits.
bool FragmentPart(QChar c)
{
    if (LeftToRightLetter(c))
        return true;
    switch (c.direction()) {
    case QChar::DirES:
    case QChar::DirET:
    case QChar::DirCS:
    case QChar::DirWS:
        return c.unicode() < 0x600 || c == QChar(0x2212) || c == QChar(0x00B1);
    case QChar::DirON:
        return c.unicode() < 0x80; // brackets, quotes, "=", "_"…
    default:
        return false;
    }
}

// The fragments: runs of such characters holding a letter or a digit (with the brackets and
// signs beside them), without the spaces and sentence marks at their ends. (from, length) pairs.
QList<std::pair<int, int>> Fragments(const QString& text)
{
    QList<std::pair<int, int>> found;
    int depth = 0; // inside isolates the translator wrote
    for (int i = 0; i < text.size();) {
        const QChar c = text[i];
        if (c.unicode() >= 0x2066 && c.unicode() <= 0x2068) {
            ++depth;
            ++i;
            continue;
        }
        if (c.unicode() == 0x2069) {
            depth = std::max(0, depth - 1);
            ++i;
            continue;
        }
        if (depth > 0 || !FragmentPart(c)) {
            ++i;
            continue;
        }
        int end = i;
        while (end < text.size() && FragmentPart(text[end]))
            ++end;
        int from = i, to = end;
        while (from < to && QStringView(u" .,:;!?").contains(text[from]))
            ++from;
        while (to > from && QStringView(u" .,:;!?").contains(text[to - 1]))
            --to;
        const QStringView piece = QStringView(text).mid(from, to - from);
        const bool meaningful = std::any_of(piece.begin(), piece.end(), LeftToRightLetter);
        if (to > from && meaningful)
            found << std::pair{from, to - from};
        i = end;
    }
    return found;
}

// Whether a bracket has its partner in the line: a pair takes the direction of what it encloses
// and its surroundings, and mirrors as the sentence reads; only a lone one must stand as written.
bool Paired(const QString& line, int at)
{
    const QChar c = line[at];
    const QChar partner = c.mirroredChar();
    if (partner == c)
        return false;
    const bool opening = QStringView(u"([{<").contains(c);
    int depth = 0;
    for (int i = at; opening ? i < line.size() : i >= 0; i += opening ? 1 : -1) {
        if (line[i] == c)
            ++depth;
        else if (line[i] == partner && --depth == 0)
            return true;
    }
    return false;
}

} // namespace

void BidiTest::fragmentsInOrder_data()
{
    QTest::addColumn<QString>("file");
    for (const char* language : {"ar", "he"})
        QTest::newRow(language)
            << QStringLiteral(KLEMORA_TRANSLATIONS "/klemora_%1.ts").arg(QLatin1String(language));
}

void BidiTest::fragmentsInOrder()
{
    QFETCH(QString, file);
    const QList<Message> messages = Messages(file);
    QVERIFY(messages.size() > 100);
    QStringList faults;
    static const QRegularExpression placeholder(QStringLiteral("%(L?\\d+|n)"));
    for (const Message& message : messages) {
        // The program's values isolated, as it fills them in; the access key's mark gone.
        QString text = message.Translation;
        text.replace(placeholder, QStringLiteral("\u2068\u05D0\u2069"));
        text.replace(QStringLiteral("&&"), QStringLiteral("\u0001"));
        text.remove(u'&');
        text.replace(u'\u0001', u'&');
        for (const QString& line : text.split(u'\n')) {
            QTextLayout layout(line, QGuiApplication::font());
            QTextOption option;
            option.setTextDirection(Qt::RightToLeft);
            option.setWrapMode(QTextOption::NoWrap);
            layout.setTextOption(option);
            layout.beginLayout();
            QTextLine laid = layout.createLine();
            if (!laid.isValid()) {
                layout.endLayout();
                continue;
            }
            laid.setLineWidth(1e6);
            layout.endLayout();
            for (const auto& [from, length] : Fragments(line)) {
                const QString fragment = line.mid(from, length);
                bool inOrder = true;
                qreal lastX = -1e9;
                for (int i = from; i < from + length && inOrder; ++i) {
                    if (line[i].isSpace() || Paired(line, i))
                        continue;
                    const QList<QGlyphRun> runs = layout.glyphRuns(i, 1);
                    if (runs.isEmpty() || runs[0].positions().isEmpty())
                        continue;
                    const qreal x = runs[0].positions()[0].x();
                    inOrder = !runs[0].isRightToLeft() && x > lastX;
                    lastX = x;
                }
                if (!inOrder)
                    faults << QStringLiteral("%1: \"%2\" in: %3")
                                  .arg(message.Context, fragment, message.Translation);
            }
        }
    }
    for (const QString& fault : std::as_const(faults))
        qWarning().noquote() << fault;
    QVERIFY2(faults.isEmpty(),
             qPrintable(QStringLiteral("%1 fragments out of order").arg(faults.size())));
}

QTEST_MAIN(BidiTest)
#include "tst_bidi.moc"
