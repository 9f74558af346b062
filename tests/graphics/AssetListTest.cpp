/*
 * Checks how an asset list's text is split at whitespace into entries, each pairing a path with
 * forward slashes and a texture name.
 */
#include <gtest/gtest.h>

#include "graphics/AssetList.h"

namespace {

TEST(AssetList, TokensBecomePathsAndTextureNames) {
    const auto entries = AssetList::parse("Assets\\player-idle-right2\n  Assets\\Doors\\door_open\tbare\n");
    const std::vector<AssetEntry> expected = {{"Assets/player-idle-right2", "player-idle-right2"},
                                              {"Assets/Doors/door_open", "door_open"},
                                              {"bare", "bare"}};
    EXPECT_EQ(entries, expected);
}

TEST(AssetList, AMissingListLoadsNothing) {
    EXPECT_TRUE(AssetList::read("/nonexistent/Assets.txt").empty());
}

// The name is whatever follows the last backslash, so nothing after it gives an empty name.
TEST(AssetList, ATrailingBackslashNamesNothing) {
    EXPECT_EQ(AssetList::textureName("Assets\\"), "");
    EXPECT_EQ(AssetList::filePath("a\\b\\c"), "a/b/c");
}

} // namespace
