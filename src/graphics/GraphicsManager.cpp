#include <GL/glew.h>

#include "graphics/GraphicsManager.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <iostream>

#include <wx/dcclient.h>

#include "core/Globals.h"
#include "graphics/AssetList.h"
#include "graphics/FramePlan.h"
#include "graphics/FrameSheet.h"
#include "graphics/GLPainter.h"
#include "graphics/GraphicsState.h"
#include "graphics/ShaderSources.h"
#include "graphics/TextureLoader.h"
#include "graphics/ViewGeometry.h"

namespace {
// Double-buffered RGBA with a depth buffer: without a depth request GLX may hand out a visual without one.
wxGLAttributes displayAttributes() {
    wxGLAttributes attributes;
    attributes.PlatformDefaults().RGBA().DoubleBuffer().Depth(16).EndList();
    return attributes;
}

// Top left, bottom left, bottom right, top right: the order of each frame's texture coordinates.
constexpr float unitQuad[12] = {-1, 1, 0, -1, -1, 0, 1, -1, 0, 1, 1, 0};
constexpr GLubyte quadIndices[4] = {0, 1, 2, 3};
constexpr std::uintptr_t bytesPerFrame = 8 * sizeof(float);
// Seconds of each frame given to uploading images read in the background.
constexpr double uploadBudget = 0.006;
// A frame that waits for textures shows the loading screen after this long without a new picture, and
// again each time this long passes.
constexpr auto loadingScreenInterval = std::chrono::milliseconds(100);

// The word "LOAD" in block letters of 40-pixel strokes, filling x -25..675 and y -100..100.
struct Block {
    float left, bottom, right, top;
};
constexpr Block loadLetters[] = {
    {-25, -100, 15, 100},  {-25, -100, 120, -60},                                               // L
    {160, -100, 200, 100}, {265, -100, 305, 100}, {160, 60, 305, 100},   {160, -100, 305, -60}, // O
    {345, -100, 385, 100}, {450, -100, 490, 100}, {345, 60, 490, 100},   {345, -20, 490, 20},   // A
    {530, -100, 570, 100}, {530, 60, 635, 100},   {530, -100, 635, -60}, {635, -60, 675, 60},   // D
};
constexpr Block spinnerSquare = {-50, -50, 50, 50};

void drawBlocks(const Block* blocks, std::size_t count) {
    glBegin(GL_QUADS);
    for (std::size_t i = 0; i < count; ++i) {
        const Block& b = blocks[i];
        glVertex2f(b.left, b.top);
        glVertex2f(b.left, b.bottom);
        glVertex2f(b.right, b.bottom);
        glVertex2f(b.right, b.top);
    }
    glEnd();
}

GLuint compileShader(GLenum type, const std::string& source, const char* file) {
    const GLuint shader = glCreateShader(type);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled && !source.empty()) {
        char log[1024] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        std::cerr << file << ": " << log << std::endl;
    }
    return shader;
}

GLuint linkProgram(GLuint vertex, GLuint fragment) {
    const GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    return program;
}

void setUniform(const char* name, int value) {
    glUniform1i(glGetUniformLocation(graphicsState().currentProgram, name), value);
}
void setUniform(const char* name, float value) {
    glUniform1f(glGetUniformLocation(graphicsState().currentProgram, name), value);
}
void setUniform(const char* name, const float (&value)[2]) {
    glUniform2f(glGetUniformLocation(graphicsState().currentProgram, name), value[0], value[1]);
}
void setUniform(const char* name, const std::array<float, 4>& value) {
    glUniform4f(glGetUniformLocation(graphicsState().currentProgram, name), value[0], value[1], value[2], value[3]);
}
} // namespace

GraphicsManager::GraphicsManager(wxWindow* parent)
    : wxGLCanvas(parent, displayAttributes(), wxID_ANY, wxPoint(0, 0), wxSize(1280, 800), 0, "GLCanvas") {
    Bind(wxEVT_SIZE, &GraphicsManager::onSize, this);
    Bind(wxEVT_PAINT, &GraphicsManager::onPaint, this);
    Bind(wxEVT_ERASE_BACKGROUND, [](wxEraseEvent&) {}); // the canvas paints every pixel itself
    for (auto type : {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP, wxEVT_LEFT_DCLICK, wxEVT_MIDDLE_DOWN, wxEVT_MIDDLE_UP,
                      wxEVT_MIDDLE_DCLICK, wxEVT_RIGHT_DOWN, wxEVT_RIGHT_UP, wxEVT_RIGHT_DCLICK, wxEVT_MOTION,
                      wxEVT_ENTER_WINDOW, wxEVT_LEAVE_WINDOW, wxEVT_MOUSEWHEEL})
        Bind(type, &GraphicsManager::forwardToParent, this);
    Bind(wxEVT_KEY_DOWN, &GraphicsManager::forwardToParent, this);
    Bind(wxEVT_KEY_UP, &GraphicsManager::forwardToParent, this);
}

GraphicsManager::~GraphicsManager() {
    if (context && SetCurrent(*context))
        releaseGL();
    else
        dropStream(true); // nothing of GL can be deleted without its context
    if (globals().graphics == this) globals().graphics = nullptr;
}

void GraphicsManager::forwardToParent(wxEvent& event) {
    if (wxWindow* parent = GetParent()) parent->GetEventHandler()->ProcessEvent(event);
}

bool GraphicsManager::makeCurrent() {
    if (!IsShownOnScreen()) return false;
    if (!context) {
        context = std::make_unique<wxGLContext>(this);
        if (!context->IsOK()) {
            context.reset();
            return false;
        }
    }
    return SetCurrent(*context);
}

void GraphicsManager::initialize() {
    if (!initialised && makeCurrent()) setUpGL();
}

void GraphicsManager::update() {
    drawFrame(tickData());
}

// A skipped frame (no camera, a pending GL error) is not swapped, but its debug shapes are dropped all
// the same so that they never pile up. An unchanged frame is skipped the same way: the walk runs (it is
// part of the world step) and its draws are recorded, but GL sees them only when they differ from what
// is on screen. So is a frame of a tick that catches up with the clock (not frameDrawn): the tick after
// it draws.
void GraphicsManager::drawFrame(const TickData& inputs) {
    DebugQueue& debug = debugQueue();
    if (!makeCurrent()) {
        debug.clear();
        return;
    }
    if (!initialised) {
        setUpGL();
    } else if (resized) {
        fitViewport();
    }
    uploadReady(uploadBudget);
    frameDraws.clear();
    frameRecord.clear();
    if (takePendingError() || !walkFrame(inputs)) {
        debug.clear();
        return;
    }
    frameRecord.shapes(debug);
    const auto overlay = editOverlay(inputs);
    if (overlay) frameRecord.overlay(*overlay);
    if (!inputs.frameDrawn || (!redrawNeeded && frameRecord == shown)) {
        debug.clear();
        return;
    }
    const FramePlan plan =
        FramePlan::make(frameDraws, frameView, ViewGeometry{screenWidth, screenHeight}.projection(),
                        screenWidth, screenHeight, debug.debugDraw);
    if (!plan.covered)
        glClear(plan.depthFree ? GL_COLOR_BUFFER_BIT : GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    drawRecorded(plan);
    useProgram(graphicsState().geometryProgram);
    GLPainter painter;
    debug.drawAndClear(&painter);
    if (overlay) drawEditOverlay(*overlay);
    present();
    presentedLevels = tickData().stackLevels; // a picture of these screens is up now
    presentedOnce = true;
    std::swap(shown, frameRecord);
    redrawNeeded = false;
}

// Errors left by earlier GL work are consumed; the frame they are found in is not drawn.
bool GraphicsManager::takePendingError() {
    bool pendingError = false;
    for (int i = 0; i < 16 && glGetError() != GL_NO_ERROR; ++i)
        pendingError = true;
    return pendingError;
}

// Blending and the alpha test are on for everything but the opaque quads, and the depth test for
// everything unless the plan leaves it out; all are on again afterwards for the debug shapes and the
// overlay.
void GraphicsManager::drawRecorded(const FramePlan& plan) {
    glCameraView(frameView);
    if (plan.depthFree) glDisable(GL_DEPTH_TEST);
    bool blending = true;
    const auto blend = [&blending](bool on) {
        if (on == blending) return;
        blending = on;
        if (on) {
            glEnable(GL_BLEND);
            glEnable(GL_ALPHA_TEST);
        } else {
            glDisable(GL_BLEND);
            glDisable(GL_ALPHA_TEST);
        }
    };
    for (std::size_t i = plan.first; i < frameDraws.size(); ++i) {
        const auto& draw = frameDraws[i];
        if (const auto* quad = std::get_if<QuadDraw>(&draw)) {
            blend(!FramePlan::opaque(*quad));
            if (plan.covered && i == plan.first && !plan.depthFree) {
                glDepthFunc(GL_ALWAYS);
                glQuad(*quad);
                glDepthFunc(GL_LEQUAL);
            } else {
                glQuad(*quad);
            }
        } else {
            blend(true);
            glGlyphs(std::get<GlyphDraw>(draw));
        }
    }
    blend(true);
    if (plan.depthFree) glEnable(GL_DEPTH_TEST);
}

namespace {
constexpr float outlineBand[4] = {1.0f, 0.86f, 0.0f, 1.0f}; // yellow
constexpr float outlineEdge[4] = {0.05f, 0.05f, 0.08f, 1.0f};

// The ring between the rectangle grown by outer pixels and the one grown by inner pixels.
void fillRing(const EditOverlay::PixelRect& r, int outer, int inner) {
    const auto at = [](int v) { return static_cast<float>(v); };
    const float l0 = at(r.left - outer), l1 = at(r.left - inner), r0 = at(r.right + inner),
                r1 = at(r.right + outer), b0 = at(r.bottom - outer), b1 = at(r.bottom - inner),
                t0 = at(r.top + inner), t1 = at(r.top + outer);
    const float strips[4][4] = {{l0, b0, r1, b1}, {l0, t0, r1, t1}, {l0, b1, l1, t0}, {r0, b1, r1, t0}};
    for (const auto& s : strips) {
        glVertex2f(s[0], s[3]);
        glVertex2f(s[0], s[1]);
        glVertex2f(s[2], s[1]);
        glVertex2f(s[2], s[3]);
    }
}
} // namespace

// Flat over the scene in window pixels: nothing of the world may cover the label or the frame.
void GraphicsManager::drawEditOverlay(const EditOverlay& overlay) {
    glDisable(GL_DEPTH_TEST);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadMatrixf(
        Matrix4::ortho(0, static_cast<float>(screenWidth), 0, static_cast<float>(screenHeight), -1, 1)
            .data());
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    if (overlay.outline) {
        const int edge = EditOverlay::edgeWidth, band = EditOverlay::bandWidth;
        useProgram(graphicsState().geometryProgram);
        glBegin(GL_QUADS);
        glColor4fv(outlineEdge);
        fillRing(*overlay.outline, band + 2 * edge, 0);
        glColor4fv(outlineBand);
        fillRing(*overlay.outline, band + edge, edge);
        glEnd();
    }
    glColor4f(1, 1, 1, 1);
    if (!overlay.labelDraw.quads.empty()) glGlyphs(overlay.labelDraw);
    if (!overlay.noticeDraw.quads.empty()) glGlyphs(overlay.noticeDraw);
    glPopMatrix();
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glEnable(GL_DEPTH_TEST);
}

void GraphicsManager::present() {
    glFlush();
    SwapBuffers();
    lastPresent = std::chrono::steady_clock::now();
}

void GraphicsManager::useProgram(unsigned program) {
    glUseProgram(program);
    graphicsState().currentProgram = program;
}

void GraphicsManager::beginQuads(const Matrix4& cameraView) {
    frameView = cameraView;
    frameRecord.view(screenWidth, screenHeight, cameraView);
}

void GraphicsManager::drawQuad(const QuadDraw& draw) {
    frameRecord.quad(draw);
    frameDraws.emplace_back(draw);
}

void GraphicsManager::drawGlyphs(const GlyphDraw& draw) {
    frameRecord.glyphs(draw);
    frameDraws.emplace_back(draw);
}

void GraphicsManager::glCameraView(const Matrix4& cameraView) {
    glMatrixMode(GL_MODELVIEW);
    glLoadMatrixf(cameraView.data());
    glColor4f(1, 1, 1, 1);
}

namespace {
// A rectangle (left, top, right, bottom at depth z) showing a cell of a sheet, cut down to an area of
// the cell, with the cell's coordinates cut alike; corners in the unit quad's order.
struct ShownCorners {
    std::array<float, 12> positions{};
    std::array<float, 8> coords{};
};

ShownCorners shownCorners(const ShownArea& area, const std::array<float, 8>& cell, const GlyphQuad& rect) {
    const float u0 = cell[0], v0 = cell[1], u1 = cell[4], v1 = cell[5]; // top left, bottom right
    const float across[4] = {area.left, area.left, area.right, area.right};
    const float down[4] = {area.top, area.bottom, area.bottom, area.top};
    ShownCorners corners;
    for (std::size_t i = 0; i < 4; ++i) {
        corners.positions[3 * i] = rect.left + (rect.right - rect.left) * across[i];
        corners.positions[3 * i + 1] = rect.top + (rect.bottom - rect.top) * down[i];
        corners.positions[3 * i + 2] = rect.z;
        corners.coords[2 * i] = u0 + (u1 - u0) * across[i];
        corners.coords[2 * i + 1] = v0 + (v1 - v0) * down[i];
    }
    return corners;
}

// The unit quad as a rectangle.
constexpr GlyphQuad unitRect{-1, 1, 1, -1, 0, 0};

// A cell's corners in the texture's GL image, as its coordinate buffer holds them.
std::array<float, 8> cellOf(const Texture& texture, int frame) {
    const auto first = static_cast<std::size_t>(std::max(frame, 0)) * 8;
    std::array<float, 8> corners{};
    if (first + 8 <= texture.cellCoords.size()) {
        std::copy_n(texture.cellCoords.begin() + static_cast<std::ptrdiff_t>(first), 8, corners.begin());
        return corners;
    }
    return FrameSheet::cellCoords(frame, texture.rows, texture.columns, texture.mirrored);
}

// The rectangle of a texture's coordinates (least u and v, then greatest) outside which the telescope
// program takes a cell of it for clear: everywhere for an image laid out as its sheet (whose texels
// outside the shown area are clear already), the shown area for a packed one (whose texels there belong
// to other cells), nowhere for a cell it does not have.
std::array<float, 4> shownCoords(const Texture& texture, int frame) {
    constexpr float far = 1.0e6f;
    if (!texture.packed) return {-far, -far, far, far};
    const std::size_t cell = static_cast<std::size_t>(std::max(frame, 0));
    if (frame < 0 || cell >= texture.shownAreas.size() || texture.shownAreas[cell].empty() ||
        (cell + 1) * 8 > texture.cellCoords.size())
        return {1, 1, 0, 0};
    const ShownArea& area = texture.shownAreas[cell];
    const std::array<float, 8> c = cellOf(texture, frame);
    const float uLeft = c[0] + (c[4] - c[0]) * area.left, uRight = c[0] + (c[4] - c[0]) * area.right;
    const float vTop = c[1] + (c[3] - c[1]) * area.top, vBottom = c[1] + (c[3] - c[1]) * area.bottom;
    return {std::min(uLeft, uRight), std::min(vTop, vBottom), std::max(uLeft, uRight), std::max(vTop, vBottom)};
}

// Where the telescope program reads the secondary texture for a cell of the primary: a packed image
// at its own cell of that number, any other at the place the primary's cell has in an image laid out as
// its sheet (the primary's own coordinates, unless it is packed).
std::array<float, 8> secondaryCell(const QuadDraw& draw) {
    if (draw.secondary->packed) return cellOf(*draw.secondary, draw.frame);
    if (!draw.primary->packed) return cellOf(*draw.primary, draw.frame);
    return FrameSheet::cellCoords(draw.frame, draw.primary->rows, draw.primary->columns, draw.primary->mirrored);
}

// The part of a glyph's cell that can show anything; null for all of it.
const ShownArea* glyphArea(const Texture& atlas, int frame) {
    if (frame < 0 || static_cast<std::size_t>(frame) >= atlas.shownAreas.size()) return nullptr;
    const ShownArea& area = atlas.shownAreas[static_cast<std::size_t>(frame)];
    return area.whole() ? nullptr : &area;
}
} // namespace

// A quad of which nothing can show (every texel its samples read is clear) is not drawn at all; one of
// which only a part can show is drawn as that part.
void GraphicsManager::glQuad(const QuadDraw& draw) {
    if (const ShownArea* area = FramePlan::shownArea(draw); area != nullptr && area->empty()) return;
    const GraphicsState& state = graphicsState();
    useProgram(draw.program == SpriteProgram::telescope ? state.telescopeProgram : state.spriteProgram);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glMultMatrixf(draw.model.data());
    glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, draw.secondary->glTexture);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, draw.primary->glTexture);

    setUniform("tex", 0);
    setUniform("tex1", 1);
    setUniform("opacity", draw.opacity);
    const bool telescope = draw.program == SpriteProgram::telescope;
    if (telescope) {
        setUniform("shown", shownCoords(*draw.primary, draw.frame));
        setUniform("shown1", shownCoords(*draw.secondary, draw.frame));
        setUniform("highlight", draw.highlight);
        setUniform("flash", draw.flash);
    }
    if (draw.telescope != nullptr) {
        setUniform("playerPos", draw.telescope->playerPos);
        setUniform("PtoM", draw.telescope->PtoM);
        setUniform("angle", draw.telescope->angle);
        setUniform("horizAngle", draw.telescope->horizAngle);
        setUniform("texSizeX", draw.primary->frameWidth);
        setUniform("texSizeY", draw.primary->imageHeight);
    }

    const ShownArea* area = FramePlan::shownArea(draw);
    ShownCorners corners;
    std::array<float, 8> secondaryCoords{};
    if (area != nullptr) {
        corners = shownCorners(*area, cellOf(*draw.primary, draw.frame), unitRect);
        glBindBuffer(GL_ARRAY_BUFFER, 0);
        glEnableClientState(GL_VERTEX_ARRAY);
        glVertexPointer(3, GL_FLOAT, 0, corners.positions.data());
        glClientActiveTexture(GL_TEXTURE0);
        glEnableClientState(GL_TEXTURE_COORD_ARRAY);
        glTexCoordPointer(2, GL_FLOAT, 0, corners.coords.data());
    } else {
        glBindBuffer(GL_ARRAY_BUFFER, state.quadBuffer);
        glEnableClientState(GL_VERTEX_ARRAY);
        glVertexPointer(3, GL_FLOAT, 0, nullptr);
        glBindBuffer(GL_ARRAY_BUFFER, draw.primary->texCoordBuffer);
        glClientActiveTexture(GL_TEXTURE0);
        glEnableClientState(GL_TEXTURE_COORD_ARRAY);
        glTexCoordPointer(
            2, GL_FLOAT, 0,
            reinterpret_cast<const void*>(static_cast<std::uintptr_t>(draw.frame) * bytesPerFrame));
        if (telescope) {
            secondaryCoords = secondaryCell(draw);
            glBindBuffer(GL_ARRAY_BUFFER, 0);
            glClientActiveTexture(GL_TEXTURE1);
            glEnableClientState(GL_TEXTURE_COORD_ARRAY);
            glTexCoordPointer(2, GL_FLOAT, 0, secondaryCoords.data());
        }
    }
    glDrawElements(GL_QUADS, 4, GL_UNSIGNED_BYTE, quadIndices);
    if (telescope && area == nullptr) {
        glClientActiveTexture(GL_TEXTURE1);
        glDisableClientState(GL_TEXTURE_COORD_ARRAY);
        glClientActiveTexture(GL_TEXTURE0);
    }
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    glDisableClientState(GL_VERTEX_ARRAY);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glPopClientAttrib();
    glPopMatrix();
}

// The quads come as client arrays in world units under the camera view, which glCameraView loaded and
// every glQuad restores; each is cut down to the part of its cell that can show anything, and left out
// when that is nothing.
void GraphicsManager::glGlyphs(const GlyphDraw& draw) {
    const Texture& atlas = *draw.atlas;
    glyphPositions.clear();
    glyphCoords.clear();
    for (const GlyphQuad& q : draw.quads) {
        const std::array<float, 8> cell = cellOf(atlas, q.frame);
        const ShownArea* area = glyphArea(atlas, q.frame);
        if (area != nullptr && area->empty()) continue;
        const ShownCorners corners = shownCorners(area != nullptr ? *area : ShownArea{}, cell, q);
        glyphPositions.insert(glyphPositions.end(), corners.positions.begin(), corners.positions.end());
        glyphCoords.insert(glyphCoords.end(), corners.coords.begin(), corners.coords.end());
    }
    if (glyphPositions.empty()) return;
    useProgram(graphicsState().spriteProgram);
    glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, atlas.glTexture);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, atlas.glTexture);
    setUniform("tex", 0);
    setUniform("tex1", 1);
    setUniform("opacity", 1.0f);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glEnableClientState(GL_VERTEX_ARRAY);
    glVertexPointer(3, GL_FLOAT, 0, glyphPositions.data());
    glClientActiveTexture(GL_TEXTURE0);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glTexCoordPointer(2, GL_FLOAT, 0, glyphCoords.data());
    glDrawArrays(GL_QUADS, 0, static_cast<GLsizei>(glyphPositions.size() / 3));
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    glDisableClientState(GL_VERTEX_ARRAY);
    glPopClientAttrib();
}

// Everything is built from nothing: a second set-up (initialised cleared by hand) deletes the old
// programs, buffer and textures first, so it does not leak GL objects.
void GraphicsManager::setUpGL() {
    initialised = true;
    releaseGL();
    fitViewport();

    glEnable(GL_POINT_SMOOTH);
    glEnable(GL_ALPHA_TEST);
    glAlphaFunc(GL_NOTEQUAL, 0.0f);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glShadeModel(GL_SMOOTH);
    glClearDepth(1.0);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glClearColor(0, 0, 0, 0);
    glLineWidth(1.0f);
    glPointSize(3.0f);
    glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_NICEST);

    // On an EGL-backed canvas glewInit reports that there is no GLX display after it has loaded the GL
    // entry points, which is all the renderer needs.
    glewInit();
    loadShaders();

    GraphicsState& state = graphicsState();
    glGenBuffers(1, &state.quadBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, state.quadBuffer);
    glBufferData(GL_ARRAY_BUFFER, sizeof unitQuad, unitQuad, GL_STATIC_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, 0);

    setTextureCatalogue(AssetList::read());
    textureDecoder().setLargestSide(TextureLoader::largestSide());
    textureDecoder().startWorker();
    lastPresent = {}; // the first wait for textures shows the loading screen at once
    presentedOnce = false;
    glClearColor(0, 0, 0, 1);
}

// The drawing size becomes screenSize (width x width * 0.625): viewport and projection. Programs, the
// quad buffer and the textures belong to the context, which a resize keeps, so they stay as they are.
void GraphicsManager::fitViewport() {
    resized = false;
    redrawNeeded = true;
    screenWidth = screenSize->width;
    screenHeight = static_cast<int>(screenWidth * 0.625);
    screenSize->height = screenHeight;

    const ViewGeometry view{screenWidth, screenHeight};
    glViewport(0, 0, screenWidth, screenHeight);
    glMatrixMode(GL_PROJECTION);
    glLoadMatrixf(view.projection().data());
    glMatrixMode(GL_MODELVIEW);
    glLoadMatrixf(Matrix4::lookAt(Point(0, 0, 0.2f), Point(0, 0, 0), Point(0, 1, 0, 0)).data());
}

void GraphicsManager::releaseTextures() {
    dropStream();
    for (auto& [name, texture] : textures)
        TextureLoader::release(*texture);
    textures.clear();
    glyphTables.clear();
    texturesDropped();
}

void GraphicsManager::releaseGL() {
    releaseTextures();
    GraphicsState& state = graphicsState();
    if (glDeleteProgram != nullptr) {
        for (unsigned* program : {&state.spriteProgram, &state.geometryProgram, &state.telescopeProgram}) {
            if (*program != 0) glDeleteProgram(*program);
            *program = 0;
        }
        if (state.quadBuffer != 0) glDeleteBuffers(1, &state.quadBuffer);
    }
    state.quadBuffer = 0;
    state.currentProgram = 0;
}

void GraphicsManager::loadShaders() {
    const ShaderSources read = ShaderSources::read();
    const auto& files = ShaderSources::files;
    const GLuint vertex = compileShader(GL_VERTEX_SHADER, read.sources[ShaderSources::transformVert],
                                        files[ShaderSources::transformVert]);
    const GLuint fragment = compileShader(GL_FRAGMENT_SHADER, read.sources[ShaderSources::fragmentFrag],
                                          files[ShaderSources::fragmentFrag]);
    const GLuint geometry = compileShader(GL_FRAGMENT_SHADER, read.sources[ShaderSources::geometryFrag],
                                          files[ShaderSources::geometryFrag]);
    const GLuint telescope = compileShader(GL_FRAGMENT_SHADER, read.sources[ShaderSources::telescopeFrag],
                                           files[ShaderSources::telescopeFrag]);
    GraphicsState& state = graphicsState();
    state.spriteProgram = linkProgram(vertex, fragment);
    state.geometryProgram = linkProgram(vertex, geometry);
    state.telescopeProgram = linkProgram(vertex, telescope);
    // The programs keep the shaders they were linked with; these names are no longer needed.
    for (GLuint shader : {vertex, fragment, geometry, telescope})
        glDeleteShader(shader);
}

// Called from the frame pass, with the context current. A texture entered or released changes what a
// frame of the same draws would show.
std::unique_ptr<Texture> GraphicsManager::uploadTexture(const AssetEntry& entry,
                                                        const TextureSource& source) {
    redrawNeeded = true;
    return TextureLoader::load(entry, source);
}

std::unique_ptr<Texture> GraphicsManager::mirrorTexture(const Texture& of, const std::string& ofName,
                                                        const TextureSource& source) {
    redrawNeeded = true;
    return TextureLoader::mirror(of, ofName, source);
}

std::unique_ptr<StripUpload> GraphicsManager::beginStrips(const AssetEntry& entry, const TextureSource& source) {
    redrawNeeded = true;
    return TextureLoader::beginStrips(entry, source);
}

void GraphicsManager::releaseTexture(Texture& texture) {
    redrawNeeded = true;
    TextureLoader::release(texture);
}

// Only a screen being entered (the stack's levels are not those of the last picture) shows the loading
// screen: a wait in the middle of play, for a texture read a little late, keeps the last picture rather
// than flashing the loading screen over the game.
void GraphicsManager::waitedForTexture() {
    if (presentedOnce && tickData().stackLevels == presentedLevels) return;
    if (std::chrono::steady_clock::now() - lastPresent >= loadingScreenInterval) drawLoadingScreen();
}

// The loading screen replaces whatever frame was on screen.
void GraphicsManager::drawLoadingScreen() {
    if (!makeCurrent()) return;
    redrawNeeded = true;
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    GraphicsState& state = graphicsState();
    useProgram(state.geometryProgram);
    const auto width = static_cast<float>(screenWidth), height = static_cast<float>(screenHeight);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadMatrixf(Matrix4::ortho(0, width, 0, height, -1, 1).data());
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadMatrixf(Matrix4::translation(width * 0.25f, height * 0.5f, 0).data());
    state.spinnerAngle += 5.0f;
    glColor4f(1, 1, 1, 1);
    drawBlocks(loadLetters, std::size(loadLetters));

    const Matrix4 spinner = Matrix4::translation(width * 0.125f, height * 0.5f, 0) *
                            Matrix4::rotation(state.spinnerAngle, 0, 0, -1);
    glLoadMatrixf(spinner.data());
    state.spinnerAngle += 5.0f;
    drawBlocks(&spinnerSquare, 1);

    glPopMatrix();
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    present();
}

// The drawing size follows the canvas: width x width * 0.625, the canvas itself is kept at that shape,
// and the next frame fits the viewport to it (a full set-up would reload every texture, which keeps
// the game from drawing and from taking input for a second or more). The size commands of the menus
// come through here too, with the size they want.
void GraphicsManager::onSize(wxSizeEvent& event) {
    event.Skip();
    const int width = event.GetSize().GetWidth();
    if (width < 2) return; // a window not laid out yet
    const int height = width * 10 / 16;
    if (context && IsShownOnScreen()) SetCurrent(*context);
    if (width != screenSize->width || width != screenWidth) {
        screenSize->width = width;
        screenSize->height = static_cast<int>(width * 0.625);
        resized = true;
    }
    globals().viewWidth = screenSize->width;
    globals().viewHeight = screenSize->height;
    if (GetSize() != wxSize(width, height)) SetSize(wxSize(width, height));
}

// A repaint between ticks shows the world as it is: no time passes in it. The window asks for it when
// its picture was lost, so it is drawn even if nothing changed.
void GraphicsManager::onPaint(wxPaintEvent&) {
    wxPaintDC dc(this);
    redrawNeeded = true;
    TickData inputs = tickData();
    inputs.frameSeconds = 0.0;
    drawFrame(inputs);
}
