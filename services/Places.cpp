#include "Places.h"

#include "PlaceTexts.h"
#include "Zones.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QResource>
#include <QTimeZone>

#include <cmath>

namespace ladovir {

UtcOffset ZoneOffset(const QByteArray &zone)
{
    const QTimeZone timeZone = zone.isEmpty() ? QTimeZone::systemTimeZone() : QTimeZone(zone);
    return [timeZone](std::chrono::sys_seconds when) {
        const auto at = QDateTime::fromSecsSinceEpoch(when.time_since_epoch().count(), Qt::UTC);
        return std::chrono::seconds {timeZone.offsetFromUtc(at)};
    };
}

namespace {

const QString kTzdata = QStringLiteral(LADOVIR_TZDATA);

// tzdata's zone1970.tab, read the first time it is asked for; empty where it cannot be.
const std::string &ZoneTable()
{
    static const std::string table = [] {
        QFile file(kTzdata + QStringLiteral("/zone1970.tab"));
        return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
    }();
    return table;
}

} // namespace

std::optional<Place> PrincipalCity(const QByteArray &zone)
{
    const std::string &zones = ZoneTable();
    if (zone.isEmpty() || zones.empty())
        return std::nullopt;
    const QResource namesResource(QStringLiteral(":/cities/zone-names.tsv"));
    const std::string_view names {reinterpret_cast<const char *>(namesResource.data()),
                                  static_cast<std::size_t>(namesResource.size())};
    if (std::optional<Place> city = PrincipalCityIn(zones, zone.toStdString(), names))
        return city;
    // Only an old name needs the links, and most systems name their zone anew.
    QFile linkFile(kTzdata + QStringLiteral("/tzdata.zi"));
    if (!linkFile.open(QIODevice::ReadOnly))
        return std::nullopt;
    return PrincipalCityIn(zones, zone.toStdString(), names, linkFile.readAll().toStdString());
}

QByteArray SystemZoneId()
{
    QByteArray id = QTimeZone::systemTimeZoneId();
    if (QTimeZone::isTimeZoneIdAvailable(id))
        return id;
    QString path = qEnvironmentVariable("TZ");
    if (path.startsWith(u':'))
        path.remove(0, 1);
    const QString file = QFileInfo(path).canonicalFilePath();
    const QString folder = QFileInfo(kTzdata).canonicalFilePath() + u'/';
    if (path.isEmpty() || file.isEmpty() || !file.startsWith(folder))
        return id;
    QString name = file.mid(folder.size());
    // tzdata's copies of every zone under "posix/" and "right/" are the zones themselves.
    for (const QStringView copies : {u"posix/", u"right/"})
        if (name.startsWith(copies))
            name.remove(0, copies.size());
    const QByteArray named = name.toUtf8();
    return QTimeZone::isTimeZoneIdAvailable(named) ? named : id;
}

PlaceAndClock SystemPlace()
{
    const QByteArray zone = SystemZoneId();
    if (const std::optional<Place> city = PrincipalCity(zone))
        return {*city, ZoneOffset(zone)};
    const Place moscow = DefaultPlace();
    return {moscow, ZoneOffset(QByteArray::fromStdString(moscow.Zone))};
}

std::optional<PlaceAndClock> PlaceAt(const QString &text)
{
    const QStringList parts = text.split(u',');
    bool latitudeOk = false;
    bool longitudeOk = false;
    const double latitude = parts.value(0).trimmed().toDouble(&latitudeOk);
    const double longitude = parts.value(1).trimmed().toDouble(&longitudeOk);
    // Qt reads "nan" and "inf" as numbers; no place lies there.
    if (parts.size() != 2 || !latitudeOk || !longitudeOk || !std::isfinite(latitude)
        || !std::isfinite(longitude) || std::abs(latitude) > 90 || std::abs(longitude) > 180)
        return std::nullopt;
    // The clocks there are those of the nearest city's zone, and the name says which.
    Place place = PlaceNear(CityTable(), ZoneTable(), {latitude, longitude});
    const QString zone = QString::fromStdString(place.Zone);
    // The zone said in Russian: as Russia names it, or by its principal city's name where
    // the list has one.
    const std::optional<Place> principal = PrincipalCity(zone.toUtf8());
    const QString clock = QString::fromStdString(PointClockText(
        place.Zone, principal ? std::string_view(principal->Name) : std::string_view()));
    place.Name = QStringLiteral("%1° %2, %3° %4 (%5)")
                     .arg(std::abs(latitude), 0, 'f', 4)
                     .arg(latitude < 0 ? u"ю. ш." : u"с. ш.")
                     .arg(std::abs(longitude), 0, 'f', 4)
                     .arg(longitude < 0 ? u"з. д." : u"в. д.")
                     .arg(clock)
                     .toStdString();
    return PlaceAndClock {place, ZoneOffset(zone.toUtf8())};
}

std::string_view CityTable()
{
    static const QByteArray table
        = QResource(QStringLiteral(":/cities/cities.tsv")).uncompressedData();
    return {table.constData(), static_cast<std::size_t>(table.size())};
}

PlaceAndClock PlaceOf(const City &city)
{
    return {city.Place, ZoneOffset(QByteArray::fromStdString(city.Place.Zone))};
}

QStringList CityLabels(const std::vector<City> &cities)
{
    QStringList labels;
    for (const City &city : cities)
        labels += QString::fromStdString(CityLabel(city));
    return labels;
}

} // namespace ladovir
