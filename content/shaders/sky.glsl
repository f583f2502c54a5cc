// A gradient that meets the fog at the horizon, with the sun in it. NIGHT adds a moon and stars.

VARYING vec3 vRay;

#ifdef VERTEX
void main() {
    vec4 far = inverse(viewProjection) * vec4(aPosition.xy, 0.0, 1.0);
    vRay = far.xyz / far.w - eye.xyz;
    gl_Position = vec4(aPosition.xy, 1.0, 1.0);
}

#else
uniform vec4 _TopColor;
uniform vec4 _SunColor;
uniform vec4 _SunDirection;  // Zero follows the light.
uniform float _Night;

#ifdef NIGHT
float stars(vec3 ray) {
    vec3 grid = ray * 70.0;
    vec3 seed = fract(floor(grid) * vec3(0.1031, 0.1137, 0.0973));
    seed = fract((seed + seed.yzx) * dot(seed, seed.zxy + 31.7) * seed.zxy);
    vec3 offset = fract(grid) - 0.25 - 0.5 * seed;
    return clamp(1.0 - dot(offset, offset) * 45.0, 0.0, 1.0) * clamp(seed.x * 3.0 - 1.2, 0.0, 1.0);
}
#endif

void main() {
    vec3 ray = normalize(vRay);
    float low = 1.0 - clamp(ray.y, 0.0, 1.0);
    low *= low;
    vec3 color = mix(_TopColor.rgb, fogColor.rgb, low * low);

    vec3 sun = _SunDirection.xyz == vec3(0.0) ? toSun.xyz : _SunDirection.xyz;
    float facing = dot(ray, sun);
    float aboveHaze = clamp(ray.y * 25.0, 0.0, 1.0);
    float halo = 0.004 / (1.008 - facing);
    color = mix(color, _SunColor.rgb, (halo + clamp((facing - 0.9991) * 9000.0, 0.0, 1.0 - halo)) * aboveHaze);
#ifdef NIGHT
    float moon = clamp((-facing - 0.9993) * 20000.0, 0.0, 1.0) + 0.0008 / (1.003 + facing);
    color += vec3(0.85, 0.9, 1.0) * (min(moon + stars(ray) * (1.0 - low), 0.9) * _Night * aboveHaze);
#endif
    outColor = vec4(color, 1.0);
}
#endif
