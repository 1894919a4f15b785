# Reads DXF files with GDAL's DXF driver, a second independent reader, as `ogrinfo -ro -al`
# does: every layer's feature count, then every feature's geometry. All the files in one run:
# starting ogrinfo costs a fifth of a second a file, most of a long export test's time.
# Each file's lines follow a line "file <path>":
#   Feature Count: <n>      a layer
#     <ISO WKT>             a feature's geometry
#   ERROR <n>: <message>    what GDAL reports as a failure, the file not opening included
import sys

from osgeo import gdal

failures = []


def keep_failures(level, number, message):
    if level >= gdal.CE_Failure:
        failures.append("ERROR %d: %s" % (number, message))


gdal.PushErrorHandler(keep_failures)
for path in sys.argv[1:]:
    print("file " + path)
    failures.clear()
    source = gdal.OpenEx(path, gdal.OF_VECTOR | gdal.OF_READONLY, allowed_drivers=["DXF"])
    if source is None:
        failures.append("ERROR: GDAL's DXF driver cannot open the file")
    else:
        for i in range(source.GetLayerCount()):
            layer = source.GetLayer(i)
            print("Feature Count: %d" % layer.GetFeatureCount())
            for feature in layer:
                for field in range(feature.GetFieldCount()):
                    feature.GetFieldAsString(field)
                geometry = feature.GetGeometryRef()
                if geometry is not None:
                    print("  " + geometry.ExportToIsoWkt())
    source = None
    for line in failures:
        print(line)
    sys.stdout.flush()
