#version 440
// One pass of a tent blur along delta; whole-number radii keep the total weight at 1.
layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;
layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    vec2 delta;
    float radius;
};
layout(binding = 1) uniform sampler2D source;

void main()
{
    float W = 1.0 + radius;
    vec4 v = texture(source, qt_TexCoord0) * W;
    for (int i = 1; i <= 256; ++i) {
        float k = float(i);
        if (k > radius)
            break;
        v += (W - k) * (texture(source, qt_TexCoord0 - k * delta) + texture(source, qt_TexCoord0 + k * delta));
    }
    fragColor = v / (W * W) * qt_Opacity;
}
