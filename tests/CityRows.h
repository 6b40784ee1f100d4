#pragma once

#include <string>
#include <string_view>

// A few rows in the city list's form, the most populous first (some with no number of people,
// as GeoNames has some), and the labels of the cities the tests look for.
namespace city_rows {

constexpr std::string_view kList
    = "Новосибирск\tНовосибирская область\tРоссия\tAsia/Novosibirsk\t55.0415\t82.9346\t1612833\n"
      "Киров\tКировская область\tРоссия\tEurope/Kirov\t58.5966\t49.6601\t507155\n"
      "Петропавловск-Камчатский\tКамчатский край\tРоссия\tAsia/Kamchatka\t53.0444\t158.6508\t"
      "187282\n"
      "Новоалтайск\tАлтайский край\tРоссия\tAsia/Barnaul\t53.3949\t83.9442\t74000\n"
      "Берёзовский\tСвердловская область\tРоссия\tAsia/Yekaterinburg\t56.9094\t60.8023\t55000\n"
      "Лесной\tСвердловская область\tРоссия\tAsia/Yekaterinburg\t58.6348\t59.7982\t50000\n"
      "Лесной\tСвердловская область\tРоссия\tAsia/Yekaterinburg\t57.6200\t63.0800\t50000\n"
      "Березовский\tКемеровская область\tРоссия\tAsia/Novokuznetsk\t55.6693\t86.2744\t47000\n"
      "Киров\tКалужская область\tРоссия\tEurope/Moscow\t54.0790\t34.3076\t31000\n"
      "Ключи\tКамчатский край\tРоссия\tAsia/Kamchatka\t56.3167\t160.8500\n"
      "Ключи\tАлтайский край\tРоссия\tAsia/Barnaul\t52.2667\t79.1667\n"
      "Paris\tÎle-de-France\tФранция\tEurope/Paris\t48.8534\t2.3488\t2138551\n";

const std::string kNovosibirsk = "Новосибирск, Новосибирская область, Россия";
const std::string kKirovKirov = "Киров, Кировская область, Россия";
const std::string kKirovKaluga = "Киров, Калужская область, Россия";
const std::string kBerezovskySverdlovsk = "Берёзовский, Свердловская область, Россия";
const std::string kBerezovskyKemerovo = "Березовский, Кемеровская область, Россия";

} // namespace city_rows
