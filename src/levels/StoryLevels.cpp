/*
 * Builds the table that maps a level file name to a factory for the class scripting that level.
 */
#include "levels/StoryLevels.h"

#include "levels/AtticLevel.h"
#include "levels/ClockOtherRoom.h"
#include "levels/FadingIntroLevel.h"
#include "levels/FadingKey.h"
#include "levels/HalfFadedDoorLevel.h"
#include "levels/IntroLevel.h"
#include "levels/OfficeLevel.h"
#include "levels/PitLevel.h"
#include "levels/TwoKeyPuzzle.h"

namespace {
// The lambda ignores the file name it is given, because each T is default constructed and supplies
// its own settings. The const key makes the pair the map's own element type, as the initializer
// list requires.
template <typename T> std::pair<const std::string, LevelFactory> entry(const char* file) {
    return {file, [](const std::string&) { return std::make_unique<T>(); }};
}
} // namespace

std::map<std::string, LevelFactory> storyLevels() {
    return {entry<IntroLevel>(LevelFiles::intro),
            entry<FadingIntroLevel>(LevelFiles::fadingIntro),
            entry<HalfFadedDoorLevel>(LevelFiles::halfFadedDoor),
            entry<FadingKey>(LevelFiles::fadingKey),
            entry<PitLevel>(LevelFiles::pit),
            entry<TwoKeyPuzzle>(LevelFiles::twoKeyPuzzle),
            entry<ClockOtherRoom>(LevelFiles::clockOtherRoom),
            entry<AtticLevel>(LevelFiles::attic),
            entry<OfficeLevel>(LevelFiles::office)};
}
