#!/usr/bin/env python3
"""Draws the game's desktop icon at the sizes the hicolor theme installs.

Run from anywhere:  python3 tools/make_icons.py [--contact-sheet FILE]

Writes assets/icons/biljart-<N>.png for N in 48, 64, 128 and 256: a corner of the
table seen from above, a white and a red ball touching on the cloth. Each size is
drawn at its own resolution (supersampled), not shrunk from the largest, so the
small ones keep crisp edges. Uses the same ball shading as tools/make_assets.py and,
like it, gives the same bytes on every run.
"""

import argparse
from pathlib import Path

import numpy as np
from PIL import Image

from make_assets import (ASSETS, CLOTH_RGB, CREAM, RED, SS, downsample, over, premul,
                         sample_grid, sphere, to_image)

SIZES = (48, 64, 128, 256)

FRAME_RGB = (62, 62, 66)
CUSHION_RGB = (0, 120, 178)
NOSE_RGB = (96, 206, 244)


def rounded_square_distance(x, y, n, inset, radius):
    """Signed distance (pixels, negative inside) to a square with rounded corners
    that leaves INSET pixels free on each side of an N x N picture."""
    half = n / 2.0 - inset
    qx = np.abs(x - n / 2.0) - (half - radius)
    qy = np.abs(y - n / 2.0) - (half - radius)
    outside = np.hypot(np.maximum(qx, 0.0), np.maximum(qy, 0.0))
    inside = np.minimum(np.maximum(qx, qy), 0.0)
    return outside + inside - radius


def layer(rgb, coverage):
    """A flat colour or a per-sample colour as a premultiplied layer."""
    rgb = np.asarray(rgb, dtype=float)
    if rgb.ndim == 1:
        rgb = np.broadcast_to(rgb / 255.0, coverage.shape + (3,))
    return premul(rgb, coverage)


def make_icon(n):
    x, y = sample_grid(n, n)
    # Proportions of the picture; the frame and cushion never get thinner than
    # about two pixels, so they still read at 48 px.
    inset = n / 32.0
    frame_w = max(2.0, n * 0.07)
    cushion_w = max(2.0, n * 0.05)
    d = rounded_square_distance(x, y, n, inset, n * 0.16)
    out = np.zeros(x.shape + (4,))

    out = over(out, layer(FRAME_RGB, (d <= 0).astype(float)))
    out = over(out, layer(CUSHION_RGB, (d <= -frame_w).astype(float)))
    out = over(out, layer(NOSE_RGB, (d <= -(frame_w + cushion_w - max(1.0, n / 96.0))).astype(float)))
    out = over(out, layer(CLOTH_RGB, (d <= -(frame_w + cushion_w)).astype(float)))

    # Two balls of equal size (seen from above, as on the table) just touching:
    # the white one lower left, the red one upper right.
    r = n * 0.2
    gap = 2.0 * r / np.sqrt(2.0) / 2.0
    centre = n / 2.0
    balls = [(centre - gap, centre + gap, CREAM, 0.9), (centre + gap, centre - gap, RED, 1.0)]
    shadow_off = n * 0.035
    for bx, by, _, _ in balls:
        dist = np.hypot(x - bx - shadow_off, y - by - shadow_off)
        soft = max(1.0, n / 48.0)
        alpha = 0.45 / (1.0 + np.exp((dist - r) / soft))
        out = over(out, np.concatenate([np.zeros(x.shape + (3,)), alpha[..., None]], axis=-1))
    for bx, by, base, gloss in balls:
        rgb, cov = sphere(x, y, bx, by, r, base, gloss=gloss)
        out = over(out, premul(rgb, cov))
    return to_image(downsample(out, n, n, SS))


def contact_sheet(images, path, scale=2):
    """The icons side by side, each also enlarged, on light and dark backgrounds."""
    pad = 16
    tiles = [im.resize((im.width * scale, im.height * scale), Image.NEAREST) for im in images]
    row = images + tiles
    width = sum(t.width for t in row) + pad * (len(row) + 1)
    height = max(t.height for t in row) + 2 * pad
    sheet = Image.new("RGBA", (width, 2 * height), (0, 0, 0, 255))
    for band, colour in enumerate([(235, 235, 235, 255), (40, 40, 44, 255)]):
        sheet.paste(Image.new("RGBA", (width, height), colour), (0, band * height))
        x = pad
        for t in row:
            sheet.alpha_composite(t, (x, band * height + pad))
            x += t.width + pad
    sheet.convert("RGB").save(path)


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--out", type=Path, default=ASSETS / "icons",
                    help="output folder (default: assets/icons/)")
    ap.add_argument("--contact-sheet", type=Path, help="also write an overview PNG")
    args = ap.parse_args()
    args.out.mkdir(parents=True, exist_ok=True)
    images = []
    for n in SIZES:
        img = make_icon(n)
        path = args.out / f"biljart-{n}.png"
        img.save(path, optimize=False)
        images.append(img)
        print(f"wrote {path.name} ({path.stat().st_size} bytes)")
    if args.contact_sheet:
        contact_sheet(images, args.contact_sheet)
        print(f"wrote {args.contact_sheet}")


if __name__ == "__main__":
    main()
