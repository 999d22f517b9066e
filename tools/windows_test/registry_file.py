"""Reading the registry as files: what `reg export` writes, and strings as wine keeps them in a
prefix's own registry files.

`reg export` writes UTF-16 text of [key] lines, each followed by its values. A string value is
"name"="text", with \\ and \" escaped; other kinds are kept as written after "=" (dword:...,
hex(7):...), a long one joined from its lines (each but the last ends with "\")."""

import re

_KEY = re.compile(r"^\[(.*)\]$")
_VALUE = re.compile(r'^(?:"((?:[^"\\]|\\.)*)"|@)=(.*)$')
_STRING = re.compile(r'^"((?:[^"\\]|\\.)*)"$')
_ROOTS = {"HKCU": "HKEY_CURRENT_USER", "HKLM": "HKEY_LOCAL_MACHINE"}


def _unescaped(text):
    return re.sub(r"\\(.)", r"\1", text)


def full_key_name(key):
    """HKCU\\... as the file names it: HKEY_CURRENT_USER\\..."""
    root, _, rest = key.partition("\\")
    return f"{_ROOTS.get(root, root)}\\{rest}" if rest else _ROOTS.get(root, root)


def _joined_lines(text):
    lines = []
    for line in text.replace("\r", "").split("\n"):
        if lines and lines[-1].endswith("\\") and line.startswith(" "):
            lines[-1] = lines[-1][:-1] + line.strip()
        else:
            lines.append(line)
    return lines


def read_export(exported):
    """The exported file's bytes -> {key: {value name: text}}, for every key in the file; "" names
    the default value."""
    keys = {}
    values = None
    for line in _joined_lines(exported.decode("utf-16")):
        if match := _KEY.match(line):
            values = keys.setdefault(match.group(1), {})
        elif values is not None and (match := _VALUE.match(line)):
            name = _unescaped(match.group(1) or "")
            data = match.group(2)
            string = _STRING.match(data)
            values[name] = _unescaped(string.group(1)) if string else data
    return keys


_WINE_FILE_VALUE = re.compile(r'^(?:"((?:[^"\\]|\\.)*)"|@)=(?:"((?:[^"\\]|\\.)*)"$)?')


def wine_file_key(text, key):
    """A key's values as a prefix's own registry file holds it ({name: text, or None for a value
    that is no plain string}), or None when the file has no such key. key is relative to the
    file's root (HKCU for user.reg, HKLM for system.reg); the file doubles its backslashes."""
    header = re.compile(r"^\[" + re.escape(key.replace("\\", "\\\\")) + r"\](?: \d+)?$", re.IGNORECASE | re.MULTILINE)
    match = header.search(text)
    if not match:
        return None
    values = {}
    for line in text[match.end():].lstrip("\n").split("\n"):
        if not line or line.startswith("["):
            break
        if value := _WINE_FILE_VALUE.match(line):
            name = wine_file_string(value.group(1) or "")
            values[name] = None if value.group(2) is None else wine_file_string(value.group(2))
    return values


def wine_file_string(raw):
    """A string value as a prefix's system.reg or user.reg holds it, between its quotes: a backslash
    escapes \\, ", 0 (the character 0) and xH to xHHHH (a character by its number)."""
    def character(match):
        escaped = match.group(1)
        if escaped[0] == "x":
            return chr(int(escaped[1:], 16))
        return "\0" if escaped == "0" else escaped

    return re.sub(r"\\(x[0-9a-fA-F]{1,4}|.)", character, raw)


class RegistryEdits:
    """Changes to the registry gathered into one file for `reg import`: strings set, values and
    keys deleted ([-key], "name"=-)."""

    def __init__(self):
        self._deleted_keys = []
        self._values = {}  # key -> [value lines]

    def __bool__(self):
        return bool(self._deleted_keys or self._values)

    @staticmethod
    def _quoted(text):
        return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'

    def set_string(self, key, name, text):
        self._values.setdefault(key, []).append(f"{self._quoted(name)}={self._quoted(text)}")

    def delete_value(self, key, name):
        self._values.setdefault(key, []).append(f"{self._quoted(name)}=-")

    def delete_key(self, key):
        self._deleted_keys.append(key)

    def file(self):
        """The .reg file's bytes."""
        sections = [f"[-{full_key_name(key)}]" for key in self._deleted_keys]
        sections += ["\r\n".join([f"[{full_key_name(key)}]", *lines]) for key, lines in self._values.items()]
        return "\r\n\r\n".join(["Windows Registry Editor Version 5.00", *sections, ""]).encode("utf-16")
