#pragma once
// One row of the art table: a named image, its frame sheet layout and the code that draws each frame.
// The writer (AssetWriter) turns every row into "<name>.png", "<name>.txt" and a line of Assets.txt,
// plus the row's companion file when it has one.

#include <cairo.h>

#include <functional>
#include <string>
#include <vector>

namespace artgen {

// Draws frame `frame` onto a fresh, transparent frameWidth x frameHeight surface.
using FrameDrawer = std::function<void(cairo_t* cr, int frame)>;

struct ArtImage {
    std::string name;    // texture name, also the file name inside Assets/
    int frameWidth = 0;  // pixels
    int frameHeight = 0; // pixels
    int columns = 1;     // frames laid out row-major, frame 0 top left
    int rows = 1;
    bool loops = false;            // the animation starts again at frame 0 after the last frame
    // Pixels stored per pixel of the size the game draws the picture at (256 to a world unit): below 1
    // for art stored smaller than it is drawn. Written to the description as "scale S" when not 1.
    double scale = 1.0;
    // The image this one is the left-to-right mirror of, cell by cell (see mirrored()); written to the
    // description as "mirror NAME" so that the game shows that image flipped instead of loading this one.
    std::string mirrorOf;
    // The image whose frames this one is, last to first; written to the description as "reverse NAME" so
    // that the game plays that image's frames backwards instead of loading this one.
    std::string reverseOf;
    std::vector<double> durations; // seconds per frame; its size is the frame count
    FrameDrawer draw;
    // A text file written beside the picture as "<name><companionExtension>" when companion is set (the
    // glyph table of a font atlas).
    std::string companionExtension;
    std::function<std::string()> companion;

    int frameCount() const { return static_cast<int>(durations.size()); }
    int sheetWidth() const { return frameWidth * columns; }
    int sheetHeight() const { return frameHeight * rows; }
};

// A single-frame picture. The renderer never animates a one-frame texture, so the duration is nominal.
ArtImage still(std::string name, int width, int height, FrameDrawer draw);

// An animation of `durations.size()` frames laid out in as few rows of `columns` as needed.
ArtImage sheet(std::string name, int frameWidth, int frameHeight, int columns, bool loops,
               std::vector<double> durations, FrameDrawer draw);

// The scale large level art is stored at (pictures of a megabyte or more decoded, at 4 bytes a pixel):
// at the default window a level shows its art at about 0.68 of its drawn size, so the full size only
// spent memory, while three quarters still holds the detail a 1920 x 1080 full screen shows of it, as
// for the player's sheets. Full-screen cards and menus are shown 1:1 and keep their full size.
constexpr double largeArtScale = 0.75;

// The same picture stored at `scale` of the size it is drawn at: the cells hold the drawn frame size times
// the scale, and the drawer, which keeps drawing at the drawn size, runs under a cairo_scale, so every
// shape is anti-aliased at the stored size. The drawn size must give whole cells (checkLayout says so).
ArtImage storedAt(double scale, ArtImage image);

// The same sheet with every frame flipped left to right, pixel for pixel. Its file is still written, but
// its description names the source, whose image the game shares.
ArtImage mirrored(std::string name, const ArtImage& source);

// The tables, one per theme, and their concatenation in the order Assets.txt lists them.
std::vector<ArtImage> systemImages();
std::vector<ArtImage> menuImages();
std::vector<ArtImage> playerImages();
std::vector<ArtImage> introImages();
std::vector<ArtImage> roomImages();
std::vector<ArtImage> doorImages();
std::vector<ArtImage> pickUpImages();
std::vector<ArtImage> promptImages();
std::vector<ArtImage> clockImages();
std::vector<ArtImage> faderImages();
std::vector<ArtImage> hintImages();
std::vector<ArtImage> liftImages();
std::vector<ArtImage> beltImages();
std::vector<ArtImage> officeImages();
std::vector<ArtImage> bossImages();
std::vector<ArtImage> officeMachineImages();
std::vector<ArtImage> printerImages();
std::vector<ArtImage> officeSignImages();
std::vector<ArtImage> atticImages();
std::vector<ArtImage> endingImages();
std::vector<ArtImage> fontImages();
std::vector<ArtImage> allImages();

// Empty when the table row can be written; otherwise what is wrong with it.
std::string checkLayout(const ArtImage& image);

} // namespace artgen
