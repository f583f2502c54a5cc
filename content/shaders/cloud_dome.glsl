// Thin, high cloud: a texture on an endless ceiling, drawn on a dome about the camera.

VARYING vec3 vRay;

#ifdef VERTEX
void main() {
    vRay = worldPosition() - eye.xyz;
    gl_Position = (viewProjection * vec4(vRay, 0.0)).xyww;
}

#else
uniform vec4 _CloudsColor;
uniform vec4 _CloudsSize;
uniform vec4 _CloudsOffset;
uniform vec4 _CloudsSpeed;
uniform float _Sharpness;
uniform float _Density;
uniform float _CloudsShadow;

void main() {
    vec3 ray = normalize(vRay);
    vec2 ceiling = ray.xz / (abs(ray.y) + 0.2) * 0.12;
    float billow = texture(uTexture, ceiling * _CloudsSize.xy + _CloudsOffset.xy + _CloudsSpeed.xy * TIME * 0.002).a;
    float cover = clamp((billow * _Density - 0.55) * 4.0 * _Sharpness, 0.0, 1.0);
    float opacity = cover * 0.55 * clamp(ray.y * 5.0 - 0.2, 0.0, 1.0) * _CloudsColor.a * step(fogRamp.y, 0.0);
    vec3 color = _CloudsColor.rgb * min(fogColor.rgb * 1.25, 1.0) * (1.0 - 0.12 * cover * _CloudsShadow);
    outColor = vec4(color * opacity, opacity);
}
#endif
