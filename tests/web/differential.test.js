// The page's calculation and zvenar-cli give the same bytes for the same lines: 10,000 generated lines
// (every order, valid and broken number texts, bad orders) with "." and with ",". The page's part goes
// through the page's own module in the browser; the lines are framed as zvenar-cli frames them.
import { expect, test } from "@playwright/test";
import { execFileSync } from "node:child_process";
import { existsSync } from "node:fs";
import { fileURLToPath } from "node:url";
import { MainWindow } from "./zvenar.js";

const root = fileURLToPath(new URL("../..", import.meta.url));
const cli = process.env.ZVENAR_CLI ?? `${root}/build/dev/cli/zvenar-cli`;
const LINES = Number(process.env.ZVENAR_DIFFERENTIAL_LINES ?? 10_000);

test.setTimeout(180_000);

for (const mark of [".", ","]) {
  test(`page and zvenar-cli agree with "${mark}"`, async ({ page }) => {
    test.skip(!existsSync(cli), `no ${cli}: build it first (tools/test does)`);
    const corpus = execFileSync("python3", [`${root}/tools/portability/make_corpus.py`, String(LINES), "1515"]);
    const expected = execFileSync(cli, ["--decimal-mark", mark], { input: corpus, maxBuffer: 1 << 26 });
    await new MainWindow(page).open();
    const produced = await page.evaluate(async ({ text, mark }) => {
      const { loadCalculation } = await import("./calculation.js");
      const calculation = await loadCalculation();
      const out = [];
      for (const line of text.split("\n").slice(0, -1)) {
        const fields = line.split("\t");
        if (fields.length !== 3) {
          out.push("error\tBadLine\tExpected ORDER<TAB>FREQUENCY<TAB>RESISTANCE.");
          continue;
        }
        // A bad order goes to the page's entry as it is (a non-digit as 0), which must report it
        // with zvenar-cli's class and message.
        const order = /^[0-9]$/.test(fields[0]) ? Number(fields[0]) : 0;
        const result = calculation.calculate(order, fields[1], fields[2], mark);
        out.push(result.texts ? result.texts.join("\t") : `error\t${result.errorClass}\t${result.message}`);
      }
      return out.join("\n") + "\n";
    }, { text: corpus.toString("utf8"), mark });
    const lines = produced.split("\n");
    const expectedLines = expected.toString("utf8").split("\n");
    expect(lines.length).toBe(LINES + 1);
    const firstDifference = lines.findIndex((line, i) => line !== expectedLines[i]);
    expect(firstDifference, `line ${firstDifference + 1}: ${lines[firstDifference]}`).toBe(-1);
    expect(Buffer.from(produced, "utf8").equals(expected)).toBe(true);
  });
}
