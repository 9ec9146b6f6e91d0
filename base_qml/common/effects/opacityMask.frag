#version 440
// The source through the alpha of the mask, or through its inverse.
layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;
layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    int invertible;
};
layout(binding = 1) uniform sampler2D sourceItem;
layout(binding = 2) uniform sampler2D maskItem;

void main()
{
    float m = texture(maskItem, qt_TexCoord0).a;
    fragColor = texture(sourceItem, qt_TexCoord0) * (invertible > 0 ? m : 1.0 - m) * qt_Opacity;
}
