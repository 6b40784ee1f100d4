// What the faces say of a search for a city, over the rows the city search's tests read.
#include "CityRows.h"
#include "PlaceTexts.h"

#include <gtest/gtest.h>

namespace {

using namespace city_rows;

TEST(CitySearch, SaysWhatTheFieldShows)
{
    const auto message = [](const char *typed) {
        return ladovir::CitySearchMessage(ladovir::FindCity(kList, typed));
    };
    EXPECT_EQ(message("Новосибирск"), "");
    EXPECT_EQ(message("Березовский"),
              "Городов с этим названием несколько: выберите свой из списка.");
    EXPECT_EQ(message("Киров"), "");
    EXPECT_EQ(ladovir::CitySearchNote(ladovir::FindCity(kList, "Киров")),
              "С тем же названием в списке есть и " + kKirovKaluga
                  + ": чтобы выбрать его, укажите область через запятую.");
    EXPECT_EQ(ladovir::CitySearchNote(ladovir::FindCity(kList, "Новосибирск")), "");
    EXPECT_EQ(message("Ааааааааа"), "Такого города в списке нет.");
    EXPECT_EQ(message("Киро, Россия"),
              "Такого города в списке нет. Похожие: " + kKirovKirov + "; " + kKirovKaluga + ".");
}

} // namespace
