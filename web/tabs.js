// A tab list with automatic activation: the selected tab alone is in the keyboard order; Left and Right
// move to the previous and next tab (wrapping), Home and End to the first and last, and a tab shows its
// page as soon as it gets the focus. Returns { select(tab) }, which shows a tab's page without moving
// the focus.
export function activateTabs(tablist) {
  const tabs = [...tablist.querySelectorAll('[role="tab"]')];

  function select(chosen, moveFocus) {
    for (const tab of tabs) {
      const selected = tab === chosen;
      tab.setAttribute("aria-selected", String(selected));
      tab.tabIndex = selected ? 0 : -1;
      document.getElementById(tab.getAttribute("aria-controls")).hidden = !selected;
    }
    if (moveFocus) chosen.focus();
  }

  for (const [index, tab] of tabs.entries()) {
    tab.addEventListener("click", () => select(tab, false));
    tab.addEventListener("keydown", (event) => {
      const next = {
        ArrowLeft: tabs[(index + tabs.length - 1) % tabs.length],
        ArrowRight: tabs[(index + 1) % tabs.length],
        Home: tabs[0],
        End: tabs[tabs.length - 1],
      }[event.key];
      if (next) {
        event.preventDefault();
        select(next, true);
      }
    });
  }
  return { select: (tab) => select(tab, false) };
}
