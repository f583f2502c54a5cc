// Heaped clouds. They live further out than the far clip plane, and fade into the sky there instead of the fog.

VARYING vec4 vColor;

#ifdef VERTEX
void main() {
    vec3 world = worldPosition();
    vec3 normal = worldNormal();
    float lit = clamp(0.55 + 0.3 * normal.y + 0.3 * dot(normal, toSun.xyz), 0.0, 1.0);
    vec3 color = mix(vec3(0.8, 0.87, 0.96), vec3(1.03), lit) * min(aTint.rgb * 1.22 + 0.02, 1.0);
    color = min(color, (skyAmbient.rgb + sunColor.rgb) * 1.1);
    float haze = smoothstep(0.6, 2.2, distance(world.xz, eye.xz) / clipPlanes.y);
    vColor = vec4(mix(color, fogColor.rgb, max(haze * 0.8, clamp(fogRamp.y * 2.0, 0.0, 1.0))), 1.0);
    gl_Position = viewProjection * vec4(pulledInsideFarClip(world), 1.0);
}
#else
void main() { outColor = vColor; }
#endif
