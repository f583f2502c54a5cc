// Softens the steps of outlines by blurring along them, at a small part of the cost of multisampling.

VARYING vec2 vUv;

#ifdef VERTEX
void main() {
    vUv = aPosition.xy * 0.5 + 0.5;
    gl_Position = vec4(aPosition.xy, 1.0, 1.0);
}

#else
uniform vec4 _PixelSize;

// Of the four pixels that meet at one of this pixel's corners.
float brightnessAt(float x, float y) {
    return dot(texture(uTexture, vUv + vec2(x, y) * _PixelSize.xy).rgb, vec3(0.35, 0.45, 0.2));
}

void main() {
    float rising = brightnessAt(0.5, 0.5) - brightnessAt(-0.5, -0.5);
    float falling = brightnessAt(0.5, -0.5) - brightnessAt(-0.5, 0.5);
    vec2 along = vec2(falling - rising, falling + rising);
    // The nearer an outline is to level or upright, the longer its steps. Where there is none, nothing is blurred.
    vec2 reach = along / (min(abs(along.x), abs(along.y)) * 2.0 + max(abs(along.x), abs(along.y)) * 0.55 + 0.025);
    reach *= _PixelSize.xy;
    outColor = 0.5 * (texture(uTexture, vUv + reach) + texture(uTexture, vUv - reach));
}
#endif
