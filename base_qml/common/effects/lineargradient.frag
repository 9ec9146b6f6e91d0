#version 440
// A gradient texture through the coverage of the source.
layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;
layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
};
layout(binding = 1) uniform sampler2D sourceElement;
layout(binding = 2) uniform sampler2D gradientSource;

void main()
{
    fragColor = texture(gradientSource, qt_TexCoord0) * texture(sourceElement, qt_TexCoord0).a * qt_Opacity;
}
