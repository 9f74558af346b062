#pragma once
#include <chrono>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include <wx/glcanvas.h>

#include "graphics/FrameRecord.h"
#include "graphics/VisualManager.h"

struct AssetEntry;
struct FramePlan;

// The renderer: the game window's OpenGL canvas and the manager of the visual components. It owns all
// GL state (three shader programs, the unit quad, the texture table loaded from "Assets/Assets.txt")
// and draws one frame per world step: the camera's view of the visible sprites back to front, then the
// queued debug shapes, then, while editing, the mode label and the selection's frame (EditOverlay). It
// takes "switchDebugDraw" and "toggleDebugDraw". Key and mouse events go on to the parent window, where
// the game's input is captured.
//
// GL is touched only once the canvas is on screen: set-up runs in the first frame; after a resize the
// next frame adopts the canvas's new size as the drawing size (width x width * 0.625), viewport and
// projection, and draws at once with everything it has loaded.
//
// Textures are loaded as the screens on the state stack need them (VisualManager::settleTextures):
// images are read on a background thread and uploaded here, a few milliseconds of uploads per frame; a
// frame whose sprites need a texture not yet loaded waits for it, showing the loading screen if the
// wait grows long.
//
// How the draws reach GL (blending, the clear, the depth test, how much of each quad) is planned per
// frame by FramePlan so that the software rasteriser does less, never so that the picture changes.
//
// A frame that would show exactly what is on screen (its FrameRecord equals the last drawn one) is not
// drawn: an idle menu costs the processor next to nothing. The frame pass still runs every world step
// (sprites animate, components run), only the GL work and the swap are left out. The same holds for the
// frame of a tick that catches up with the clock after a slow frame (TickData::frameDrawn is false): the
// picture is drawn once, by the last tick of the catch-up.
class GraphicsManager : public wxGLCanvas, public VisualManager {
public:
    explicit GraphicsManager(wxWindow* parent);
    ~GraphicsManager() override;

    void initialize() override;
    // Draws one frame with the game's values of this tick.
    void update() override;
    void drawFrame(const TickData& inputs);

    // False at construction; the next frame then sets everything up (clearing it by hand does so again).
    bool initialised = false;
    // Set by a resize to a new drawing size; the next frame fits the viewport and projection to it.
    bool resized = false;

    // The next frame is drawn even if it shows what the last one did: the window has lost its picture
    // (an expose), or something else drew into it.
    void redrawNextFrame() { redrawNeeded = true; }

protected:
    // The last step of a drawn frame and of each loading screen. Tests read the back buffer here.
    virtual void present();
    void drawQuad(const QuadDraw& draw) override;
    void drawGlyphs(const GlyphDraw& draw) override;
    void beginQuads(const Matrix4& cameraView) override;
    std::unique_ptr<Texture> uploadTexture(const AssetEntry& entry, const TextureSource& source) override;
    std::unique_ptr<Texture> mirrorTexture(const Texture& of, const std::string& ofName,
                                           const TextureSource& source) override;
    void releaseTexture(Texture& texture) override;
    std::unique_ptr<StripUpload> beginStrips(const AssetEntry& entry, const TextureSource& source) override;
    void streamEntered() override { redrawNeeded = true; }
    void waitedForTexture() override;

private:
    bool makeCurrent();
    void setUpGL();
    void fitViewport();
    void releaseGL();
    void releaseTextures();
    void loadShaders();
    void drawLoadingScreen();
    void drawEditOverlay(const EditOverlay& overlay);
    bool takePendingError();
    void drawRecorded(const FramePlan& plan);
    void glCameraView(const Matrix4& cameraView);
    void glQuad(const QuadDraw& draw);
    void glGlyphs(const GlyphDraw& draw);
    void useProgram(unsigned program);

    void onSize(wxSizeEvent& event);
    void onPaint(wxPaintEvent& event);
    void forwardToParent(wxEvent& event);

    std::unique_ptr<wxGLContext> context;
    // The frame being walked: its draws in order, kept until it is known whether they need drawing, and
    // its record; `shown` is the record of the picture on screen.
    Matrix4 frameView;
    std::vector<std::variant<QuadDraw, GlyphDraw>> frameDraws;
    FrameRecord frameRecord;
    FrameRecord shown;
    bool redrawNeeded = true;
    // When the last picture went to the screen: a frame that waits for textures shows the loading screen
    // only once the window has shown nothing new for a while, and then at a bounded rate.
    std::chrono::steady_clock::time_point lastPresent;
    std::vector<std::string> presentedLevels; // the stack's levels when the last frame was shown
    bool presentedOnce = false;
    // The vertex arrays of the line being drawn, kept from line to line so that they are not allocated anew.
    std::vector<float> glyphPositions;
    std::vector<float> glyphCoords;
};
