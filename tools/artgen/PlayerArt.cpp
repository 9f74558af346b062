// The player's animations (idle, walk, raising, aiming and lowering the telescope) and the telescope
// pick-up. Right-facing sheets are drawn from poses; left-facing ones are their exact mirrors.

#include "ArtImage.h"
#include "Figure.h"

#include <algorithm>
#include <cmath>

namespace artgen {

namespace {

// The aim arc of the right-hand sheet: frame f is shown for aims from 44 - f * 133/75 down to
// 44 - (f + 1) * 133/75 degrees, so it is drawn at the middle of that span. Frame 0 is the upper limit,
// frame 74 points (almost straight) down; the left sheet mirrors this onto 136 .. 269 degrees.
constexpr int aimFrames = 75;
constexpr double aimTop = 44;
constexpr double aimSpan = 133;

// Aim frames are chosen by the game from the pointer every frame and never played, so each frame
// lasts an hour: the renderer's own frame advance never moves the telescope.
constexpr double aimHoldSeconds = 3600;

constexpr int walkFrames = 8;
constexpr double walkFrameSeconds = 0.1;
constexpr int idleFrames = 4;
constexpr double idleFrameSeconds = 0.4;
constexpr int raiseFrames = 7;
constexpr double raiseFrameSeconds = 0.06;

double smoothstep(double t) {
    t = std::clamp(t, 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

double aimAngle(int frame) {
    return aimTop - (frame + 0.5) * aimSpan / aimFrames;
}

Pose idlePose(int frame) {
    static const double breath[idleFrames] = {0, 1.5, 3, 1.5};
    Pose pose;
    pose.breath = breath[frame % idleFrames];
    pose.armNear = 4 + 0.6 * pose.breath;
    pose.armFar = -5 - 0.6 * pose.breath;
    pose.scarfPhase = frame * M_PI / 2;
    pose.scarfLift = 0.05;
    return pose;
}

// One leg through the eight frames of a stride, as (thigh, knee) in degrees: contact with the leg in
// front, down, passing under the body, up; then pushing off behind, lifting, passing forward, reaching.
// The other leg runs four frames behind, so one foot always carries the figure.
struct LegKey {
    double thigh, knee;
};
constexpr LegKey strideKeys[walkFrames] = {{21, 3},   {13, 12},  {0, 4},   {-11, 4},
                                           {-21, 14}, {-12, 50}, {17, 62}, {28, 26}};

Pose walkPose(int frame) {
    const LegKey near = strideKeys[frame % walkFrames];
    const LegKey far = strideKeys[(frame + walkFrames / 2) % walkFrames];
    const double phase = 2 * M_PI * frame / walkFrames;
    Pose pose;
    pose.legNear = near.thigh;
    pose.kneeNear = near.knee;
    pose.legFar = far.thigh;
    pose.kneeFar = far.knee;
    // Arms swing against the leg on their own side.
    pose.armNear = -0.9 * near.thigh;
    pose.armFar = -0.9 * far.thigh;
    pose.elbowNear = 12 + 0.7 * std::max(0.0, pose.armNear);
    pose.elbowFar = 12 + 0.7 * std::max(0.0, pose.armFar);
    pose.hemFront = 0.35 * std::max({0.0, near.thigh, far.thigh});
    pose.hemTrail = 8 + 3 * std::sin(2 * phase);
    pose.scarfLift = 0.55 + 0.1 * std::sin(2 * phase);
    pose.scarfPhase = 2 * phase;
    return pose;
}

void holdTelescope(Pose& pose, bool farHandOn) {
    pose.telescope = true;
    pose.handNear = alongTelescope(pose, nearGrip(pose.telescopeLength));
    if (farHandOn) pose.handFar = alongTelescope(pose, farGrip(pose.telescopeLength));
}

Pose aimPose(int frame) {
    Pose pose;
    pose.telescopeAngle = aimAngle(frame);
    holdTelescope(pose, true);
    return pose;
}

// Step 0 is the idle stance with empty hands; the last step is the aiming pose at 0 degrees.
Pose raisePose(int step) {
    if (step == 0) return idlePose(0);
    const double u = smoothstep((step - 1) / double(raiseFrames - 2));
    const Vec waist{146, 236};
    Pose pose;
    pose.eyepiece = {waist.x + (figureEyeX - waist.x) * u, waist.y + (figureEyeY - waist.y) * u};
    pose.telescopeAngle = -70 * (1 - u);
    pose.telescopeLength = 62 + 30 * smoothstep((u - 0.55) / 0.45);
    holdTelescope(pose, u > 0.45);
    return pose;
}

// In play the camera looks at the point half a unit above the player from two units away, which shows
// 0.655 units below the player's centre. The figure is therefore drawn at this scale about its eye (the
// aim pivot, half a unit above the centre), which puts the soles 150 pixels below the cell centre,
// 96 + (436 - 96) * scale = 374, inside the view with a little ground below them.
constexpr double playerFigureScale = 278.0 / 340.0;

// The player's sheets are stored at three quarters of the figure's cell: in play at the default window
// the figure is drawn at about 0.68 of its cell's pixels, so a full-size cell only spent memory (the
// aiming sheets alone were 35 MB each decoded), while three quarters still holds the detail a 1920 x
// 1080 full screen shows of it. Every fixed point of the cell keeps its place relative to the cell.
constexpr double playerSheetScale = 0.75;
constexpr int playerCellWidth = static_cast<int>(figureCellWidth * playerSheetScale);
constexpr int playerCellHeight = static_cast<int>(figureCellHeight * playerSheetScale);
static_assert(playerCellWidth == figureCellWidth * playerSheetScale &&
                  playerCellHeight == figureCellHeight * playerSheetScale,
              "the player's cell must stay a whole number of pixels");

FrameDrawer poseDrawer(Pose (*poseOf)(int)) {
    return [poseOf](cairo_t* cr, int frame) {
        cairo_save(cr);
        cairo_scale(cr, playerSheetScale, playerSheetScale);
        cairo_translate(cr, figureEyeX, figureEyeY);
        cairo_scale(cr, playerFigureScale, playerFigureScale);
        cairo_translate(cr, -figureEyeX, -figureEyeY);
        drawFigure(cr, poseOf(frame), explorerPalette());
        cairo_restore(cr);
    };
}

ArtImage figureSheet(const char* name, int columns, bool loops, int frames, double seconds,
                     Pose (*poseOf)(int)) {
    ArtImage image = sheet(name, playerCellWidth, playerCellHeight, columns, loops,
                           std::vector<double>(frames, seconds), poseDrawer(poseOf));
    image.scale = playerSheetScale;
    return image;
}

Pose putAwayPose(int frame) {
    return raisePose(raiseFrames - 1 - frame);
}

// The pick-up: the telescope lying at a slant with a soft shadow and a glint that says "take me".
void drawTelescopePickUp(cairo_t* cr, int) {
    cairo_save(cr);
    cairo_translate(cr, 128, 104);
    cairo_scale(cr, 1, 0.22);
    glow(cr, 0, 0, 110, hex(0x000000, 0.45));
    cairo_restore(cr);
    cairo_save(cr);
    cairo_translate(cr, 26, 84);
    cairo_scale(cr, 2.15, 2.15);
    drawTelescope(cr, {0, 0}, 14, 92, explorerPalette());
    cairo_restore(cr);
    const double sx = 196, sy = 30;
    glow(cr, sx, sy, 22, hex(0xfff4c8, 0.8));
    setSource(cr, hex(0xfffbe8));
    cairo_move_to(cr, sx, sy - 16);
    cairo_line_to(cr, sx + 3, sy - 3);
    cairo_line_to(cr, sx + 16, sy);
    cairo_line_to(cr, sx + 3, sy + 3);
    cairo_line_to(cr, sx, sy + 16);
    cairo_line_to(cr, sx - 3, sy + 3);
    cairo_line_to(cr, sx - 16, sy);
    cairo_line_to(cr, sx - 3, sy - 3);
    cairo_close_path(cr);
    cairo_fill(cr);
}

} // namespace

std::vector<ArtImage> playerImages() {
    std::vector<ArtImage> right = {
        figureSheet("player-idle-right2", idleFrames, true, idleFrames, idleFrameSeconds, idlePose),
        figureSheet("player-walk-right2", walkFrames, true, walkFrames, walkFrameSeconds, walkPose),
        figureSheet("player-telescope-right2", raiseFrames, false, raiseFrames, raiseFrameSeconds, raisePose),
        figureSheet("player-aim-right2", 9, false, aimFrames, aimHoldSeconds, aimPose),
        figureSheet("player-put-away-right2", raiseFrames, false, raiseFrames, raiseFrameSeconds,
                    putAwayPose),
    };
    std::vector<ArtImage> all;
    for (const ArtImage& image : right) {
        std::string leftName = image.name;
        leftName.replace(leftName.find("-right2"), 7, "-left2");
        all.push_back(image);
        all.push_back(mirrored(leftName, image));
    }
    all.push_back(still("telescope", 256, 128, drawTelescopePickUp));
    return all;
}

} // namespace artgen
