/*
 * Finds a level's link by comparing file names along one table in story order.
 */
#include "levels/LevelChain.h"

#include "levels/LevelFiles.h"

namespace Chain {

const std::vector<ChainLink>& links() {
    // Built on the first call and never changed, so pointers returned by linkOf stay valid.
    static const std::vector<ChainLink> all = {intro,        fadingIntro,    halfFadedDoor, fadingKey, pit,
                                               twoKeyPuzzle, clockOtherRoom, attic,         office};
    return all;
}

const ChainLink* linkOf(const std::string& file) {
    for (const ChainLink& link : links())
        if (file == link.file) return &link;
    return nullptr;
}

} // namespace Chain
