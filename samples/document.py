"""What all the samples have in common. docs/document-format.md gives the keys."""
import base64
import json
import struct
import sys

VERSION = 13000
MILLIMETRES, DEGREES = 0, 0

# Pens and the default line fonts ask for these by name.
LINE_STYLES = {
    "CONTINUOUS": [12],
    "HIDDEN": [0.5, -0.25],
    "PHANTOM": [2.5, -0.25, 0.25, -0.25, 0.25, -0.25],
    "CHAIN": [1.5, -0.25, 0, -0.25],
    "CENTER": [3, -0.25, 0.25, -0.25],
    "DASHED": [1, -0.25],
}


def encoded(data):
    """Bytes, as a description holds them."""
    return base64.b64encode(data).decode()


def binary_stream(data):
    return {"base64": encoded(data)}


def display_lists(**members):
    """The members that every document has, and the given ones."""
    return {
        "versionHistory": {"currentVersion": VERSION},
        "lengthUnit": MILLIMETRES,
        "angleUnit": DEGREES,
        "lineStyleMgr": {"styles": [{"name": name, "segments": dashes} for name, dashes in LINE_STYLES.items()]},
        "records": {},
        **members,
    }


def configurations(*entries):
    """The members for a list of configurations, of which the first is the active one."""
    names = [entry["name"] for entry in entries]
    return {
        "activeConfigName": names[0],
        "configNamesByIndex": dict(enumerate(names)),
        "configOrder": list(range(len(names))),
        "configurations": list(entries),
    }


def description(lists, streams):
    """A document whose display lists are up to date with its model."""
    stamp = 7
    return {
        "displayLists": lists,
        "streams": {
            f"_DL_VERSION_{VERSION}/DLUpdateStamp": binary_stream(struct.pack("<H", stamp)),
            "ModelStamps": binary_stream(struct.pack("<IHHI", 1, stamp, 0, 0)),
            **streams,
        },
    }


def print_description(document):
    json.dump(document, sys.stdout)
    print()
