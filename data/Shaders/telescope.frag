#version 120
// Sprites while the player looks through the telescope: inside a cone that starts at the player and
// opens along the aim, the secondary texture shows; outside it, the primary one. The cone's edge is
// blended over a few pixels. Positions are window pixels with y up, like gl_FragCoord.
// The lens shows on every picture, whatever it holds: outside the cone the view is dimmed, inside it
// lightly tinted, and a soft bright rim runs along its edge, so that a picture cut by the edge reads as
// seen through the glass. The thing a click would change glows warm; one a click just changed flashes.
// Each texture is read at its own coordinates (unit 0's for the primary, unit 1's for the secondary)
// and only inside its shown rectangle: a texture that packs its cells' visible parts side by side has
// other cells' texels beyond it, and a cell shows nothing there.
uniform sampler2D tex;    // primary texture, unit 0
uniform sampler2D tex1;   // secondary texture, unit 1
uniform float opacity;
uniform vec2 playerPos;   // apex of the cone
uniform vec2 PtoM;        // aim direction
uniform float angle;      // half-angle of the cone, radians
uniform float horizAngle; // kept for the program's interface; the cone is symmetric
uniform float texSizeX;   // frame size in pixels, part of the interface
uniform float texSizeY;
uniform vec4 shown;       // least u and v, then greatest, of the primary's shown rectangle
uniform vec4 shown1;      // the secondary's
uniform float highlight;  // 1 on the thing a click would change
uniform float flash;      // 1 down to 0 just after a click changed it

vec4 sampleShown(sampler2D image, vec2 uv, vec4 bounds) {
    if (uv.x < bounds.x || uv.y < bounds.y || uv.x > bounds.z || uv.y > bounds.w) return vec4(0.0);
    return texture2D(image, uv);
}

const float edgePixels = 3.0;
const float rimPixels = 2.5;          // the rim's soft half width
const float outsideLight = 0.62;      // what is left of the light outside the cone
const vec3 rimColour = vec3(1.0, 0.93, 0.72);
const vec3 glowColour = vec3(1.0, 0.82, 0.35);

// How far inside the cone the fragment lies, in pixels across the nearer edge (negative outside).
float insideCone(vec2 toFragment, vec2 aim) {
    float reach = length(toFragment);
    if (reach < 0.0001) return 0.0;
    vec2 axis = normalize(aim);
    vec2 direction = toFragment / reach;
    if (dot(direction, axis) <= 0.0) return -1000.0; // behind the player: far from the edge
    float offAxis = acos(clamp(dot(direction, axis), -1.0, 1.0));
    return reach * sin(angle - offAxis);
}

void main() {
    vec4 outside = sampleShown(tex, gl_TexCoord[0].st, shown);
    vec4 inside = sampleShown(tex1, gl_TexCoord[1].st, shown1);
    float reveal = 0.0;
    float rim = 0.0;
    float lens = 0.0; // no aim, no cone and no lens
    if (length(PtoM) > 0.0001) {
        lens = 1.0;
        float depth = insideCone(gl_FragCoord.xy - playerPos, PtoM);
        reveal = smoothstep(-edgePixels, edgePixels, depth);
        rim = exp(-(depth * depth) / (2.0 * rimPixels * rimPixels));
    }
    vec4 colour = mix(outside, inside, reveal);
    vec3 light = colour.rgb * mix(1.0, mix(outsideLight, 1.0, reveal), lens);
    light = mix(light, light * vec3(0.9, 1.0, 1.12) + vec3(0.03, 0.05, 0.08), reveal * 0.7 * lens);
    light = mix(light, glowColour, 0.3 * highlight);
    light = mix(light, rimColour, 0.6 * rim);
    light = mix(light, vec3(1.0), 0.75 * flash);
    gl_FragColor = vec4(light, colour.a * opacity);
}
