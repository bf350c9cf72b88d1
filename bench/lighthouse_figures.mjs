// The first load as Lighthouse 12 sees it on a phone (its mobile preset:
// simulated slow network and a four times slower processor), in Debian's
// chromium with the figures' GPU flags (bench/gpu_flags.mjs): the Performance
// score, Total Blocking Time and the largest contentful paint, and the
// Accessibility score with the audits that failed. Called by
// bench/web_figures.mjs with the served site.
import * as chromeLauncher from "chrome-launcher";
import lighthouse from "lighthouse";

import { gpuFlags } from "./gpu_flags.mjs";

export async function lighthouseFigures(url) {
  const chrome = await chromeLauncher.launch({
    chromePath: process.env.CHROME_PATH ?? "/usr/bin/chromium",
    chromeFlags: ["--headless=new", "--no-sandbox", "--disable-background-networking", "--no-first-run", ...gpuFlags],
  });
  try {
    const { lhr } = await lighthouse(url, {
      port: chrome.port,
      onlyCategories: ["performance", "accessibility"],
      logLevel: "error",
    });
    const numeric = (audit) => lhr.audits[audit].numericValue;
    return {
      performance: lhr.categories.performance.score === null ? null : lhr.categories.performance.score * 100,
      tbt: numeric("total-blocking-time"),
      lcp: numeric("largest-contentful-paint"),
      accessibility: lhr.categories.accessibility.score === null ? null : lhr.categories.accessibility.score * 100,
      accessibilityFailures: lhr.categories.accessibility.auditRefs
        .filter((ref) => ref.weight > 0 && lhr.audits[ref.id].score !== null && lhr.audits[ref.id].score < 1)
        .map((ref) => ref.id),
      error: lhr.runtimeError?.code,
    };
  } finally {
    await chrome.kill();
  }
}
