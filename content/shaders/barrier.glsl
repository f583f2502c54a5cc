// A wall of drifting stripes that thins out with distance, so that it warns without hiding the view.

VARYING vec3 vWorld;
VARYING vec4 vColor;

#ifdef VERTEX
void main() {
    vWorld = worldPosition();
    vColor = aColor * aTint;
    gl_Position = viewProjection * vec4(vWorld, 1.0);
}

#else
void main() {
    float stripe = abs(fract((vWorld.y + 0.35 * (vWorld.x + vWorld.z)) * 0.2 - TIME * 0.25) - 0.5);
    float nearness = 1.0 - clamp(distance(vWorld, eye.xyz) / 90.0, 0.0, 1.0);
    float opacity = vColor.a * (0.6 + nearness * clamp((stripe - 0.3) * 20.0, 0.0, 0.6));
    // Left at full height, it would colour the whole sky.
    opacity *= 1.0 - smoothstep(8.0, 45.0, vWorld.y - eye.y);
    opacity *= 1.0 - clamp(fogAt(vWorld), 0.0, 1.0);
    outColor = vec4(vColor.rgb * opacity, opacity);
}
#endif
