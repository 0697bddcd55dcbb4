#!/usr/bin/env python3
"""Builds the game's pictures from their descriptions (tools/content/pictures/<mapID>.json).

    /usr/bin/python3 tools/content/build_pictures.py            # every picture, catalogues too
    /usr/bin/python3 tools/content/build_pictures.py ocean      # one picture (catalogues too)
    /usr/bin/python3 tools/content/build_pictures.py --url-base http://store.example

For each picture it writes the map archive (tiles and "<mapID>_MapData"), the scene archive (the
scene "<mapID>_scene"), the find-it and match adapter archives (item templates and atlases), the
two positions files and the thumbnail; then the find-it and match catalogues and the addressable
catalogue entries of the shipped files. See docs/content-builder.md. Needs Pillow (python3-pil).
"""

import argparse
import decimal
import hashlib
import io
import json
import math
import os
import random
import struct
import sys
import zipfile

from PIL import Image

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import draw  # noqa: E402
import scenery  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
PICTURES = os.path.join(ROOT, "tools", "content", "pictures")
CONTENT = os.path.join(ROOT, "content")
STORE = os.path.join(ROOT, "content-store")

# The picture grid and its resolution.
GRID = 4
TILE_W, TILE_H = 10.5, 17.4  # world units
PPU = 100  # texture pixels per world unit (tiles, items, decoys)
PIC_W, PIC_H = GRID * TILE_W, GRID * TILE_H
THUMB_SIZE = (450, 550)
AREA_SPRITE_PPU = 10  # the area pictures of the thumbnail atlas: 210 x 348 px
# The areas the new-area popup has a picture for ("area2" .. "area4" in the thumbnail atlas). Area 1
# has none, so it is the area open from the start of every picture: unlockArea[0] is 1.
OPENING_AREAS = (2, 3, 4)

# Sorting orders.
ORDER_TILE = 0
ORDER_DECOY_BACK = 10
ORDER_SWIMMER = 14  # over the decoys behind the items, under the carriers and items
ORDER_CARRIER = 15
ORDER_ITEM = 20
ORDER_DECOY_FRONT = 30

# Where the files of a picture go: the packaged copy inside the app, or the content store.
PACKAGED_DIR = os.path.join(CONTENT, "packaged", "Android")
STORE_DIRS = {
    "map": "pictures/map/android",
    "scene": "pictures/scene/android",
    "adapter": "find_it/adapter/android",
    "adapter_match": "match/adapter/android",
    "treasure_pos": "find_it/treasure_pos/android",
    "treasure_pos_match": "match/treasure_pos/android",
    "thumbnail": "pictures/thumbnail",
}
CATALOGUE_DIRS = {
    "Find_It": {"base_map_dir": "pictures/map/{platform}", "base_scene_dir": "pictures/scene/{platform}",
                "adapter_dir": "find_it/adapter/{platform}", "treasure_pos_dir": "find_it/treasure_pos/{platform}",
                "thumbnail_dir": "pictures/thumbnail"},
    "Match": {"base_map_dir": "pictures/map/{platform}", "base_scene_dir": "pictures/scene/{platform}",
              "adapter_dir": "match/adapter/{platform}", "treasure_pos_dir": "match/treasure_pos/{platform}",
              "thumbnail_dir": "pictures/thumbnail"},
}
DEFAULT_URL_BASE = "http://127.0.0.1:8765"  # CDNConfig::kContentStoreBase without its slash
ZIP_TIME = (2024, 1, 1, 0, 0, 0)

IL_KEYS = ["en", "fr", "jp", "ko", "pt", "es", "de", "ru", "it", "zh_CN", "zh_TW", "nl", "vi", "tr", "id", "pl",
           "ms", "th", "el", "ar", "he", "sv", "da", "no", "fi", "_is", "fil"]
ML_KEYS = ["en", "zh", "zh_TW", "ja", "ko", "fr", "de", "ru", "it", "pt", "es", "nl", "vi", "tr", "id", "pl",
           "ms", "th", "el", "ar", "he", "sv", "da", "no", "fi", "_is", "fil"]


def il_data(names):
    return {k: names.get(k, "") for k in IL_KEYS}


def multilingual(names):
    alias = {"ja": "jp", "zh": "zh_CN"}
    return {k: names.get(k, names.get(alias.get(k, ""), "")) for k in ML_KEYS}


def r2(v):
    return round(v, 2)


def vec2(x, y):
    return {"x": r2(x), "y": r2(y)}


def area_of(x, y):
    """The area of a point: 1 lower left, 2 lower right, 3 upper left, 4 upper right."""
    right = x >= 2 * TILE_W
    upper = y >= 2 * TILE_H
    return 1 + int(right) + 2 * int(upper)


def area_rect(n):
    x0 = 0 if n in (1, 3) else 2 * TILE_W
    y0 = 0 if n in (1, 2) else 2 * TILE_H
    return (x0, y0, x0 + 2 * TILE_W, y0 + 2 * TILE_H)


def png_bytes(img, palette=False):
    out = io.BytesIO()
    if palette:
        img = img.convert("RGB").quantize(colors=256, method=Image.MEDIANCUT, dither=Image.NONE)
    img.save(out, format="PNG", optimize=True)
    return out.getvalue()


class Archive:
    """An asset archive: a zip with manifest.json listing its objects."""

    def __init__(self, name):
        self.name = name
        self.files = {}
        self.assets = []

    def add(self, asset_name, path, asset_type, data, **options):
        self.files[path] = data if isinstance(data, bytes) else data.encode("utf-8")
        if asset_name is not None:
            self.assets.append(dict({"name": asset_name, "path": path, "type": asset_type}, **options))

    def add_json(self, asset_name, path, asset_type, obj, **options):
        self.add(asset_name, path, asset_type, json.dumps(obj, ensure_ascii=False, indent=1), **options)

    def bytes(self):
        out = io.BytesIO()
        manifest = json.dumps({"name": self.name, "assets": self.assets}, ensure_ascii=False, indent=1)
        with zipfile.ZipFile(out, "w") as z:
            for path, data in [("manifest.json", manifest.encode("utf-8"))] + sorted(self.files.items()):
                info = zipfile.ZipInfo(path, ZIP_TIME)
                info.compress_type = zipfile.ZIP_STORED if path.endswith(".png") else zipfile.ZIP_DEFLATED
                info.external_attr = 0o644 << 16
                z.writestr(info, data)
        return out.getvalue()


def pack_atlas(sprites, width=1024, pad=2):
    """Shelf-packs named images; gives the atlas image and the sprite rectangles."""
    order = sorted(sprites.items(), key=lambda kv: (-kv[1].height, kv[0]))
    x = y = shelf = 0
    rects = {}
    for name, img in order:
        if x + img.width + pad > width:
            x, y, shelf = 0, y + shelf + pad, 0
        rects[name] = (x, y, img.width, img.height)
        x += img.width + pad
        shelf = max(shelf, img.height)
    height = y + shelf
    atlas = Image.new("RGBA", (width, max(1, height)), (0, 0, 0, 0))
    for name, img in sprites.items():
        rx, ry, _, _ = rects[name]
        atlas.alpha_composite(img, (rx, ry))
    return atlas, rects


def atlas_json(texture, rects, ppu, order):
    return {"texture": texture, "pixelsPerUnit": ppu,
            "sprites": [{"name": n, "x": rects[n][0], "y": rects[n][1], "w": rects[n][2], "h": rects[n][3]} for n in order]}


def poisson(rng, region, min_dist, tries=30, limit=100000):
    """Points spread over a rectangle no closer than `min_dist` (Bridson's sampling)."""
    x0, y0, x1, y1 = region
    cell = min_dist / math.sqrt(2)
    gw, gh = int((x1 - x0) / cell) + 1, int((y1 - y0) / cell) + 1
    grid = {}
    pts, active = [], []

    def fits(p):
        gx, gy = int((p[0] - x0) / cell), int((p[1] - y0) / cell)
        for i in range(max(0, gx - 2), min(gw, gx + 3)):
            for j in range(max(0, gy - 2), min(gh, gy + 3)):
                q = grid.get((i, j))
                if q and math.dist(p, q) < min_dist:
                    return False
        return True

    def add(p):
        pts.append(p)
        active.append(p)
        grid[(int((p[0] - x0) / cell), int((p[1] - y0) / cell))] = p

    add((rng.uniform(x0, x1), rng.uniform(y0, y1)))
    while active and len(pts) < limit:
        i = rng.randrange(len(active))
        base = active[i]
        for _ in range(tries):
            a, r = rng.uniform(0, math.tau), rng.uniform(min_dist, 2 * min_dist)
            p = (base[0] + r * math.cos(a), base[1] + r * math.sin(a))
            if x0 <= p[0] < x1 and y0 <= p[1] < y1 and fits(p):
                add(p)
                break
        else:
            active.pop(i)
    return pts


def check_unlock_areas(desc):
    """The find-it areas open in the order of `unlockArea`: each area once, area 1 first."""
    u = desc.get("unlockArea")
    if not isinstance(u, list) or sorted(u) != [1, 2, 3, 4] or u[0] != 1:
        raise SystemExit("%s: unlockArea must list the areas 1 to 4 once each, 1 first (the area open from the "
                         "start; the new-area popup has pictures of areas 2 to 4 only), not %r" % (desc.get("mapID"), u))


class Picture:
    def __init__(self, desc, url_base):
        self.d = desc
        self.id = desc["mapID"]
        self.url_base = url_base
        self.rng = random.Random(desc.get("seed", 1))
        self.kinds = desc["items"]
        self.kind_by_name = {k["kind"]: k for k in self.kinds}
        self.sprites = {}  # kind -> image
        self.decoy_sprites = {}
        self.swimmer_sprites = {}  # swimmer name -> image
        self.placed = []  # everything drawn over the tiles: dicts with sprite image, pos, order, ...

    # --- drawing -----------------------------------------------------------------------------
    def draw_items(self):
        for k in self.kinds + self.d["match"].get("extraItems", []):
            px = int(round(k.get("size", 1.5) * PPU))
            self.sprites[k["kind"]] = draw.draw_item(k.get("shape", k["kind"]), px, k["colors"], k.get("tilt", 0))
            self.kind_by_name.setdefault(k["kind"], k)

    def draw_decoys(self):
        spec = self.d["decoys"]
        colours = [k["colors"] for k in self.kinds] + [{"body": c, "accent": a} for c, a in spec.get("colors", [])]
        for i in range(spec.get("variants", 24)):
            shape = spec["shapes"][i % len(spec["shapes"])]
            col = colours[self.rng.randrange(len(colours))]
            px = int(round(self.rng.uniform(*spec.get("size", [1.0, 1.8])) * PPU))
            self.decoy_sprites["decoy_%02d" % i] = draw.draw_decoy(shape, px, {"body": col["body"], "accent": col.get("accent", col["body"])}, self.rng)
        for c in self.d.get("carriers", []):
            name = "carrier_" + c["shape"]
            if name not in self.decoy_sprites:
                self.decoy_sprites[name] = draw.draw_carrier(c["shape"], int(round(c.get("size", 3.0) * PPU)), c["colors"])

    def draw_swimmers(self):
        """The things that travel across the picture (a shoal of fish), drawn like the items. No
        random choice: the rest of the picture draws the same whether or not it has any."""
        for sw in self.d.get("swimmers", []):
            px = int(round(sw.get("size", 0.6) * PPU))
            self.swimmer_sprites["swimmer_" + sw["name"]] = draw.draw_item(sw["shape"], px, sw["colors"])

    # --- layout ------------------------------------------------------------------------------
    def item_region(self):
        x0, y0, x1, y1 = self.d.get("itemRegion", [0, 0, PIC_W, PIC_H])
        return (max(x0, 0), max(y0, 0), min(x1, PIC_W), min(y1, PIC_H))

    def half_size(self, kind):
        img = self.sprites[kind]
        return img.width / PPU / 2, img.height / PPU / 2

    def area_points(self, n, min_dist):
        ax0, ay0, ax1, ay1 = area_rect(n)
        rx0, ry0, rx1, ry1 = self.item_region()
        edge = 1.1  # keeps items clear of the area's borders and of the picture's edges
        region = (max(ax0, rx0) + edge, max(ay0, ry0) + edge, min(ax1, rx1) - edge, min(ay1, ry1) - edge)
        pts = poisson(self.rng, region, min_dist)
        self.rng.shuffle(pts)
        return pts

    def layout(self):
        areas = [1, 2, 3, 4]
        pools = {n: self.area_points(n, self.d.get("itemSpacing", 2.3)) for n in areas}
        # Fixed items: each kind goes round the areas in a pattern that gives the three areas opened
        # first three items for every one in the last, so the unlock stages can be reached from
        # the areas that are open, and every kind with ten fixed items is met in every area.
        u = self.d["unlockArea"]
        pattern = [u[0], u[1], u[2], u[0], u[1], u[2], u[0], u[1], u[2], u[3]]
        self.find_items = []
        for ki, k in enumerate(self.kinds):
            for i in range(k["fixed"]):
                n = pattern[(ki * 3 + i) % len(pattern)]
                x, y = pools[n].pop()
                self.find_items.append({"ID": "%s_%02d" % (k["kind"], i + 1), "prefabName": k["kind"],
                                        "pos": (x, y), "sortingOrder": ORDER_ITEM + (i % 3)})
        # Candidate places of the random items, the same number in each area.
        n_random = sum(k.get("random", 0) for k in self.kinds)
        n_candidates = max(self.d.get("randomPositions", 0), 2 * n_random)
        self.random_pos = []
        for i in range(n_candidates):
            x, y = pools[areas[i % 4]].pop()
            self.random_pos.append({"key": (x, y), "value": ORDER_ITEM + (i % 3), "rotat": 0.0})
        self.random_items = []
        for k in self.kinds:
            for i in range(k.get("random", 0)):
                self.random_items.append({"ID": "%s_r%02d" % (k["kind"], i + 1), "prefabName": k["kind"],
                                          "pos": (0.0, 0.0), "sortingOrder": 0})
        # Animated carriers, each with one item riding on it.
        self.carriers = []
        for ci, c in enumerate(self.d.get("carriers", [])):
            n = c.get("area", areas[ci % 4])
            x, y = pools[n].pop()
            self.carriers.append(dict(c, name="%s_%d" % (c["shape"], ci + 1), pos=(x, y)))
        # Match pairs: the two places of a pair lie in different areas.
        m = self.d["match"]
        self.match_kinds = [k["kind"] for k in self.kinds] + [k["kind"] for k in m.get("extraItems", [])]
        mpools = {n: self.area_points(n, self.d.get("itemSpacing", 2.3)) for n in areas}

        def pair(i):
            a, b = areas[i % 4], areas[(i + 1 + i // 4) % 4]
            if a == b:
                b = areas[(i + 2) % 4]
            (x1, y1), (x2, y2) = mpools[a].pop(), mpools[b].pop()
            return {"pos1": {"pos": (x1, y1), "sortingOrder": ORDER_ITEM}, "pos2": {"pos": (x2, y2), "sortingOrder": ORDER_ITEM}}
        n_fixed = m.get("fixedPairs", 4)
        self.match_fixed = {kind: pair(i) for i, kind in enumerate(self.match_kinds[:n_fixed])}
        self.match_random = self.match_kinds[n_fixed:]
        self.match_pairs = [pair(n_fixed + i) for i in range(len(self.match_random) + m.get("extraPairs", 3))]
        self.decoy_layout([it["pos"] for it in self.find_items] + [c["pos"] for c in self.carriers])

    def decoy_layout(self, item_positions):
        spec = self.d["decoys"]
        names = sorted(self.decoy_sprites)
        names = [n for n in names if n.startswith("decoy_")]
        self.decoys = []
        x0, y0, x1, y1 = self.item_region()
        pts = poisson(self.rng, (x0 + 0.6, y0 + 0.6, x1 - 0.6, y1 - 0.6), spec.get("spacing", 1.9))
        self.rng.shuffle(pts)  # the sampling grows from one point: take the decoys from all over
        for i, (x, y) in enumerate(pts[: spec.get("count", 200)]):
            self.decoys.append({"sprite": names[i % len(names)], "pos": (x, y), "angle": r2(self.rng.uniform(-40, 40)),
                                "scale": r2(self.rng.uniform(0.7, 1.15)), "order": ORDER_DECOY_BACK + (i % 4),
                                "flip": self.rng.random() < 0.5})
        # Some items get a decoy partly over them.
        cover_share = spec.get("coverShare", 0.4)
        for i, (x, y) in enumerate(item_positions):
            if self.rng.random() >= cover_share:
                continue
            a = self.rng.uniform(0, math.tau)
            off = self.rng.uniform(0.55, 0.75)
            self.decoys.append({"sprite": names[self.rng.randrange(len(names))], "pos": (x + off * math.cos(a), y + off * math.sin(a)),
                                "angle": r2(self.rng.uniform(-30, 30)), "scale": r2(self.rng.uniform(0.55, 0.75)),
                                "order": ORDER_DECOY_FRONT, "flip": False})
        # Decoys stay inside the picture.
        for dcy in self.decoys:
            x, y = dcy["pos"]
            dcy["pos"] = (min(max(x, 0.8), PIC_W - 0.8), min(max(y, 0.8), PIC_H - 0.8))
        self.animated_decor = []
        anim = self.d.get("animatedDecor", {})
        for gi, group in enumerate(anim.get("groups", [])):
            base = self.decoys[(gi * 37 + 5) % len(self.decoys)]["pos"]
            members = []
            for j in range(group.get("count", 3)):
                name = "%s_%d" % (group["name"], j + 1)
                members.append(name)
                self.animated_decor.append({"name": name, "sprite": names[(gi * 5 + j) % len(names)],
                                            "pos": (min(max(base[0] + 1.6 * j, 1), PIC_W - 1), base[1] + 0.8 * (j % 2)),
                                            "length": group.get("length", 2.0), "sync": gi})
            group["members"] = members
        for j in range(anim.get("single", 0)):
            base = self.decoys[(j * 53 + 11) % len(self.decoys)]["pos"]
            self.animated_decor.append({"name": "%s_%d" % (anim.get("singleName", "sway"), j + 1),
                                        "sprite": names[(j * 3 + 1) % len(names)], "pos": base, "length": 1.5 + 0.25 * (j % 3), "sync": None})

    # --- scene objects -------------------------------------------------------------------------
    def tile_name(self, col, row):
        return "%s_tile_%d_%d" % (self.id, col, row)

    def archive_names(self):
        return {"map": self.id + "_map", "scene": self.id + "_scene", "adapter": self.id + "_adapter",
                "adapter_match": self.id + "_adapter_match"}

    def sprite_renderer(self, key, order, flip=False):
        c = {"type": "SpriteRenderer", "sprite": key, "sortingOrder": order}
        if flip:
            c["flipX"] = True
        return c

    def transform(self, x, y, angle=0.0, scale=1.0):
        t = {"localPosition": {"x": r2(x), "y": r2(y), "z": 0.0}}
        if angle:
            t["localEulerZ"] = angle
        if scale != 1.0:
            t["localScale"] = {"x": scale, "y": scale, "z": 1.0}
        return t

    def collider(self, img):
        left, top, right, bottom = draw.alpha_bounds(img)
        w, h = (right - left) / PPU, (bottom - top) / PPU
        cx = ((left + right) / 2 - img.width / 2) / PPU
        cy = (img.height / 2 - (top + bottom) / 2) / PPU
        return {"type": "BoxCollider2D", "offset": vec2(cx, cy), "size": vec2(w, h)}

    def scene_json(self):
        names = self.archive_names()
        tiles = []
        for row in range(GRID):
            for col in range(GRID):
                n = self.tile_name(col, row)
                tiles.append({"name": n, "transform": self.transform((col + 0.5) * TILE_W, (row + 0.5) * TILE_H),
                              "components": [self.sprite_renderer(names["map"] + "/" + n, ORDER_TILE)]})
        atlas_key = names["scene"] + "/OrdinaryAtlas/"
        ordinary = []
        for i, dcy in enumerate(self.decoys):
            ordinary.append({"name": "decoy_%03d" % (i + 1), "transform": self.transform(*dcy["pos"], dcy["angle"], dcy["scale"]),
                             "components": [self.sprite_renderer(atlas_key + dcy["sprite"], dcy["order"], dcy["flip"])]})
        for a in self.animated_decor:
            ordinary.append({"name": a["name"], "transform": self.transform(*a["pos"]),
                             "components": [self.sprite_renderer(atlas_key + a["sprite"], ORDER_DECOY_BACK + 2), animator(a["length"])]})
        carriers = []
        for c in self.carriers:
            kind = c["carries"]
            img = self.sprites[kind]
            ox, oy = c.get("offset", [0.0, 0.3])
            treasure = {"name": kind, "transform": self.transform(ox, oy),
                        "components": [self.sprite_renderer(atlas_key + kind, ORDER_CARRIER + 1), self.collider(img),
                                       interaction(kind, 2)]}
            carriers.append({"name": c["name"], "transform": self.transform(*c["pos"]),
                             "components": [self.sprite_renderer(atlas_key + "carrier_" + c["shape"], ORDER_CARRIER),
                                            animator(c.get("length", 3.0))],
                             "children": [treasure]})
        roots = [{"name": "Map", "transform": self.transform(0, 0), "children": tiles},
                 {"name": "Ordinary", "transform": self.transform(0, 0), "children": ordinary},
                 {"name": "Treasures", "transform": self.transform(0, 0)},
                 {"name": "RandomTreasures", "transform": self.transform(0, 0)},
                 {"name": "TreasuresOnWhatAnimation", "transform": self.transform(0, 0), "children": carriers}]
        if self.d.get("swimmers"):
            roots.append({"name": "Swimmers", "transform": self.transform(0, 0),
                          "children": [self.swimmer_line(sw, atlas_key) for sw in self.d["swimmers"]]})
        return {"name": self.id + "_scene", "roots": roots}

    def swimmer_line(self, sw, atlas_key):
        """A path walker (AripartLine): the template, a group of copies of the swimmer's sprite, waits
        hidden (inactive) at the first point, off the picture, facing along the first segment; the
        line's active copies follow the points. The sprites face left as drawn, so they are flipped."""
        points = sw["points"]
        (x0, y0), (x1, y1) = points[0], points[1]
        heading = round(math.degrees(math.atan2(y1 - y0, x1 - x0)), 2)
        members = [{"name": "%s_%d" % (sw["shape"], i + 1), "transform": self.transform(dx, dy, 0.0, scale),
                    "components": [self.sprite_renderer(atlas_key + "swimmer_" + sw["name"], ORDER_SWIMMER, flip=True)]}
                   for i, (dx, dy, scale) in enumerate(sw["members"])]
        name = sw["name"]
        children = [{"name": "template", "active": False, "transform": self.transform(x0, y0, heading),
                     "children": members}]
        children += [{"name": "p%d" % i, "transform": self.transform(x, y)} for i, (x, y) in enumerate(points)]
        line = {"type": "AripartLine", "taget": {"ref": name + "/template"},
                "points": [{"ref": "%s/p%d" % (name, i)} for i in range(len(points))],
                "speed": sw["speed"], "anglesSpeed": sw["anglesSpeed"], "minTime": sw["minTime"], "maxTime": sw["maxTime"]}
        return {"name": name, "transform": self.transform(0, 0), "components": [line], "children": children}

    def template(self, kind, archive, atlas, effect):
        img = self.sprites[kind]
        return {"name": kind, "transform": self.transform(0, 0),
                "components": [self.sprite_renderer(archive + "/" + atlas + "/" + kind, 0), self.collider(img),
                               interaction(kind, effect)]}

    # --- positions files -------------------------------------------------------------------------
    def counts(self):
        counts = {k["kind"]: k["fixed"] + k.get("random", 0) for k in self.kinds}
        for c in self.carriers:
            counts[c["carries"]] = counts.get(c["carries"], 0) + 1
        return counts

    def find_positions(self):
        ox, oy = self.d.get("cameraOffset", [0, 0])
        x0, y0, x1, y1 = area_rect(self.d["unlockArea"][0])
        item = lambda it: {"ID": it["ID"], "prefabName": it["prefabName"], "pos": vec2(*it["pos"]), "sortingOrder": it["sortingOrder"]}
        return {
            "cameraPos": vec2((x0 + x1) / 2 + ox, (y0 + y1) / 2 + oy),
            "cameraSize": self.d.get("cameraSize", 7.0),
            "unlockArea": self.d["unlockArea"],
            "gameType": 1,
            "findItem": [item(it) for it in self.find_items],
            "findItemAndCount": self.counts(),
            "randomPosAndOder": [{"key": vec2(*p["key"]), "value": p["value"], "rotat": 0.0} for p in self.random_pos],
            "randomItem": [item(it) for it in self.random_items],
            "animationItem": [{"ID": carrier_id(c["name"], *c["pos"]), "pos": vec2(*c["pos"]), "prefabName": c["name"],
                               "treasuresName": c["carries"]} for c in self.carriers],
            "ILDatas": {k["kind"]: il_data(k["names"]) for k in self.kinds},
        }

    def match_positions(self):
        def pair(p):
            return {"pos1": {"pos": vec2(*p["pos1"]["pos"]), "sortingOrder": p["pos1"]["sortingOrder"]},
                    "pos2": {"pos": vec2(*p["pos2"]["pos"]), "sortingOrder": p["pos2"]["sortingOrder"]}}
        m = self.d["match"]
        return {
            "cameraPos": vec2(PIC_W / 2, PIC_H / 2),
            "gameType": 2,
            "orthographic_size": m.get("cameraSize", 10.0),
            "posRandomDatas": [pair(p) for p in self.match_pairs],
            "randomTreasure": self.match_random,
            "fixedTreasureAndPos": {k: pair(p) for k, p in self.match_fixed.items()},
            "nameAndILData": {k: il_data(self.kind_by_name[k]["names"]) for k in self.match_kinds},
        }

    # --- pictures of the whole ------------------------------------------------------------------
    def composite(self, region, ppu, sc, with_items=True):
        """The background with the decoys, carriers and the fixed items over it (a preview)."""
        img = sc.render(region, ppu).convert("RGBA")
        x0, y0, x1, y1 = region
        layers = []
        for dcy in self.decoys:
            layers.append((dcy["order"], self.decoy_sprites[dcy["sprite"]], dcy["pos"], dcy["angle"], dcy["scale"], dcy["flip"]))
        for a in self.animated_decor:
            layers.append((ORDER_DECOY_BACK + 2, self.decoy_sprites[a["sprite"]], a["pos"], 0, 1, False))
        for c in self.carriers:
            layers.append((ORDER_CARRIER, self.decoy_sprites["carrier_" + c["shape"]], c["pos"], 0, 1, False))
            ox, oy = c.get("offset", [0.0, 0.3])
            layers.append((ORDER_CARRIER + 1, self.sprites[c["carries"]], (c["pos"][0] + ox, c["pos"][1] + oy), 0, 1, False))
        if with_items:
            for it in self.find_items:
                layers.append((it["sortingOrder"], self.sprites[it["prefabName"]], it["pos"], 0, 1, False))
        for order, sprite, (x, y), angle, scale, flip in sorted(layers, key=lambda layer: layer[0]):
            f = ppu / PPU * scale
            w, h = max(1, int(sprite.width * f)), max(1, int(sprite.height * f))
            s = sprite.resize((w, h), Image.LANCZOS)
            if flip:
                s = s.transpose(Image.FLIP_LEFT_RIGHT)
            if angle:
                s = s.rotate(angle, resample=Image.BICUBIC, expand=True)
            px, py = int((x - x0) * ppu - s.width / 2), int((y1 - y) * ppu - s.height / 2)
            if px > img.width or py > img.height or px + s.width < 0 or py + s.height < 0:
                continue
            img.alpha_composite(s, (max(0, px), max(0, py)), (max(0, -px), max(0, -py)))
        return img

    # --- output ----------------------------------------------------------------------------------
    def build(self):
        self.draw_items()
        self.draw_decoys()
        self.layout()
        self.draw_swimmers()
        sc = scenery.Scenery(PIC_W, PIC_H)
        scenery.THEMES[self.d["theme"]](sc, random.Random(self.d.get("seed", 1) * 7919), self.d["palette"])
        names = self.archive_names()
        out = {}

        # Map archive: the tiles and the map data.
        amap = Archive(names["map"])
        for row in range(GRID):
            for col in range(GRID):
                n = self.tile_name(col, row)
                tile = sc.render((col * TILE_W, row * TILE_H, (col + 1) * TILE_W, (row + 1) * TILE_H), PPU)
                amap.add(n, "tiles/%s.png" % n, "Sprite", png_bytes(tile, palette=self.d.get("palettedTiles", True)), pixelsPerUnit=PPU)
        anim = self.d.get("animatedDecor", {})
        map_data = {"mapPosW": GRID, "mapPosH": GRID,
                    "needSyncAnimation": [g["members"] for g in anim.get("groups", [])],
                    "noNeedSyncAnimation": [a["name"] for a in self.animated_decor if a["sync"] is None]}
        amap.add_json(self.id + "_MapData", self.id + "_MapData.json", "TextAsset", map_data)
        out["map"] = amap.bytes()

        # Scene archive: the scene and the sprites of its objects.
        ascene = Archive(names["scene"])
        sprites = dict(self.decoy_sprites)
        sprites.update(self.swimmer_sprites)
        for c in self.carriers:
            sprites[c["carries"]] = self.sprites[c["carries"]]
        atlas, rects = pack_atlas(sprites)
        ascene.add(None, "OrdinaryAtlas.png", None, png_bytes(atlas))
        ascene.add_json("OrdinaryAtlas", "OrdinaryAtlas.json", "SpriteAtlas", atlas_json("OrdinaryAtlas.png", rects, PPU, sorted(sprites)))
        ascene.add_json(self.id + "_scene", self.id + "_scene.json", "Scene", self.scene_json())
        out["scene"] = ascene.bytes()

        # Find-it adapter: a template per kind and the thumbnail atlas (kinds and area pictures).
        adapter = Archive(names["adapter"])
        thumbs = {k["kind"]: self.sprites[k["kind"]] for k in self.kinds}
        for n in OPENING_AREAS:
            thumbs["area%d" % n] = self.composite(area_rect(n), AREA_SPRITE_PPU, sc, with_items=False).convert("RGB").convert("RGBA")
        atlas, rects = pack_atlas(thumbs)
        adapter.add(None, "ThumbnailSpriteAtlas.png", None, png_bytes(atlas))
        order = [k["kind"] for k in self.kinds] + ["area%d" % n for n in OPENING_AREAS]
        adapter.add_json("ThumbnailSpriteAtlas", "ThumbnailSpriteAtlas.json", "SpriteAtlas", atlas_json("ThumbnailSpriteAtlas.png", rects, PPU, order))
        for k in self.kinds:
            adapter.add_json(k["kind"], "prefabs/%s.json" % k["kind"], "Prefab", self.template(k["kind"], names["adapter"], "ThumbnailSpriteAtlas", 1))
        out["adapter"] = adapter.bytes()

        # Match adapter: a template per kind and the treasures atlas.
        amatch = Archive(names["adapter_match"])
        atlas, rects = pack_atlas({k: self.sprites[k] for k in self.match_kinds})
        amatch.add(None, "TreasuresAtlas.png", None, png_bytes(atlas))
        amatch.add_json("TreasuresAtlas", "TreasuresAtlas.json", "SpriteAtlas", atlas_json("TreasuresAtlas.png", rects, PPU, self.match_kinds))
        for k in self.match_kinds:
            amatch.add_json(k, "prefabs/%s.json" % k, "Prefab", self.template(k, names["adapter_match"], "TreasuresAtlas", 3))
        out["adapter_match"] = amatch.bytes()

        out["treasure_pos"] = (json.dumps(self.find_positions(), ensure_ascii=False, indent=1) + "\n").encode("utf-8")
        out["treasure_pos_match"] = (json.dumps(self.match_positions(), ensure_ascii=False, indent=1) + "\n").encode("utf-8")

        # Thumbnail: the picture scaled to 450 px across, cropped to 550 px around its centre of interest.
        ppu = THUMB_SIZE[0] / PIC_W
        span = THUMB_SIZE[1] / ppu
        cy = min(max(self.d.get("thumbnailCenterY", PIC_H / 2), span / 2), PIC_H - span / 2)
        thumb = self.composite((0, cy - span / 2, PIC_W, cy + span / 2), ppu, sc).convert("RGB")
        out["thumbnail"] = png_bytes(thumb.resize(THUMB_SIZE, Image.LANCZOS))
        return out


def animator(length):
    return {"type": "Animator", "controller": {"defaultState": "Idle", "states": [{"name": "Idle", "length": length, "loop": True}]}, "speed": 1.0}


def interaction(kind, effect):
    return {"type": "InteractionItem", "interactionEffect": effect, "itemName": kind}


def shortest_float_text(value):
    """The shortest text that reads back as the same 32-bit float, as C++'s std::to_chars writes
    a float: no trailing zeros, no exponent for the places of a picture."""
    f = struct.unpack("<f", struct.pack("<f", value))[0]
    for digits in range(1, 10):
        text = "%.*g" % (digits, f)
        if struct.unpack("<f", struct.pack("<f", float(text)))[0] == f:
            break
    fixed = format(decimal.Decimal(text), "f")
    if "e" in text and len(text) < len(fixed):
        raise SystemExit("a carrier place too small for an id: %r" % value)
    return fixed


def carrier_id(name, x, y):
    """The id the find-it mode gives an item on an animated object (AnimationTreasuresItem::MakeID):
    the name, then x and y each as its shortest float text ("turtle_17.8924.07")."""
    return name + shortest_float_text(x) + shortest_float_text(y)


def generation(data):
    return str(int(hashlib.sha256(data).hexdigest()[:12], 16))


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)


def symlink(target, link):
    os.makedirs(os.path.dirname(link), exist_ok=True)
    if os.path.lexists(link):
        os.remove(link)
    os.symlink(os.path.relpath(target, os.path.dirname(link)), link)


def store_file(pid, what):
    names = {"map": pid + "_map.ab", "scene": pid + "_scene.ab", "adapter": pid + "_adapter.ab",
             "adapter_match": pid + "_adapter_match.ab", "treasure_pos": pid + "_treasure_pos.json",
             "treasure_pos_match": pid + "_treasure_pos_match.json", "thumbnail": pid + ".png"}
    return names[what]


def place(pid, packaged, out):
    """Writes a picture's files where the game finds them; gives the catalogue's file records."""
    records = {}
    store_paths = {w: os.path.join(STORE, STORE_DIRS[w], store_file(pid, w)) for w in out}
    if packaged:
        # The names MapAsset opens for a packaged picture (PackagePictureConfig::GetPackageAssetPath).
        shipped = {"map": os.path.join(PACKAGED_DIR, pid + "_MapAsset"),
                   "scene": os.path.join(PACKAGED_DIR, pid + "_SceneAsset"),
                   "adapter": os.path.join(PACKAGED_DIR, pid + "_AdapterAsset"),
                   "adapter_match": os.path.join(PACKAGED_DIR, pid + "_AdapterAssetMatch"),
                   "treasure_pos": os.path.join(CONTENT, "levelresources", pid + "_TreasurePosAsset.json"),
                   "treasure_pos_match": os.path.join(CONTENT, "levelresources", pid + "_TreasurePosAssetMatch.json"),
                   "thumbnail": os.path.join(CONTENT, "thumbnails", pid + ".png")}
        for w, data in out.items():
            write(shipped[w], data)
            symlink(shipped[w], store_paths[w])
        # The archive names of GetPackageMapAssetABPath / GetPackageSceneAssetABPath.
        symlink(shipped["map"], os.path.join(PACKAGED_DIR, pid + "_map.ab"))
        symlink(shipped["scene"], os.path.join(PACKAGED_DIR, pid + "_scene.ab"))
    else:
        for w, data in out.items():
            write(store_paths[w], data)
    for w, data in out.items():
        records[w] = {"name": store_file(pid, w), "a_g": generation(data), "i_g": ""}
    return records


def catalogue(level_type, url_base, entries):
    d = {"levelsType": 0 if level_type == "Find_It" else 1, "url_base": url_base}
    d.update(CATALOGUE_DIRS[level_type])
    adapter, pos = ("adapter", "treasure_pos") if level_type == "Find_It" else ("adapter_match", "treasure_pos_match")
    d["level_datas"] = [{"map_id": pid, "base_map": rec["map"], "base_scene": rec["scene"], "adapter": rec[adapter],
                         "treasure_pos": rec[pos], "thumbnail": pid, "multilingual": multilingual(names)}
                        for pid, rec, names in entries]
    return json.dumps(d, ensure_ascii=False, indent=1) + "\n"


def update_addressables(packaged_ids):
    """Adds the shipped positions files and thumbnails to content/catalog.json."""
    path = os.path.join(CONTENT, "catalog.json")
    cat = json.load(open(path)) if os.path.exists(path) else {"version": 1, "entries": []}
    wanted = [{"address": "LevelConfigs/Find_It", "type": "TextAsset", "file": "levelconfigs/Find_It.json"},
              {"address": "LevelConfigs/Match", "type": "TextAsset", "file": "levelconfigs/Match.json"}]
    for pid in packaged_ids:
        wanted += [{"address": "LevelResources/%s_TreasurePosAsset" % pid, "type": "TextAsset",
                    "file": "levelresources/%s_TreasurePosAsset.json" % pid, "labels": ["levelresources"]},
                   {"address": "LevelResources/%s_TreasurePosAssetMatch" % pid, "type": "TextAsset",
                    "file": "levelresources/%s_TreasurePosAssetMatch.json" % pid, "labels": ["levelresources"]},
                   {"address": "Thumbnail/%s" % pid, "type": "Texture", "file": "thumbnails/%s.png" % pid, "labels": ["thumbnail"]}]
    have = {e["address"] for e in cat["entries"]}
    cat["entries"] += [e for e in wanted if e["address"] not in have]
    lines = ",\n".join("    " + json.dumps(e, ensure_ascii=False) for e in cat["entries"])
    with open(path, "w") as f:
        f.write('{\n  "version": %d,\n  "entries": [\n%s\n  ]\n}\n' % (cat.get("version", 1), lines))


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("pictures", nargs="*", help="map ids to rebuild (default: all)")
    ap.add_argument("--url-base", default=DEFAULT_URL_BASE, help="the catalogues' url_base (default %(default)s)")
    ap.add_argument("--preview", metavar="DIR", help="also write a preview of each whole picture into DIR")
    args = ap.parse_args()

    order = json.load(open(os.path.join(PICTURES, "order.json")))
    descs = {pid: json.load(open(os.path.join(PICTURES, pid + ".json"))) for pid in order["pictures"]}
    for desc in descs.values():
        check_unlock_areas(desc)  # before anything is written
    records = {}
    for pid in order["pictures"]:
        packaged = pid in order["packaged"]
        if args.pictures and pid not in args.pictures:
            # Keep the records of a picture not rebuilt from the catalogue written before.
            continue
        pic = Picture(descs[pid], args.url_base)
        out = pic.build()
        records[pid] = place(pid, packaged, out)
        print("%-8s %3d find-it items, %d match pairs, %.1f MB" % (pid, sum(pic.counts().values()), len(pic.match_kinds),
                                                                 sum(len(v) for v in out.values()) / 1e6))
        if args.preview:
            os.makedirs(args.preview, exist_ok=True)
            sc = scenery.Scenery(PIC_W, PIC_H)
            scenery.THEMES[pic.d["theme"]](sc, random.Random(pic.d.get("seed", 1) * 7919), pic.d["palette"])
            pic.composite((0, 0, PIC_W, PIC_H), 20, sc).convert("RGB").save(os.path.join(args.preview, pid + ".png"))
    for level_type, name in (("Find_It", "Find_It.json"), ("Match", "Match.json")):
        path = os.path.join(CONTENT, "levelconfigs", name)
        old = {}
        if os.path.exists(path):
            for e in json.load(open(path)).get("level_datas", []):
                old[e["map_id"]] = e
        entries = []
        for pid in order["pictures"]:
            if pid in records:
                entries.append((pid, records[pid], descs[pid]["names"]))
            elif pid in old:
                e = old[pid]
                adapter, pos = ("adapter", "treasure_pos") if level_type == "Find_It" else ("adapter_match", "treasure_pos_match")
                entries.append((pid, {"map": e["base_map"], "scene": e["base_scene"], adapter: e["adapter"], pos: e["treasure_pos"]},
                                descs[pid]["names"]))
        write(path, catalogue(level_type, args.url_base, entries).encode("utf-8"))
    update_addressables(order["packaged"])


if __name__ == "__main__":
    main()
