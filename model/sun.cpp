#include "model/sun.h"

#include <cmath>

namespace {

constexpr double Pi = 3.14159265358979323846;
constexpr double Rad = Pi / 180;
constexpr double MsPerMinute = 60000;
constexpr double MsPerDay = 86400000;
// The sun's centre is this far below the horizon (in degrees) when its upper edge appears: its
// radius and the refraction of the air.
constexpr double HorizonAltitude = -0.833;

struct SunPosition
{
    double Declination;     // radians
    double EquationMinutes; // apparent solar time less mean solar time
};

SunPosition SunAt(double utcMs)
{
    const double julianDay = utcMs / MsPerDay + 2440587.5;
    const double t = (julianDay - 2451545.0) / 36525.0; // Julian centuries since J2000
    const double meanLongitude = std::fmod(280.46646 + t * (36000.76983 + t * 0.0003032), 360.0);
    const double meanAnomaly = 357.52911 + t * (35999.05029 - 0.0001537 * t);
    const double eccentricity = 0.016708634 - t * (0.000042037 + 0.0000001267 * t);
    const double centre = std::sin(meanAnomaly * Rad) * (1.914602 - t * (0.004817 + 0.000014 * t)) +
                          std::sin(2 * meanAnomaly * Rad) * (0.019993 - 0.000101 * t) +
                          std::sin(3 * meanAnomaly * Rad) * 0.000289;
    const double omega = 125.04 - 1934.136 * t;
    const double apparentLongitude =
        meanLongitude + centre - 0.00569 - 0.00478 * std::sin(omega * Rad);
    const double meanObliquity =
        23 + (26 + (21.448 - t * (46.815 + t * (0.00059 - t * 0.001813))) / 60) / 60;
    const double obliquity = meanObliquity + 0.00256 * std::cos(omega * Rad);
    const double y = std::pow(std::tan(obliquity * Rad / 2), 2);
    const double l = meanLongitude * Rad, m = meanAnomaly * Rad, e = eccentricity;
    const double equation = y * std::sin(2 * l) - 2 * e * std::sin(m) +
                            4 * e * y * std::sin(m) * std::cos(2 * l) -
                            0.5 * y * y * std::sin(4 * l) - 1.25 * e * e * std::sin(2 * m);
    return {std::asin(std::sin(obliquity * Rad) * std::sin(apparentLongitude * Rad)),
            4 * equation / Rad};
}

// The solar noon at a longitude nearest an instant.
double SolarNoon(double longitude, double nearMs, const SunPosition& sun)
{
    // Apparent solar time runs ahead of UTC by the longitude (4 minutes a degree) and the
    // equation of time.
    const double solar = nearMs + (4 * longitude + sun.EquationMinutes) * MsPerMinute;
    double intoDay = std::fmod(solar, MsPerDay);
    if (intoDay < 0)
        intoDay += MsPerDay;
    double toNoon = MsPerDay / 2 - intoDay;
    if (toNoon > MsPerDay / 2)
        toNoon -= MsPerDay;
    else if (toNoon < -MsPerDay / 2)
        toNoon += MsPerDay;
    return nearMs + toNoon;
}

// How high the sun's centre stands at a place and moment, in degrees.
double Altitude(const GeoPoint& place, double utcMs)
{
    const SunPosition sun = SunAt(utcMs);
    // The hour angle: how far apparent solar time is from noon, 15° an hour.
    const double solarMinutes =
        std::fmod(utcMs / MsPerMinute + 4 * place.Longitude + sun.EquationMinutes, 1440.0);
    const double hourAngle = (solarMinutes / 4 - 180) * Rad;
    const double phi = place.Latitude * Rad;
    return std::asin(std::sin(phi) * std::sin(sun.Declination) +
                     std::cos(phi) * std::cos(sun.Declination) * std::cos(hourAngle)) /
           Rad;
}

// The moment between from and to where the upper edge crosses the horizon, where it is below
// at one end and above at the other; to the second.
std::optional<std::int64_t> Crossing(const GeoPoint& place, double from, double to)
{
    const auto above = [&](double t) { return Altitude(place, t) > HorizonAltitude; };
    const bool aboveFirst = above(from);
    if (aboveFirst == above(to))
        return std::nullopt;
    while (to - from > 1000) {
        const double middle = (from + to) / 2;
        (above(middle) == aboveFirst ? from : to) = middle;
    }
    return static_cast<std::int64_t>(std::llround((from + to) / 2));
}

} // namespace

SunDay SunTimes(const GeoPoint& place, std::int64_t noonUtcMs)
{
    double noon = static_cast<double>(noonUtcMs);
    for (int i = 0; i < 2; ++i)
        noon = SolarNoon(place.Longitude, noon, SunAt(noon));
    // From the solar midnight before to the one after: the sun climbs until noon and sinks
    // after it, so each half holds one crossing at most.
    const double half = MsPerDay / 2;
    SunDay day;
    day.RiseMs = Crossing(place, noon - half, noon);
    day.SetMs = Crossing(place, noon, noon + half);
    if (!day.RiseMs && !day.SetMs)
        day.Kind =
            Altitude(place, noon) > HorizonAltitude ? SunDay::MidnightSun : SunDay::PolarNight;
    return day;
}
