#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "PointerWorld.h"

namespace {

class DragCTest : public PointerWorld {
protected:
    void SetUp() override {
        PointerWorld::SetUp();
        follower = addPointer();
        crate = addCrate("crate", Point(4, 6, -2));
        drag = dragOf(crate);
    }
    Point cratePosition() { return transformOf(crate)->position; }

    std::shared_ptr<MouseFollowLogicC> follower;
    std::shared_ptr<Entity> crate;
    std::shared_ptr<DragC> drag;
};

TEST_F(DragCTest, BeginDragKeepsTheOffsetToThePointerInXAndY) {
    follower->depthPoint = Point(1, 2, -5);
    drag->beginDrag();
    EXPECT_TRUE(drag->dragging);
    EXPECT_TRUE(inputState().dragInProgress);
    EXPECT_EQ(drag->offset.x, 3.0f);
    EXPECT_EQ(drag->offset.y, 4.0f);
    EXPECT_EQ(drag->offset.z, 0.0f);
}

TEST_F(DragCTest, DraggingMovesXAndYWithThePointerAndKeepsZ) {
    follower->depthPoint = Point(1, 2, -5);
    drag->beginDrag();
    follower->depthPoint = Point(10, 20, -7);
    drag->drag();
    EXPECT_EQ(cratePosition(), Point(13, 24, -2));
    follower->depthPoint = Point(-1, 0, 3);
    drag->update(); // a drag is in progress: update follows too
    EXPECT_EQ(cratePosition(), Point(2, 4, -2));
}

// Every way a drag is refused: nothing starts, the offset and the process-wide flag stay as they were.
enum class Refusal {
    dragInProgress,
    alreadyDragging,
    asleep,
    noBody,
    noTransform,
    noPointer,
    pointerWithoutFollower
};

struct RefusalCase {
    const char* name;
    Refusal refusal;
};
void PrintTo(const RefusalCase& row, std::ostream* out) {
    *out << row.name;
}

class BeginDragRefuses : public PointerWorld, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(BeginDragRefuses, NothingStarts) {
    const Refusal refusal = GetParam().refusal;
    if (refusal == Refusal::pointerWithoutFollower) {
        world().spawnEntity("staticE", WellKnown::mouse, "test");
    } else if (refusal != Refusal::noPointer) {
        addPointer()->depthPoint = Point(1, 2, -5);
    }
    const char* templateName = refusal == Refusal::noBody        ? "unbodiedCrateE"
                               : refusal == Refusal::noTransform ? "placelessCrateE"
                                                                 : "crateE";
    auto drag = dragOf(addCrate("crate", Point(4, 6, -2), Point(1, 1, 1), templateName));
    const bool inProgress = refusal == Refusal::dragInProgress;
    inputState().dragInProgress = inProgress;
    if (refusal == Refusal::alreadyDragging) drag->dragging = true;
    if (refusal == Refusal::asleep) drag->sleep(modeChangeReason);

    drag->beginDrag();
    EXPECT_EQ(drag->dragging, refusal == Refusal::alreadyDragging);
    EXPECT_EQ(inputState().dragInProgress, inProgress);
    EXPECT_EQ(drag->offset, Point(0, 0, 0, 1));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BeginDragRefuses,
    ::testing::Values(RefusalCase{"DragInProgressElsewhere", Refusal::dragInProgress},
                      RefusalCase{"AlreadyDragging", Refusal::alreadyDragging},
                      RefusalCase{"Asleep", Refusal::asleep}, RefusalCase{"NoPhysics", Refusal::noBody},
                      RefusalCase{"NoTransform", Refusal::noTransform},
                      RefusalCase{"NoPointerEntity", Refusal::noPointer},
                      RefusalCase{"PointerWithoutFollower", Refusal::pointerWithoutFollower}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DragCTest, OnlyTheDraggingComponentMovesAndNotWhileAsleep) {
    auto other = dragOf(addCrate("other", Point(-3, -3, 1)));
    follower->depthPoint = Point(1, 2, -5);
    drag->beginDrag();
    other->beginDrag(); // refused: one drag at a time
    EXPECT_FALSE(other->dragging);
    follower->depthPoint = Point(5, 5, -5);
    other->update();
    other->drag();
    EXPECT_EQ(transformOf(world().findEntity("other"))->position, Point(-3, -3, 1));

    drag->sleep(modeChangeReason);
    drag->drag();
    drag->update();
    EXPECT_EQ(cratePosition(), Point(4, 6, -2));
    drag->wake(modeChangeReason);
    inputState().dragInProgress = false; // the input system ended the drag elsewhere
    drag->update();
    EXPECT_EQ(cratePosition(), Point(4, 6, -2));
}

TEST_F(DragCTest, InitializeLinksTheSiblingsAndEndsADrag) {
    drag->dragging = true;
    drag->initialize();
    EXPECT_FALSE(drag->dragging);
    EXPECT_EQ(drag->transform.lock(), transformOf(crate));
    EXPECT_EQ(drag->physics.lock(), bodyOf(crate));
}

// The editor's drag as a level maker does it, frame by frame through the input and physics systems: a
// click on the crate selects it (its z becomes the working depth), moving with the button held drags it,
// and after every moving frame the crate is still under the pointer at its own z; releasing ends it.
class EditorDrag : public PointerWorld {};

TEST_F(EditorDrag, TheDraggedCrateStaysUnderThePointerAtItsOwnZ) {
    const Point camera(0, 0, 2);
    addCamera(camera);
    auto follower = addPointer();
    const Point start(0.4f, -0.3f, 0.5f);
    auto crate = addCrate("crate", start, Point(0.4f, 0.4f, 0.2f));
    auto drag = dragOf(crate);
    auto position = [&crate] { return transformOf(crate)->position; };
    game->thisTick.topStateKind = StateKind::edit;

    const Point press = pixelOver(start, camera);
    pointAt(press.x, press.y);
    frame(); // the ray finds the crate
    game->onLeftDown(press.x, press.y);
    frame(); // the click selects it
    ASSERT_EQ(inputState().selectedEntity.lock(), crate);
    EXPECT_EQ(follower->depth, start.z);

    pointAt(press.x + 10, press.y);
    frame(); // the first move starts the drag
    ASSERT_TRUE(drag->dragging);
    const Point grip = position() - worldUnderPixel(press.x + 10, press.y, start.z, camera);

    for (const auto& [x, y] : {std::pair{press.x + 110, press.y + 50},
                               {press.x - 200, press.y + 120},
                               {press.x - 190, press.y + 121}}) {
        pointAt(x, y);
        frame();
        expectNear(position(), worldUnderPixel(x, y, start.z, camera) + grip, 1e-4f);
        EXPECT_EQ(position().z, start.z);
    }

    game->onLeftUp(press.x - 190, press.y + 121);
    frame();
    EXPECT_FALSE(drag->dragging);
    EXPECT_FALSE(inputState().dragInProgress);
    const Point dropped = position();
    pointAt(100, 100);
    frame();
    EXPECT_EQ(position(), dropped);
}

// The press comes in the same frame as the motion that brought the pointer onto the crate: the click
// selects the crate and the drag starts in that frame; the grip is taken at the crate's own z, so the
// crate stays where it is and then follows the pointer there.
TEST_F(EditorDrag, ADragStartedInTheFrameOfTheSelectingPressGripsTheCrateWhereItIs) {
    const Point camera(0, 0, 2);
    addCamera(camera);
    auto follower = addPointer();
    const Point start(0.4f, -0.3f, 0.5f);
    auto crate = addCrate("crate", start, Point(0.4f, 0.4f, 0.2f));
    auto position = [&crate] { return transformOf(crate)->position; };
    game->thisTick.topStateKind = StateKind::edit;
    pointAt(20, 20);
    frame();

    const Point press = pixelOver(start, camera);
    pointAt(press.x, press.y);
    game->onLeftDown(press.x, press.y);
    frame();
    ASSERT_EQ(inputState().selectedEntity.lock(), crate);
    ASSERT_TRUE(dragOf(crate)->dragging);
    expectNear(position(), start, 1e-4f);
    pointAt(press.x + 60, press.y + 30);
    frame();
    expectNear(position(),
               start + worldUnderPixel(press.x + 60, press.y + 30, start.z, camera) -
                   worldUnderPixel(press.x, press.y, start.z, camera),
               1e-4f);
}

// A press whose motion never came (the toolkit handed over only the press) selects what is under the
// press, in the frame of the press.
TEST_F(EditorDrag, APressSelectsWhatIsUnderItInTheFrameOfThePress) {
    const Point camera(0, 0, 2);
    addCamera(camera);
    addPointer();
    auto crate = addCrate("crate", Point(0.4f, -0.3f, 0.5f), Point(0.4f, 0.4f, 0.2f));
    game->thisTick.topStateKind = StateKind::edit;
    pointAt(20, 20);
    frame();
    const Point press = pixelOver(Point(0.4f, -0.3f, 0.5f), camera);
    game->onLeftDown(press.x, press.y);
    frame();
    EXPECT_EQ(inputState().selectedEntity.lock(), crate);
}

} // namespace

// A whole drag is one change of the level for the editor's history: reported once, when the button goes
// up, and not at all for a press and release that moved nothing.
TEST_F(EditorDrag, AWholeDragIsReportedOnceAsItEndsAndAClickNever) {
    const Point camera(0, 0, 2);
    addCamera(camera);
    addPointer();
    const Point start(0.4f, -0.3f, 0.5f);
    auto crate = addCrate("crate", start, Point(0.4f, 0.4f, 0.2f));
    game->thisTick.topStateKind = StateKind::edit;
    int reports = 0;
    globals().editCommitted = [&reports] { ++reports; };

    const Point press = pixelOver(start, camera);
    pointAt(press.x, press.y);
    frame();
    game->onLeftDown(press.x, press.y);
    frame();
    game->onLeftUp(press.x, press.y);
    frame();
    EXPECT_EQ(reports, 0) << "a click moved nothing";

    game->onLeftDown(press.x, press.y);
    frame();
    for (int step = 1; step <= 5; ++step) {
        pointAt(press.x + 20.0f * step, press.y);
        frame();
    }
    EXPECT_EQ(reports, 0) << "reported before the drag ended";
    game->onLeftUp(press.x + 100, press.y);
    frame();
    EXPECT_EQ(reports, 1);
    EXPECT_NE(transformOf(crate)->position.x, start.x);
    frame();
    EXPECT_EQ(reports, 1);
}
