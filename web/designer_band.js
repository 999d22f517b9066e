// The designer's tolerance run, in a worker of its own: a thousand analyses of the design, which would
// hold the page for up to a second. It designs the same form with the same module as the page did, so
// its band is the band of the design shown, and answers each message { run, form, decimalMark,
// seriesTolerance } with { run, numbers } (null when the form does not design).
import { analysisModule } from "./analysis_module.js";

self.addEventListener("message", async ({ data }) => {
  let numbers = null;
  try {
    const designer = await analysisModule();
    designer.setForm(data.form);
    numbers = designer.band(data.decimalMark, data.seriesTolerance);
  } finally {
    self.postMessage({ run: data.run, numbers }, numbers ? [numbers.buffer] : []);
  }
});
