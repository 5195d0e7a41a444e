// How the player's language writes a number, a date and time, and a duration.
#pragma once

#include <QString>
#include <cstdint>

namespace ui {

// A number with its thousands set apart as the player's language sets them; in Russian by a
// no-break space: "24 550", "-1 200", "950".
QString Grouped(std::int64_t number);
// A moment (seconds since the epoch) in local time: "05.03.2026, 14:07".
QString WhenText(std::int64_t when);
// "1 ч 05 мин 20 с", "36 мин 00 с", "45 с".
QString Duration(std::int64_t seconds);

}  // namespace ui
