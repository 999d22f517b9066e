// The web page's tests in Debian's Chromium, headless, against the site that tools/build-web wrote to
// build/web, served by tools/serve-web. Nothing is downloaded at run time.
import { defineConfig } from "@playwright/test";
import { fileURLToPath } from "node:url";

const root = fileURLToPath(new URL("../..", import.meta.url));
const port = Number(process.env.ZVENAR_WEB_PORT ?? 8765);

export const chromiumLaunch = {
  executablePath: process.env.ZVENAR_CHROMIUM ?? "/usr/bin/chromium",
  // Chromium's own calls home fail on a closed network, many at a time: keep it from trying.
  args: ["--no-sandbox", "--disable-gpu", "--disable-background-networking", "--disable-component-update",
         "--disable-sync", "--disable-quic", "--no-first-run"],
};

export default defineConfig({
  testDir: ".",
  testMatch: "*.test.js",
  outputDir: `${root}/build/web-test-results`,
  fullyParallel: true,
  workers: 2,
  reporter: [["list"]],
  timeout: 60_000,
  use: {
    baseURL: `http://127.0.0.1:${port}/`,
    browserName: "chromium",
    launchOptions: chromiumLaunch,
    locale: "en-US",
    viewport: { width: 800, height: 600 },
    serviceWorkers: "block", // the offline tests allow them for themselves
  },
  webServer: {
    command: `${root}/tools/serve-web ${port}`,
    url: `http://127.0.0.1:${port}/index.html`,
    reuseExistingServer: false,
    stdout: "ignore",
  },
});
