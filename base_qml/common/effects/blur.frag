#version 440
// One pass of a Gaussian blur along delta; the weights add up to 1 + spread.
layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;
layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    vec2 delta;
    float radius;
    float spread;
};
layout(binding = 1) uniform sampler2D source;

void main()
{
    // sigma = R / 3; N is the normal density's factor 3 / sqrt(2 pi) / R.
    float R = radius + 1.0;
    float a = -4.5 / (R * R);
    float N = 1.1968268412042980338198381798031 / R;
    float sum = 0.0;
    vec4 sides = vec4(0.0);
    // A constant bound keeps the loop legal for every shading language the package holds.
    for (int i = 1; i <= 256; ++i) {
        float k = float(i);
        if (k > R)
            break;
        float w = exp(a * k * k);
        sum += w;
        sides += w * (texture(source, qt_TexCoord0 - k * delta) + texture(source, qt_TexCoord0 + k * delta));
    }
    fragColor = (N * sides + texture(source, qt_TexCoord0) * ((1.0 + spread) - 2.0 * N * sum)) * qt_Opacity;
}
