/*
 * Holds the GLSL for two programs, one that lights and shadows meshes and one that draws flat
 * outlines. The lit vertex shader passes on two premultiplied colours, the look in shade and what
 * the sun adds, and the fragment shader weighs the second by the shadow map. A negative gloss
 * marks a vertex as unlit: it keeps its plain colour, gets no sunlight, and is given a height of
 * 1000 to lift it past the shadow tests. The attribute locations must match those that VertexPool
 * sets up.
 */
#pragma once

namespace grellan::MeshShaders {

// Light is worked out for each vertex, in and out of the sun, which leaves one texture read for each pixel.
constexpr auto LitVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 normalAndGloss;
layout(location = 2) in vec4 color;

uniform mat4 viewProjection;
uniform vec3 toEye, toSun, ambient, sun;
uniform vec3 shadowSlantAndScale;

out vec4 shaded;
out vec3 sunlight;
out vec3 shadowPoint;

const vec3 Bounce = vec3(0.93, 0.84, 0.82);

void main()
{
    vec3 normal = normalAndGloss.xyz;
    float gloss = normalAndGloss.w;
    gl_Position = viewProjection * vec4(position, 1.0);

    float facing = smoothstep(-0.15, 0.95, dot(normal, toSun));
    float glint = pow(max(dot(normal, normalize(toSun + toEye)), 0.0), 24.0);
    float rim = 1.0 - max(dot(normal, toEye), 0.0);
    vec3 sky = ambient * (mix(Bounce, vec3(1.0), min(normal.y + 0.75, 1.0)) + 0.09 * (1.0 - rim - abs(normal.y) * 0.7));

    // Colours deepen out of the sun, where they would otherwise turn grey.
    vec3 deep = color.rgb * mix(vec3(1.0), color.rgb / max(max(color.r, color.g), max(color.b, 0.01)), 0.3) * 1.05;
    vec3 shade = deep * sky + ambient * (rim * rim * rim * 0.3 * gloss);
    vec3 lit = (color.rgb * (sky + sun) - deep * sky) * facing + sun.r * glint * gloss * 1.3;

    shaded = vec4(gloss < 0.0 ? color.rgb : shade, 1.0) * color.a;
    sunlight = gloss < 0.0 ? vec3(0.0) : lit * color.a;

    // Looking up from a little outside and above a steep surface keeps it from shading itself.
    vec3 outside = position + normal * vec3(0.09, 0.0, 0.09);
    shadowPoint.xy = (outside.xz + shadowSlantAndScale.xy * outside.y) * shadowSlantAndScale.z;
    shadowPoint.z = gloss < 0.0 ? 1000.0 : position.y + (1.0 - abs(normal.y)) * 0.18;
})";

constexpr auto LitFragment = R"(
in vec4 shaded;
in vec3 sunlight;
in vec3 shadowPoint;

uniform highp sampler2D shadowMap;
uniform vec2 shadowStrength; // of the sun's shadows, and of the dimness around a foot
uniform vec2 shadowHeights;  // of the ground, and of the highest caster

out vec4 pixel;

void main()
{
    vec3 map = texture(shadowMap, shadowPoint.xy).rgb;
    float onGround = clamp((shadowHeights.x - shadowPoint.z) * 20.0, 0.0, 1.0);
    float below = clamp((map.g * shadowHeights.y - shadowPoint.z - 0.1) * 3.0, 0.0, 1.0);
    float shadow = mix(below, map.r, onGround) * shadowStrength.x;
    float open = 1.0 - map.b * onGround * shadowStrength.y;
    pixel = vec4((shaded.rgb + sunlight * (1.0 - shadow)) * open, shaded.a);
})";

// An outline is the silhouette drawn many times, each pushed another way.
constexpr int OutlineCopies = 16;

// Multiplying by w cancels the later perspective division, so the outline is equally wide at any
// distance. With 16 copies the step is 22.5 degrees: copy 0 is pushed right and copy 4 straight
// up.
constexpr auto OutlineVertex = R"(
layout(location = 0) in vec3 position;

uniform mat4 viewProjection;
uniform vec2 reach;
uniform float angleStep;

void main()
{
    float angle = float(gl_InstanceID) * angleStep;
    gl_Position = viewProjection * vec4(position, 1.0);
    gl_Position.xy += vec2(cos(angle), sin(angle)) * reach * gl_Position.w;
})";

// One flat opaque colour lets the overlapping copies merge into a single shape.
constexpr auto OutlineFragment = R"(
uniform vec3 color;
out vec4 pixel;

void main()
{
    pixel = vec4(color, 1.0);
})";

} // namespace grellan::MeshShaders
