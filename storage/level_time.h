// How long each level of a game lasts: the "level time", in whole seconds, as the rules, the
// statistics and the window all speak of it.
#pragma once

namespace storage {

// Three minutes a level, as the game has always been played; the results table takes only games
// played at it, and a saved game always loads at it.
inline constexpr int kStandardLevelTime = 180;
// A level without a limit: its clock counts the time played instead of the time left.
inline constexpr int kNoTimeLimit = 0;
// The limited level times a game may be played and counted at.
inline constexpr int kShortestLevelTime = 1;
inline constexpr int kLongestLevelTime = 3600;
// The most seconds a level without a limit is taken to last: a day.
inline constexpr int kLongestUnlimitedLevel = 86400;

}  // namespace storage
