#version 440
// Grey (0), as is (1) or inverted (-1): a plain mix with the average of the channels.
layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;
layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    float saturation;
};
layout(binding = 1) uniform sampler2D src;

void main()
{
    vec4 c = texture(src, qt_TexCoord0);
    float g = (c.r + c.g + c.b) / 3.0;
    fragColor = vec4(mix(vec3(g), c.rgb, saturation), 1.0) * c.a * qt_Opacity;
}
