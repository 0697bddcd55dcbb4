#!/usr/bin/env python3
"""Fills the fuzz targets' corpus folders from the content the game ships and serves.

    seed_corpus.py SOURCE_ROOT CORPUS_ROOT [TARGET...]

Each target gets CORPUS_ROOT/<target>/ (made when missing): the files of content/ and
content-store/ in its format, pieces of the asset archives, and the hand seeds of
fuzz/seeds/<target>/. Files are named by their SHA-1, so seeding again adds nothing twice and
never removes what the fuzzer found. Archives go in twice, as zip files and in the archive
target's text form (see fuzz/archive.cpp), with every picture replaced by a blank PNG of the
same size, so a run does not spend its time inflating pictures.
"""

import hashlib
import io
import json
import struct
import sys
import zipfile
import zlib
from pathlib import Path

ARCHIVE_SEPARATOR = b"\n@@ "


def png(width, height):
    """A blank RGBA PNG of that size."""
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
    row = b"\0" + b"\0" * (4 * width)
    pixels = zlib.compress(row * height, 9)
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", pixels) + chunk(b"IEND", b"")


def png_size(data):
    if data[:8] != b"\x89PNG\r\n\x1a\n" or len(data) < 24:
        return None
    return struct.unpack(">II", data[16:24])


def blank_pictures(entries):
    out = []
    for name, data in entries:
        size = png_size(data)
        if size and size[0] * size[1] <= 4096 * 4096:
            data = png(*size)
        out.append((name, data))
    return out


def zipped(entries):
    buffer = io.BytesIO()
    with zipfile.ZipFile(buffer, "w", zipfile.ZIP_DEFLATED) as z:
        for name, data in entries:
            # A fixed date, so the same archive makes the same seed.
            z.writestr(zipfile.ZipInfo(name, date_time=(2024, 1, 1, 0, 0, 0)), data, zipfile.ZIP_DEFLATED)
    return buffer.getvalue()


def described(entries):
    manifest = dict(entries).get("manifest.json", b"")
    pieces = [manifest]
    for name, data in entries:
        if name != "manifest.json":
            pieces.append(name.encode() + b"\n" + data)
    return ARCHIVE_SEPARATOR.join(pieces)


def archives(root):
    seen = set()
    for pattern in ("content/packaged/**/*", "content-store/**/*.ab"):
        for path in sorted(root.glob(pattern)):
            if not path.is_file() or not zipfile.is_zipfile(path):
                continue
            real = path.resolve()
            if real in seen:
                continue
            seen.add(real)
            with zipfile.ZipFile(path) as z:
                entries = [(i.filename, z.read(i)) for i in z.infolist() if not i.is_dir()]
            try:
                manifest = json.loads(dict(entries).get("manifest.json", b"{}"))
            except ValueError:
                manifest = {}
            yield path, entries, manifest


def entries_of_type(root, types):
    for _, entries, manifest in archives(root):
        files = dict(entries)
        for asset in manifest.get("assets", []):
            if asset.get("type") in types and asset.get("path") in files:
                yield files[asset["path"]]


def files(root, *patterns):
    for pattern in patterns:
        for path in sorted(root.glob(pattern)):
            if path.is_file():
                yield path.read_bytes()


def translations(root):
    path = root / "content/texts/translations.json"
    if not path.is_file():
        return
    terms = json.loads(path.read_text(encoding="utf-8")).get("terms", {})
    for texts in terms.values():
        for text in texts.values():
            yield text.encode("utf-8")


def seeds_of(target, root):
    if target == "catalogue":
        yield from files(root, "content/levelconfigs/*.json", "content-store/level_config/*.json")
    elif target == "positions":
        yield from files(root, "content/levelresources/*.json", "content-store/*/treasure_pos/**/*.json")
        yield from entries_of_type(root, {"TextAsset"})
    elif target == "object_tree":
        yield from files(root, "content/resources/Views/*.json")
        yield from entries_of_type(root, {"Prefab", "Scene"})
    elif target == "archive":
        for _, entries, _ in archives(root):
            blank = blank_pictures(entries)
            yield zipped(blank)
            yield described(blank)
    elif target == "rich_text":
        yield from translations(root)
    elif target == "translations":
        yield from files(root, "content/texts/*.json")


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    root = Path(sys.argv[1])
    corpus = Path(sys.argv[2])
    targets = sys.argv[3:] or [p.name for p in sorted((root / "fuzz/seeds").iterdir()) if p.is_dir()]
    for target in targets:
        folder = corpus / target
        folder.mkdir(parents=True, exist_ok=True)
        added = 0
        hand = root / "fuzz/seeds" / target
        found = list(seeds_of(target, root)) + [p.read_bytes() for p in sorted(hand.glob("*")) if p.is_file()]
        for data in found:
            path = folder / hashlib.sha1(data).hexdigest()
            if not path.exists():
                path.write_bytes(data)
                added += 1
        total = sum(1 for _ in folder.iterdir())
        print(f"seed {target}: {added} new, {total} in {folder}")


if __name__ == "__main__":
    main()
