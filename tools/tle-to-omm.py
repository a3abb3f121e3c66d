#!/usr/bin/env python3
"""Writes the element sets of a two-line file as Orbit Mean-elements Messages
in the four forms the element reader takes (CSV, XML, JSON, KVN), for test
fixtures. Every value is the two-line column's text, so a set read from either
file is the same set.

    tools/tle-to-omm.py INPUT.txt OUTPUT-BASE   # writes OUTPUT-BASE.csv/.xml/.json/.kvn
"""
import datetime
import json
import sys

KEYS = ["OBJECT_NAME", "OBJECT_ID", "EPOCH", "MEAN_MOTION", "ECCENTRICITY", "INCLINATION", "RA_OF_ASC_NODE",
        "ARG_OF_PERICENTER", "MEAN_ANOMALY", "EPHEMERIS_TYPE", "CLASSIFICATION_TYPE", "NORAD_CAT_ID",
        "ELEMENT_SET_NO", "REV_AT_EPOCH", "BSTAR", "MEAN_MOTION_DOT", "MEAN_MOTION_DDOT"]
NUMERIC = set(KEYS) - {"OBJECT_NAME", "OBJECT_ID", "EPOCH", "CLASSIFICATION_TYPE"}


def exponent_field(text):
    """' 11381-3' -> '0.11381E-3'"""
    text = text.replace(" ", "0") if text.strip() else "000000+0"
    sign = "-" if text[0] == "-" else ""
    digits = text[1:6] if text[0] in "+- " or len(text) == 8 else text[0:5]
    return f"{sign}0.{digits}E{text[-2:].replace('+', '+')}"


def omm(name, l1, l2):
    year2 = int(l1[18:20])
    year = 1900 + year2 if year2 >= 57 else 2000 + year2
    day = l1[20:32]
    whole, frac = day.split(".")
    micro = int(frac.ljust(8, "0")) * 864  # 1e-8 day = 864 microseconds
    epoch = datetime.datetime(year, 1, 1) + datetime.timedelta(days=int(whole) - 1, microseconds=micro)
    designator = l1[9:17].strip()
    launch_year = int(designator[:2])
    launch_year += 1900 if launch_year >= 57 else 2000
    ndot = l1[33:43].strip()
    return {
        "OBJECT_NAME": name,
        "OBJECT_ID": f"{launch_year}-{designator[2:]}",
        "EPOCH": epoch.strftime("%Y-%m-%dT%H:%M:%S.%f"),
        "MEAN_MOTION": l2[52:63].strip(),
        "ECCENTRICITY": "0." + l2[26:33].strip(),
        "INCLINATION": l2[8:16].strip(),
        "RA_OF_ASC_NODE": l2[17:25].strip(),
        "ARG_OF_PERICENTER": l2[34:42].strip(),
        "MEAN_ANOMALY": l2[43:51].strip(),
        "EPHEMERIS_TYPE": l1[62].strip() or "0",
        "CLASSIFICATION_TYPE": l1[7],
        "NORAD_CAT_ID": str(int(l1[2:7])),
        "ELEMENT_SET_NO": str(int(l1[64:68])),
        "REV_AT_EPOCH": str(int(l2[63:68])),
        "BSTAR": exponent_field(l1[53:61]),
        "MEAN_MOTION_DOT": ndot.replace("-.", "-0.").replace(" .", "0.") if not ndot.startswith(".") else "0" + ndot,
        "MEAN_MOTION_DDOT": exponent_field(l1[44:52]),
    }


def read_sets(path):
    lines = [l.rstrip("\r\n") for l in open(path, encoding="latin-1")]
    sets = []
    for i in range(1, len(lines) - 1):
        if lines[i].startswith("1 ") and lines[i + 1].startswith("2 "):
            sets.append(omm(lines[i - 1].strip(), lines[i], lines[i + 1]))
    return sets


def csv_cell(text):
    return '"' + text.replace('"', '""') + '"' if any(c in text for c in ',"\n') else text


def main():
    source, base = sys.argv[1], sys.argv[2]
    sets = read_sets(source)
    with open(base + ".csv", "w", newline="") as f:
        f.write(",".join(KEYS) + "\r\n")
        for s in sets:
            f.write(",".join(csv_cell(s[k]) for k in KEYS) + "\r\n")
    with open(base + ".json", "w") as f:
        f.write(json.dumps([{k: (json.loads(s[k]) if k in NUMERIC and "E" not in s[k] else s[k]) if k not in NUMERIC
                             or "E" not in s[k] else float(s[k]) for k in KEYS} for s in sets], indent=1))
    with open(base + ".kvn", "w") as f:
        for s in sets:
            f.write("CCSDS_OMM_VERS = 2.0\nCOMMENT written from " + source.split("/")[-1] + "\n")
            for k in KEYS:
                f.write(f"{k:<20}= {s[k]}\n")
            f.write("\n")
    with open(base + ".xml", "w") as f:
        f.write('<?xml version="1.0" encoding="UTF-8"?>\n<ndm xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance">\n')
        for s in sets:
            meta = "".join(f"<{k}>{s[k]}</{k}>" for k in ["OBJECT_NAME", "OBJECT_ID"])
            mean = "".join(f"<{k}>{s[k]}</{k}>" for k in ["EPOCH", "MEAN_MOTION", "ECCENTRICITY", "INCLINATION",
                                                          "RA_OF_ASC_NODE", "ARG_OF_PERICENTER", "MEAN_ANOMALY"])
            tle = "".join(f"<{k}>{s[k]}</{k}>" for k in ["EPHEMERIS_TYPE", "CLASSIFICATION_TYPE", "NORAD_CAT_ID",
                                                         "ELEMENT_SET_NO", "REV_AT_EPOCH", "BSTAR",
                                                         "MEAN_MOTION_DOT", "MEAN_MOTION_DDOT"])
            f.write(f'<omm id="CCSDS_OMM_VERS" version="2.0"><header><CREATION_DATE/><ORIGINATOR/></header>'
                    f'<body><segment><metadata>{meta}<CENTER_NAME>EARTH</CENTER_NAME><REF_FRAME>TEME</REF_FRAME>'
                    f'<TIME_SYSTEM>UTC</TIME_SYSTEM><MEAN_ELEMENT_THEORY>SGP4</MEAN_ELEMENT_THEORY></metadata>'
                    f'<data><meanElements>{mean}</meanElements><tleParameters>{tle}</tleParameters></data>'
                    f'</segment></body></omm>\n')
        f.write("</ndm>\n")


if __name__ == "__main__":
    main()
