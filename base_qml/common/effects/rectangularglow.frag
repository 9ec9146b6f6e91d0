#version 440
// A soft-edged rectangle: solid inside, fading to nothing over relativeSize of each side.
layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;
layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    vec4 color;
    float relativeSizeX;
    float relativeSizeY;
    float innerSpread;
};

void main()
{
    float u = 0.5 - abs(0.5 - qt_TexCoord0.x);
    float v = 0.5 - abs(0.5 - qt_TexCoord0.y);
    float alpha = smoothstep(0.0, relativeSizeX, u) * smoothstep(0.0, relativeSizeY, v);
    float g = clamp((alpha - innerSpread) / ((1.0 - innerSpread) - innerSpread), 0.0, 1.0);
    fragColor = color * qt_Opacity * g * g;
}
