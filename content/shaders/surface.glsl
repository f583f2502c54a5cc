// Everything solid, and its see-through and unlit relations. Light is worked out at the corners, which loses nothing
// on flat faces and leaves the pixels little to do.

#if SHADOW_TAPS > 0 && !defined(UNLIT)
#define SHADOWED
#endif
#if LAMPS > 0 && !defined(UNLIT)
#define LAMPLIT
#endif

VARYING vec4 vShade;  // rgb: the colour in shadow; a: opacity
VARYING vec4 vSun;    // rgb: what the sun adds; a: fog
#ifdef SHADOWED
VARYING vec3 vShadowAt;
#endif
#if TEXTURED || defined(MOTTLED)
VARYING vec2 vUv;
#endif
#ifdef LAMPLIT
VARYING vec3 vWorld;
VARYING vec3 vNormal;
VARYING vec3 vAlbedo;
#endif

#ifdef VERTEX
uniform vec4 _Tiling;
uniform float _Sway;

void main() {
    vec3 world = worldPosition();
    vec3 normal = worldNormal();
#ifdef SWAYING
    // A blade's texture coordinate says how far up it the corner is.
    float gust = sin(TIME * 1.9 + world.x * 0.35 + world.z * 0.27) + 0.4 * sin(TIME * 4.3 + world.z * 1.1);
    world.xz += vec2(1.0, 0.6) * (gust * _Sway * aUv.y);
#endif

#ifdef BLENDED
    vec4 albedo = aColor * aTint;
#else
    vec4 albedo = vec4(aColor.rgb * mix(vec3(1.0), aTint.rgb, aColor.a), 1.0);
#endif
#ifdef RIM
    albedo.a *= 1.0 - 0.7 * abs(dot(normal, normalize(eye.xyz - world)));
#endif

#ifdef UNLIT
    vShade = albedo;
    vSun = vec4(0.0, 0.0, 0.0, fogAt(world));
#else
#ifdef LIT_AS_GROUND
    normal = vec3(0.0, 1.0, 0.0);
#elif defined(SOFT)
    normal = normalize(normal + vec3(0.0, 0.7, 0.0) + toSun.xyz);
#endif
    vShade = vec4(albedo.rgb * ambientLight(normal), albedo.a);
    vSun = vec4(albedo.rgb * sunLight(normal), fogAt(world));
#endif

#ifdef SHADOWED
    vShadowAt = (worldToShadow * vec4(world + normal * shadowParams.y * 1.4, 1.0)).xyz;
#endif
#ifdef MOTTLED
    vUv = world.xz * 0.045;
#elif TEXTURED
    vUv = aUv * _Tiling.xy + _Tiling.zw;
#endif
#ifdef LAMPLIT
    vWorld = world;
    vNormal = normal;
    vAlbedo = albedo.rgb;
#endif
    gl_Position = viewProjection * vec4(world, 1.0);
}

#else
void main() {
    vec4 color = vShade;
#ifdef SHADOWED
    color.rgb += vSun.rgb * sunVisibility(vShadowAt);
#else
    color.rgb += vSun.rgb;
#endif
#ifdef LAMPLIT
    color.rgb += vAlbedo * lampLight(vWorld, vNormal);
#endif

#ifdef MOTTLED
    float billow = texture(uNoise, vUv).a;
    color.rgb *= 0.95 + 0.05 * billow + 0.04 * clamp((billow - 0.5) * 25.0, 0.0, 1.0);
#elif TEXTURED
    color *= texture(uTexture, vUv);
#endif
#ifdef CUTOUT
    if (color.a < 0.5) discard;
#endif

    float fog = clamp(vSun.a, 0.0, 1.0);
#if defined(ADDITIVE)
    outColor = vec4(color.rgb * (color.a * (1.0 - fog)), 0.0);
#elif defined(BLENDED)
    outColor = vec4(mix(color.rgb, fogColor.rgb, fog) * color.a, color.a);
#else
    outColor = vec4(mix(color.rgb, fogColor.rgb, fog), 1.0);
#endif
}
#endif
