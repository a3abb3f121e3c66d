#!/usr/bin/env python3
"""Converts Natural Earth's countries (TopoJSON of the npm package world-atlas)
into the compact outline file the map generator draws the political maps from.

    cd /tmp && npm pack world-atlas && tar xzf world-atlas-*.tgz
    tools/convert-world-atlas.py package/countries-50m.json data/world-outlines.txt

Output, one record a line, coordinates in hundredths of a degree:
    arc <b|c> <lon> <lat> <dlon> <dlat> ...   b: border between two countries, c: coast
    country <fill>                             fill 0..5 a colour class, 9 ice
    ring <arc> <arc> ...                       a ring of the country above; arc -n-1 is arc n reversed
Arcs are shared between the rings of neighbouring countries, as in TopoJSON.
"""

import json
import sys

ANTARCTICA = "010"
ICE = 9
FILL_CLASSES = 6


def decode_arcs(topology):
    """Absolute (lon, lat) points of every arc, in hundredths of a degree."""
    (sx, sy), (tx, ty) = topology["transform"]["scale"], topology["transform"]["translate"]
    arcs = []
    for arc in topology["arcs"]:
        qx = qy = 0
        points = []
        for dx, dy in arc:
            qx += dx
            qy += dy
            p = (round((qx * sx + tx) * 100), round((qy * sy + ty) * 100))
            if not points or p != points[-1]:
                points.append(p)
        if len(points) == 1:  # both ends fell on one point: keep the arc joinable
            points.append(points[0])
        arcs.append(points)
    return arcs


def polygons_of(geometry):
    if geometry["type"] == "Polygon":
        return [geometry["arcs"]]
    if geometry["type"] == "MultiPolygon":
        return geometry["arcs"]
    return []


def arc_index(reference):
    return reference if reference >= 0 else ~reference


def colour_classes(countries):
    """Neighbours (countries sharing an arc) get different fill classes."""
    users = {}
    for n, country in enumerate(countries):
        for polygon in polygons_of(country):
            for ring in polygon:
                for reference in ring:
                    users.setdefault(arc_index(reference), set()).add(n)
    neighbours = [set() for _ in countries]
    for sharing in users.values():
        for n in sharing:
            neighbours[n] |= sharing - {n}
    fills = {}
    for n in sorted(range(len(countries)), key=lambda k: -len(neighbours[k])):
        taken = {fills.get(m) for m in neighbours[n]}
        fills[n] = next((c for c in range(FILL_CLASSES) if c not in taken), n % FILL_CLASSES)
    return fills, users


def convert(topology):
    countries = topology["objects"]["countries"]["geometries"]
    arcs = decode_arcs(topology)
    fills, users = colour_classes(countries)
    lines = [
        "# World outlines for the tracker's political maps (tools/convert-world-atlas.py).",
        "# Natural Earth 1:50m admin-0 countries (public domain) from the npm package world-atlas.",
        "# Coordinates in hundredths of a degree; see the script for the records.",
    ]
    for n, points in enumerate(arcs):
        kind = "b" if len(users.get(n, ())) > 1 else "c"
        fields = ["arc", kind, str(points[0][0]), str(points[0][1])]
        for (x0, y0), (x1, y1) in zip(points, points[1:]):
            fields += [str(x1 - x0), str(y1 - y0)]
        lines.append(" ".join(fields))
    for n, country in enumerate(countries):
        polygons = polygons_of(country)
        if not polygons:
            continue
        lines.append("country %d" % (ICE if country.get("id") == ANTARCTICA else fills[n]))
        for polygon in polygons:
            for ring in polygon:
                lines.append("ring " + " ".join(str(r) for r in ring))
    return "\n".join(lines) + "\n"


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: convert-world-atlas.py <countries-50m.json> <output file>")
    with open(sys.argv[1], encoding="utf-8") as source:
        topology = json.load(source)
    with open(sys.argv[2], "w", encoding="ascii", newline="\n") as out:
        out.write(convert(topology))


if __name__ == "__main__":
    main()
