#pragma once

#include "Cities.h"
#include "LocalDays.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace ladovir {

// A place together with the clock of its time zone.
struct PlaceAndClock
{
    ladovir::Place Place;
    UtcOffset Offset;
};

// The local time of a time zone by tzdata's name, for the Moon's hours; the system's own when
// the name is empty.
UtcOffset ZoneOffset(const QByteArray &zone);

// The principal city of a time zone in tzdata's zone1970.tab (PrincipalCityIn), named in
// Russian where the city list has it, an old name of a zone taken for that zone by tzdata.zi's
// links; nothing when the table cannot be read or does not list the zone.
// Both are read from the tzdata folder that the build was told of (cmake/Common.cmake).
std::optional<Place> PrincipalCity(const QByteArray &zone);

// The system's time zone by its tzdata name, also where TZ names one of tzdata's files by its
// path (TZ=/usr/share/zoneinfo/Asia/Tokyo, or ":" before it), which Qt does not name.
QByteArray SystemZoneId();

// Where the couple marries when nobody says: the principal city of the system's time zone, in
// its local time; where the zone has none (UTC, say), Moscow in Moscow's time.
PlaceAndClock SystemPlace();

// A place given as "ШИРОТА,ДОЛГОТА" in decimal degrees, north and east positive, in the time
// zone of the nearest of the list's cities and tzdata's principal ones (PlaceNear), which its
// name gives; nothing when the text is not that.
std::optional<PlaceAndClock> PlaceAt(const QString &text);

// The list of cities (the format of Cities.h), read the first time it is asked for.
std::string_view CityTable();

// A city of the list, in its own local time.
PlaceAndClock PlaceOf(const City &city);

// Each city's CityLabel.
QStringList CityLabels(const std::vector<City> &cities);

} // namespace ladovir
