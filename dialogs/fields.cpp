#include "fields.h"

#include "localeinfo.h"

#include <QLineEdit>

QString TimeText(QTime time, const QLocale& locale)
{
    QString format = QtTimeFormat(locale, QLocale::ShortFormat);
    if (const qsizetype at = format.indexOf(u's'); at >= 0) {
        qsizetype end = at;
        while (end < format.size() && format[end] == u's')
            ++end;
        const qsizetype start = at > 0 && !format[at - 1].isLetter() ? at - 1 : at;
        format.remove(start, end - start);
    }
    return locale.toString(time, format);
}

QLineEdit* TimeDateField(QWidget* parent)
{
    auto* field = new QLineEdit(parent);
    field->setLayoutDirection(Qt::LeftToRight);
    field->setMaxLength(64);
    return field;
}
