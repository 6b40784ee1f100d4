"""How near the Umm al-Qura calendar comes to the days the regions decreed for the Bayram
festivals: for each region and year of tests/tables/regional_decrees.tsv, the decree's first day
against ICU's islamic-umalqura, counted by the days between them.
Usage: python3 bench/bayram_agreement.py"""
import collections
import datetime
import pathlib

import icu

TABLE = pathlib.Path(__file__).resolve().parent.parent / "tests/tables/regional_decrees.tsv"
FESTIVALS = {"Ураза-байрам": (10, 1), "Курбан-байрам": (12, 10)}


def islamic_day(date):
    calendar = icu.Calendar.createInstance(icu.TimeZone.getGMT(),
                                           icu.Locale("ru@calendar=islamic-umalqura"))
    gregorian = icu.GregorianCalendar(icu.TimeZone.getGMT())
    gregorian.clear()
    gregorian.set(date.year, date.month - 1, date.day, 12, 0, 0)
    calendar.setTime(gregorian.getTime())
    return (calendar.get(icu.UCalendarDateFields.MONTH) + 1,
            calendar.get(icu.UCalendarDateFields.DATE))


def main():
    first = {}
    for line in TABLE.read_text(encoding="utf-8").splitlines():
        if line.startswith("#"):
            continue
        city, name, date, _source = line.split("\t")
        if name in FESTIVALS:
            day = datetime.datetime.strptime(date, "%d.%m.%Y").date()
            key = (city, name, day.year)
            first[key] = min(first.get(key, day), day)
    later = collections.Counter()
    for (_city, name, _year), day in first.items():
        later[next((shift for shift in range(-3, 4)
                    if islamic_day(day - datetime.timedelta(days=shift)) == FESTIVALS[name]),
                   None)] += 1
    print(f"{len(first)} decreed first days of a Bayram, by days after the Umm al-Qura date:")
    for shift, count in sorted(later.items(), key=lambda item: (item[0] is None, item[0])):
        print(f"  {'more than 3' if shift is None else f'{shift:+d}'}: {count}")


if __name__ == "__main__":
    main()
