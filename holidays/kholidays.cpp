#include "holidays/holidays.h"
#include "holidays/rememberedanswers.h"

#include <KHolidays/HolidayRegion>
#include <QCryptographicHash>
#include <QHash>
#include <QLocale>
#include <QSet>
#include <QStandardPaths>
#include <algorithm>
#include <kholidays_version.h>
#include <unicode/locid.h>

namespace {

// The primary language of a code ("en_GB", "pt-BR": "en", "pt").
QString PrimaryLanguage(const QString& code)
{
    return code.section(u'_', 0, 0).section(u'-', 0, 0).toLower();
}

// The language most spoken in a country, as CLDR has it ("JP": "ja", "IN": "hi").
QString OwnLanguage(const QString& country)
{
    icu::Locale locale("und", country.toLatin1().constData());
    UErrorCode status = U_ZERO_ERROR;
    locale.addLikelySubtags(status);
    return U_FAILURE(status) ? QString() : QString::fromLatin1(locale.getLanguage());
}

class LibraryBook final : public HolidayBook
{
public:
    bool Available() const override { return true; }

    QString UsualRegion(const QString& country, const QString& language) const override
    {
        // The library reads its files afresh for each question (a few milliseconds each):
        // the answers are kept from run to run, for as long as the library and its files
        // are the same, so that the clocks start without them.
        const QString key = country.toLower() + u'/' + language;
        if (const std::optional<QString> known = Remembered().Find(key))
            return *known;
        const QString usual = WorkOutUsualRegion(country, language);
        Remembered().Remember(key, usual);
        return usual;
    }

    QList<HolidayRegion> RegionsOf(const QString& country) const override
    {
        const QString wanted = country.toUpper();
        QList<HolidayRegion> regions;
        for (const Region& region : All())
            if (region.Country == wanted)
                regions << HolidayRegion{region.Code, region.Name};
        std::sort(regions.begin(), regions.end(), [](const auto& a, const auto& b) {
            return QString::localeAwareCompare(a.Name, b.Name) < 0;
        });
        return regions;
    }

    QString RegionName(const QString& code) const override
    {
        for (const Region& region : All())
            if (region.Code == code)
                return region.Name;
        return {};
    }

    QList<Holiday> Between(const QString& code, QDate from, QDate to) const override
    {
        QList<Holiday> holidays;
        if (code.isEmpty() || !from.isValid() || !to.isValid() || to < from)
            return holidays;
        const KHolidays::HolidayRegion region(code);
        if (!region.isValid())
            return holidays;
        for (const KHolidays::Holiday& holiday : region.rawHolidays(from, to)) {
            const bool off = holiday.dayType() == KHolidays::Holiday::NonWorkday;
            for (QDate day = std::max(holiday.observedStartDate(), from);
                 day.isValid() && day <= holiday.observedEndDate() && day <= to;
                 day = day.addDays(1)) {
                const Holiday one{day, holiday.name(), off};
                // Some files name a holiday twice.
                if (!holidays.contains(one))
                    holidays << one;
            }
        }
        std::stable_sort(holidays.begin(), holidays.end(), [](const Holiday& a, const Holiday& b) {
            return a.Date != b.Date ? a.Date < b.Date : a.DayOff > b.DayOff;
        });
        return holidays;
    }

private:
    QString WorkOutUsualRegion(const QString& country, const QString& language) const
    {
        const QString inLanguage =
            KHolidays::HolidayRegion::defaultRegionCode(country.toLower(), language);
        QString usual = inLanguage;
        if (!inLanguage.isEmpty() && PrimaryLanguage(KHolidays::HolidayRegion::languageCode(
                                         inLanguage)) != PrimaryLanguage(language)) {
            // Not in the user's language: in the country's own, where the library has it.
            const QString own = OwnLanguage(country);
            const QString inOwn =
                own.isEmpty() ? QString()
                              : KHolidays::HolidayRegion::defaultRegionCode(country.toLower(), own);
            if (!inOwn.isEmpty() &&
                PrimaryLanguage(KHolidays::HolidayRegion::languageCode(inOwn)) == own)
                usual = inOwn;
        }
        return usual;
    }

    RememberedAnswers& Remembered() const
    {
        if (!FRemembered) {
            QCryptographicHash files(QCryptographicHash::Sha256);
            for (const QString& code : KHolidays::HolidayRegion::regionCodes())
                files.addData((code + u'\n').toUtf8());
            FRemembered.emplace(
                QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) +
                    QStringLiteral("/klemora/holiday-regions"),
                QStringLiteral("usual holiday regions 1, KHolidays " KHOLIDAYS_VERSION_STRING
                               ", files ") +
                    QString::fromLatin1(files.result().toHex().left(16)));
        }
        return *FRemembered;
    }

    struct Region
    {
        QString Code;
        QString Place;   // "GB-SCT"
        QString Country; // "GB"
        QString Name;
    };

    // Every region, with its country (of "GB-SCT": "GB") and its name, read once.
    const QList<Region>& All() const
    {
        if (!FAll.isEmpty())
            return FAll;
        QHash<QString, QSet<QString>> languages; // of each country's part
        for (const QString& code : KHolidays::HolidayRegion::regionCodes()) {
            const KHolidays::HolidayRegion region(code);
            if (!region.isValid())
                continue;
            const QString place = region.countryCode().toUpper();
            FAll << Region{code, place, place.section(u'-', 0, 0), region.name()};
            languages[place].insert(region.languageCode());
        }
        // A place with files in several languages: each named with its language.
        for (Region& region : FAll) {
            if (languages.value(region.Place).size() < 2)
                continue;
            const QString name =
                QLocale(KHolidays::HolidayRegion::languageCode(region.Code)).nativeLanguageName();
            if (!name.isEmpty())
                region.Name += QStringLiteral(" (") + name + u')';
        }
        return FAll;
    }

    mutable std::optional<RememberedAnswers> FRemembered;
    mutable QList<Region> FAll;
};

} // namespace

HolidayBook& SystemHolidays()
{
    static LibraryBook book;
    return book;
}
