// The interface: triangles in pixels, with straight alpha.

VARYING vec4 vColor;
VARYING vec2 vUv;

#ifdef VERTEX
uniform vec4 _PixelToClip;

void main() {
    vColor = aColor;
    vUv = aUv;
    gl_Position = vec4(aPosition.xy * _PixelToClip.xy - 1.0, 0.0, 1.0);
}

#else
void main() {
    vec4 color = vColor;
#if TEXTURED
    color *= texture(uTexture, vUv);
#endif
    outColor = vec4(color.rgb * color.a, color.a);
}
#endif
