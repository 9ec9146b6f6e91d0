#version 440
// First pass of the inner shadow: the band left where the source, moved by delta, no longer covers.
layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;
layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    vec4 color;
    vec2 delta;
    float spread;
};
layout(binding = 1) uniform sampler2D source;

void main()
{
    vec4 t = texture(source, qt_TexCoord0);
    vec2 q = qt_TexCoord0 - delta;
    float e = (q.x >= 0.0 && q.x <= 1.0 && q.y >= 0.0 && q.y <= 1.0) ? 1.0 : 0.0;
    vec4 o = (1.0 - e) * color + e * color * (1.0 - t.a);
    float m = clamp(o.a / spread, 0.0, 1.0);
    vec4 r = mix(t, color * t.a, m);
    fragColor = vec4(r.rgb, t.a) * qt_Opacity;
}
