#!/usr/bin/python3
"""Generates the pictures and the dialog font in assets/, and docs/contact-sheet.png.

Normally run through tools/generate-artwork, which fetches the glyph set
(@iconify-json/game-icons) into a temporary folder and passes its icons.json:

    generate_artwork.py --icons /tmp/x/node_modules/@iconify-json/game-icons/icons.json

It also writes the dialog font, assets/fonts/ArvandelSans-*.ttf: subsets of
Liberation Sans from Debian's fonts-liberation2, cut down with fontTools to the
characters the window can show.

The pictures the window paints at start-up (background, strip, window icon) are
written as pixels (.argb32, see write_pixels) so that the program shows them
without decoding anything; the spell pictures and the desktop icons are PNGs.

The output is deterministic: fixed seeds for all noise, no PNG metadata, and a
file is only rewritten when its bytes change, so a second run leaves git clean.
"""

import argparse
import csv
import io
import json
import math
import os
import random
import struct
import subprocess
import sys

from fontTools import subset
from fontTools.ttLib import TTFont
from PIL import Image, ImageDraw, ImageFilter, ImageFont

ICON_SET_VERSION = "1.2.4"

# Everything is drawn at SS times the final size and reduced with Lanczos at
# the end: PIL draws hard edges, and the reduction turns them into clean
# anti-aliased ones.
SS = 4

SPELL_SIZE = (64, 60)
ICON_SIZE = (65, 54)
BACKGROUND_SIZE = (600, 401)
STRIP_SIZE = (79, 550)
DESKTOP_ICON_SIZES = (16, 22, 24, 32, 48, 64, 128, 256)
# The icon the program gives its window (window-icon.argb32) carries the 65 x 54
# picture and the small desktop icon sizes; the larger ones serve only menus,
# which take them from the icon theme.
PROGRAM_WINDOW_ICON_SIZES = (16, 22, 24, 32, 48, 64)
# The web page's app icons (assets/icons/arvandel-N.png too), which browsers
# show when the page is installed; arvandel-maskable-N.png fills its whole
# square, for platforms that cut icons to their own shape.
WEB_ICON_SIZES = (192, 512)
WEB_MASKABLE_ICON_SIZE = 512
# Sizes in the Windows icon file (arvandel.ico, the .exe's icon resource):
# Explorer's views, the taskbar and the title bar.
WINDOWS_ICO_SIZES = (16, 24, 32, 48, 64, 256)

# The window shows spell pictures at 33 px (and 66 px); a stroke has to be at
# least this wide in the 64 px picture to survive being shown at 33 px.
SPELL_MIN_STROKE = 2.2

FONT_DIR = "/usr/share/fonts/truetype/dejavu"

# The dialog font: Liberation Sans as Debian's fonts-liberation2 ships it, cut
# down to what the window can show. Captions, digits and the signs of numbers
# are all Latin-1, and so is what a player would type into a field; a few
# common signs beyond it are kept too. Whatever else is typed is drawn from a
# system font. A subset is a modified version under the OFL, which reserves
# the name "Liberation", so the subsets carry a name of their own.
DIALOG_FONT_SOURCE = "/usr/share/fonts/truetype/liberation2/LiberationSans-{style}.ttf"
DIALOG_FONT_SOURCE_VERSION = "2.1.5"
DIALOG_FONT_STYLES = ("Regular", "Bold")
DIALOG_FONT_FAMILY = "Arvandel Sans"
DIALOG_FONT_CHARACTERS = (
    list(range(0x20, 0x7F)) + list(range(0xA0, 0x100))
    # dashes, quotation marks, bullet, ellipsis, euro sign, minus sign
    + [0x2013, 0x2014, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2026, 0x20AC, 0x2212]
)

# Background gradient per school: (light corner, dark corner, glow behind the
# glyph, tint of the glyph's lower half). The hues are kept far apart so the
# school is recognisable by colour alone.
SCHOOLS = {
    "arcane": ((156, 96, 214), (46, 18, 92), (186, 120, 240), (236, 220, 255)),
    "air": ((48, 156, 180), (8, 52, 76), (76, 182, 202), (214, 246, 250)),
    "holy": ((214, 160, 26), (110, 66, 0), (230, 178, 44), (255, 240, 196)),
    "death": ((98, 104, 100), (14, 16, 18), (128, 138, 128), (222, 232, 222)),
    "water": ((58, 112, 222), (12, 26, 104), (96, 150, 246), (214, 228, 255)),
    "fire": ((232, 98, 32), (104, 14, 8), (255, 150, 56), (255, 226, 196)),
    "earth": ((150, 114, 84), (46, 34, 26), (172, 136, 104), (244, 226, 200)),
    "life": ((222, 96, 138), (98, 16, 52), (246, 140, 176), (255, 222, 234)),
    "nature": ((72, 152, 52), (12, 56, 16), (106, 184, 78), (226, 250, 214)),
}

# The window icon gets its own palette (deep night blue with a gold glyph) so
# it is not mistaken for one of the spells.
APP_PALETTE = ((64, 72, 168), (14, 14, 52), (96, 110, 210), (255, 214, 120))
APP_GLYPH = "spell-book"
APP_GLYPH_AUTHOR = "delapouite"
APP_GLYPH_TOP = (255, 246, 210)
# Below 32 px the little stars over the book are only noise, so the small
# desktop icons show the book alone (it starts 43 % down the glyph).
APP_GLYPH_BOOK_ONLY = 0.43

FRAME_DARK = (28, 20, 12)
FRAME_LIGHT = (236, 210, 150)
FRAME_SHADE = (112, 78, 34)


# ---------------------------------------------------------------- utilities

def lanczos():
    return Image.Resampling.LANCZOS


def png_bytes(image):
    """PNG without metadata."""
    buffer = io.BytesIO()
    image.save(buffer, format="PNG", optimize=True)
    return buffer.getvalue()


def write_file(data, path):
    """Leaves an unchanged file untouched, so build tools that watch
    timestamps do not recompile the resources."""
    if os.path.exists(path):
        with open(path, "rb") as existing:
            if existing.read() == data:
                return
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as out:
        out.write(data)


def write_png(image, path):
    write_file(png_bytes(image), path)


def write_pixels(images, path):
    """Saves pictures as the window paints them, to be shown straight from
    the program image: for each picture its width and height as 32-bit
    little-endian numbers, then its rows top to bottom, 4 bytes a pixel in
    the order blue, green, red, alpha (Qt's ARGB32 on a little-endian
    machine; alpha 255 throughout in a picture that has none)."""
    data = bytearray()
    for image in images:
        red, green, blue, alpha = image.convert("RGBA").split()
        data += struct.pack("<II", image.width, image.height)
        data += Image.merge("RGBA", (blue, green, red, alpha)).tobytes()
    write_file(bytes(data), path)


def ico_bytes(images):
    """A Windows icon holding each image as a PNG entry (read by Windows
    since Vista): the same drawings as the desktop icons, not rescaled."""
    entries = [(image.size[0], png_bytes(image)) for image in images]
    header = struct.pack("<HHH", 0, 1, len(entries))
    offset = len(header) + 16 * len(entries)
    directory, data = b"", b""
    for size, png in entries:
        # A size of 256 is written as 0 in the one-byte fields.
        directory += struct.pack("<BBBBHHII", size % 256, size % 256, 0, 0, 1, 32, len(png),
                                 offset + len(data))
        data += png
    return header + directory + data


def write_text(text, path):
    write_file(text.encode("utf-8"), path)


def slug(spell_name):
    return spell_name.lower().replace(" ", "-")


def mix(a, b, t):
    return tuple(round(x + (y - x) * t) for x, y in zip(a, b))


def solid(size, colour, mode="RGB"):
    return Image.new(mode, size, colour)


def count_set(mask):
    """Number of fully set pixels in a binary L image."""
    return mask.histogram()[255]


def binary(mask, threshold=128):
    return mask.point(lambda v: 255 if v >= threshold else 0)


def dilate(mask, radius):
    """Grows a mask by `radius` pixels. A few small square steps give a
    rounder result than one big square, and are much faster."""
    while radius > 0:
        step = min(radius, 2)
        mask = mask.filter(ImageFilter.MaxFilter(2 * step + 1))
        radius -= step
    return mask


def erode(mask, radius):
    while radius > 0:
        step = min(radius, 2)
        mask = mask.filter(ImageFilter.MinFilter(2 * step + 1))
        radius -= step
    return mask


def font(size, bold=False):
    name = "DejaVuSans-Bold.ttf" if bold else "DejaVuSans.ttf"
    return ImageFont.truetype(os.path.join(FONT_DIR, name), size)


# ------------------------------------------------------------------ glyphs

class IconSet:
    """The glyph set in iconify JSON form: icons[name].body is SVG markup
    drawn in a width x height box with fill="currentColor"."""

    def __init__(self, path):
        with open(path, encoding="utf-8") as f:
            data = json.load(f)
        self.width = data.get("width", 16)
        self.height = data.get("height", 16)
        self.icons = data["icons"]
        self.aliases = data.get("aliases", {})
        self._check_version(os.path.dirname(path))

    @staticmethod
    def _check_version(folder):
        # The pictures (and the credits) are only reproducible with the exact
        # version of the set they were made from.
        package = os.path.join(folder, "package.json")
        if os.path.exists(package):
            with open(package, encoding="utf-8") as f:
                version = json.load(f).get("version")
            if version != ICON_SET_VERSION:
                sys.exit(f"glyph set is version {version}, expected {ICON_SET_VERSION}")

    def svg(self, name):
        entry = self.icons.get(name)
        if entry is None and name in self.aliases:
            entry = self.icons[self.aliases[name]["parent"]]
        if entry is None:
            sys.exit(f"glyph '{name}' is not in the glyph set")
        width = entry.get("width", self.width)
        height = entry.get("height", self.height)
        return (
            f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {width} {height}" '
            f'width="{width}" height="{height}" color="#ffffff">{entry["body"]}</svg>'
        )


def render_svg(svg_text, width, height):
    """Rasterises SVG with rsvg-convert (stdin to stdout, no temp files)."""
    result = subprocess.run(
        ["rsvg-convert", "-w", str(width), "-h", str(height), "-f", "png"],
        input=svg_text.encode("utf-8"),
        capture_output=True,
        check=True,
    )
    image = Image.open(io.BytesIO(result.stdout))
    image.load()
    return image.convert("RGBA")


def glyph_mask(icons, name, box, below=0.0):
    """The glyph's coverage as an L mask, trimmed to its ink and scaled to fit
    `box` (w, h). Trimming matters: the set's glyphs have varying padding, and
    at 33 px every pixel of glyph counts. `below` drops the top part of the
    glyph (as a share of its height) for sizes too small for its details."""
    render = max(1024, 2 * max(box))
    alpha = render_svg(icons.svg(name), render, render).getchannel("A")
    if below:
        alpha = alpha.crop((0, round(render * below), render, render))
    alpha = alpha.crop(alpha.getbbox())
    scale = min(box[0] / alpha.width, box[1] / alpha.height)
    size = (max(1, round(alpha.width * scale)), max(1, round(alpha.height * scale)))
    return alpha.resize(size, lanczos())


def survival(mask, radius):
    """Share of the glyph's ink that survives an erosion by `radius`: ink in
    strokes thinner than 2*radius disappears, so a low share means thin."""
    solid_ink = binary(mask)
    total = count_set(solid_ink)
    if total == 0:
        return 1.0
    return count_set(erode(solid_ink, radius)) / total


def thicken(mask, min_stroke):
    """Grows glyphs whose strokes are thinner than `min_stroke` pixels (of the
    supersampled mask), just enough for most of the ink to reach it.
    Thick glyphs are left alone, since growing them fills in their detail."""
    radius = max(1, round(min_stroke / 2))
    grow = 0
    while grow < radius and survival(dilate(mask, grow), radius) < 0.5:
        grow += 1
    return dilate(mask, grow) if grow else mask, grow


# ------------------------------------------------------------- composition

def linear_gradient(size, top, bottom, angle_deg=0.0):
    """Two-colour gradient; angle 0 runs top to bottom, positive angles tilt
    it so the light corner is top left."""
    ramp = Image.linear_gradient("L")
    if angle_deg:
        # Rotate a larger ramp and crop, so the corners stay filled.
        ramp = ramp.resize((512, 512)).rotate(angle_deg, resample=Image.Resampling.BICUBIC)
        ramp = ramp.crop((128, 128, 384, 384))
    ramp = ramp.resize(size, Image.Resampling.BICUBIC)
    return Image.composite(solid(size, bottom), solid(size, top), ramp)


def radial_glow(size, centre, radius, colour, strength):
    """A soft round glow, strongest at `centre`, fading out at `radius`."""
    w, h = size
    ramp = Image.radial_gradient("L")  # 0 in the middle, 255 at distance 128
    d = round(radius * 2)
    ramp = ramp.resize((d, d), Image.Resampling.BICUBIC)
    fade = Image.new("L", size, 255)
    fade.paste(ramp, (round(centre[0] - radius), round(centre[1] - radius)))
    alpha = fade.point(lambda v: round(strength * 255 * max(0.0, 1 - v / 255) ** 1.6))
    layer = solid(size, colour)
    return layer, alpha


def school_background(size, palette):
    light, dark, glow, _ = palette
    bg = linear_gradient(size, light, dark, angle_deg=-28)
    w, h = size
    layer, alpha = radial_glow(size, (w * 0.5, h * 0.46), max(w, h) * 0.62, glow, 0.55)
    bg.paste(layer, (0, 0), alpha)
    return bg


def place_glyph(canvas, mask, glyph_top, glyph_bottom, shadow, centre):
    """Puts a light glyph onto `canvas` with a soft drop shadow and a tight
    dark rim: the rim keeps the outline readable when the picture is shown
    small, whatever the background colour underneath."""
    w, h = canvas.size
    full = Image.new("L", (w, h), 0)
    x = round(centre[0] - mask.width / 2)
    y = round(centre[1] - mask.height / 2)
    full.paste(mask, (x, y))

    unit = max(1, round(min(w, h) / 60))  # about one supersampled pixel in 60
    # The shadow falls a little down and to the right, as if lit from the
    # top left like the frame's bevel.
    drop = Image.new("L", (w, h), 0)
    drop.paste(full.filter(ImageFilter.GaussianBlur(3 * unit)), (unit, 2 * unit))
    drop = drop.point(lambda v: round(v * 0.85))
    canvas.paste(solid((w, h), shadow), (0, 0), drop)

    rim = dilate(full, max(1, unit)).filter(ImageFilter.GaussianBlur(unit * 0.8))
    rim = rim.point(lambda v: round(v * 0.7))
    canvas.paste(solid((w, h), shadow), (0, 0), rim)

    canvas.paste(linear_gradient((w, h), glyph_top, glyph_bottom), (0, 0), full)
    return canvas


def bevel_frame(canvas, unit):
    """A thin bevelled frame: a dark outer line, a lit top/left edge, a
    shaded bottom/right edge and a faint inner shadow."""
    w, h = canvas.size
    draw = ImageDraw.Draw(canvas)
    draw.rectangle((0, 0, w - 1, h - 1), outline=FRAME_DARK, width=unit)
    o, i = unit, 2 * unit  # outer and inner edge of the bevel band
    draw.polygon([(o, o), (w - o, o), (w - i, i), (i, i), (i, h - i), (o, h - o)], fill=FRAME_LIGHT)
    draw.polygon([(w - o, o), (w - o, h - o), (o, h - o), (i, h - i), (w - i, h - i), (w - i, i)],
                 fill=FRAME_SHADE)
    shade = Image.new("L", (w, h), 0)
    ImageDraw.Draw(shade).rectangle((i, i, w - i - 1, h - i - 1), outline=110, width=unit)
    canvas.paste(solid((w, h), FRAME_DARK), (0, 0), shade)
    return canvas


def framed_picture(size, palette, mask, glyph_top):
    """Background, glyph and frame at SS times `size`, reduced to `size`."""
    big = (size[0] * SS, size[1] * SS)
    canvas = school_background(big, palette)
    shadow = mix(palette[1], (0, 0, 0), 0.7)
    place_glyph(canvas, mask, glyph_top, palette[3], shadow, (big[0] / 2, big[1] / 2))
    bevel_frame(canvas, SS)
    return canvas.resize(size, lanczos()).convert("RGB")


def spell_picture(icons, glyph, school):
    # The glyph box leaves the frame (3 px) and a 2 px breathing space free.
    box = ((SPELL_SIZE[0] - 10) * SS, (SPELL_SIZE[1] - 10) * SS)
    mask = glyph_mask(icons, glyph, box)
    mask, grown = thicken(mask, SPELL_MIN_STROKE * SS)
    return framed_picture(SPELL_SIZE, SCHOOLS[school], mask, (255, 253, 244)), grown


def app_icon(icons):
    box = ((ICON_SIZE[0] - 12) * SS, (ICON_SIZE[1] - 10) * SS)
    mask, _ = thicken(glyph_mask(icons, APP_GLYPH, box), 1.6 * SS)
    return framed_picture(ICON_SIZE, APP_PALETTE, mask, APP_GLYPH_TOP)


def desktop_icon(icons, n):
    """Square RGBA icon: a rounded plate with a transparent margin, drawn at
    SS times its size so that even 16 px keeps a clean outline."""
    size = n * SS
    margin = max(1, round(n / 16)) * SS
    radius = round(n * 0.2) * SS
    rim = max(1, round(n / 32)) * SS
    plate = (margin, margin, size - margin - 1, size - margin - 1)

    shape = Image.new("L", (size, size), 0)
    ImageDraw.Draw(shape).rounded_rectangle(plate, radius=radius, fill=255)
    inner = erode(binary(shape), rim)

    art = Image.new("RGB", (size, size), FRAME_DARK)
    art.paste(solid((size, size), (214, 172, 84)), (0, 0), erode(binary(shape), max(1, rim // 2)))
    fill = school_background((size, size), APP_PALETTE)
    art.paste(fill, (0, 0), inner)

    # No thickening here: the book's strokes are already solid, and growing
    # them would close the gaps between its pages, which carry the shape.
    below = APP_GLYPH_BOOK_ONLY if n < 32 else 0.0
    # The book alone is wide and flat, so it may use more of the width.
    glyph_box = round((size - 2 * margin) * (0.84 if below else 0.74))
    mask = glyph_mask(icons, APP_GLYPH, (glyph_box, glyph_box), below)
    shadow = mix(APP_PALETTE[1], (0, 0, 0), 0.7)
    glyph_layer = art.copy()
    place_glyph(glyph_layer, mask, APP_GLYPH_TOP, APP_PALETTE[3], shadow, (size / 2, size / 2))
    art.paste(glyph_layer, (0, 0), inner)

    icon = art.convert("RGBA")
    icon.putalpha(shape)
    return icon.resize((n, n), lanczos())


def maskable_icon(icons, n):
    """Square icon without margin or plate: the background fills the square,
    and the glyph keeps inside the middle 80 % circle that every platform's
    shape leaves visible."""
    size = n * SS
    art = school_background((size, size), APP_PALETTE)
    glyph_box = round(size * 0.5)
    mask = glyph_mask(icons, APP_GLYPH, (glyph_box, glyph_box))
    shadow = mix(APP_PALETTE[1], (0, 0, 0), 0.7)
    place_glyph(art, mask, APP_GLYPH_TOP, APP_PALETTE[3], shadow, (size / 2, size / 2))
    return art.resize((n, n), lanczos())


# ------------------------------------------------------------- background

def value_noise(rng, size, cells):
    """Smooth random field: a few random values stretched over the picture."""
    small = Image.new("L", cells)
    small.putdata([rng.randrange(256) for _ in range(cells[0] * cells[1])])
    return small.resize(size, Image.Resampling.BICUBIC)


def cloud_noise(rng, size, octaves):
    """Octaves of value noise, coarse to fine, each weighing less."""
    field = None
    weight_sum = 0.0
    for cells, weight in octaves:
        layer = value_noise(rng, size, cells)
        if field is None:
            field, weight_sum = layer, weight
        else:
            weight_sum += weight
            field = Image.blend(field, layer, weight / weight_sum)
    return field


def stretch(mask, low, high, out_max):
    """Maps [low, high] of a noise field to [0, out_max], clamping outside."""
    def f(v):
        t = min(1.0, max(0.0, (v - low) / (high - low)))
        return round(t * t * (3 - 2 * t) * out_max)
    return mask.point(f)


def fibres(rng, size, count, colour_alpha):
    """Short, slightly bent strokes like the fibres in hand-made paper,
    drawn at double size and reduced so they come out soft and thin."""
    w, h = size[0] * 2, size[1] * 2
    layer = Image.new("L", (w, h), 0)
    draw = ImageDraw.Draw(layer)
    for _ in range(count):
        x, y = rng.uniform(0, w), rng.uniform(0, h)
        angle = rng.uniform(-0.5, 0.5) + (0 if rng.random() < 0.7 else math.pi / 2)
        length = rng.uniform(10, 46)
        bend = rng.uniform(-0.04, 0.04)
        points = []
        for step in range(int(length)):
            angle += bend
            x += math.cos(angle)
            y += math.sin(angle)
            points.append((x, y))
        draw.line(points, fill=rng.randint(colour_alpha // 2, colour_alpha), width=1)
    return layer.resize(size, Image.Resampling.BOX)


def edge_shade(size):
    """Darkening towards the edges. It is stronger on the left, and the right
    edge gets only a hairline of it, because labels sit on the right."""
    w, h = size
    reach = {"left": 70, "right": 18, "top": 40, "bottom": 40}
    depth = {"left": 46, "right": 22, "top": 34, "bottom": 34}

    def falloff(distance, side):
        t = max(0.0, 1 - distance / reach[side])
        return depth[side] * t * t

    column = [max(falloff(x, "left"), falloff(w - 1 - x, "right")) for x in range(w)]
    row = [max(falloff(y, "top"), falloff(h - 1 - y, "bottom")) for y in range(h)]
    shade = Image.new("L", size)
    shade.putdata([round(min(255, max(c, r) + 0.3 * min(c, r))) for r in row for c in column])
    return shade


def background():
    size = BACKGROUND_SIZE
    rng = random.Random(20240611)
    paper = solid(size, (244, 235, 212))
    tone = solid(size, (226, 210, 176))

    # Broad, gentle unevenness of colour.
    clouds = cloud_noise(rng, size, [((6, 4), 1.0), ((14, 10), 0.6), ((34, 23), 0.35)])
    paper = Image.composite(tone, paper, stretch(clouds, 60, 210, 120))

    # A few faint blotches where the paper has aged more.
    blotches = cloud_noise(rng, size, [((18, 12), 1.0), ((40, 27), 0.4)])
    stain = solid(size, (212, 188, 146))
    paper = Image.composite(stain, paper, stretch(blotches, 160, 215, 38))

    # Fibres: mostly darker, a few lighter.
    paper = Image.composite(solid(size, (170, 140, 96)), paper, fibres(rng, size, 700, 60))
    paper = Image.composite(solid(size, (252, 248, 236)), paper, fibres(rng, size, 500, 90))

    # Fine grain so large areas do not look flat.
    grain = Image.new("L", size)
    grain.putdata([rng.randrange(0, 28) for _ in range(size[0] * size[1])])
    paper = Image.composite(solid(size, (196, 176, 140)), paper, grain)

    paper = Image.composite(solid(size, (120, 92, 56)), paper, edge_shade(size))
    return paper.convert("RGB")


# ------------------------------------------------------------------ strip

def strip_svg():
    """The ornamental band as SVG: a deep red band between gold rules, with
    two gold strands that cross over and under each other down the middle,
    and a lozenge flanked by two studs in every loop."""
    w, h = STRIP_SIZE
    cx = w / 2
    period = 50  # one loop; 550 = 11 loops, so both ends match
    amplitude = 22
    gold, gold_dark, band_edge, band_mid = "#e2b85c", "#7a5418", "#3a0c12", "#7c1e26"

    def strand(sign, y0=0.0, y1=float(h)):
        points = []
        y = y0
        while y <= y1 + 1e-9:
            x = cx + sign * amplitude * math.sin(math.pi * y / period)
            points.append(f"{x:.2f},{y:.2f}")
            y += 1.0
        return " ".join(points)

    def draw_strand(points):
        # Butt caps: a redrawn piece must end flush, or its dark edging
        # would cut a notch across its own strand.
        return (f'<polyline points="{points}" fill="none" stroke="#1c0508" stroke-width="4.6"/>'
                f'<polyline points="{points}" fill="none" stroke="url(#gold)" stroke-width="2.4"/>')

    parts = [
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">',
        "<defs>",
        f'<linearGradient id="band" x1="0" x2="1" y1="0" y2="0">'
        f'<stop offset="0" stop-color="{band_edge}"/><stop offset="0.5" stop-color="{band_mid}"/>'
        f'<stop offset="1" stop-color="{band_edge}"/></linearGradient>',
        f'<linearGradient id="gold" x1="0" x2="1" y1="0" y2="1">'
        f'<stop offset="0" stop-color="#fbe6a6"/><stop offset="0.5" stop-color="{gold}"/>'
        f'<stop offset="1" stop-color="#b07e2a"/></linearGradient>',
        "</defs>",
        f'<rect width="{w}" height="{h}" fill="url(#band)"/>',
    ]
    # Double gold rules along both long edges, with a dark outer hairline.
    for x, width in ((4.5, 2.0), (8.5, 0.9)):
        for xx in (x, w - x):
            parts.append(f'<line x1="{xx}" y1="0" x2="{xx}" y2="{h}" stroke="{gold}" '
                         f'stroke-width="{width}"/>')
    parts.append(f'<rect x="0.5" y="-1" width="{w - 1}" height="{h + 2}" fill="none" '
                 f'stroke="#1c0508" stroke-width="1"/>')
    # Small studs between the rules.
    for k in range(h // 10 + 1):
        y = 5 + 10 * k
        for xx in (6.5, w - 6.5):
            parts.append(f'<circle cx="{xx}" cy="{y}" r="0.8" fill="{gold_dark}"/>')

    # The strands: draw both, then redraw every other crossing of the first
    # on top, so they weave over and under like a knot.
    parts.append(draw_strand(strand(+1)))
    parts.append(draw_strand(strand(-1)))
    for k in range(0, h // period + 1, 2):
        y = k * period
        parts.append(draw_strand(strand(+1, max(0, y - 8), min(h, y + 8))))

    # A lozenge inside each loop, with a stud on either side.
    for k in range(h // period):
        y = period * k + period / 2
        outer = f"{cx},{y - 15} {cx + 10},{y} {cx},{y + 15} {cx - 10},{y}"
        inner = f"{cx},{y - 7} {cx + 4.6},{y} {cx},{y + 7} {cx - 4.6},{y}"
        parts.append(f'<polygon points="{outer}" fill="#4a0e16" stroke="url(#gold)" '
                     f'stroke-width="1.6" stroke-linejoin="round"/>')
        parts.append(f'<polygon points="{inner}" fill="url(#gold)"/>')
        parts.append(f'<circle cx="{cx}" cy="{y}" r="1.2" fill="#4a0e16"/>')
        for xx in (cx - 15, cx + 15):
            parts.append(f'<circle cx="{xx}" cy="{y}" r="1.4" fill="{gold}"/>')
    parts.append("</svg>")
    return "\n".join(parts)


def strip():
    w, h = STRIP_SIZE
    big = render_svg(strip_svg(), w * SS, h * SS)
    return big.convert("RGB").resize(STRIP_SIZE, lanczos())


# ------------------------------------------------------------- dialog font

def dialog_font(style):
    """The subset of one face as TrueType bytes: every table the window's
    text needs (outlines, hinting, kerning) for DIALOG_FONT_CHARACTERS, and
    every name record, licence and copyright included, with the family
    renamed."""
    font = TTFont(DIALOG_FONT_SOURCE.format(style=style), recalcTimestamp=False)
    version = font["name"].getDebugName(5)
    if version != f"Version {DIALOG_FONT_SOURCE_VERSION}":
        sys.exit(f"Liberation Sans {style} is '{version}', expected "
                 f"'Version {DIALOG_FONT_SOURCE_VERSION}' (Debian's fonts-liberation2)")
    options = subset.Options()
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.name_legacy = True
    options.notdef_outline = True
    options.legacy_kern = True  # kept as the original has it, beside GPOS
    options.drop_tables += ["FFTM"]  # the font editor's timestamps
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=DIALOG_FONT_CHARACTERS)
    subsetter.subset(font)
    # Family, unique, full and PostScript names.
    for record in font["name"].names:
        if record.nameID in (1, 3, 4, 6, 16):
            text = record.toUnicode()
            text = text.replace("Liberation Sans", DIALOG_FONT_FAMILY)
            text = text.replace("LiberationSans", DIALOG_FONT_FAMILY.replace(" ", ""))
            record.string = text
    buffer = io.BytesIO()
    font.save(buffer)
    return buffer.getvalue()


# ---------------------------------------------------------------- credits

def glyph_credit(glyph, author):
    """Glyph name linked to its page on game-icons.net, and its author."""
    link = f"https://game-icons.net/1x1/{author}/{glyph}.html"
    return f"[{glyph}]({link}) | {author.capitalize()}"


def credits(rows):
    lines = [
        "# Picture credits",
        "",
        "The glyphs in the spell pictures and in the program's icon come from",
        "[game-icons.net](https://game-icons.net) (taken from the `@iconify-json/game-icons`",
        f"package, version {ICON_SET_VERSION}) and are licensed under",
        "[CC BY 3.0](https://creativecommons.org/licenses/by/3.0/).",
        "They were recoloured and composed into new pictures by the Arvandel project",
        "(gradient background, shadow, bevelled frame; thin glyphs were thickened).",
        "The glyph and author behind each picture are listed below.",
        "",
        "`background.argb32` and `strip.argb32` are generated entirely by the project",
        "(`tools/generate-artwork`) and contain no third-party artwork.",
        "",
        "`fonts/ArvandelSans-Regular.ttf` and `fonts/ArvandelSans-Bold.ttf` are subsets of",
        f"Liberation Sans Regular and Bold (version {DIALOG_FONT_SOURCE_VERSION}, Debian's "
        "`fonts-liberation2`):",
        "only the glyphs for Latin-1 and a few common signs are kept, with their outlines,",
        "hinting and kerning unchanged. Liberation Sans is licensed under the",
        "[SIL Open Font License 1.1](fonts/LICENSE-Liberation-OFL-1.1.txt), which reserves",
        "the name \"Liberation\" for the original fonts, so the subsets are named",
        f"\"{DIALOG_FONT_FAMILY}\"; copyright and licence notices are kept in them.",
        "",
        "This file is generated by `tools/generate-artwork`; do not edit it by hand.",
        "",
        "| Picture | Glyph | Author |",
        "|---|---|---|",
    ]
    for row in rows:
        lines.append(f"| `spells/{slug(row['spell'])}.png` ({row['spell']}) | "
                     f"{glyph_credit(row['icon'], row['author'])} |")
    lines.append(f"| `window-icon.argb32`, `icons/arvandel-*.png`, `arvandel.ico` (program icon) | "
                 f"{glyph_credit(APP_GLYPH, APP_GLYPH_AUTHOR)} |")
    lines.append("")
    return "\n".join(lines)


# ---------------------------------------------------------- contact sheet

def checker(size, step=8):
    board = Image.new("RGB", size, (204, 204, 204))
    draw = ImageDraw.Draw(board)
    for y in range(0, size[1], step):
        for x in range(0, size[0], step):
            if (x // step + y // step) % 2:
                draw.rectangle((x, y, x + step - 1, y + step - 1), fill=(236, 236, 236))
    return board


def contact_sheet(rows, pictures, bg, band, icon, desktop):
    """Every spell as the window shows it (33 px and 66 px) with its name,
    then the window pictures, so a reviewer can judge them in one glance."""
    columns, cell_w, cell_h = 8, 170, 104
    rows_needed = math.ceil(len(rows) / columns)
    grid_h = rows_needed * cell_h
    sheet_w = columns * cell_w + 20
    lower_y = grid_h + 30
    sheet_h = lower_y + 600
    sheet = Image.new("RGB", (sheet_w, sheet_h), (236, 232, 224))
    draw = ImageDraw.Draw(sheet)
    label_font, title_font = font(11), font(13, bold=True)

    for index, row in enumerate(rows):
        x0 = 10 + (index % columns) * cell_w
        y0 = 10 + (index // columns) * cell_h
        picture = pictures[row["spell"]]
        sheet.paste(picture.resize((66, 66), Image.Resampling.BILINEAR), (x0 + 8, y0 + 4))
        sheet.paste(picture.resize((33, 33), Image.Resampling.BILINEAR), (x0 + 86, y0 + 4))
        sheet.paste(picture.resize((33, 33), Image.Resampling.BILINEAR), (x0 + 86, y0 + 41))
        draw.text((x0 + 8, y0 + 74), row["spell"], fill=(20, 16, 12), font=label_font)
        draw.text((x0 + 8, y0 + 87), f"{row['icon']} · {row['school']}", fill=(110, 100, 90),
                  font=label_font)

    x = 10
    draw.text((x, lower_y), "background (600 x 401) with sample label text", fill=(20, 16, 12),
              font=title_font)
    sample = bg.copy()
    sample_draw = ImageDraw.Draw(sample)
    for i, text in enumerate(["Hero level", "Spell power", "Knowledge", "Damage: 1234"]):
        sample_draw.text((330, 40 + 90 * i), text, fill=(16, 12, 8), font=font(14))
        sample_draw.text((110, 70 + 90 * i), text, fill=(16, 12, 8), font=font(14))
    sheet.paste(sample, (x, lower_y + 20))
    sheet.paste(band, (x + 620, lower_y + 20))
    draw.text((x + 620, lower_y + 4), "strip", fill=(20, 16, 12), font=title_font)

    x = x + 720
    draw.text((x, lower_y), "window icon (1x, 2x, 32 px)", fill=(20, 16, 12), font=title_font)
    sheet.paste(icon, (x, lower_y + 20))
    sheet.paste(icon.resize((130, 108), Image.Resampling.BILINEAR), (x + 75, lower_y + 20))
    sheet.paste(icon.resize((32, 32), Image.Resampling.BILINEAR), (x + 215, lower_y + 20))

    draw.text((x, lower_y + 150), "icons/arvandel-N.png", fill=(20, 16, 12), font=title_font)
    px, py = x, lower_y + 170
    for n in DESKTOP_ICON_SIZES:
        if px + n > sheet_w - 10:
            px, py = x, py + 140
        tile = checker((n, n))
        tile.paste(desktop[n], (0, 0), desktop[n])
        sheet.paste(tile, (px, py))
        px += n + 10
    return sheet


# ------------------------------------------------------------------- main

def read_mapping(path):
    with open(path, encoding="utf-8", newline="") as f:
        rows = [row for row in csv.DictReader(f, delimiter="\t") if row.get("spell")]
    names = [row["spell"] for row in rows]
    glyphs = [row["icon"] for row in rows]
    # Different glyphs are what keep the pictures apart.
    if len(set(glyphs)) != len(glyphs) or len(set(names)) != len(names):
        sys.exit("icon-mapping.tsv: every spell and every glyph must appear once")
    for row in rows:
        if row["school"] not in SCHOOLS:
            sys.exit(f"icon-mapping.tsv: unknown school '{row['school']}'")
    return rows


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--icons", required=True, help="icons.json of @iconify-json/game-icons")
    parser.add_argument("--root", default=os.path.dirname(here), help="repository root")
    parser.add_argument("--mapping", default=os.path.join(here, "icon-mapping.tsv"))
    parser.add_argument("--verbose", action="store_true", help="print glyph thickening")
    args = parser.parse_args()

    icons = IconSet(args.icons)
    rows = read_mapping(args.mapping)
    assets = os.path.join(args.root, "assets")

    pictures = {}
    for row in rows:
        picture, grown = spell_picture(icons, row["icon"], row["school"])
        if args.verbose and grown:
            print(f"{row['icon']}: grown by {grown} px at {SS}x")
        pictures[row["spell"]] = picture
        write_png(picture, os.path.join(assets, "spells", slug(row["spell"]) + ".png"))

    bg = background()
    write_pixels([bg], os.path.join(assets, "background.argb32"))
    band = strip()
    write_pixels([band], os.path.join(assets, "strip.argb32"))
    icon = app_icon(icons)
    desktop = {}
    for n in DESKTOP_ICON_SIZES:
        desktop[n] = desktop_icon(icons, n)
        write_png(desktop[n], os.path.join(assets, "icons", f"arvandel-{n}.png"))
    for n in WEB_ICON_SIZES:
        write_png(desktop_icon(icons, n), os.path.join(assets, "icons", f"arvandel-{n}.png"))
    write_png(maskable_icon(icons, WEB_MASKABLE_ICON_SIZE),
              os.path.join(assets, "icons", f"arvandel-maskable-{WEB_MASKABLE_ICON_SIZE}.png"))
    write_pixels([icon] + [desktop[n] for n in PROGRAM_WINDOW_ICON_SIZES],
                 os.path.join(assets, "window-icon.argb32"))
    write_file(ico_bytes([desktop[n] for n in WINDOWS_ICO_SIZES]),
               os.path.join(assets, "arvandel.ico"))

    for style in DIALOG_FONT_STYLES:
        name = f"{DIALOG_FONT_FAMILY.replace(' ', '')}-{style}.ttf"
        write_file(dialog_font(style), os.path.join(assets, "fonts", name))

    write_text(credits(rows), os.path.join(assets, "CREDITS.md"))
    sheet = contact_sheet(rows, pictures, bg, band, icon, desktop)
    write_png(sheet, os.path.join(args.root, "docs", "contact-sheet.png"))


if __name__ == "__main__":
    main()
