# Reads a DXF file with ezdxf, an independent reader, and prints what it found, one item a
# line, numbers with two decimals: the version, every block with its entities, then every
# entity of the model space. With --points a DIMENSION also shows its two extension-line
# points (groups 13 and 14) and its rotation, and a last line "audit <errors> <fixes>" counts
# what ezdxf's audit finds wrong (a DIMENSION naming a block the file lacks is one fix). Given several files, each one's lines follow a
# line "file <path>", and a file it cannot read gives "error <reason>".
import sys

import ezdxf


def pt(v):
    return "%.2f %.2f" % (v.x, v.y)


def describe(e, points):
    kind = e.dxftype()
    head = "%s %s %d" % (kind, e.dxf.layer, e.dxf.get("color", 256))
    if kind == "LINE":
        return "%s %s %s %s" % (head, e.dxf.get("linetype", "BYLAYER"), pt(e.dxf.start), pt(e.dxf.end))
    if kind == "TEXT":
        return "%s %s h=%.2f rot=%.2f align=%d %s" % (
            head, pt(e.dxf.insert), e.dxf.height, e.dxf.get("rotation", 0.0),
            e.dxf.get("halign", 0), e.dxf.text)
    if kind == "DIMENSION":
        text = "%s %s type=%d def=%s text=%s" % (
            head, e.dxf.geometry, e.dxf.dimtype, pt(e.dxf.defpoint), pt(e.dxf.text_midpoint))
        if points:
            text += " p13=%s p14=%s angle=%.2f" % (
                pt(e.dxf.defpoint2), pt(e.dxf.defpoint3), e.dxf.get("angle", 0.0))
        return text
    return head


def read(path, points):
    doc = ezdxf.readfile(path)
    print("version", doc.dxfversion)
    for block in doc.blocks:
        if block.name.startswith("*D"):
            print("block", block.name)
            for e in block:
                print(" ", describe(e, points))
    for e in doc.modelspace():
        print(describe(e, points))
    if points:
        auditor = doc.audit()
        print("audit", len(auditor.errors), len(auditor.fixes))


args = sys.argv[1:]
points = "--points" in args
paths = [a for a in args if a != "--points"]
if len(paths) == 1:
    read(paths[0], points)
else:
    for path in paths:
        print("file", path)
        try:
            read(path, points)
        except Exception as error:  # any failure to read is the finding
            print("error", type(error).__name__, error)
