"""The installer, silently, under wine: per machine and per user, over an older version, refused
while the program runs, both kinds side by side, and per user in a profile with Cyrillic letters
and a space in its path."""

import glob
from pathlib import Path

from .injected_abort import step_done
from .installed_programs import (MODES, NAME, entry_value, present, program_entry, run_command_line,
                                 start_menus, uninstall_entries)
from .shell_link import link_target
from .waiting import wait_until

OLDER_VERSION = "0.0.1"
OLDER_ONLY_FILE = "older-only.txt"  # a file only the older version installs


def install(session, prefix, setup, mode, failure):
    ran = prefix.wine(setup, "/S", f"/{mode}")
    if ran.code != 0:
        session.report.fail(f"{failure} (exit code {ran.code})", ran.out + ran.err)
    return ran.code


def check_installer_per_machine_and_per_user(session, prefix):
    build, report = session.build, session.report
    upgrade = build.older_setup.is_file()
    if not upgrade:
        report.fail(f"no {build.older_setup} for the upgrade test; run tools/build-windows")
    menus = start_menus(prefix)
    for mode, root in MODES:
        report.section(f"installer, /{mode}")
        # An older version first, with a file of its own; this version installed over it must leave
        # exactly its own files, one shortcut and one entry.
        older_folder = install_older_version(session, prefix, mode, root) if upgrade else None
        install(session, prefix, build.setup, mode, f"installer /{mode}")
        if upgrade:
            check_nothing_of_older_left(session, prefix, root, menus[root], older_folder)
        check_installed_copy(session, prefix, mode, root, Path(menus[root]) / f"{NAME}.lnk")


def install_older_version(session, prefix, mode, root):
    """Installs 0.0.1; its folder."""
    install(session, prefix, session.build.older_setup, mode, f"the older installer /{mode}")
    entry = program_entry(prefix, root) or {}
    folder = prefix.unix_path(entry.get("InstallLocation", ""))
    if not (present(folder) and Path(folder, OLDER_ONLY_FILE).is_file()
            and entry.get("DisplayVersion") == OLDER_VERSION):
        session.report.fail(f"the older version {OLDER_VERSION} is not installed in '{folder}'")
    step_done("older_version_installed")
    return folder


def check_nothing_of_older_left(session, prefix, root, menu, older_folder):
    left = Path(older_folder, OLDER_ONLY_FILE) if present(older_folder) else None
    left = str(left) if left and left.exists() else ""
    shortcuts = len(glob.glob(glob.escape(menu) + f"/{NAME}*.lnk")) if menu else 0
    entries = uninstall_entries(prefix, root)
    listed = sum(values.get("DisplayName") == NAME for values in entries.values())
    shown = entries.get("Zvenar", {}).get("DisplayVersion", "")
    session.report.expect(
        not left and shortcuts == 1 and listed == 1 and shown == session.build.version,
        f"over {OLDER_VERSION}: its own file gone, one shortcut, one entry, version {shown}",
        f"over {OLDER_VERSION}: left '{left}', {shortcuts} shortcuts, {listed} entries, version '{shown}'")


def check_installed_copy(session, prefix, mode, root, shortcut):
    """The shortcut's program, its entry, the program started, and the uninstaller leaving nothing."""
    report = session.report
    if not shortcut.is_file():
        report.fail(f"no shortcut {shortcut}")
        return
    target = link_target(shortcut.read_bytes())
    report.passed(f"shortcut {NAME} points to {target}")
    # The program's path on this side, asked of wine once: an empty answer would make every check
    # below look at the current folder instead.
    program = prefix.unix_path(target)
    if not program:
        report.fail(f"winepath gave no path for {target}")
        return
    report.expect(entry_value(prefix, root, "DisplayName") == NAME, f"listed in installed programs as {NAME}",
                  "no entry in the installed-programs list")
    running = session.start_program(prefix, program)
    if running:
        report.passed("the installed program started")
        check_refused_while_running(session, prefix, mode, root, program, shortcut)
        running.quit()
    folder = Path(program).parent
    prefix.wine(folder / "uninstall.exe", "/S")
    wait_until(lambda: not folder.exists() and not shortcut.exists(), 30, "the uninstaller to remove the install")
    if folder.exists() or shortcut.exists():
        report.fail("after uninstalling: " + " ".join(str(path) for path in (folder, shortcut) if path.exists()))
    elif program_entry(prefix, root) is not None:
        report.fail("the installed-programs entry is still there")
    else:
        report.passed("uninstalled: folder, shortcut and entry gone")


def check_refused_while_running(session, prefix, mode, root, program, shortcut):
    """While the program runs, neither the uninstaller (in place, _?=, to wait for its exit code)
    nor the installer again may touch the install: both end with exit code 2 and change nothing."""
    entry = program_entry(prefix, root) or {}
    quiet_uninstall, folder = entry.get("QuietUninstallString", ""), entry.get("InstallLocation", "")
    uninstall = run_command_line(prefix, f"{quiet_uninstall} _?={folder}")
    again = prefix.wine(session.build.setup, "/S", f"/{mode}").code
    session.report.expect(
        uninstall == 2 and again == 2 and Path(program).is_file() and shortcut.is_file()
        and entry_value(prefix, root, "DisplayVersion") == session.build.version,
        "while it runs: uninstaller and installer refuse (exit code 2), nothing changed",
        f"while it runs: uninstaller exit code {uninstall}, installer {again}, or something changed")


def check_installs_side_by_side(session, prefix):
    """Both kinds installed side by side; each registered quiet uninstall command, run as registered,
    removes its own install and leaves the other one whole. Then the per-user uninstaller again,
    started from its folder with no mode given, as a double-click in Explorer does: it too must know
    its own install by where it lives."""
    build, report = session.build, session.report
    report.section("installer, per machine and per user side by side")
    for mode, _ in MODES:
        install(session, prefix, build.setup, mode, f"installer /{mode}")
    menus = start_menus(prefix)
    folders = {root: prefix.unix_path(entry_value(prefix, root, "InstallLocation")) for _, root in MODES}

    def whole(root):
        return (present(folders[root]) and Path(folders[root], "zvenar.exe").is_file()
                and Path(menus[root], f"{NAME}.lnk").is_file() and entry_value(prefix, root, "DisplayName") != "")

    for gone, kept, how in (("HKCU", "HKLM", "registered"), ("HKCU", "HKLM", "its-folder"),
                            ("HKLM", "HKCU", "registered")):
        if how == "its-folder":
            install(session, prefix, build.setup, "CurrentUser", "installer /CurrentUser")
        if not whole(gone):
            report.fail(f"side by side: the {gone} install is not whole before its uninstall")
            continue
        if how == "registered":
            run_command_line(prefix, entry_value(prefix, gone, "QuietUninstallString"))
        else:
            prefix.wine(Path(folders[gone]) / "uninstall.exe", "/S")
        # The uninstaller runs on from a copy of itself in the temporary folder.
        wait_until(lambda: not present(folders[gone]), 30, f"the {gone} uninstaller to remove its folder")
        report.expect(
            not present(folders[gone]) and not Path(menus[gone], f"{NAME}.lnk").exists()
            and entry_value(prefix, gone, "DisplayName") == "" and (kept == "HKCU" or whole(kept)),
            f"{gone}, {how}: removed its own install" + (", the per-machine one whole" if kept == "HKLM" else ""),
            f"side by side: after the {gone} uninstaller ({how}), its install or the other one is not as expected")


def check_install_in_cyrillic_profile(session, prefix):
    """A per-user install for a user whose profile path has Cyrillic letters and a space: wine names
    the profile folder after $USER, in a prefix of its own."""
    report, user = session.report, prefix.user
    report.section(f"installer, /CurrentUser in the profile of «{user}»")
    install(session, prefix, session.build.setup, "CurrentUser", f"installer /CurrentUser for {user}")
    location = entry_value(prefix, "HKCU", "InstallLocation")
    folder = prefix.unix_path(location)
    shortcut = prefix.profile() / "AppData/Roaming/Microsoft/Windows/Start Menu/Programs" / f"{NAME}.lnk"
    if not (f"/users/{user}/" in folder and Path(folder, "zvenar.exe").is_file() and shortcut.is_file()):
        report.fail(f"per-user install for {user}: folder '{folder}', shortcut "
                    + ("there" if shortcut.is_file() else "missing"))
        return
    report.passed(f"installed in {location}, with its shortcut and entry")
    running = session.start_program(prefix, Path(folder) / "zvenar.exe")
    if running:
        report.passed("the installed program started")
        step_done("program_started_in_cyrillic_profile")
        running.quit()
    prefix.wine(Path(folder) / "uninstall.exe", "/CurrentUser", "/S")
    wait_until(lambda: not present(folder), 30, "the uninstaller to remove the install")
    if not present(folder) and not shortcut.exists() and entry_value(prefix, "HKCU", "DisplayName") == "":
        report.passed("uninstalled: folder, shortcut and entry gone")
    else:
        report.fail(f"after uninstalling for {user}: "
                    + " ".join(str(path) for path in (folder, shortcut) if present(str(path))))
