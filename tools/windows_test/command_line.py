"""zvenar-cli.exe with Unicode arguments, through a pipe and in a Windows console, and
zvenar.exe --version with and without a console."""

import re
import shlex
import subprocess
import tempfile

# U+066B, the Arabic decimal separator: in no ANSI code page, so only a Unicode command line keeps it.
ARABIC_MARK = "\u066b"


def console_text(raw):
    """A terminal's bytes as the text a reader sees: cursor moves right as a space, other escape
    sequences dropped, no carriage returns, no line end at the end."""
    text = raw.decode("utf-8", errors="replace")
    text = re.sub(r"\x1b\[[0-9]*C", " ", text)
    text = re.sub(r"\x1b\[[?0-9;]*[a-zA-Z]", "", text)
    return text.replace("\r", "").rstrip("\n")


def in_console(prefix, command):
    """A shell command run in a terminal (script gives wine one, on which wine makes the program a
    Windows console); what the terminal showed, or had shown when it was given up after a minute."""
    with tempfile.TemporaryFile() as shown:
        try:
            subprocess.run(["script", "-qec", command, "/dev/null"], env={**prefix.env, "LC_ALL": "C.UTF-8"},
                           stdout=shown, stderr=subprocess.DEVNULL, timeout=60)
        except subprocess.TimeoutExpired:
            pass
        shown.seek(0)
        return console_text(shown.read())


def check_command_line(session, prefix):
    session.report.section("zvenar-cli.exe and zvenar.exe --version")
    cli, exe = shlex.quote(str(session.build.cli)), shlex.quote(str(session.build.exe))
    mark = ARABIC_MARK
    expected = f"7{mark}95798185580137"
    piped = prefix.wine(session.build.cli, "--decimal-mark", mark, "1", "1000", "50").out
    session.expect_output(f"--decimal-mark {mark}, to a pipe", expected, piped.replace("\r", "").rstrip("\n"))
    session.expect_output(f"--decimal-mark {mark}, in a console", expected,
                          in_console(prefix, f"wine {cli} --decimal-mark {mark} 1 1000 50"))
    session.expect_output("a Cyrillic argument in a console's error line",
                          "error EConvertError 'абв' is not a valid floating point value.",
                          re.sub(r"[ \t]+", " ", in_console(prefix, f"wine {cli} 1 абв 50")))
    # zvenar.exe has no console of its own; wine's start, itself in a console, runs it as Explorer or
    # a command prompt would: with no standard handles. Without a console the line goes nowhere.
    shown = in_console(prefix, f"wine start /wait /unix {exe} --version; echo \"exit code $?\"")
    session.expect_output("zvenar.exe --version in a console", f"zvenar {session.build.version}|exit code 0",
                          "|".join(line for line in shown.split("\n") if line))
    ran = prefix.wine("start", "/wait", "/unix", session.build.exe, "--version")
    written = ran.out + ran.err  # even a lone line end would be output where none belongs
    session.expect_output("zvenar.exe --version without a console", "exit code 0, nothing written",
                          f"exit code {ran.code}, " + (f"wrote {written!r}" if written else "nothing written"))
