#include "fields.h"

#include "datetime.h"
#include "services.h"
#include "timetext.h"

#include <QLineEdit>

QString TimeText(int minutes, int timeFormat)
{
    const LocaleSettings& locale = Services().Locale->Settings();
    if (minutes >= 24 * 60)
        return QStringLiteral("24") + locale.TimeSeparator + QStringLiteral("00");
    return FormatDateTime(ClockTimePattern(timeFormat, locale),
                          EncodeTime(minutes / 60, minutes % 60, 0, 0), locale);
}

QLineEdit* TimeDateField(QWidget* parent)
{
    auto* field = new QLineEdit(parent);
    field->setLayoutDirection(Qt::LeftToRight);
    field->setMaxLength(64);
    return field;
}
