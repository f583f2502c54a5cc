// The sea. With SHORE it reads how far below the surface the scene lies, and from that makes shallows and foam.

VARYING vec3 vWorld;

#ifdef VERTEX
void main() {
    vWorld = worldPosition();
    gl_Position = viewProjection * vec4(vWorld, 1.0);
}

#else
uniform sampler2D uSceneDepth;
uniform vec4 _Col;
uniform vec4 _ShallowColor;
uniform vec4 _DeepColor;
uniform vec4 _FoamColor;
uniform float _Transparency;
uniform float _DrawDistScale;

// Metres of water above whatever is seen through this pixel.
float waterDepth(float surfaceDepth, float eyeHeight) {
#ifdef SHORE
    float stored = texelFetch(uSceneDepth, ivec2(gl_FragCoord.xy), 0).r;
    float sceneDepth = clipPlanes.x * clipPlanes.y / (clipPlanes.y - stored * (clipPlanes.y - clipPlanes.x));
    float depth = (sceneDepth / surfaceDepth - 1.0) * eyeHeight;
    // Along a multisampled outline the stored depth may be that of the thing in front.
    return stored < 1.0 && depth > -0.15 ? depth : 100.0;
#else
    return 3.5;
#endif
}

void main() {
    vec3 ray = vWorld - eye.xyz;
    float range = length(ray);
    float surfaceDepth = dot(ray, viewForward.xyz);
    float depth = ray.y < 0.0 ? waterDepth(surfaceDepth, -ray.y) : 2.0;
    ray /= range;

    vec4 swell = texture(uNoise, vWorld.xz * 0.021 + TIME * vec2(0.011, 0.007));
    vec4 ripple = texture(uNoise, vWorld.zx * 0.1 + swell.rg * 0.06 - TIME * vec2(0.016, 0.024));
    vec2 slope = swell.rg + ripple.rg - 1.0;
    float nearness = clamp(1.0 - range / (90.0 + 200.0 * _DrawDistScale), 0.0, 1.0);

    float deepness = depth / (depth + 2.2);
    vec3 color = mix(_ShallowColor.rgb, _DeepColor.rgb, smoothstep(0.25, 0.95, deepness + slope.x * 0.1));
    float lace = clamp(1.0 - ripple.b * 7.0, 0.0, 1.0);
    color += lace * nearness * swell.a * (0.26 - 0.17 * deepness) + slope.y * 0.05;
    float opacity = min(0.3 + 1.25 * deepness, 1.0);

    float surge = 0.5 + 0.5 * sin(TIME * 1.3 + swell.a * 9.0);
    float edge = (0.05 + 0.08 * surge + 0.12 * ripple.a - 0.13 * ripple.b * nearness - depth) * 60.0;
    float breaker = abs(fract(depth * 1.7 + TIME * 0.16 + swell.a) - 0.5);
    float band = (0.2 * (1.0 - depth * 1.5) - breaker - ripple.b * 0.22) * 25.0;
    float foam = max(clamp(edge, 0.0, 0.92), clamp(band, 0.0, 0.7));
    // Right before the camera the shallow thing is the swimmer, whom foam would cover like a sheet.
    foam *= mix(0.15, 1.0, smoothstep(2.0, 4.0, range));

    float grazing = 1.0 - abs(ray.y + dot(slope, ray.xz) * 0.12);
    grazing *= grazing;
    grazing *= grazing;
    vec3 daylight = min(min(_Col.rgb * 0.7 + 0.44, 1.0), skyAmbient.rgb + sunColor.rgb);
    color = mix(color * daylight, fogColor.rgb, grazing * grazing * 0.3);
    color = mix(color, _FoamColor.rgb * daylight, foam);

    vec3 mirrored = normalize(vec3(ray.x + slope.x * 0.9, -ray.y, ray.z + slope.y * 0.9));
    float sheen = clamp((dot(mirrored, toSun.xyz) - 0.9) * 10.0, 0.0, 1.0);
    sheen *= sheen;
    float glint = clamp((sheen * (0.35 + 0.65 * max(lace, 1.0 - nearness)) * ripple.a - 0.36) * 14.0, 0.0, 1.3);
    color += sunColor.rgb * (sheen * 0.16 + glint);

    float fog = clamp(surfaceDepth * fogRamp.x + fogRamp.y, 0.0, 1.0);
    opacity = max(max(opacity, foam) * _Transparency, fog);
    outColor = vec4(mix(color, fogColor.rgb, fog) * opacity, opacity);
}
#endif
