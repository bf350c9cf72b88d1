import { firstFrame, launchBrowser, phone, startServer } from "./harness.mjs";
const browser = await launchBrowser();
const server = await startServer(process.argv[2]);
const totals = new Map();
for (let i = 0; i < 5; i++) {
  const context = await browser.newContext(phone);
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  await cdp.send("Profiler.enable");
  await cdp.send("Profiler.setSamplingInterval", { interval: 100 });
  await cdp.send("Profiler.start");
  await page.goto(server.url);
  await firstFrame(page);
  const { profile } = await cdp.send("Profiler.stop");
  const first = await page.evaluate(() => performance.getEntriesByName("velquor-first-frame")[0].startTime);
  // self time per function name
  const byId = new Map(profile.nodes.map((n) => [n.id, n]));
  const self = new Map();
  const dt = profile.timeDeltas;
  for (let k = 0; k < profile.samples.length; k++) {
    const n = byId.get(profile.samples[k]);
    const name = `${n.callFrame.functionName || "(anon)"} ${n.callFrame.url.split("/").pop()}`;
    self.set(name, (self.get(name) ?? 0) + (dt[k] ?? 0) / 1000);
  }
  for (const [k, v] of self) totals.set(k, (totals.get(k) ?? 0) + v / 5);
  console.log("first frame", first.toFixed(0));
  await context.close();
}
const sorted = [...totals].sort((a, b) => b[1] - a[1]).slice(0, 40);
for (const [k, v] of sorted) console.log(v.toFixed(2).padStart(8), k);
await server.stop(); await browser.close();
