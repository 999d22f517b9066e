#!/usr/bin/env python3
"""zvenar-cli's response against ngspice's AC analysis of the netlist zvenar-cli writes.

For orders 1 to 4, with the designed and with the standard E24 parts, with and without a source
resistance, for ladders of the designer up to order 12, its high-pass, band-pass and band-stop
ladders, and ladders of parts with a finite Q: the netlist runs in "ngspice -b" exactly as written, whose printed table must have a row
of vdb(out) and vp(out) at each .ac frequency agreeing with zvenar-cli to the digits printed; and
it runs again with a .control block of ours that writes V(out) in dB with all its digits at its .ac
frequencies (".ac dec N FROM TO": N points a decade, FROM and TO
included); zvenar-cli response is asked for the same points (--from FROM --to TO --points
N * decades + 1). Every magnitude must agree within 1e-4 dB. A missing ngspice fails the test.

With --fixtures, the same for the analysis's own ladders of every arm kind instead (series
capacitors, shunt inductors, resonators, tanks, the elliptic arms with their branches, lossy
parts), their netlists and responses written by tests/analysis/fixture_ladders.

    ngspice_agrees.py PATH-TO-ZVENAR-CLI
    ngspice_agrees.py --fixtures PATH-TO-FIXTURE-LADDERS
"""
import math
import os
import re
import shutil
import subprocess
import sys
import tempfile

TOLERANCE_DB = 1e-4

# order, frequency, load: designs across the range, one "odd" value each.
DESIGNS = [("1", "1000", "50"), ("2", "2400.5", "8.2"), ("3", "50", "4"), ("4", "1e6", "600")]
VARIANTS = [[], ["--series", "E24"], ["--source-resistance", "22"], ["--series", "E24", "--source-resistance", "3.3"]]
# The designer's ladders, in place of ORDER FREQUENCY RESISTANCE: long ones, either element first,
# between unequal resistances and behind an ideal source; with their designed and their E24 parts.
DESIGNER = [
    ["--approximation", "butterworth", "--cutoff", "1000", "--order", "9", "--load-resistance", "50"],
    ["--approximation", "chebyshev", "--ripple", "0.5", "--cutoff", "2500", "--order", "7",
     "--load-resistance", "75", "--source-resistance", "50", "--first", "shunt"],
    ["--approximation", "chebyshev", "--ripple", "0.1", "--cutoff", "1e6", "--order", "12",
     "--load-resistance", "300", "--source-resistance", "50"],
    ["--approximation", "chebyshev", "--ripple", "1", "--cutoff", "440", "--stopband", "600",
     "--stopband-attenuation", "60", "--load-resistance", "8", "--source-resistance", "0"],
]
DESIGNER_VARIANTS = [[], ["--series", "E24"]]
# The designer's other types, and lossy parts: a band-stop only with them, its ideal tanks' zeros
# lying where the two programs' last digits decide how deep they read.
BANDS = [
    (["--approximation", "butterworth", "--type", "bandpass", "--low", "800", "--high", "1250", "--order", "3",
      "--load-resistance", "50"], [[], ["--inductor-q", "40", "--capacitor-q", "250"]]),
    (["--approximation", "chebyshev", "--ripple", "0.5", "--type", "highpass", "--cutoff", "2000", "--order", "5",
      "--load-resistance", "75", "--source-resistance", "50"], [[], ["--series", "E24"]]),
    (["--approximation", "butterworth", "--type", "bandstop", "--low", "900", "--high", "1100", "--order", "4",
      "--load-resistance", "600"], [["--inductor-q", "100"], ["--inductor-q", "30", "--capacitor-q", "80"]]),
    (["--approximation", "butterworth", "--cutoff", "1000", "--order", "5", "--load-resistance", "50"],
     [["--inductor-q", "20", "--capacitor-q", "60"]]),
]

CONTROL = """.control
set wr_singlescale
set wr_vecnames
option numdgt=17
run
wrdata {out} vdb(out)
quit
.endc
"""


def run(command):
    result = subprocess.run(command, capture_output=True, text=True, check=False)
    if result.returncode != 0:
        raise RuntimeError(f"{' '.join(command)} exited {result.returncode}: {result.stderr.strip()}")
    return result.stdout


def sweep_of(netlist):
    """The .ac line's (points a decade, from, to)."""
    match = re.search(r"^\.ac dec (\d+) (\S+) (\S+)$", netlist, re.MULTILINE)
    if not match:
        raise RuntimeError("no '.ac dec N FROM TO' line in the netlist:\n" + netlist)
    return int(match.group(1)), match.group(2), match.group(3)


def ngspice_magnitudes(netlist, folder):
    """(frequency, dB) at each of the .ac frequencies, as ngspice computes them."""
    if not netlist.endswith(".end\n"):
        raise RuntimeError("the netlist does not end with .end:\n" + netlist)
    circuit = os.path.join(folder, "ladder.cir")
    data = os.path.join(folder, "vdb.txt")
    with open(circuit, "w", encoding="utf-8") as file:
        file.write(netlist[: -len(".end\n")] + CONTROL.format(out=data) + ".end\n")
    run(["ngspice", "-b", circuit])
    with open(data, encoding="utf-8") as file:
        rows = [line.split() for line in file.read().splitlines()[1:]]  # after the names
    return [(float(f), float(db)) for f, db in rows]


def batch_table(netlist):
    """The rows (frequency, dB, phase in radians) that "ngspice -b" prints for the netlist as it
    stands, read from standard input as a user would pipe it."""
    result = subprocess.run(["ngspice", "-b"], input=netlist, capture_output=True, text=True, check=False)
    if result.returncode != 0:
        raise RuntimeError(f"ngspice -b exited {result.returncode}: {(result.stdout + result.stderr).strip()[-400:]}")
    if not re.search(r"^Index\s+frequency\s+vdb\(out\)\s+vp\(out\)\s*$", result.stdout, re.MULTILINE):
        raise RuntimeError("ngspice -b printed no table of vdb(out) and vp(out):\n" + result.stdout[-400:])
    rows = re.findall(r"^\d+\t(\S+)\t(\S+)\t(\S+)\t?$", result.stdout, re.MULTILINE)
    return [(float(f), float(db), float(phase)) for f, db, phase in rows]


def rows_of_csv(csv):
    rows = [line.split(",") for line in csv.splitlines()[1:]]
    return [(float(row[0]), float(row[1]), float(row[2])) for row in rows]


class CliLadder:
    """A ladder of zvenar-cli: ORDER FREQUENCY RESISTANCE or a design, and the options of a variant."""

    def __init__(self, cli, design, variant):
        self.cli, self.design, self.variant = cli, design, variant
        self.name = " ".join([*design, *variant])

    def frequency(self):
        """The reference frequency: the cutoff, or the band's centre sqrt(low high)."""
        d = self.design
        if "--cutoff" in d:
            return float(d[d.index("--cutoff") + 1])
        if "--low" in d:
            return math.sqrt(float(d[d.index("--low") + 1]) * float(d[d.index("--high") + 1]))
        return float(d[1])

    def netlist(self):
        return run([self.cli, "netlist", *self.design, *self.variant])

    def response(self, start, stop, points):
        return rows_of_csv(run([self.cli, "response", *self.design, "--from", start, "--to", stop,
                                "--points", str(points), *self.variant]))


class FixtureLadder:
    """One of tests/analysis/fixture_ladders' ladders, all at 1 kHz."""

    def __init__(self, tool, name):
        self.tool, self.name = tool, name

    def frequency(self):
        return 1000.0

    def netlist(self):
        return run([self.tool, "netlist", self.name])

    def response(self, start, stop, points):
        return rows_of_csv(run([self.tool, "response", self.name, start, stop, str(points)]))


def compare(ladder, folder):
    netlist = ladder.netlist()
    per_decade, start, stop = sweep_of(netlist)
    frequency = ladder.frequency()
    if not (math.isclose(float(start), frequency / 100, rel_tol=1e-15)
            and math.isclose(float(stop), frequency * 100, rel_tol=1e-15)):
        raise RuntimeError(f"the sweep {start} to {stop} is not FREQUENCY / 100 to FREQUENCY * 100")
    points = per_decade * round(math.log10(float(stop) / float(start))) + 1
    spice = ngspice_magnitudes(netlist, folder)
    ours = ladder.response(start, stop, points)
    printed = batch_table(netlist)
    if len(spice) != points or len(ours) != points or len(printed) != points:
        raise RuntimeError(f"{len(spice)} points from ngspice, {len(printed)} printed by ngspice -b, "
                           f"{len(ours)} from zvenar-cli, {points} expected")
    for (printed_f, printed_db, printed_rad), (our_f, our_db, our_deg) in zip(printed, ours):
        # Six significant digits printed; the phase in radians, ours in degrees within -180 to 180.
        phase_error = abs(math.remainder(math.radians(our_deg) - printed_rad, 2 * math.pi))
        if (not math.isclose(printed_f, our_f, rel_tol=1e-5) or abs(printed_db - our_db) > 1e-5 * abs(our_db) + 1e-9
                or phase_error > 1e-5 * abs(printed_rad) + 1e-9):
            raise RuntimeError(f"ngspice -b printed {printed_f} Hz, {printed_db} dB, {printed_rad} rad; "
                               f"zvenar-cli {our_f} Hz, {our_db} dB, {our_deg} degrees")
    worst = 0.0
    for (spice_f, spice_db), (our_f, our_db, _) in zip(spice, ours):
        if not math.isclose(spice_f, our_f, rel_tol=1e-9):
            raise RuntimeError(f"frequencies part: ngspice {spice_f}, zvenar-cli {our_f}")
        worst = max(worst, abs(spice_db - our_db))
        if abs(spice_db - our_db) > TOLERANCE_DB:
            raise RuntimeError(f"at {our_f} Hz: ngspice {spice_db} dB, zvenar-cli {our_db} dB")
    return points, worst, min(db for _, db, _ in ours)


def main():
    fixtures = len(sys.argv) == 3 and sys.argv[1] == "--fixtures"
    if len(sys.argv) != 2 and not fixtures:
        sys.exit("usage: ngspice_agrees.py PATH-TO-ZVENAR-CLI | --fixtures PATH-TO-FIXTURE-LADDERS")
    if shutil.which("ngspice") is None:
        sys.exit("ngspice is not installed (tools/install-deps installs it); the response cannot be checked")
    if fixtures:
        tool = sys.argv[2]
        ladders = [FixtureLadder(tool, name) for name in run([tool, "names"]).split()]
        if len(ladders) < 5:
            sys.exit(f"{tool} names only {len(ladders)} ladders")
    else:
        cli = sys.argv[1]
        cases = ([(list(d), v) for d in DESIGNS for v in VARIANTS] + [(d, v) for d in DESIGNER for v in DESIGNER_VARIANTS]
                 + [(d, v) for d, variants in BANDS for v in variants])
        ladders = [CliLadder(cli, design, variant) for design, variant in cases]
    failures = 0
    with tempfile.TemporaryDirectory() as folder:
        for ladder in ladders:
            name = ladder.name
            try:
                points, worst, lowest = compare(ladder, folder)
                print(f"ok    {name}: {points} points down to {lowest:.1f} dB, largest difference {worst:.1e} dB")
            except (RuntimeError, OSError, ValueError, IndexError) as error:
                failures += 1
                print(f"FAIL  {name}: {error}")
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
