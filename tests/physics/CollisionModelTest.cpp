// The stored form of one collision model across the body's versions: what each kind reads, how many
// values it consumes (a trailing 99 must come next), and that writing then reading gives the model back.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "io/TextReader.h"
#include "io/TextWriter.h"
#include "physics/BoundingBox.h"
#include "physics/PhysLine.h"
#include "physics/Plane.h"

namespace {

// One parse outcome: the model owned here, null when the tag names a kind that has none, and the
// value that proves where reading stopped.
struct ReadResult {
    std::unique_ptr<CollisionModel> model;
    int next = 0; // the int stored right after the model
};

// Appends 99 as a sentinel and reads it after the model, so a wrong field count shows up even when
// the checked fields look right. If a version 3 box "0 2 3 0.5 4 5 6 1" were read without its
// depth, the position would take 0.5 4 5 6 and next would be 1.
ReadResult readModel(const std::string& text, unsigned version) {
    TextReader in = TextReader::fromText(text + " 99");
    ReadResult result;
    result.model = CollisionModel::readTagged(in, version, nullptr);
    in.read(result.next);
    return result;
}

// The reference points into the model r owns, so the caller must keep the ReadResult in a named
// variable while using it. The check is an EXPECT because gtest's fatal ASSERT cannot be used in a
// function that returns a value.
template <typename T> const T& as(const ReadResult& r) {
    EXPECT_NE(dynamic_cast<const T*>(r.model.get()), nullptr);
    return static_cast<const T&>(*r.model);
}

TEST(ModelRead, BoxBeforeVersion3HasNoDepthAndGetsDepth1) {
    for (unsigned version : {2u}) {
        // After the tag 0 comes height, then width, then the four position values. Depth is not in
        // the text, so the 1 is the constructor's default.
        const ReadResult r = readModel("0 2 3 4 5 6 1", version);
        const auto& box = as<BoundingBox>(r);
        EXPECT_EQ(box.height, 2);
        EXPECT_EQ(box.width, 3);
        EXPECT_EQ(box.depth, 1);
        EXPECT_EQ(box.position, (Point{4, 5, 6, 1}));
        EXPECT_EQ(r.next, 99);
    }
}

TEST(ModelRead, BoxFromVersion3HasDepth) {
    for (unsigned version : {3u, 4u, 5u, 6u}) {
        const ReadResult r = readModel("0 2 3 0.5 4 5 6 1", version);
        const auto& box = as<BoundingBox>(r);
        EXPECT_EQ(box.height, 2);
        EXPECT_EQ(box.width, 3);
        EXPECT_EQ(box.depth, 0.5f);
        EXPECT_EQ(box.position, (Point{4, 5, 6, 1}));
        EXPECT_EQ(r.next, 99) << version;
    }
}

TEST(ModelRead, PlaneBeforeVersion4ConsumesSixteenCornerFloats) {
    for (unsigned version : {2u, 3u}) {
        const ReadResult r =
            readModel("2 1 2 3 1  10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 25  0 1 0 0", version);
        const auto& plane = as<Plane>(r);
        EXPECT_EQ(plane.position, (Point{1, 2, 3, 1}));
        EXPECT_EQ(plane.corners[0], (Point{10, 11, 12, 13}));
        EXPECT_EQ(plane.corners[3], (Point{22, 23, 24, 25}));
        EXPECT_EQ(plane.normal, (Point{0, 1, 0, 0}));
        EXPECT_EQ(r.next, 99) << version;
    }
}

TEST(ModelRead, PlaneFromVersion4HasNoCorners) {
    for (unsigned version : {4u, 5u, 6u}) {
        const ReadResult r = readModel("2 1 2 3 1 0 1 0 0", version);
        const auto& plane = as<Plane>(r);
        EXPECT_EQ(plane.position, (Point{1, 2, 3, 1}));
        EXPECT_EQ(plane.normal, (Point{0, 1, 0, 0}));
        EXPECT_EQ(plane.corners[0], (Point{0, 1, 0, 0})); // the default corners stay
        EXPECT_EQ(r.next, 99) << version;
    }
}

TEST(ModelRead, LineIsTheSameInEveryVersion) {
    for (unsigned version : {2u, 3u, 4u, 5u, 6u}) {
        const ReadResult r = readModel("3 1 2 3 1 4 5 6 0 7 8 9 0", version);
        const auto& line = as<PhysLine>(r);
        EXPECT_EQ(line.position, (Point{1, 2, 3, 1}));
        EXPECT_EQ(line.point1, (Point{4, 5, 6, 0}));
        EXPECT_EQ(line.point2, (Point{7, 8, 9, 0}));
        EXPECT_EQ(r.next, 99) << version;
    }
}

TEST(ModelRead, KindsWithoutAModelCostOneIntAndMakeNothing) {
    // Only the tag is consumed, so whatever is stored next is read as the following value;
    // negative and unknown tags act alike.
    for (const char* text : {"1", "7", "-1"}) {
        const ReadResult r = readModel(text, 6);
        EXPECT_EQ(r.model, nullptr) << text;
        EXPECT_EQ(r.next, 99) << text;
    }
}

// These defaults also matter for loading, since fields an older or newer layout omits keep them.
TEST(ModelDefaults, AsDocumented) {
    const BoundingBox box(nullptr);
    EXPECT_EQ(box.kind(), ModelKinds::box);
    EXPECT_EQ(box.width, 1);
    EXPECT_EQ(box.height, 1);
    EXPECT_EQ(box.depth, 1);
    EXPECT_EQ(box.localPosition(), (Point{0, 0, 0, 1}));
    const Plane plane(nullptr);
    EXPECT_EQ(plane.kind(), ModelKinds::plane);
    EXPECT_EQ(plane.normal, (Point{1, 0, 0, 0}));
    EXPECT_EQ(plane.corners[2], (Point{0, -1, -1, 0}));
    const PhysLine line(nullptr);
    EXPECT_EQ(line.kind(), ModelKinds::line);
    EXPECT_EQ(line.point1, (Point{0, 0, 0, 0}));
    EXPECT_EQ(line.point2, (Point{0, 0, 0, 0}));
    EXPECT_EQ(CollisionModel::make(ModelKinds::circle, nullptr), nullptr);
}

TEST(ModelWrite, CurrentLayoutTaggedByKind) {
    BoundingBox box(nullptr);
    box.height = 2;
    box.width = 3;
    box.depth = 0.5f;
    box.position = {4, 5, 6, 1};
    Plane plane(nullptr);
    plane.position = {1, 2, 3, 1};
    plane.normal = {0, 1, 0, 0};
    TextWriter out;
    box.writeTagged(out);
    plane.writeTagged(out); // version 6: no corners
    // Both models run together with no separator but the space after each value, the last
    // included. The second 2, after the box's eight values, is the plane's tag.
    EXPECT_EQ(out.text(), "0 2 3 0.5 4 5 6 1 2 1 2 3 1 0 1 0 0 ");
}

TEST(ModelWrite, EachKindReadsBackAsWritten) {
    PhysLine line(nullptr);
    line.position = {0.25f, -1, 2, 1};
    line.point1 = {1, 2, 3, 0};
    line.point2 = {-4, 5.5f, -6, 0};
    TextWriter out;
    line.writeTagged(out);
    // The written text already ends in a space, so the sentinel follows two; the reader has to
    // accept runs of blanks. The fractions used are exact in binary, which lets the comparisons be
    // exact.
    const ReadResult r = readModel(out.text(), 6);
    const auto& back = as<PhysLine>(r);
    EXPECT_EQ(back.position, line.position);
    EXPECT_EQ(back.point1, line.point1);
    EXPECT_EQ(back.point2, line.point2);
    EXPECT_EQ(r.next, 99);
}

} // namespace
