// The modal windows: About, Help, the filter's response and the designer, opened from the menu, and the
// error box. Escape closes each of them (the browser's own dialog behaviour); the focus returns to
// where it was.

// Opens a window modally with the focus on its close button (or on the control given), every time
// it opens.
export function openWindow(dialog, focus = dialog.querySelector("button")) {
  const returnFocus = document.activeElement;
  dialog.showModal();
  focus.focus();
  dialog.addEventListener("close", () => returnFocus?.focus(), { once: true });
}

// Every close button of a window closes it (every button but a download's and a command's, such as the
// designer's «Рассчитать»). Tab and Shift+Tab go round the window's own controls that can take the
// focus (shown and enabled; a box that scrolls among them), as in a desktop dialog, instead of leaving
// it for the browser's toolbar.
export function bindWindow(dialog) {
  for (const button of dialog.querySelectorAll("button:not(.download):not(.command)")) {
    button.addEventListener("click", () => dialog.close());
  }
  dialog.addEventListener("keydown", (event) => {
    if (event.key !== "Tab") return;
    const controls = [...dialog.querySelectorAll('a[href], button, input, select, [tabindex="0"]')]
      .filter((control) => !control.disabled && control.checkVisibility());
    const at = controls.indexOf(document.activeElement);
    // With nothing in the window focused (a click on its text), Tab starts at the first control and
    // Shift+Tab at the last.
    const next = at < 0 ? controls[event.shiftKey ? controls.length - 1 : 0]
                        : controls[(at + (event.shiftKey ? controls.length - 1 : 1)) % controls.length];
    event.preventDefault();
    next.focus();
  });
}

// The error box: the message under the application title, one OK button with the focus. Resolves
// when the box is closed (OK, Enter or Escape).
export function showError(message) {
  const box = document.getElementById("ErrorBox");
  box.querySelector("#ErrorBox-text").textContent = message;
  const closed = new Promise((resolve) => box.addEventListener("close", resolve, { once: true }));
  openWindow(box);
  return closed;
}
