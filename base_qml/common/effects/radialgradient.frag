#version 440
// An elliptical gradient of five stops through the coverage of the source. Not faded by the opacity.
layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;
layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    float angle;
    vec2 dimention;
    vec2 offset;
    vec4 color0;
    vec4 color1;
    vec4 color2;
    vec4 color3;
    vec4 color4;
    float stop0;
    float stop1;
    float stop2;
    float stop3;
    float stop4;
};
layout(binding = 1) uniform sampler2D source;

float ramp(float a, float b, float r)
{
    // Two stops at one position: a hard edge instead of a division by zero.
    if (b == a)
        return r >= b ? 1.0 : 0.0;
    return clamp((r - a) / (b - a), 0.0, 1.0);
}

void main()
{
    vec2 c = vec2(0.5) + offset;
    float theta = radians(angle);
    vec2 d = c - qt_TexCoord0;
    float x = (d.x * cos(theta) + d.y * sin(theta)) / dimention.x;
    float y = (d.y * cos(theta) - d.x * sin(theta)) / dimention.y;
    float r = sqrt(x * x + y * y);
    vec4 colour = mix(color0, color1, ramp(stop0, stop1, r));
    colour = mix(colour, color2, ramp(stop1, stop2, r));
    colour = mix(colour, color3, ramp(stop2, stop3, r));
    colour = mix(colour, color4, ramp(stop3, stop4, r));
    fragColor = colour * texture(source, qt_TexCoord0).a;
}
