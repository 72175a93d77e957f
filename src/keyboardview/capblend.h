#pragma once

#include <QtGlobal>

#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// The raster engine's arithmetic for premultiplied 32-bit pixels, for a canvas that writes lit key
// caps straight into its picture and must give the same pixels as a painter.
namespace capblend {

// x * a / 255 on each channel, rounded as the raster engine rounds.
inline quint32 byteMul(quint32 x, quint32 a)
{
    quint32 rb = (x & 0xff00ffu) * a;
    rb = ((rb + ((rb >> 8) & 0xff00ffu) + 0x800080u) >> 8) & 0xff00ffu;
    quint32 ag = ((x >> 8) & 0xff00ffu) * a;
    ag = (ag + ((ag >> 8) & 0xff00ffu) + 0x800080u) & 0xff00ff00u;
    return ag | rb;
}

#if defined(__SSE2__)
// x * a / 255 on each channel of four pixels, `a` given per 16-bit lane.
Q_ALWAYS_INLINE __m128i byteMul4(__m128i x, __m128i a)
{
    const __m128i rbMask = _mm_set1_epi32(0x00ff00ff);
    const __m128i half = _mm_set1_epi16(0x80);
    __m128i rb = _mm_mullo_epi16(_mm_and_si128(x, rbMask), a);
    __m128i ag = _mm_mullo_epi16(_mm_srli_epi16(x, 8), a);
    rb = _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(rb, _mm_srli_epi16(rb, 8)), half), 8);
    ag = _mm_andnot_si128(rbMask, _mm_add_epi16(_mm_add_epi16(ag, _mm_srli_epi16(ag, 8)), half));
    return _mm_or_si128(rb, ag);
}

// Each of four pixels of `src` over the one of `dst` (source over, as the raster engine blends).
Q_ALWAYS_INLINE __m128i over4(__m128i src, __m128i dst)
{
    __m128i inverse = _mm_sub_epi32(_mm_set1_epi32(255), _mm_srli_epi32(src, 24));
    inverse = _mm_or_si128(inverse, _mm_slli_epi32(inverse, 16));
    return _mm_add_epi32(src, byteMul4(dst, inverse));
}
#endif

// Copies `n` pixels. A cap's edges and the gaps between caps are a few pixels wide on each line,
// where a call to memcpy per line costs more than the copying.
inline void copy(quint32 *dst, const quint32 *src, int n)
{
    if (n >= 32) {
        std::memcpy(dst, src, size_t(n) * 4);
        return;
    }
    int i = 0;
#if defined(__SSE2__)
    for (; i + 4 <= n; i += 4)
        _mm_storeu_si128(reinterpret_cast<__m128i *>(dst + i),
                         _mm_loadu_si128(reinterpret_cast<const __m128i *>(src + i)));
#endif
    for (; i < n; ++i)
        dst[i] = src[i];
}

// One colour over `n` pixels of `under`, written to `dst` (which may be `under`), as a solid fill
// or an image of that colour is blended (source over).
inline void solidOverFrom(quint32 *dst, const quint32 *under, int n, quint32 colour)
{
    if (n <= 0 || (colour == 0 && dst == under))
        return;
    if (colour >= 0xff000000u || colour == 0) {
        for (int i = 0; i < n; ++i)
            dst[i] = colour == 0 ? under[i] : colour;
        return;
    }
    const quint32 inverse = 255 - (colour >> 24);
    int i = 0;
#if defined(__SSE2__)
    const __m128i c = _mm_set1_epi32(int(colour));
    const __m128i a = _mm_set1_epi16(short(inverse));
    for (; i + 4 <= n; i += 4) {
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i *>(under + i));
        _mm_storeu_si128(reinterpret_cast<__m128i *>(dst + i), _mm_add_epi32(c, byteMul4(d, a)));
    }
#endif
    for (; i < n; ++i)
        dst[i] = colour + byteMul(under[i], inverse);
}

// `n` pixels of `under` scaled by `inverse` (255 less a colour's alpha): what solidOverFrom adds
// the colour to, worked out once for a picture that stays while the colour changes.
inline void scaledFrom(quint32 *dst, const quint32 *under, int n, quint32 inverse)
{
    int i = 0;
#if defined(__SSE2__)
    const __m128i a = _mm_set1_epi16(short(inverse));
    for (; i + 4 <= n; i += 4) {
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i *>(under + i));
        _mm_storeu_si128(reinterpret_cast<__m128i *>(dst + i), byteMul4(d, a));
    }
#endif
    for (; i < n; ++i)
        dst[i] = byteMul(under[i], inverse);
}

// One translucent colour over `n` pixels whose picture scaledFrom has already scaled by the
// colour's inverse alpha: the same pixels solidOverFrom gives.
inline void addTo(quint32 *dst, const quint32 *scaled, int n, quint32 colour)
{
    int i = 0;
#if defined(__SSE2__)
    const __m128i c = _mm_set1_epi32(int(colour));
    for (; i + 4 <= n; i += 4) {
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i *>(scaled + i));
        _mm_storeu_si128(reinterpret_cast<__m128i *>(dst + i), _mm_add_epi32(c, s));
    }
#endif
    for (; i < n; ++i)
        dst[i] = colour + scaled[i];
}

// `n` pixels of one value.
inline void fill(quint32 *dst, int n, quint32 value)
{
    int i = 0;
#if defined(__SSE2__)
    const __m128i v = _mm_set1_epi32(int(value));
    for (; i + 4 <= n; i += 4)
        _mm_storeu_si128(reinterpret_cast<__m128i *>(dst + i), v);
#endif
    for (; i < n; ++i)
        dst[i] = value;
}

// One colour over `n` pixels.
inline void solidOver(quint32 *dst, int n, quint32 colour)
{
    solidOverFrom(dst, dst, n, colour);
}

// `src[i]` over `dst[i]` for the `n` (1, 2 or 4) pixels of a piece of a key's outline. Inlined
// into the loop over an outline's pieces: a key has some sixty of them, each a call otherwise.
Q_ALWAYS_INLINE void over(quint32 *dst, int n, const quint32 *src)
{
#if defined(__SSE2__)
    if (n == 4) {
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i *>(src));
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i *>(dst));
        _mm_storeu_si128(reinterpret_cast<__m128i *>(dst), over4(s, d));
        return;
    }
    if (n == 2) {
        const __m128i s = _mm_loadl_epi64(reinterpret_cast<const __m128i *>(src));
        const __m128i d = _mm_loadl_epi64(reinterpret_cast<const __m128i *>(dst));
        _mm_storel_epi64(reinterpret_cast<__m128i *>(dst), over4(s, d));
        return;
    }
#endif
    for (int i = 0; i < n; ++i) {
        const quint32 s = src[i];
        if (s >= 0xff000000u)
            dst[i] = s;
        else if (s != 0)
            dst[i] = s + byteMul(dst[i], 255 - (s >> 24));
    }
}

} // namespace capblend
