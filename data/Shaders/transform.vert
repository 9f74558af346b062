#version 120
// Shared by every program: the fixed-function matrices place the vertex, texture unit 0's
// coordinates and the current colour are passed on.
void main() {
    gl_Position = gl_ModelViewProjectionMatrix * gl_Vertex;
    gl_TexCoord[0] = gl_MultiTexCoord0;
    gl_FrontColor = gl_Color;
}
