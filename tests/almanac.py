"""What the oracle tests share of python3-ephem: an observer as almanacs reckon rising and
setting (no refraction of ephem's own, at sea level, the mark given as the horizon), and the
mean solar noon at a longitude, as the core takes a day's evening from it."""
import datetime

import ephem

UTC = datetime.timezone.utc


def observer_at(latitude, longitude, horizon):
    observer = ephem.Observer()
    observer.lat, observer.lon = str(latitude), str(longitude)
    observer.pressure = 0
    observer.elevation = 0
    observer.horizon = horizon
    return observer


def solar_noon_near(when, longitude):
    noon_at_epoch = datetime.datetime(1970, 1, 1, tzinfo=UTC) + datetime.timedelta(
        hours=12 - longitude / 15)
    count = round((when - noon_at_epoch) / datetime.timedelta(days=1))
    return noon_at_epoch + datetime.timedelta(days=count)
