#!/usr/bin/env python3
"""What Windows reads of a shortcut and of a program, for the installer's checks.

usage: windows-inspect.py shortcut FILE.lnk
           the target, the icon's file and the icon's index, one a line
       windows-inspect.py manifest FILE.exe
           the application manifest the program carries
"""
import re
import struct
import sys

# The shell link format: a header, the item list, the link info with the
# target's local path, then counted strings in a fixed order, each present
# when its flag is set.
HAS_ID_LIST = 0x01
HAS_LINK_INFO = 0x02
STRINGS = (0x04, 0x08, 0x10, 0x20, 0x40)  # name, relative path, folder, arguments, icon
HAS_ICON_LOCATION = 0x40
IS_UNICODE = 0x80


def c_string(data, offset, wide):
    if wide:
        end = offset
        while data[end:end + 2] != b"\0\0":
            end += 2
        return data[offset:end].decode("utf-16-le")
    return data[offset:data.index(b"\0", offset)].decode("cp1252")


def shortcut(path):
    data = open(path, "rb").read()
    if struct.unpack_from("<I", data, 0)[0] != 0x4C:
        sys.exit(f"{path}: not a shortcut")
    flags, = struct.unpack_from("<I", data, 20)
    icon_index, = struct.unpack_from("<i", data, 56)
    offset = 76
    if flags & HAS_ID_LIST:
        offset += 2 + struct.unpack_from("<H", data, offset)[0]
    target = ""
    if flags & HAS_LINK_INFO:
        size, header, _, _, local, _, suffix = struct.unpack_from("<7I", data, offset)
        if header >= 0x24:
            local_wide, suffix_wide = struct.unpack_from("<2I", data, offset + 28)
            target = (c_string(data, offset + local_wide, True) +
                      c_string(data, offset + suffix_wide, True))
        else:
            target = c_string(data, offset + local, False) + c_string(data, offset + suffix, False)
        offset += size
    icon = ""
    for flag in STRINGS:
        if not flags & flag:
            continue
        count, = struct.unpack_from("<H", data, offset)
        offset += 2
        width = 2 if flags & IS_UNICODE else 1
        text = data[offset:offset + count * width]
        offset += count * width
        if flag == HAS_ICON_LOCATION:
            icon = text.decode("utf-16-le" if width == 2 else "cp1252")
    print(target)
    print(icon)
    print(icon_index)


def manifest(path):
    data = open(path, "rb").read()
    found = re.search(rb"<\?xml[^>]*\?>\s*<assembly.*?</assembly>", data, re.DOTALL)
    if not found:
        sys.exit(f"{path}: no application manifest")
    print(found.group(0).decode("utf-8"))


if __name__ == "__main__":
    if len(sys.argv) != 3 or sys.argv[1] not in ("shortcut", "manifest"):
        sys.exit(__doc__)
    {"shortcut": shortcut, "manifest": manifest}[sys.argv[1]](sys.argv[2])
