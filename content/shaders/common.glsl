// Put in front of every shader. A shader file holds both stages, told apart by VERTEX and FRAGMENT.
// The renderer also defines SHADOW_TAPS (0 without shadows), LAMPS (a count) and TEXTURED (0 or 1).

precision highp float;
precision highp sampler2D;
precision highp sampler2DShadow;

layout(std140) uniform View {
    mat4 viewProjection;
    mat4 worldToShadow;
    vec4 eye;            // xyz: the camera; w: seconds
    vec4 viewForward;
    vec4 clipPlanes;     // x: near; y: far
    vec4 toSun;
    vec4 sunColor;
    vec4 skyAmbient;
    vec4 groundAmbient;
    vec4 fogColor;
    vec4 fogRamp;        // fog = depth * x + y
    vec4 shadowParams;   // x: a texel in the map; y: a texel in metres; z: strength
    vec4 lampPosition[4];   // w: 1 / range squared
    vec4 lampColor[4];
    vec4 lampCone[4];    // inside the cone where dot(xyz, ray) + w passes from 0 to 1
};

#define TIME eye.w

uniform sampler2D uNoise;  // rg: ripple slopes; b: distance from a cell's wall; a: billows

float fogAt(vec3 world) { return dot(world - eye.xyz, viewForward.xyz) * fogRamp.x + fogRamp.y; }

vec3 ambientLight(vec3 normal) {
    // The sideways term keeps two shaded walls of one house apart.
    float sideways = normal.x * toSun.z - normal.z * toSun.x;
    vec3 bounce = sunColor.rgb * (0.2 * toSun.y * min(1.0 - normal.y, 1.0) * (1.0 - max(dot(normal, toSun.xyz), 0.0)));
    return mix(groundAmbient.rgb, skyAmbient.rgb, normal.y * 0.4 + 0.6) * (1.0 + 0.12 * sideways) + bounce;
}

vec3 sunLight(vec3 normal) { return sunColor.rgb * sqrt(max(dot(normal, toSun.xyz), 0.0)); }

#ifdef VERTEX
#define VARYING out

layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
layout(location = 4) in mat3x4 aPose;
layout(location = 7) in vec4 aTint;

vec3 worldPosition() { return vec4(aPosition, 1.0) * aPose; }

vec3 worldNormal() {
    vec3 squaredScale = aPose[0].xyz * aPose[0].xyz + aPose[1].xyz * aPose[1].xyz + aPose[2].xyz * aPose[2].xyz;
    return normalize(vec4(aNormal / squaredScale, 0.0) * aPose);
}

// Draws what lies past the far clip plane by sliding it towards the eye, which keeps its place in the picture.
vec3 pulledInsideFarClip(vec3 world) {
    vec3 ray = world - eye.xyz;
    float reach = length(ray) / clipPlanes.y;
    float beyond = max(reach - 0.8, 0.0);
    return eye.xyz + ray * ((reach - beyond + 0.19 * beyond / (beyond + 0.19)) / reach);
}

#else
#define VARYING in

layout(location = 0) out vec4 outColor;

uniform sampler2D uTexture;

#if SHADOW_TAPS > 0
uniform sampler2DShadow uShadowMap;

float sunVisibility(vec3 at) {
    vec3 across = vec3(shadowParams.x * 0.5, shadowParams.x * 0.35, 0.0);
#if SHADOW_TAPS == 1
    float lit = texture(uShadowMap, at);
#elif SHADOW_TAPS == 2
    float lit = 0.5 * (texture(uShadowMap, at + across) + texture(uShadowMap, at - across));
#else
    across *= 1.5;
    vec3 along = vec3(-across.y, across.x, 0.0);
    float lit = 0.25 * (texture(uShadowMap, at + across) + texture(uShadowMap, at - across) +
                        texture(uShadowMap, at + along) + texture(uShadowMap, at - along));
#endif
    vec3 fromMiddle = at - 0.5;
    float edge = max(dot(fromMiddle.xy, fromMiddle.xy), fromMiddle.z * fromMiddle.z);
    return 1.0 - (1.0 - lit) * shadowParams.z * clamp((0.25 - edge) * 14.0, 0.0, 1.0);
}
#endif

#if LAMPS > 0
vec3 lampLight(vec3 world, vec3 normal) {
    vec3 sum = vec3(0.0);
    for (int i = 0; i < LAMPS; ++i) {
        vec3 ray = world - lampPosition[i].xyz;
        float squared = dot(ray, ray) + 1e-4;
        ray *= inversesqrt(squared);
        float falloff = max(1.0 - squared * lampPosition[i].w, 0.0);
        float cone = clamp(dot(lampCone[i].xyz, ray) + lampCone[i].w, 0.0, 1.0);
        sum += lampColor[i].rgb * (falloff * falloff * cone * clamp(0.45 - dot(ray, normal), 0.0, 1.0));
    }
    return sum / (1.0 + 0.5 * sum);  // Bright lamps level off before they bleach the colours.
}
#endif
#endif
