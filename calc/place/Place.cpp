#include "Place.h"

namespace ladovir {

Place DefaultPlace()
{
    // Moscow as tzdata's zone1970.tab places it: 55°45′21″ N, 37°37′04″ E.
    return {"Москва",
            {55 + 45 / 60.0 + 21 / 3600.0, 37 + 37 / 60.0 + 4 / 3600.0},
            "Europe/Moscow",
            "Москва",
            "RU"};
}

} // namespace ladovir
