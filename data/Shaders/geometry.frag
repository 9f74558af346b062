#version 120
// The loading screen and debug shapes: the interpolated vertex colour, untextured.
void main() {
    gl_FragColor = gl_Color;
}
