// The three browser engines a phone uses, each driven by its own client and
// each behind the same small `Phone` (one fresh browser profile with one page):
//   chromium  Debian's Chromium through playwright-core (DevTools protocol)
//   firefox   Debian's Firefox ESR through puppeteer-core over WebDriver BiDi;
//             it offers WebGL2 only with a display, so it runs on our own Xvfb
//   webkit    Debian's WebKitGTK MiniBrowser through WebKitWebDriver and
//             selenium-webdriver, on our own Xvfb; it takes its language from
//             the process locale, so each language gets its own driver
// What an engine's client cannot do is said by its `can` flags, and a test
// that needs one says why it leaves that engine out. Where `can.kill`, the
// engine also starts a browser of its own on a profile folder
// (phoneOnProfile), which a test can kill and start again on it.
import { spawn, spawnSync } from "node:child_process";
import { accessSync, constants, mkdtempSync, readdirSync, readFileSync, rmSync } from "node:fs";
import { connect, createServer } from "node:net";
import { tmpdir } from "node:os";
import path from "node:path";
import { chromium } from "playwright-core";
import puppeteer from "puppeteer-core";
import { Builder, Capabilities, Key } from "selenium-webdriver";

// A phone held upright: 360 x 640 CSS pixels at twice the density, touch only.
export const phoneScreen = { width: 360, height: 640, pixelRatio: 2 };
// A desktop browser (newPhone({ desktop: true })): a 1280 x 800 window, a
// mouse and no touch screen.
export const desktopScreen = { width: 1280, height: 800, pixelRatio: 1 };

export function onPath(program) {
  for (const dir of (process.env.PATH ?? "").split(path.delimiter)) {
    const candidate = path.join(dir, program);
    try {
      accessSync(candidate, constants.X_OK);
      return candidate;
    } catch {
      // not in this folder
    }
  }
  throw new Error(`${program} is not on PATH (tools/setup.sh installs it)`);
}

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// What every engine's page does the same way on top of evaluate().
class Phone {
  // Every phone not yet closed, so that a failed test leaves none open
  // (WebKitWebDriver allows one session at a time).
  static open = new Set();

  constructor() {
    Phone.open.add(this);
  }

  async close() {
    Phone.open.delete(this);
    await this.closeBrowser();
  }

  static async closeAll() {
    for (const phone of [...Phone.open]) await phone.close().catch(() => {});
  }

  // Page errors and console errors seen so far, or null where the client
  // cannot hear the console (WebKitWebDriver has no log endpoint).
  problems = [];

  // Runs `fn(arg)` in the page until it returns something truthy.
  async waitFor(fn, arg, { timeout = 30000 } = {}) {
    const until = Date.now() + timeout;
    for (;;) {
      const value = await this.evaluate(fn, arg).catch((error) => {
        // A page being replaced answers nothing for a moment.
        if (Date.now() > until) throw error;
        return undefined;
      });
      if (value) return value;
      if (Date.now() > until) throw new Error(`timed out waiting for ${fn}`);
      await sleep(20);
    }
  }
}

// ---- Chromium: playwright-core ------------------------------------------

// What playwright-core's and puppeteer-core's pages do alike.
class PagePhone extends Phone {
  constructor(context, page) {
    super();
    this.context = context;
    this.page = page;
    page.on("pageerror", (error) => this.problems.push(String(error)));
    page.on("console", (message) => {
      if (message.type() === "error" && !this.harmless(message)) this.problems.push(message.text());
      this.onConsole?.(message.text());
    });
  }
  harmless() {
    return false;
  }
  goto(url) {
    return this.page.goto(url);
  }
  reload() {
    return this.page.reload();
  }
  back() {
    return this.page.goBack();
  }
  evaluate(fn, arg) {
    return this.page.evaluate(fn, arg);
  }
  tap(x, y) {
    return this.page.touchscreen.tap(x, y);
  }
  get mouse() {
    const { mouse } = this.page;
    return {
      move: (x, y) => mouse.move(x, y),
      down: () => mouse.down(),
      up: () => mouse.up(),
      click: (x, y) => mouse.click(x, y),
      wheel: (deltaY) => this.wheel(mouse, deltaY),
    };
  }
  press(key) {
    return this.page.keyboard.press(key);
  }
  // `key` with Control held.
  async pressWithControl(key) {
    await this.page.keyboard.down("Control");
    await this.page.keyboard.press(key);
    await this.page.keyboard.up("Control");
  }
  screenshot() {
    return this.page.screenshot();
  }
  bringToFront() {
    return this.page.bringToFront();
  }
  closeBrowser() {
    return this.context.close();
  }
}

class PlaywrightPhone extends PagePhone {
  // Chromium asks for an icon for a page that names none, such as the text
  // page fillStore() visits; its "not found" is no fault of the game.
  harmless(message) {
    return message.location().url.endsWith("/favicon.ico");
  }
  wheel(mouse, deltaY) {
    return mouse.wheel(0, deltaY);
  }
  beforeEveryPage(fn, arg) {
    return this.context.addInitScript(fn, arg);
  }
  async touchPath(moves, betweenFrames) {
    const session = await this.context.newCDPSession(this.page);
    const points = (frame) => frame.map(([x, y], id) => ({ x, y, id }));
    await session.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: points(moves[0]) });
    for (const frame of moves.slice(1)) {
      await session.send("Input.dispatchTouchEvent", { type: "touchMove", touchPoints: points(frame) });
      await betweenFrames();
    }
    await session.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
    await session.detach();
  }
  // Another tab of the same browser profile, as a player opens one; every
  // page of a headless Chromium is shown, so `window` changes nothing.
  async newTab() {
    const tab = new PlaywrightPhone(this.context, await this.context.newPage());
    tab.closeBrowser = () => tab.page.close();
    return tab;
  }
  resize(width, height) {
    return this.page.setViewportSize({ width, height });
  }
  // One DevTools command for this page (the site's storage quota, its data).
  async devtools(method, params) {
    const session = await this.context.newCDPSession(this.page);
    try {
      return await session.send(method, params);
    } finally {
      await session.detach();
    }
  }
  async throttle(conditions) {
    const session = await this.context.newCDPSession(this.page);
    await session.send("Network.enable");
    await session.send("Network.emulateNetworkConditions", conditions);
  }
  // The page's network log from now on, as it fills: each finished answer's
  // address and the bytes it took on the wire, headers included.
  async recordNetwork() {
    const session = await this.context.newCDPSession(this.page);
    const addresses = new Map();
    const received = [];
    session.on("Network.requestWillBeSent", ({ requestId, request }) => addresses.set(requestId, request.url));
    session.on("Network.loadingFinished", ({ requestId, encodedDataLength }) =>
      received.push({ url: addresses.get(requestId), bytes: encodedDataLength }),
    );
    await session.send("Network.enable");
    return received;
  }

}

// The browser process that runs on the profile folder `dir` (its children
// name it too, with a --type of their own).
function browserOnProfile(dir) {
  for (const pid of readdirSync("/proc").filter((name) => /^\d+$/.test(name))) {
    let args;
    try {
      args = readFileSync(`/proc/${pid}/cmdline`, "utf8").split("\0");
    } catch {
      continue;  // ended meanwhile
    }
    if (args.includes(`--user-data-dir=${dir}`) && !args.some((arg) => arg.startsWith("--type="))) return Number(pid);
  }
  throw new Error(`no browser runs on ${dir}`);
}

// `flags` go on Chromium's command line after its own.
async function launchChromium({ flags = [] } = {}) {
  // The machine has no network: keep Chromium from trying to reach one.
  const options = {
    executablePath: onPath("chromium"),
    args: [
      "--disable-background-networking",
      "--disable-component-update",
      "--disable-sync",
      "--no-first-run",
      "--disable-quic",
      ...flags,
    ],
  };
  const browser = await chromium.launch(options);
  const contextOptions = ({ locale = "en-US", pixelRatio = phoneScreen.pixelRatio, desktop = false, touch = !desktop }) => {
    const screen = desktop ? desktopScreen : { ...phoneScreen, pixelRatio };
    return {
      viewport: { width: screen.width, height: screen.height },
      deviceScaleFactor: screen.pixelRatio,
      isMobile: !desktop,
      hasTouch: touch,
      locale,
    };
  };
  return {
    name: "chromium",
    can: {
      pinch: true,
      beforeEveryPage: true,
      throttle: true,
      pixelRatio: true,
      phoneSize: true,
      kill: true,
      devtools: true,
      storageLimit: false,
    },
    // `touch` gives a desktop-sized screen a touch screen too (a tablet held sideways).
    async newPhone(phoneOptions = {}) {
      const context = await browser.newContext(contextOptions(phoneOptions));
      return new PlaywrightPhone(context, await context.newPage());
    },
    // A phone of a browser of its own on the profile folder `dir`, kept when
    // the browser ends; kill() ends that browser at once (SIGKILL).
    async phoneOnProfile(dir) {
      const context = await chromium.launchPersistentContext(dir, { ...options, ...contextOptions({}) });
      const phone = new PlaywrightPhone(context, context.pages()[0] ?? (await context.newPage()));
      const pid = browserOnProfile(dir);
      phone.kill = async () => {
        const ended = new Promise((resolve) => context.once("close", resolve));
        process.kill(pid, "SIGKILL");
        await ended;
        Phone.open.delete(phone);
      };
      return phone;
    },
    close: () => browser.close(),
  };
}

// ---- Firefox: puppeteer-core over WebDriver BiDi --------------------------

class PuppeteerPhone extends PagePhone {
  wheel(mouse, deltaY) {
    return mouse.wheel({ deltaY });
  }
  beforeEveryPage(fn, arg) {
    return this.page.evaluateOnNewDocument(fn, arg);
  }
  async touchPath(moves, betweenFrames) {
    const fingers = [];
    for (const [x, y] of moves[0]) fingers.push(await this.page.touchscreen.touchStart(x, y));
    for (const frame of moves.slice(1)) {
      for (const [i, [x, y]] of frame.entries()) await fingers[i].move(x, y);
      await betweenFrames();
    }
    for (const finger of fingers) await finger.end();
  }
  // With `window`, in a window of its own, as a player puts two side by side:
  // shown at once, both get animation frames.
  async newTab({ window = false } = {}) {
    const tab = new PuppeteerPhone(this.context, await this.context.newPage({ type: window ? "window" : "tab" }));
    tab.viewport = this.viewport;
    await tab.page.setViewport(tab.viewport);
    tab.closeBrowser = () => tab.page.close();
    return tab;
  }
  resize(width, height) {
    return this.page.setViewport({ ...this.viewport, width, height });
  }

}

async function launchFirefox(display) {
  const launch = (locale, more = {}, prefs = {}) =>
    puppeteer.launch({
      browser: "firefox",
      executablePath: onPath("firefox-esr"),
      protocol: "webDriverBiDi",
      headless: false,
      env: { ...process.env, DISPLAY: display },
      extraPrefsFirefox: {
        "intl.accept_languages": locale,
        // Touch events, as on a phone; without them a touch action
        // reaches the page as pointer events only.
        "dom.w3c_touch_events.enabled": 1,
        ...prefs,
      },
      ...more,
    });
  // One browser per language (Firefox's is a preference) and storage limit.
  const browsers = new Map();
  const browserFor = (locale, storageLimitKB) => {
    const key = `${locale} ${storageLimitKB ?? ""}`;
    const prefs = storageLimitKB ? { "dom.quotaManager.temporaryStorage.fixedLimit": storageLimitKB } : {};
    if (!browsers.has(key)) browsers.set(key, launch(locale, {}, prefs));
    return browsers.get(key);
  };
  const phoneOn = async (context, page, { pixelRatio = phoneScreen.pixelRatio, desktop = false } = {}) => {
    const phone = new PuppeteerPhone(context, page);
    const screen = desktop ? desktopScreen : { ...phoneScreen, pixelRatio };
    phone.viewport = {
      width: screen.width,
      height: screen.height,
      deviceScaleFactor: screen.pixelRatio,
      isMobile: !desktop,
      hasTouch: !desktop,
    };
    await page.setViewport(phone.viewport);
    return phone;
  };
  await browserFor("en-US");
  return {
    name: "firefox",
    can: {
      pinch: true,
      beforeEveryPage: true,
      throttle: false,
      pixelRatio: true,
      phoneSize: true,
      kill: true,
      devtools: false,
      storageLimit: true,
    },
    // `storageLimitKB` sets the storage every site of its browser shares.
    async newPhone({ locale = "en-US", storageLimitKB, ...options } = {}) {
      const context = await (await browserFor(locale, storageLimitKB)).createBrowserContext();
      return phoneOn(context, await context.newPage(), options);
    },
    // A phone of a browser of its own on the profile folder `dir`, kept when
    // the browser ends; kill() ends that browser at once (SIGKILL).
    async phoneOnProfile(dir) {
      const browser = await launch("en-US", { userDataDir: dir });
      const context = browser.defaultBrowserContext();
      const phone = await phoneOn(context, (await context.pages())[0] ?? (await context.newPage()));
      phone.closeBrowser = () => browser.close();
      phone.kill = async () => {
        const ended = new Promise((resolve) => browser.process().once("exit", resolve));
        browser.process().kill("SIGKILL");
        await ended;
        Phone.open.delete(phone);
      };
      return phone;
    },
    async close() {
      for (const browser of browsers.values()) await (await browser).close();
    },
  };
}

// ---- WebKit: WebKitWebDriver and selenium-webdriver -----------------------

class SeleniumPhone extends Phone {
  problems = null;
  constructor(driver) {
    super();
    this.driver = driver;
  }
  goto(url) {
    return this.driver.get(url);
  }
  reload() {
    return this.driver.navigate().refresh();
  }
  back() {
    return this.driver.navigate().back();
  }
  evaluate(fn, arg) {
    return this.driver.executeScript(`return (${fn}).apply(null, arguments)`, arg);
  }
  // WebKit turns touch actions into mouse events: a mouse does the same.
  tap(x, y) {
    return this.driver
      .actions({ async: true })
      .move({ x: Math.round(x), y: Math.round(y), origin: "viewport" })
      .press()
      .release()
      .perform();
  }
  get mouse() {
    const at = (x, y) => ({ x: Math.round(x), y: Math.round(y), origin: "viewport" });
    const act = () => this.driver.actions({ async: true });
    return {
      move: (x, y) => {
        this.pointer = [Math.round(x), Math.round(y)];
        return act().move(at(x, y)).perform();
      },
      down: () => act().press().perform(),
      up: () => act().release().perform(),
      click: (x, y) => act().move(at(x, y)).press().release().perform(),
      // At the place the last move went to.
      wheel: (deltaY) => act().scroll(...this.pointer, 0, deltaY).perform(),
    };
  }
  press(key) {
    const named = Key[key.toUpperCase()] ?? Key[{ Backspace: "BACK_SPACE" }[key]] ?? key;
    return this.driver.actions({ async: true }).sendKeys(named).perform();
  }
  pressWithControl(key) {
    return this.driver.actions({ async: true }).keyDown(Key.CONTROL).sendKeys(key).keyUp(Key.CONTROL).perform();
  }
  async touchPath(moves, betweenFrames) {
    if (moves[0].length > 1) throw new Error("WebKitWebDriver has one pointer: no pinch");
    const at = ([[x, y]]) => ({ x: Math.round(x), y: Math.round(y), origin: "viewport" });
    await this.driver.actions({ async: true }).move(at(moves[0])).press().perform();
    for (const frame of moves.slice(1)) {
      await this.driver.actions({ async: true }).move(at(frame)).perform();
      await betweenFrames();
    }
    await this.driver.actions({ async: true }).release().perform();
  }
  async screenshot() {
    return Buffer.from(await this.driver.takeScreenshot(), "base64");
  }
  resize(width, height) {
    // The window's outer size: MiniBrowser's toolbar takes part of it.
    return this.driver.manage().window().setRect({ width, height });
  }
  closeBrowser() {
    return this.driver.quit();
  }
}

function freePort() {
  return new Promise((resolve, reject) => {
    const server = createServer();
    server.once("error", reject);
    server.listen(0, "127.0.0.1", () => {
      const { port } = server.address();
      server.close(() => resolve(port));
    });
  });
}

// WebKitGTK reads its language from the process locale; this machine may
// have none but C installed, so the ones the tests ask for are compiled into
// a folder of our own (LOCPATH) with Debian's localedef.
function localeFolder() {
  const folder = mkdtempSync(path.join(tmpdir(), "velquor-locales-"));
  return {
    folder,
    make(locale) {
      const name = locale.replace("-", "_");
      const made = spawnSync("localedef", ["-i", name, "-f", "UTF-8", path.join(folder, `${name}.UTF-8`)]);
      if (made.status !== 0) throw new Error(`localedef cannot make ${name}.UTF-8: ${made.stderr}`);
      return name;
    },
    remove: () => rmSync(folder, { recursive: true, force: true }),
  };
}

async function waitForPort(port) {
  for (let tries = 0; tries < 200; tries++) {
    const open = await new Promise((resolve) => {
      const socket = connect(port, "127.0.0.1", () => {
        socket.end();
        resolve(true);
      });
      socket.once("error", () => resolve(false));
    });
    if (open) return;
    await sleep(25);
  }
  throw new Error(`nothing answers on port ${port}`);
}

// Debian's webkit2gtk-driver brings MiniBrowser in the library folder.
function miniBrowserPath() {
  const multiarch = spawnSync("gcc", ["-print-multiarch"], { encoding: "utf8" }).stdout.trim() || "x86_64-linux-gnu";
  return `/usr/lib/${multiarch}/webkit2gtk-4.1/MiniBrowser`;
}

async function launchWebKit(display) {
  const locales = localeFolder();
  const drivers = new Map();  // one WebKitWebDriver per language
  const driverFor = (locale) => {
    if (!drivers.has(locale))
      drivers.set(
        locale,
        (async () => {
          const port = await freePort();
          const name = locales.make(locale);
          const driver = spawn(onPath("WebKitWebDriver"), [`--port=${port}`], {
            stdio: "ignore",
            env: { ...process.env, DISPLAY: display, LOCPATH: locales.folder, LC_ALL: `${name}.UTF-8`, LANGUAGE: name },
          });
          await waitForPort(port);
          return { url: `http://127.0.0.1:${port}`, driver };
        })(),
      );
    return drivers.get(locale);
  };
  await driverFor("en-US");
  const miniBrowser = miniBrowserPath();
  return {
    name: "webkit",
    // MiniBrowser's window has the display's pixel ratio (1 on Xvfb) and a
    // toolbar: its page is smaller than the phone's screen.
    can: {
      pinch: false,
      beforeEveryPage: false,
      throttle: false,
      pixelRatio: false,
      phoneSize: false,
      kill: false,
      devtools: false,
      storageLimit: false,
    },
    async newPhone({ locale = "en-US", desktop = false } = {}) {
      const capabilities = new Capabilities({
        browserName: "MiniBrowser",
        "webkitgtk:browserOptions": { binary: miniBrowser, args: ["--automation"] },
      });
      const driver = await new Builder()
        .usingServer((await driverFor(locale)).url)
        .withCapabilities(capabilities)
        .build();
      const phone = new SeleniumPhone(driver);
      const screen = desktop ? desktopScreen : phoneScreen;
      await phone.resize(screen.width, screen.height);
      return phone;
    },
    async close() {
      for (const driver of drivers.values()) (await driver).driver.kill();
      locales.remove();
    },
  };
}

// ---- A display of our own for the engines that need one -------------------

// Starts Xvfb on a free display number (it picks one and says which), so
// that engines run side by side each on its own.
async function startDisplay() {
  const xvfb = spawn(onPath("Xvfb"), ["-displayfd", "3", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"], {
    stdio: ["ignore", "ignore", "ignore", "pipe"],
  });
  const number = await new Promise((resolve, reject) => {
    let text = "";
    xvfb.stdio[3].on("data", (chunk) => {
      text += chunk;
      if (text.includes("\n")) resolve(text.trim());
    });
    xvfb.once("exit", (code) => reject(new Error(`Xvfb ended (${code}) before starting`)));
  });
  return { display: `:${number}`, stop: () => xvfb.kill() };
}

const launchers = { chromium: launchChromium, firefox: launchFirefox, webkit: launchWebKit };
export const engineNames = Object.keys(launchers);

export const closeEveryPhone = () => Phone.closeAll();

// Starts the engine `name` (one of engineNames) with what it needs around
// it; Chromium takes `options.flags` for its command line.
export async function launchEngine(name, options = {}) {
  if (!launchers[name]) throw new Error(`no browser engine "${name}"; there are ${engineNames.join(", ")}`);
  if (name === "chromium") return launchChromium(options);
  const display = await startDisplay();
  const engine = await launchers[name](display.display).catch((error) => {
    display.stop();
    throw error;
  });
  return {
    ...engine,
    async close() {
      await engine.close();
      display.stop();
    },
  };
}
