// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string_view>

// The texts the core hands to its message operation. Every line break is LF followed by CR.
namespace solar::messages {

// Says the tilt text is malformed and, where the computer's decimal separator is a comma, asks for
// the value to be typed with a comma.
inline constexpr std::string_view TiltFormat =
    "Формат наклонения оси неверен!\n\r"
    "Если в вашем компьютере десятичным разделителем установлена\n\r"
    "не точка, а запятая, то пишите значение через запятую.";
// The same advice for the latitude field.
inline constexpr std::string_view LatitudeFormat =
    "Формат широты места неверен!\n\r"
    "Если в вашем компьютере десятичным разделителем установлена\n\r"
    "не точка, а запятая, то пишите значение через запятую.";
// With the next text, bounds the latitude to 0 .. 90 degrees, the range TDayInputs records for the
// window.
inline constexpr std::string_view LatitudeBelowZero = "Широта места не должна быть меньше 0 град!";
inline constexpr std::string_view LatitudeAboveNinety = "Широта места не может быть больше 90 град";
// The tilt's bounds, 0 .. 40 degrees, in the same way.
inline constexpr std::string_view TiltBelowZero = "Наклонение оси не может быть меньше 0 град!";
inline constexpr std::string_view TiltAboveForty = "Наклонение оси - не более 40 град";
// Asks for the day of the month to be picked from the drop-down list rather than typed.
inline constexpr std::string_view DayFormat = "Формат числа месяца неверен.\n\r"
                                              "Выберите число из выпадающего списка!";
inline constexpr std::string_view MonthNotChosen = "Месяц следует ВЫБРАТЬ из выпадающего списка!";
inline constexpr std::string_view DayNotInMonth = "Неверное число в месяце";
// Asks the user to move the latitude by at least 0.1 when the parameters make the azimuth
// problematic.
inline constexpr std::string_view AzimuthProblem = "Проблемная комбинация параметров\n\r"
                                                   "для расчёта азимута.\n\r"
                                                   "Измените широту места хотя бы на 0.1";

} // namespace solar::messages
