"""The list of cities against Debian's GeoNames library itself, read here through ctypes: the
tables the build made from it, and --place by a city's name.
Usage: city_list_test.py PROGRAM CITY_FOLDER"""
import ctypes
import json
import locale
import os
import subprocess
import sys
import unittest

PROGRAM = sys.argv.pop(1)
CITY_FOLDER = sys.argv.pop(1)
DEFAULT = ["--bride", "19.09.1981", "--groom", "16.01.1982"]


def geonames_cities():
    """Every city of the list, in Russian: (name, region, country, code, zone, lat, lon,
    population)."""
    os.environ["LANGUAGE"] = "ru"
    locale.setlocale(locale.LC_ALL, "C.UTF-8")
    library = ctypes.CDLL("libgeonames.so.0")
    library.geonames_get_city.restype = ctypes.c_void_p
    library.geonames_get_city.argtypes = [ctypes.c_int]
    library.geonames_city_free.argtypes = [ctypes.c_void_p]
    texts = ["name", "state", "country", "country_code", "timezone"]
    for name in texts + ["latitude", "longitude", "population"]:
        function = getattr(library, f"geonames_city_get_{name}")
        function.argtypes = [ctypes.c_void_p]
        function.restype = (ctypes.c_char_p if name in texts else
                            ctypes.c_uint if name == "population" else ctypes.c_double)
    cities = []
    for index in range(library.geonames_get_n_cities()):
        city = library.geonames_get_city(index)
        cities.append(tuple(getattr(library, f"geonames_city_get_{name}")(city).decode() for name in texts)
                      + (library.geonames_city_get_latitude(city), library.geonames_city_get_longitude(city),
                         library.geonames_city_get_population(city)))
        library.geonames_city_free(city)
    return cities


def added_cities():
    """The rows the build adds to the list, as geonames_cities() gives a city."""
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "cities",
                        "added-cities.tsv")
    with open(path, encoding="utf-8") as file:
        rows = [line.rstrip("\n").split("\t") for line in file if not line.startswith("#")]
    return [(*row[:5], float(row[5]), float(row[6]), int(row[7])) for row in rows]


CITIES = geonames_cities() + added_cities()

# The administrative centres of the regions that the list has in Russia.
CENTRES = """Майкоп Горно-Алтайск Уфа Улан-Удэ Махачкала Магас Нальчик Элиста Черкесск Петрозаводск
Сыктывкар Йошкар-Ола Саранск Якутск Владикавказ Казань Кызыл Ижевск Абакан Грозный Чебоксары
Барнаул Чита Петропавловск-Камчатский Краснодар Красноярск Пермь Владивосток Ставрополь Хабаровск
Благовещенск Архангельск Астрахань Белгород Брянск Владимир Волгоград Вологда Воронеж Иваново
Иркутск Калининград Калуга Кемерово Киров Кострома Курган Курск Гатчина Липецк Магадан Красногорск
Мурманск Нижний_Новгород Великий_Новгород Новосибирск Омск Оренбург Орёл Пенза Псков
Ростов-на-Дону Рязань Самара Саратов Южно-Сахалинск Екатеринбург Смоленск Тамбов Тверь Томск Тула
Тюмень Ульяновск Челябинск Ярославль Москва Санкт-Петербург Биробиджан Нарьян-Мар
Ханты-Мансийск Анадырь Салехард""".split()
CENTRES = [centre.replace("_", " ") for centre in CENTRES]


def label(city):
    """A city as the program names it: with its region and country, a region named as the
    city left out (Москва, Россия)."""
    return ", ".join([city[0], *(part for part in (city[1], city[2]) if part and part != city[0])])


def run(arguments, zone="Europe/Moscow"):
    environment = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
    environment["TZ"] = zone
    return subprocess.run([PROGRAM, *arguments], text=True, env=environment, capture_output=True,
                          timeout=30, check=False)


def answer(arguments, zone="Europe/Moscow"):
    result = run([*DEFAULT, "--year", "2027", "--json", *arguments], zone)
    assert result.returncode == 0, result.stderr
    return json.loads(result.stdout)


def table(name):
    with open(os.path.join(CITY_FOLDER, name), encoding="utf-8") as file:
        return [line.rstrip("\n").split("\t") for line in file]


class Tables(unittest.TestCase):
    def test_every_city_of_the_list_and_every_russian_one_on_the_page(self):
        def rows(cities):
            return sorted((name, region, country, zone, round(lat, 4), round(lon, 4), people)
                          for name, region, country, _, zone, lat, lon, people in cities)
        written = lambda rows: sorted((*row[:4], float(row[4]), float(row[5]), int(row[6]))
                                      for row in rows)
        self.assertEqual(written(table("cities.tsv")), rows(CITIES))
        self.assertEqual(written(table("page-cities.tsv")), rows(c for c in CITIES if c[3] == "RU"))
        self.assertGreater(len(table("page-cities.tsv")), 900)


class RegionalCentres(unittest.TestCase):
    def test_every_regional_centre_of_russia_is_on_the_page_and_chosen_by_its_name(self):
        self.assertEqual(len(CENTRES), 83)
        page = {row[0] for row in table("page-cities.tsv")}
        for centre in CENTRES:
            with self.subTest(centre):
                self.assertIn(centre, page)
                # Blagoveshchensk has a namesake in Bashkortostan of a tenth its people or more.
                region = "Амурская область" if centre == "Благовещенск" else "Россия"
                chosen = answer(["--place", f"{centre}, {region}"])["place"]
                self.assertEqual(chosen["name"], centre)
        # Chukotka's own clock, twelve hours ahead of Greenwich.
        anadyr = answer(["--place", "Анадырь"])["place"]
        self.assertEqual(anadyr["zone"], "Asia/Anadyr")


class ChosenByName(unittest.TestCase):
    def city(self, name, region):
        [city] = [c for c in CITIES if c[0] == name and c[1] == region]
        return city

    def test_a_city_brings_its_place_and_its_zone(self):
        # Asked for in Moscow's time, answered in the city's own; the same rises as the
        # city's coordinates give in a system set to the city's zone.
        for typed, name, region in [("Новосибирск", "Новосибирск", "Новосибирская область"),
                                    ("калининград", "Калининград", "Калининградская область"),
                                    ("петропавловск камчатский", "Петропавловск-Камчатский",
                                     "Камчатский край"),
                                    ("Киров, Калужская", "Киров", "Калужская область"),
                                    ("Березовский, Свердловская область", "Берёзовский",
                                     "Свердловская область")]:
            with self.subTest(typed):
                _, _, _, _, zone, latitude, longitude, _ = self.city(name, region)
                chosen = answer(["--place", typed])
                self.assertEqual(chosen["place"]["name"], name)
                self.assertEqual(chosen["place"]["zone"], zone)
                self.assertAlmostEqual(chosen["place"]["latitude"], latitude, places=4)
                self.assertAlmostEqual(chosen["place"]["longitude"], longitude, places=4)
                by_coordinates = answer(["--place", f"{chosen['place']['latitude']},"
                                         f"{chosen['place']['longitude']}"], zone)
                moons = lambda a: [(d["moon"]["rise"], d["moon"]["set"], d["moon"]["lunarDays"])
                                   for m in a["calendar"] for d in m["days"]]
                self.assertEqual(moons(chosen), moons(by_coordinates))

    def test_a_name_is_the_city_ten_times_the_next_of_that_name_or_asks_which(self):
        for typed, name in [("Москва", "Москва"), ("Киров", "Киров"), ("Березовский", "Берёзовский")]:
            with self.subTest(typed):
                namesakes = sorted((c for c in CITIES if c[0] == name), key=lambda c: -c[7])
                self.assertGreater(len({c[1] for c in namesakes}), 1)
                result = run([*DEFAULT, "--moon", "--place", typed])
                others = namesakes
                if namesakes[0][7] >= 10 * namesakes[1][7]:
                    self.assertEqual(result.returncode, 0, result.stderr)
                    self.assertTrue(result.stdout.endswith(f"\n{name}, местное время.\n"))
                    self.assertIn(f"взят город {label(namesakes[0])}.",
                                  result.stderr)
                    others = namesakes[1:]
                else:
                    self.assertEqual((result.returncode, result.stdout), (2, ""))
                for city in others:
                    self.assertIn(f"{name}, {city[1]}, ", result.stderr)

    def test_an_unknown_name_gives_up_to_five_close_ones(self):
        for typed, close in [("Новосибирк", "Новосибирск, Новосибирская область, Россия"),
                             ("Мурманк", "Мурманск, Мурманская область, Россия"),
                             ("Ааааааааа", None)]:
            with self.subTest(typed):
                result = run([*DEFAULT, "--moon", "--place", typed])
                self.assertEqual((result.returncode, result.stdout), (2, ""))
                self.assertIn(f"--place «{typed}»: такого города в списке нет", result.stderr)
                if close is None:
                    self.assertNotIn("похожие", result.stderr)
                else:
                    self.assertIn(close, result.stderr)
                    listed = result.stderr.split("похожие: ")[1].split("\n")[0]
                    self.assertLessEqual(listed.count(";"), 4)


if __name__ == "__main__":
    unittest.main(verbosity=2)
