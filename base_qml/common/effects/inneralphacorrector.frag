#version 440
// Third pass of the inner shadow: only the pixels the shadow changed stay.
layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;
layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
};
layout(binding = 1) uniform sampler2D origin;
layout(binding = 2) uniform sampler2D source;

void main()
{
    vec4 t = texture(source, qt_TexCoord0);
    vec4 o = texture(origin, qt_TexCoord0);
    float keep = distance(t, o) >= 0.001 ? 1.0 : 0.0;
    fragColor = t * (t.a * keep) * qt_Opacity;
}
