#version 120
// Shared by every program: the fixed-function matrices place the vertex, texture units 0's and 1's
// coordinates and the current colour are passed on.
void main() {
    gl_Position = gl_ModelViewProjectionMatrix * gl_Vertex;
    gl_TexCoord[0] = gl_MultiTexCoord0;
    gl_TexCoord[1] = gl_MultiTexCoord1;
    gl_FrontColor = gl_Color;
}
