#version 440
// Second pass of the inner shadow: edges of the shape and a frame of relative width spread take the colour.
layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;
layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    vec4 color;
    float spread;
};
layout(binding = 1) uniform sampler2D source;

void main()
{
    vec2 p = qt_TexCoord0;
    vec4 t = texture(source, p);
    float n = 0.0;
    if (t.a > 0.0) {
        n += step(0.1, texture(source, p + vec2(spread, 0.0)).a);
        n += step(0.1, texture(source, p - vec2(spread, 0.0)).a);
        n += step(0.1, texture(source, p + vec2(0.0, spread)).a);
        n += step(0.1, texture(source, p - vec2(0.0, spread)).a);
    }
    bool frame = length(step(spread, p) * step(1.0 - spread, p)) > 0.0
              || length((1.0 - step(spread, p)) * (1.0 - step(1.0 - spread, p))) > 0.0;
    if (n < 4.0 || frame)
        fragColor = color * t.a * qt_Opacity;
    else
        fragColor = t * qt_Opacity;
}
