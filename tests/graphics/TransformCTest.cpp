/*
 * Checks how a transform gets its sizes and position: from built-in values, from the defaults
 * file, or from stored text whose layout depends on a version number. The defaults are taken when
 * a transform is constructed, so a test writes that file first and constructs afterwards; reading
 * then overwrites only what the given version stores. Writing and reading share one order, sizeZ,
 * sizeX, sizeY and the four position components. The last test covers the camera component, which
 * takes its position from the transform of its entity.
 */
#include <gtest/gtest.h>

#include "GraphicsWorld.h"
#include "io/TextReader.h"
#include "io/TextWriter.h"

namespace {

class TransformCTest : public GraphicsWorld {};

TEST_F(TransformCTest, WithoutTheDefaultsFileEverySizeIsOne) {
    TransformC transform;
    EXPECT_EQ(transform.position, Point(0, 0, 0, 1));
    EXPECT_EQ(transform.sizeX, 1.0f);
    EXPECT_EQ(transform.sizeY, 1.0f);
    EXPECT_EQ(transform.sizeZ, 1.0f);
}

TEST_F(TransformCTest, TheDefaultsFileHoldsSevenFloatsInStoredOrder) {
    // The line break counts as plain white space between numbers. The three sizes differ, so a
    // swap of Z, X and Y would show.
    writeFile(TransformC::defaultsFile, "2 3 4\n5 6 7 1\n");
    TransformC transform;
    EXPECT_EQ(transform.sizeZ, 2.0f);
    EXPECT_EQ(transform.sizeX, 3.0f);
    EXPECT_EQ(transform.sizeY, 4.0f);
    EXPECT_EQ(transform.position, Point(5, 6, 7, 1));
}

TEST_F(TransformCTest, OlderVersionsTakeTheMissingSizesFromTheDefaults) {
    writeFile(TransformC::defaultsFile, "0.5 0.25 0.75 0 0 0 1");
    // The sizes are listed in stored order, Z first, to line up with the text beside them.
    struct Case {
        unsigned version;
        const char* stored;
        float sizeZ, sizeX, sizeY;
        Point position;
    };
    // Version 2 stores all seven values, version 1 lacks sizeZ and version 0 lacks all three
    // sizes. For version 1 the leading 8 is therefore sizeX, and sizeZ stays at the 0.5 of the
    // defaults file.
    const Case cases[] = {
        {2, "9 8 7 1 2 3 1 ", 9, 8, 7, {1, 2, 3, 1}},
        {1, "8 7 1 2 3 1 ", 0.5f, 8, 7, {1, 2, 3, 1}},
        {0, "1 2 3 1 ", 0.5f, 0.25f, 0.75f, {1, 2, 3, 1}},
        {3, "9 8 7 1 2 3 1 ", 0.5f, 0.25f, 0.75f, {0, 0, 0, 1}}, // an unknown version reads nothing
    };
    for (const Case& c : cases) {
        TransformC transform;
        TextReader in = TextReader::fromText(c.stored);
        transform.read(in, c.version);
        EXPECT_EQ(transform.sizeZ, c.sizeZ) << "version " << c.version;
        EXPECT_EQ(transform.sizeX, c.sizeX) << "version " << c.version;
        EXPECT_EQ(transform.sizeY, c.sizeY) << "version " << c.version;
        EXPECT_EQ(transform.position, c.position) << "version " << c.version;
    }
}

TEST_F(TransformCTest, WritesSizeZFirstAndReadsBackTheSameSevenValues) {
    TransformC written;
    written.sizeZ = 3;
    written.sizeX = 1.5f;
    written.sizeY = 2;
    written.position = Point(-1, 4, 0.5f, 1);
    TextWriter out;
    written.write(out);
    // Every value is followed by a space, the last one too.
    EXPECT_EQ(out.text(), "3 1.5 2 -1 4 0.5 1 ");
    TransformC read;
    TextReader in = TextReader::fromText(out.text());
    // The version passed is the component's own current one, which is the layout write() has just
    // produced.
    read.read(in, read.version());
    EXPECT_EQ(read.sizeZ, 3);
    EXPECT_EQ(read.sizeX, 1.5f);
    EXPECT_EQ(read.sizeY, 2);
    EXPECT_EQ(read.position, written.position);
}

TEST_F(TransformCTest, CloneTakesTheDefaultsFileNotThePrototype) {
    writeFile(TransformC::defaultsFile, "1 2 2 0 0 0 1");
    TransformC prototype;
    // The 9 differs from the file's 2, so the clone's size tells which of the two it came from.
    prototype.sizeX = 9;
    auto made = std::dynamic_pointer_cast<TransformC>(prototype.clone(nullptr));
    ASSERT_TRUE(made);
    EXPECT_EQ(made->sizeX, 2.0f);
}

TEST_F(TransformCTest, SetPositionCopiesAllFourComponents) {
    TransformC transform;
    // A fourth component of 0 shows that it is copied and not set to 1.
    transform.setPosition(Point(1, 2, 3, 0));
    EXPECT_EQ(transform.position, Point(1, 2, 3, 0));
    // The argument is the transform's own position, so the copy must survive source and target
    // being the same object.
    transform.setPosition(transform.position);
    EXPECT_EQ(transform.position, Point(1, 2, 3, 0));
}

TEST_F(TransformCTest, ALevelWrittenWithVersionOneLoadsSizeZFromTheDefaults) {
    // Written before the spawn so that the new entity's transform finds it; the 4 comes first and
    // is sizeZ.
    writeFile(TransformC::defaultsFile, "4 1 1 0 0 0 1");
    auto entity = world.spawnEntity("staticE", "lamp", "test");
    auto transform = entity->getComponent<TransformC>(ComponentTypes::transform);
    EXPECT_EQ(transform->sizeZ, 4.0f);
}

class CameraCTest : public GraphicsWorld {};

TEST_F(CameraCTest, LooksFromItsEntitysTransform) {
    auto camera = addCamera(Point(1, 2, 3));
    auto component = camera->getComponent<CameraC>(ComponentTypes::camera);
    EXPECT_EQ(component->position(), Point(1, 2, 3));
    EXPECT_EQ(component->kind(), VisualKind::camera);
    EXPECT_EQ(component->version(), 0u);
    // Without the transform the camera falls back to the origin and keeps no stale position.
    camera->components.erase(ComponentTypes::transform);
    EXPECT_EQ(component->position(), Point(0, 0, 0, 1));
}

} // namespace
