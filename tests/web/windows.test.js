// The About and Help windows: opened from the menu, modal, with the focus on «Закрыть» every time they
// open, closed by it or by Escape; the Help window's address is a real mail link.
import { expect, test } from "@playwright/test";
import { MainWindow, RELEASE_DATE, VERSION } from "./zvenar.js";

test("About shows the version and release date and closes", async ({ page }) => {
  await new MainWindow(page).open();
  for (const close of ["button", "Escape"]) {
    await page.getByRole("button", { name: "О программе" }).click();
    const about = page.getByRole("dialog", { name: "О программе" });
    await expect(about).toBeVisible();
    await expect(about).toContainText("Form3"); // the window's own caption
    await expect(about).toContainText(`Версия программы: ${VERSION}`);
    await expect(about).toContainText(`Выпущена: ${RELEASE_DATE}`);
    await expect(about.getByRole("group", { name: "Описание" })).toBeVisible();
    await expect(about.getByRole("button", { name: "Закрыть" })).toBeFocused();
    if (close === "button") await about.getByRole("button", { name: "Закрыть" }).click();
    else await page.keyboard.press("Escape");
    await expect(about).toBeHidden();
    await expect(page.getByRole("button", { name: "О программе" })).toBeFocused();
  }
});

test("Help shows the contacts, and its address is a mail link", async ({ page }) => {
  await new MainWindow(page).open();
  await page.getByRole("button", { name: "Справка" }).click();
  const help = page.getByRole("dialog", { name: "Справка" });
  await expect(help.getByRole("group", { name: "Что это такое?" })).toHaveText(
    /Программа для расчета ФНЧ 1-4 порядка\./);
  await expect(help.getByRole("group", { name: "Контакты" })).toContainText("ICQ: 000000000");
  const link = help.getByRole("link", { name: "zvenar@example.org" });
  await expect(link).toHaveAttribute("href", "mailto:zvenar@example.org");
  await expect(link).toHaveAccessibleDescription("Новое письмо по этому адресу в почтовой программе");
  // Closed with Escape while the address has the focus, it opens again with the focus on «Закрыть»,
  // so that Enter does not start a new message.
  await link.focus();
  await page.keyboard.press("Escape");
  await expect(help).toBeHidden();
  await page.getByRole("button", { name: "Справка" }).click();
  await expect(help.getByRole("button", { name: "Закрыть" })).toBeFocused();
  await page.keyboard.press("Enter");
  await expect(help).toBeHidden();
});

test("with nothing in a window focused, Shift+Tab goes to its last control and Tab to its first", async ({ page }) => {
  await new MainWindow(page).open();
  const help = page.getByRole("dialog", { name: "Справка" });
  for (const [key, control] of [["Shift+Tab", help.getByRole("button", { name: "Закрыть" })],
                                ["Tab", help.getByRole("link", { name: "zvenar@example.org" })]]) {
    await page.getByRole("button", { name: "Справка" }).click();
    await help.getByRole("group", { name: "Что это такое?" }).click(); // its text: no control has the focus
    await page.keyboard.press(key);
    await expect(control).toBeFocused();
    await page.keyboard.press("Escape");
    await expect(help).toBeHidden();
  }
});

test("the window's title and the menu", async ({ page }) => {
  await new MainWindow(page).open();
  await expect(page).toHaveTitle(`Звенар ${VERSION}`);
  await expect(page.getByRole("navigation", { name: "Меню" }).getByRole("button")).toHaveText(
    ["О программе", "Справка", "Характеристика", "Синтез фильтра"]);
});
