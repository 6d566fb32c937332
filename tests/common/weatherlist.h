// The weather list that ships in resources/weather.txt, written out as the tests expect it:
// the manual's first chapter and the sample printouts are made from it.
#pragma once

#include <utility>

namespace testing_weather {

inline constexpr std::pair<const char*, const char*> kWeather[] = {
    {"RAIN", "Water falling from the clouds"},
    {"CLOUD", "White or grey shape floating in the sky"},
    {"THUNDER", "The loud noise after lightning"},
    {"SNOW", "Cold white flakes"},
    {"WIND", "Moving air"},
    {"STORM", "Strong wind with heavy rain"},
    {"FROST", "Thin ice on the grass on a cold morning"},
    {"RAINBOW", "An arch of seven colours"},
    {"SUNSHINE", "Warm light from the sky"},
    {"TORNADO", "A spinning column of air"},
    {"SHOWER", "A short fall of rain"},
    {"SLEET", "Rain mixed with snow"},
};

} // namespace testing_weather
