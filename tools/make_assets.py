#!/usr/bin/env python3
"""Draws the game's twenty-four built-in pictures and synthesises its click sound.

Run from anywhere:  python3 tools/make_assets.py [--contact-sheet FILE]

Writes into the repository's assets/ folder, one file per picture named after the
window field that holds it (biljart_image.png, halverode.gif, ...), and ballhit7.wav.
Needs Debian's python3-pil and python3-numpy, and a bold serif font that fontconfig
finds (fonts-dejavu-core). The output is deterministic: the only noise comes from a
generator with a fixed seed, so running it again gives the same bytes.
"""

import argparse
import math
import subprocess
import sys
import wave
from pathlib import Path

import numpy as np
from PIL import Image, ImageDraw, ImageFilter, ImageFont

ASSETS = Path(__file__).resolve().parent.parent / "assets"

SS = 4  # supersampling factor for anti-aliased edges

# Table geometry in table-view pixels. The cloth edges are the simulation's cushion
# lines: a ball centre stops at 47 / 719 / 47 / 374 with radius 9.
TABLE_W, TABLE_H = 766, 421
CLOTH_X0, CLOTH_X1 = 38, 728
CLOTH_Y0, CLOTH_Y1 = 38, 383
FRAME = 21
CLOTH_RGB = (0, 167, 222)

CREAM = (238, 230, 196)
ORANGE_YELLOW = (246, 176, 18)
LEMON_YELLOW = (244, 232, 40)
RED = (206, 22, 26)


# ---------------------------------------------------------------------------
# Rendering helpers
# ---------------------------------------------------------------------------

def sample_grid(w, h, ss=SS):
    """Sub-pixel sample centres in picture coordinates (pixel i spans [i, i+1))."""
    offs = (np.arange(ss) + 0.5) / ss
    xs = (np.arange(w)[:, None] + offs[None, :]).reshape(-1)
    ys = (np.arange(h)[:, None] + offs[None, :]).reshape(-1)
    return np.meshgrid(xs, ys)


def downsample(premul_rgba, w, h, ss=SS):
    """Averages supersampled premultiplied RGBA down to (h, w, 4) straight RGBA."""
    a = premul_rgba.reshape(h, ss, w, ss, 4).mean(axis=(1, 3))
    alpha = a[..., 3:4]
    rgb = np.where(alpha > 1e-6, a[..., :3] / np.maximum(alpha, 1e-6), 0.0)
    return np.concatenate([rgb, alpha], axis=-1)


def to_image(rgba_float, mode="RGBA"):
    """Float RGBA in 0..1 to a PIL image; fully transparent pixels get colour 0."""
    arr = np.clip(np.rint(rgba_float * 255.0), 0, 255).astype(np.uint8)
    arr[arr[..., 3] == 0, :3] = 0
    img = Image.fromarray(arr, "RGBA")
    return img if mode == "RGBA" else img.convert(mode)


def over(dst, src):
    """Porter-Duff 'over' on premultiplied RGBA arrays."""
    return src + dst * (1.0 - src[..., 3:4])


def premul(rgb, alpha):
    return np.concatenate([rgb * alpha[..., None], alpha[..., None]], axis=-1)


def sphere(x, y, cx, cy, r, base, *, gloss=1.0, second_highlight=True):
    """Glossy ball shading: straight RGB (0..1) and coverage for sample points.

    Light comes from the upper left and slightly in front, as from a lamp above the
    table; a weaker second reflection on the lower right reads as a window.
    """
    base = np.asarray(base, dtype=float) / 255.0
    dx = (x - cx) / r
    dy = (y - cy) / r
    d2 = dx * dx + dy * dy
    inside = d2 <= 1.0
    nz = np.sqrt(np.clip(1.0 - d2, 0.0, 1.0))
    light = np.array([-0.45, -0.6, 0.66])
    light /= np.linalg.norm(light)
    ndotl = np.clip(dx * light[0] + dy * light[1] + nz * light[2], 0.0, 1.0)
    view = np.array([0.0, 0.0, 1.0])
    half = light + view
    half /= np.linalg.norm(half)
    ndoth = np.clip(dx * half[0] + dy * half[1] + nz * half[2], 0.0, 1.0)
    diffuse = 0.36 + 0.76 * ndotl
    # Darken towards the rim so the ball reads as round even where the light is flat.
    rim = 1.0 - 0.25 * np.clip(d2, 0.0, 1.0) ** 2
    rgb = base[None, None, :] * (diffuse * rim)[..., None]
    shine = gloss * (0.95 * ndoth ** 60 + 0.25 * ndoth ** 8)
    if second_highlight:
        l2 = np.array([0.55, 0.5, 0.67])
        l2 /= np.linalg.norm(l2)
        h2 = l2 + view
        h2 /= np.linalg.norm(h2)
        ndoth2 = np.clip(dx * h2[0] + dy * h2[1] + nz * h2[2], 0.0, 1.0)
        shine = shine + gloss * 0.45 * ndoth2 ** 220
    rgb = rgb + shine[..., None] * (1.0 - rgb)
    return np.clip(rgb, 0.0, 1.0), inside.astype(float)


def ball_rgba(w, h, cx, cy, r, base, **kw):
    """Anti-aliased glossy ball on a transparent background, straight RGBA floats."""
    x, y = sample_grid(w, h)
    rgb, cov = sphere(x, y, cx, cy, r, base, **kw)
    return downsample(premul(rgb, cov), w, h)


def font_file(pattern):
    """The font file that fontconfig picks for a pattern such as "Serif:bold"."""
    try:
        out = subprocess.run(["fc-match", pattern, "--format=%{file}"],
                             check=True, capture_output=True, text=True).stdout.strip()
    except (OSError, subprocess.CalledProcessError) as exc:
        sys.exit(f"make_assets: cannot ask fontconfig for {pattern}: {exc}")
    if not out or not Path(out).is_file():
        sys.exit(f"make_assets: fontconfig found no font for {pattern} (install fonts-dejavu-core)")
    return out


# ---------------------------------------------------------------------------
# Palette conversion
# ---------------------------------------------------------------------------

def palette_png(rgba_img):
    """RGBA picture as an indexed PNG image, alpha kept in the palette (tRNS).

    Fully transparent pixels share one entry and opaque pixels only get opaque
    entries, so quantising never turns a solid pixel see-through or the reverse;
    only the anti-aliased rim gets entries with partial alpha.
    """
    arr = np.asarray(rgba_img.convert("RGBA")).copy()
    arr[arr[..., 3] == 0] = 0
    flat = arr.reshape(-1, 4)
    colours = sorted({tuple(int(v) for v in c) for c in flat}, key=lambda c: (c[3] != 0, c))
    if len(colours) <= 256:
        table = colours
        index = {c: i for i, c in enumerate(table)}
        idx = np.array([index[tuple(int(v) for v in c)] for c in flat], dtype=np.uint8)
    else:
        clear = flat[:, 3] == 0
        solid = flat[:, 3] == 255
        rim = ~clear & ~solid
        rim_colours = 64 if rim.any() else 0
        table = [(0, 0, 0, 0)] if clear.any() else []
        idx = np.zeros(len(flat), dtype=np.uint8)
        groups = [(solid, 256 - len(table) - rim_colours, "RGB"), (rim, rim_colours, "RGBA")]
        for mask, budget, mode in groups:
            if not mask.any():
                continue
            px = flat[mask][:, :3] if mode == "RGB" else flat[mask]
            strip = Image.fromarray(px[None, :, :].astype(np.uint8), mode)
            method = Image.Quantize.MEDIANCUT if mode == "RGB" else Image.Quantize.FASTOCTREE
            q = strip.quantize(colors=budget, method=method, dither=Image.Dither.NONE)
            used = np.asarray(q).reshape(-1)
            pal = q.getpalette(mode)
            width = len(mode)
            base = len(table)
            for i in range(max(used) + 1):
                entry = tuple(pal[i * width:(i + 1) * width])
                table.append(entry + (255,) if mode == "RGB" else entry)
            idx[mask] = used + base
    img = Image.fromarray(idx.reshape(arr.shape[:2]), "P")
    img.putpalette([v for c in table for v in c[:3]], rawmode="RGB")
    return img, bytes(c[3] for c in table)


def save_palette_png(rgba_img, path):
    img, alphas = palette_png(rgba_img)
    opaque = all(a == 255 for a in alphas)
    if opaque:
        img.save(path, optimize=False)
    else:
        img.save(path, transparency=alphas, optimize=False)


def save_gif(rgba, path):
    """GIF with one transparent index: coverage below one half is outside the ball.

    Inside the ball the colours stay anti-aliased (the palette has 255 of them);
    only the outline is hard, which GIF cannot avoid.
    """
    arr = np.clip(np.rint(rgba * 255.0), 0, 255).astype(np.uint8)
    solid = arr[..., 3] >= 128
    rgb = Image.fromarray(np.ascontiguousarray(arr[..., :3]), "RGB")
    q = rgb.quantize(colors=255, method=Image.Quantize.MEDIANCUT, dither=Image.Dither.NONE)
    idx = np.asarray(q).copy()
    pal = q.getpalette("RGB")[: 255 * 3]
    pal += [0] * (255 * 3 - len(pal))
    transparent = 255
    pal += [255, 0, 255]  # never used by a visible pixel
    idx[~solid] = transparent
    out = Image.fromarray(idx, "P")
    out.putpalette(pal, rawmode="RGB")
    out.save(path, format="GIF", transparency=transparent, optimize=False)


# ---------------------------------------------------------------------------
# The pictures
# ---------------------------------------------------------------------------

def make_table():
    """Frame, cushions with a light nose, cloth exactly inside the cushion lines."""
    w, h = TABLE_W, TABLE_H
    px = np.arange(w)[None, :] + 0.5
    py = np.arange(h)[:, None] + 0.5
    # How far a pixel centre lies outside the cloth (Chebyshev, so the cushions meet
    # in mitred corners) and how far it lies inside the picture's outer edge.
    out_x = np.maximum(CLOTH_X0 - px, px - CLOTH_X1)
    out_y = np.maximum(CLOTH_Y0 - py, py - CLOTH_Y1)
    depth = np.maximum(out_x, out_y)  # > 0 outside the cloth
    edge = np.minimum(np.minimum(px, w - px), np.minimum(py, h - py))  # from outer edge

    img = np.zeros((h, w, 3), dtype=float)

    # Frame: dark grey with a faint sheen, a light outer bevel and a dark inner seam.
    frame = np.array([62, 62, 66], dtype=float)
    sheen = 1.0 + 0.08 * np.cos((edge - FRAME / 2) / FRAME * math.pi)
    frame_rgb = frame[None, None, :] * sheen[..., None]
    frame_rgb = np.where((edge < 2)[..., None], np.array([96, 96, 102.0]), frame_rgb)
    frame_rgb = np.where((edge > FRAME - 1.5)[..., None], np.array([28, 28, 31.0]), frame_rgb)

    # Cushion: the rubber slopes down from the frame to the nose; darker at the
    # back, lighter towards the cloth, with a bright nose line along the cloth.
    t = np.clip((CLOTH_X0 - FRAME - depth) / (CLOTH_X0 - FRAME), 0.0, 1.0)  # 0 back, 1 nose
    back = np.array([0, 92, 150], dtype=float)
    front = np.array([0, 138, 196], dtype=float)
    cushion = back + (front - back) * t[..., None] ** 1.5
    nose = np.array([96, 206, 244], dtype=float)
    cushion = np.where((depth <= 2.0)[..., None], nose, cushion)
    cushion = np.where(((depth > 2.0) & (depth <= 3.0))[..., None],
                       np.array([40, 176, 226.0]), cushion)

    in_frame = edge < FRAME
    in_cloth = depth <= 0
    img[:] = cushion
    img[in_frame] = frame_rgb[in_frame]
    img[in_cloth] = CLOTH_RGB
    arr = np.clip(np.rint(img), 0, 255).astype(np.uint8)
    alpha = np.full((h, w, 1), 255, dtype=np.uint8)
    return Image.fromarray(np.concatenate([arr, alpha], axis=-1), "RGBA")


def make_shadow():
    """Soft dark disc; no pixel is fully opaque and none fully clear."""
    n = 18
    px = np.arange(n)[None, :] + 0.5
    py = np.arange(n)[:, None] + 0.5
    r = np.hypot(px - n / 2, py - n / 2)
    a = 0.58 / (1.0 + np.exp((r - 6.6) / 1.3))
    a = np.clip(a, 2.0 / 255.0, 0.6)
    rgba = np.zeros((n, n, 4))
    rgba[..., 3] = a
    return to_image(rgba)


def make_ball(base, gloss=1.0):
    return to_image(ball_rgba(18, 18, 9.0, 9.0, 8.75, base, gloss=gloss))


def make_button(text, font_file):
    """Grey face, light bevel top-left, dark bevel bottom-right, black serif text."""
    w, h = 64, 16
    face = (192, 192, 192)
    img = Image.new("RGB", (w, h), face)
    d = ImageDraw.Draw(img)
    d.line([(0, 0), (w - 1, 0)], fill=(255, 255, 255))
    d.line([(0, 0), (0, h - 1)], fill=(255, 255, 255))
    d.line([(1, 1), (w - 2, 1)], fill=(228, 228, 228))
    d.line([(1, 1), (1, h - 2)], fill=(228, 228, 228))
    d.line([(0, h - 1), (w - 1, h - 1)], fill=(0, 0, 0))
    d.line([(w - 1, 0), (w - 1, h - 1)], fill=(0, 0, 0))
    d.line([(1, h - 2), (w - 2, h - 2)], fill=(128, 128, 128))
    d.line([(w - 2, 1), (w - 2, h - 2)], fill=(128, 128, 128))
    font = ImageFont.truetype(font_file, 11)
    d.text((w / 2, h / 2), text, font=font, fill=(0, 0, 0), anchor="mm")
    return img.convert("RGBA")


def make_half_ball(w, h, base, crosshair=False):
    """Close-up of a big ball seen from above the cue: it nearly fills the picture
    and runs off the bottom edge."""
    r = min(w, 2 * h) / 2.0 - 1.0
    cx, cy = w / 2.0, r + 1.0
    x, y = sample_grid(w, h)
    rgb, cov = sphere(x, y, cx, cy, r, base, gloss=0.9)
    if crosshair:
        # The cue-tip target: a thin circle and a cross-hair centred on the pixel
        # that a press at the picture's centre hits, so offsets read straight off.
        tx, ty = w // 2 + 0.5, h // 2 + 0.5
        rr = np.hypot(x - tx, y - ty)
        ink = np.abs(rr - 28.5) <= 0.75
        ink |= (np.abs(y - ty) <= 0.5) & (np.abs(x - tx) <= 31.0)
        ink |= (np.abs(x - tx) <= 0.5) & (np.abs(y - ty) <= 31.0)
        rgb = np.where(ink[..., None], 0.0, rgb)
    return downsample(premul(rgb, cov), w, h)


def make_speed_bar(font_file, word):
    """Black bar with hollow white capitals: a white ring along every glyph edge,
    drawn large and shrunk so the thin strokes stay smooth."""
    w, h = 70, 15
    big = 8
    font = ImageFont.truetype(font_file, 11 * big)
    mask = Image.new("L", (w * big, h * big), 0)
    d = ImageDraw.Draw(mask)
    d.text((w * big / 2, h * big / 2 + big * 0.5), word, font=font, fill=255, anchor="mm")
    glyph = np.asarray(mask).astype(float) / 255.0
    # Fit the word into the bar: squeeze horizontally if it is too wide.
    cols = np.nonzero(glyph.max(axis=0) > 0.5)[0]
    width = cols[-1] - cols[0] + 1
    target = (w - 4) * big
    if width > target:
        src = Image.fromarray((glyph * 255).astype(np.uint8), "L")
        x0 = cols[0]
        crop = src.crop((x0, 0, x0 + width, h * big)).resize((target, h * big), Image.LANCZOS)
        canvas = Image.new("L", (w * big, h * big), 0)
        canvas.paste(crop, ((w * big - target) // 2, 0))
        glyph = np.asarray(canvas).astype(float) / 255.0
    solid = glyph > 0.5
    stroke = int(round(0.9 * big))
    grown = np.asarray(Image.fromarray(solid.astype(np.uint8) * 255, "L")
                       .filter(ImageFilter.MaxFilter(2 * stroke + 1))) > 0
    shrunk = np.asarray(Image.fromarray(solid.astype(np.uint8) * 255, "L")
                        .filter(ImageFilter.MinFilter(3))) > 0
    ring = grown & ~shrunk
    ink = ring.astype(float).reshape(h, big, w, big).mean(axis=(1, 3))
    v = np.clip(np.rint(ink * 255), 0, 255).astype(np.uint8)
    return Image.fromarray(np.stack([v, v, v], axis=-1), "RGB")


def make_slider(base, tick_rgb):
    """Ball about 43 px across with the aim dot's track: a white strip, 9 px high,
    across the whole width at the ball's middle, with tick marks."""
    w, h = 83, 43
    cx, cy, r = w / 2.0, h / 2.0, 21.5
    x, y = sample_grid(w, h)
    rgb, cov = sphere(x, y, cx, cy, r, base, gloss=0.8)
    layer = premul(rgb, cov)
    strip_y0, strip_y1 = 17.0, 26.0
    strip = ((y >= strip_y0) & (y < strip_y1)).astype(float)
    white = np.ones_like(rgb)
    tick_col = np.asarray(tick_rgb, dtype=float) / 255.0
    # Ticks every 5 px from the full-ball mark in the middle, longer every 10 px.
    rel = x - cx
    k = np.rint(rel / 5.0)
    near = np.abs(rel - 5.0 * k) <= 0.5
    major = near & (np.abs(k) % 2 == 0)
    minor = near & ~major
    major_band = (y >= strip_y0 + 1.0) & (y < strip_y1 - 1.0)
    minor_band = (y >= strip_y0 + 2.5) & (y < strip_y1 - 2.5)
    tick = (major & major_band) | (minor & minor_band)
    srgb = np.where(tick[..., None], tick_col, white)
    # Thin grey rules along the strip's edges keep it visible over a light ball.
    rule = ((y >= strip_y0) & (y < strip_y0 + 0.5)) | ((y >= strip_y1 - 0.5) & (y < strip_y1))
    srgb = np.where(rule[..., None], np.array([0.55, 0.55, 0.55]), srgb)
    layer = over(layer, premul(srgb, strip))
    return to_image(downsample(layer, w, h))


# ---------------------------------------------------------------------------
# The click
# ---------------------------------------------------------------------------

def make_click(path):
    """About 50 ms of ivory on ivory: a hard attack, a few quickly decaying high
    partials and a very short noise burst."""
    rate = 44100
    n = int(0.05 * rate)
    t = np.arange(n) / rate
    partials = [  # (Hz, amplitude, decay time s)
        (2150.0, 0.55, 0.010),
        (3270.0, 0.80, 0.007),
        (4180.0, 0.45, 0.005),
        (5030.0, 0.30, 0.0035),
    ]
    sig = np.zeros(n)
    for i, (f, a, tau) in enumerate(partials):
        sig += a * np.exp(-t / tau) * np.sin(2 * math.pi * f * t + 0.7 * i)
    rng = np.random.default_rng(7)
    sig += 0.6 * rng.standard_normal(n) * np.exp(-t / 0.0012)
    attack = np.clip(t / 0.0002, 0.0, 1.0)  # 0.2 ms: sharp but no step at sample 0
    fade = np.clip((t[-1] - t) / 0.006, 0.0, 1.0)  # ends exactly at silence
    sig *= attack * fade
    sig *= 0.89 / np.max(np.abs(sig))
    pcm = np.rint(sig * 32767).astype("<i2")
    with wave.open(str(path), "wb") as wf:
        wf.setnchannels(1)
        wf.setsampwidth(2)
        wf.setframerate(rate)
        wf.writeframes(pcm.tobytes())


# ---------------------------------------------------------------------------

def contact_sheet(paths, out, scale=3):
    """Every picture on a checkerboard, the small ones enlarged, to look them over."""
    tiles = []
    for p in paths:
        im = Image.open(p).convert("RGBA")
        s = 1 if im.width > 300 else scale
        tiles.append(im.resize((im.width * s, im.height * s), Image.NEAREST))
    pad = 12
    width = max(t.width for t in tiles) + 2 * pad
    x, y, row_h = pad, pad, 0
    placed = []
    for t in tiles:
        if x + t.width + pad > width:
            x, y, row_h = pad, y + row_h + pad, 0
        placed.append((x, y, t))
        x += t.width + pad
        row_h = max(row_h, t.height)
    height = y + row_h + pad
    yy, xx = np.indices((height, width))
    check = (xx // 8 + yy // 8) % 2
    bg = np.where(check[..., None] == 0, [150, 150, 150, 255], [100, 100, 100, 255])
    sheet = Image.fromarray(bg.astype(np.uint8), "RGBA")
    for x, y, t in placed:
        sheet.alpha_composite(t, (x, y))
    sheet.convert("RGB").save(out)


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--out", type=Path, default=ASSETS, help="output folder (default: assets/)")
    ap.add_argument("--contact-sheet", type=Path, help="also write a scaled-up overview PNG")
    args = ap.parse_args()
    out = args.out
    out.mkdir(parents=True, exist_ok=True)

    serif = font_file("Serif:bold")
    sans = font_file("Sans:bold")
    written = []

    def png(name, img, mode):
        path = out / f"{name}.png"
        if mode == "P":
            save_palette_png(img, path)
        else:
            img.convert(mode).save(path, optimize=False)
        written.append(path)

    def gif(name, rgba):
        path = out / f"{name}.gif"
        save_gif(rgba, path)
        written.append(path)

    png("biljart_image", make_table(), "RGBA")
    png("schaduw", make_shadow(), "RGBA")
    png("wittebal", make_ball(CREAM, gloss=0.9), "RGBA")
    png("gelebal", make_ball(ORANGE_YELLOW), "P")
    png("rodebal", make_ball(RED), "RGBA")
    for name, text in [("demo", "Demo"), ("stop", "Stop"), ("reset", "Reset"),
                       ("hint", "Hint"), ("H", "H"), ("effect", "Effect")]:
        png(name, make_button(text, serif), "P")
    gif("halverode", make_half_ball(118, 79, RED))
    gif("halvewitte", make_half_ball(116, 78, CREAM, crosshair=True))
    gif("halvegele", make_half_ball(119, 79, ORANGE_YELLOW))
    png("snelheid", make_speed_bar(sans, "SNELHEID"), "RGB")
    png("grrood", make_slider(RED, (255, 140, 170)), "P")
    png("grgeel", make_slider(LEMON_YELLOW, (128, 128, 0)), "P")
    png("balrood", make_ball(RED), "RGBA")
    png("balgeel", make_ball(ORANGE_YELLOW), "P")
    # With yellow as the cue ball (the second player's ball in a match) white is an object ball:
    # the cue-ball close-up in yellow with the cue-tip target, and white's object-ball pictures.
    gif("halvegelestoot", make_half_ball(116, 78, ORANGE_YELLOW, crosshair=True))
    gif("halvewittedoel", make_half_ball(118, 79, CREAM))
    png("grwit", make_slider(CREAM, (150, 110, 40)), "P")
    png("balwit", make_ball(CREAM, gloss=0.9), "RGBA")
    # The speed bar's word in English, for the window in English.
    png("speed", make_speed_bar(sans, "SPEED"), "RGB")

    wav = out / "ballhit7.wav"
    make_click(wav)

    for p in written + [wav]:
        print(f"wrote {p.name} ({p.stat().st_size} bytes)")
    if args.contact_sheet:
        contact_sheet(written, args.contact_sheet)
        print(f"wrote {args.contact_sheet}")


if __name__ == "__main__":
    main()
