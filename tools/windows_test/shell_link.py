"""The local path a Windows shortcut (.lnk) points to: its LinkInfo's local base path."""

import struct

_HAS_LINK_TARGET_ID_LIST = 1
_HEADER_SIZE = 76


def link_target(data):
    flags = struct.unpack_from("<I", data, 20)[0]
    offset = _HEADER_SIZE
    if flags & _HAS_LINK_TARGET_ID_LIST:
        offset += 2 + struct.unpack_from("<H", data, offset)[0]
    base = offset + struct.unpack_from("<I", data, offset + 16)[0]
    return data[base:data.index(b"\0", base)].decode("latin-1")  # ANSI; the installers' paths are ASCII
