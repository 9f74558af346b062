#include <gtest/gtest.h>

#include "app/ViewLayout.h"

TEST(ViewLayout, TheViewStaysSixteenByTenAndCentred) {
    struct Row {
        int width, height;
        ViewRect expected;
    };
    const Row rows[] = {
        {1280, 800, {0, 0, 1280, 800}},   // the standard size fills the area
        {1000, 900, {0, 137, 1000, 625}}, // too tall: letterboxed, 137 pixels from the top
        {1024, 640, {0, 0, 1024, 640}},
        {1280, 840, {0, 20, 1280, 800}},
        {1600, 800, {160, 0, 1280, 800}},  // too wide: as high as the area, centred across
        {1001, 2000, {0, 687, 1001, 625}}, // heights are truncated
        {0, 600, {0, 0, 0, 0}},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(fitView(row.width, row.height), row.expected) << row.width << " x " << row.height;
    }
}
