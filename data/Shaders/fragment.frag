#version 120
// Sprites: the primary texture, faded by the sprite's opacity.
uniform sampler2D tex;
uniform float opacity;

void main() {
    vec4 colour = texture2D(tex, gl_TexCoord[0].st);
    gl_FragColor = vec4(colour.rgb, colour.a * opacity);
}
