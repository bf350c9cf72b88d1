// What `make serve` (web/serve.py) answers for the built site, asked over
// plain HTTP with no browser: the headers a host should send, the
// precompressed copies chosen by Accept-Encoding, files named by their
// content, and no way out of the site.
import assert from "node:assert/strict";
import { createHash } from "node:crypto";
import { cpSync, mkdtempSync, readFileSync, readdirSync, rmSync, symlinkSync } from "node:fs";
import { request } from "node:http";
import { tmpdir } from "node:os";
import path from "node:path";
import { after, before, test } from "node:test";
import { brotliDecompressSync, gunzipSync } from "node:zlib";

import { siteDir, startServer } from "./harness.mjs";

let server;

before(async () => {
  server = await startServer();
});

after(() => server?.stop());

// One raw request: the path goes out exactly as given (no "..", no
// percent-decoding taken out on the way).
function ask(target, { method = "GET", headers = {}, to = server } = {}) {
  const { hostname, port } = new URL(to.url);
  return new Promise((resolve, reject) => {
    const asked = request({ hostname, port, path: target, method, headers }, (response) => {
      const chunks = [];
      response.on("data", (chunk) => chunks.push(chunk));
      response.on("end", () => resolve({ status: response.statusCode, headers: response.headers, body: Buffer.concat(chunks) }));
    });
    asked.on("error", reject);
    asked.end();
  });
}

const siteFiles = readdirSync(siteDir).filter((name) => !/\.(br|gz)$/.test(name));
const unhashed = new Set(["index.html", "sw.js"]);
const hashedFiles = siteFiles.filter((name) => !unhashed.has(name));

test("every file but the page and the worker is named by its content", () => {
  assert.ok(hashedFiles.length >= 8, `the site holds ${siteFiles.join(", ")}`);
  for (const name of hashedFiles) {
    const digest = createHash("sha256").update(readFileSync(path.join(siteDir, name))).digest("hex").slice(0, 12);
    assert.match(name, new RegExp(`\\.${digest}\\.[a-z0-9]+$`), `${name} is named by its content`);
  }
  // The worker caches exactly that set and the page.
  const worker = readFileSync(path.join(siteDir, "sw.js"), "utf8");
  const listed = JSON.parse(`[${/const FILES = \[(.*)\];/.exec(worker)[1]}]`);
  assert.deepEqual(listed.sort(), ["./", ...hashedFiles].sort());
});

test("the page names its icons, manifest and scripts by their hashed names", () => {
  const page = readFileSync(path.join(siteDir, "index.html"), "utf8");
  for (const name of hashedFiles.filter((file) => /\.(js|css|webmanifest)$/.test(file) || file.startsWith("apple-touch-icon")))
    assert.ok(page.includes(name), `index.html names ${name}`);
  // The wasm is fetched by the start-up script in the page, by its hashed
  // name; the page's policy lets exactly its own scripts run.
  assert.ok(!siteFiles.some((file) => file.startsWith("boot.")), "the start-up script is in the page");
  const scripts = [...page.matchAll(/<script>(.*?)<\/script>/gs)].map(([, code]) => code);
  assert.ok(scripts.some((code) => code.includes(hashedFiles.find((file) => file.endsWith(".wasm")))), "the page names the wasm");
  const policy = /<meta http-equiv="Content-Security-Policy" content="([^"]*)">/.exec(page)[1];
  const allowed = [...policy.matchAll(/'sha256-([^']+)'/g)].map(([, hash]) => hash);
  assert.deepEqual(allowed, scripts.map((code) => createHash("sha256").update(code).digest("base64")));
  assert.match(page, /<html lang="en" data-version="[0-9a-f]{16}">/);
  assert.match(page, /<link rel="apple-touch-icon" sizes="180x180" href="apple-touch-icon\.[0-9a-f]{12}\.png">/);
  assert.match(page, /<noscript>.*needs JavaScript.*<\/noscript>/s);
  const manifest = JSON.parse(readFileSync(path.join(siteDir, hashedFiles.find((file) => file.endsWith(".webmanifest"))), "utf8"));
  assert.equal(manifest.id, "./");
  assert.equal(manifest.orientation, "any");
  const maskable = manifest.icons.find((icon) => icon.purpose === "maskable");
  assert.ok(maskable && hashedFiles.includes(maskable.src), "a maskable icon of the site");
});

test("the page and the worker are asked for again, hashed files kept for a year", async () => {
  for (const target of ["/", "/index.html", "/sw.js"]) assert.equal((await ask(target)).headers["cache-control"], "no-cache", target);
  for (const name of hashedFiles)
    assert.equal((await ask(`/${name}`)).headers["cache-control"], "public, max-age=31536000, immutable", name);
});

test("every answer has its type, nosniff and a policy that allows only the game's own files", async () => {
  const types = {
    html: "text/html; charset=utf-8",
    js: "text/javascript; charset=utf-8",
    css: "text/css; charset=utf-8",
    wasm: "application/wasm",
    webmanifest: "application/manifest+json",
    png: "image/png",
  };
  for (const name of siteFiles) {
    const { status, headers } = await ask(`/${name}`);
    assert.equal(status, 200, name);
    assert.equal(headers["content-type"], types[name.split(".").pop()], name);
    assert.equal(headers["x-content-type-options"], "nosniff", name);
    const policy = headers["content-security-policy"];
    assert.match(policy, /default-src 'self'/);
    assert.match(policy, /frame-ancestors 'none'/);
    assert.doesNotMatch(policy, /'unsafe-inline'|'unsafe-eval'|\*|https?:/);
  }
  const missing = await ask("/no-such-file.js");
  assert.equal(missing.status, 404);
  assert.equal(missing.headers["x-content-type-options"], "nosniff");
});

test("the smallest copy that Accept-Encoding allows is sent, the same bytes once unpacked", async () => {
  const cases = [
    { accept: "gzip, deflate, br", encoding: "br" },
    { accept: "br;q=1.0, gzip;q=0.5", encoding: "br" },
    { accept: "gzip", encoding: "gzip" },
    { accept: "br;q=0, gzip", encoding: "gzip" },
    { accept: "*", encoding: "br" },
    { accept: "identity", encoding: undefined },
    { accept: "gzip;q=0, br;q=0", encoding: undefined },
    { accept: undefined, encoding: undefined },
  ];
  const unpack = { br: brotliDecompressSync, gzip: gunzipSync, undefined: (body) => body };
  for (const name of siteFiles.filter((file) => /\.(html|js|css|wasm|webmanifest)$/.test(file))) {
    const original = readFileSync(path.join(siteDir, name));
    for (const { accept, encoding } of cases) {
      const { headers, body } = await ask(`/${name}`, { headers: accept ? { "Accept-Encoding": accept } : {} });
      assert.equal(headers["content-encoding"], encoding, `${name} for "${accept}"`);
      assert.equal(headers.vary, "Accept-Encoding", name);
      assert.ok(unpack[encoding](body).equals(original), `${name} for "${accept}" unpacks to the file`);
      if (encoding === "br") assert.ok(body.length < original.length / 2 || original.length < 2000, `${name} is compressed`);
    }
  }
  // An image is sent as it is: there is nothing to gain.
  const icon = await ask(`/${hashedFiles.find((file) => file.endsWith(".png"))}`, { headers: { "Accept-Encoding": "br, gzip" } });
  assert.equal(icon.headers["content-encoding"], undefined);
});

test("a path out of the site is refused", async () => {
  for (const target of ["/../index.html", "/%2e%2e/index.html", "/..%2findex.html", "/a/../../etc/passwd", "/..\\index.html", "/%00"])
    assert.equal((await ask(target)).status, 400, target);
  // A link inside the site that leads out of it is not followed.
  const site = mkdtempSync(path.join(tmpdir(), "velquor-site-"));
  try {
    cpSync(path.join(siteDir, "index.html"), path.join(site, "index.html"));
    symlinkSync("/etc/hostname", path.join(site, "outside.txt"));
    const own = await startServer(site);
    try {
      assert.equal((await ask("/outside.txt", { to: own })).status, 404);
      assert.equal((await ask("/", { to: own })).status, 200);
    } finally {
      await own.stop();
    }
  } finally {
    rmSync(site, { recursive: true, force: true });
  }
});

test("a revalidation of an unchanged page is answered 304 without a body", async () => {
  const first = await ask("/");
  const again = await ask("/", { headers: { "If-Modified-Since": first.headers["last-modified"] } });
  assert.equal(again.status, 304);
  assert.equal(again.body.length, 0);
  const tagged = await ask("/", { headers: { "If-None-Match": first.headers.etag } });
  assert.equal(tagged.status, 304);
});
