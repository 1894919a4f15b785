# Reads a DXF file with ezdxf, an independent reader, and prints what it found, one item a
# line, numbers with two decimals: the version, every block with its entities, then every
# entity of the model space.
import sys

import ezdxf


def pt(v):
    return "%.2f %.2f" % (v.x, v.y)


def describe(e):
    kind = e.dxftype()
    head = "%s %s %d" % (kind, e.dxf.layer, e.dxf.get("color", 256))
    if kind == "LINE":
        return "%s %s %s %s" % (head, e.dxf.get("linetype", "BYLAYER"), pt(e.dxf.start), pt(e.dxf.end))
    if kind == "TEXT":
        return "%s %s h=%.2f rot=%.2f align=%d %s" % (
            head, pt(e.dxf.insert), e.dxf.height, e.dxf.get("rotation", 0.0),
            e.dxf.get("halign", 0), e.dxf.text)
    if kind == "DIMENSION":
        return "%s %s type=%d def=%s text=%s" % (
            head, e.dxf.geometry, e.dxf.dimtype, pt(e.dxf.defpoint), pt(e.dxf.text_midpoint))
    return head


doc = ezdxf.readfile(sys.argv[1])
print("version", doc.dxfversion)
for block in doc.blocks:
    if block.name.startswith("*D"):
        print("block", block.name)
        for e in block:
            print(" ", describe(e))
for e in doc.modelspace():
    print(describe(e))
