#version 120
// Sprites while the player looks through the telescope: inside a cone that starts at the player and
// opens along the aim, the secondary texture shows; outside it, the primary one. The cone's edge is
// blended over a few pixels. Positions are window pixels with y up, like gl_FragCoord.
uniform sampler2D tex;    // primary texture, unit 0
uniform sampler2D tex1;   // secondary texture, unit 1
uniform float opacity;
uniform vec2 playerPos;   // apex of the cone
uniform vec2 PtoM;        // aim direction
uniform float angle;      // half-angle of the cone, radians
uniform float horizAngle; // kept for the program's interface; the cone is symmetric
uniform float texSizeX;   // frame size in pixels, part of the interface
uniform float texSizeY;

const float edgePixels = 3.0;

// How far inside the cone the fragment lies, in pixels across the nearer edge (negative outside).
float insideCone(vec2 toFragment, vec2 aim) {
    float reach = length(toFragment);
    if (reach < 0.0001) return 0.0;
    vec2 axis = normalize(aim);
    vec2 direction = toFragment / reach;
    if (dot(direction, axis) <= 0.0) return -edgePixels - 1.0; // behind the player
    float offAxis = acos(clamp(dot(direction, axis), -1.0, 1.0));
    return reach * sin(angle - offAxis);
}

void main() {
    vec2 uv = gl_TexCoord[0].st;
    vec4 outside = texture2D(tex, uv);
    vec4 inside = texture2D(tex1, uv);
    float reveal = 0.0;
    if (length(PtoM) > 0.0001)
        reveal = smoothstep(-edgePixels, edgePixels, insideCone(gl_FragCoord.xy - playerPos, PtoM));
    vec4 colour = mix(outside, inside, reveal);
    gl_FragColor = vec4(colour.rgb, colour.a * opacity);
}
