// Plays the browser build in Debian's headless Chromium through the DevTools protocol and judges it by the game's own
// outcomes: its console lines, the dump it prints at the end of a timed run, and screenshots.
//
//   node browser_test.mjs BUILD_DIR OUT_DIR
//
// BUILD_DIR holds sniper.html, .js, .wasm and .data; OUT_DIR receives the screenshots. The page is served on
// 127.0.0.1 only, by a server this script starts and stops. Prints "N passed, N failed" and exits 1 on a failure.
import {spawn} from "node:child_process";
import fs from "node:fs";
import http from "node:http";
import path from "node:path";
import os from "node:os";
import puppeteer from "puppeteer-core";

const [buildDir, outDir] = process.argv.slice(2);
if (!buildDir || !outDir) {
  console.error("usage: node browser_test.mjs BUILD_DIR OUT_DIR");
  process.exit(2);
}
fs.mkdirSync(outDir, {recursive: true});

// ---- a static server on the loopback address ----
const types = {".html": "text/html", ".js": "text/javascript", ".wasm": "application/wasm",
               ".data": "application/octet-stream", ".png": "image/png"};
const server = http.createServer((req, res) => {
  const name = decodeURIComponent(new URL(req.url, "http://127.0.0.1").pathname).replace(/^\/+/, "") || "sniper.html";
  const file = path.join(buildDir, path.basename(name));
  fs.readFile(file, (err, data) => {
    if (err) {
      res.writeHead(404);
      res.end();
      return;
    }
    res.writeHead(200, {"Content-Type": types[path.extname(file)] || "application/octet-stream",
                        "Cache-Control": "no-store"});
    res.end(data);
  });
});
await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
const base = `http://127.0.0.1:${server.address().port}/sniper.html`;

const profile = fs.mkdtempSync(path.join(os.tmpdir(), "sniper-browser-"));
const browser = await puppeteer.launch({
  executablePath: process.env.SNIPER_CHROMIUM || "/usr/bin/chromium",
  headless: true,
  userDataDir: profile,
  args: ["--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--no-sandbox",
         "--autoplay-policy=no-user-gesture-required", "--window-size=1280,720"],
});

let passed = 0, failed = 0;
function check(name, ok, detail = "") {
  if (ok) {
    passed++;
    console.log(`ok: ${name}`);
  } else {
    failed++;
    console.log(`FAILED: ${name}${detail ? ": " + detail : ""}`);
  }
}

// Opens the page with `query`, waits until the program has exited (a timed run) or `waitMs` has passed, and returns
// its console lines, the errors the page raised and the dump the run printed (or null).
// `shots` are [seconds after the page loaded, file name] pairs, taken while the game runs.
async function play(query, {waitMs = 120000, width = 1280, height = 720, touch = false, during, shots = []} = {}) {
  const page = await browser.newPage();
  await page.setViewport({width, height, hasTouch: touch, isMobile: touch});
  const lines = [], errors = [];
  let exited = false;
  page.on("console", (m) => {
    const text = m.text();
    lines.push(text);
    if (m.type() === "error") errors.push(text);
  });
  page.on("pageerror", (e) => {
    const text = String(e && e.message ? e.message : e);
    // The runtime ends a finished run by throwing its exit status.
    if (/ExitStatus|exit\(0\)|Program terminated with exit\(0\)/.test(text)) exited = true;
    else errors.push(text);
  });
  const started = Date.now();
  await page.goto(`${base}?${query}`, {waitUntil: "load"});
  if (during) await during(page);
  const pending = [...shots];
  while (!exited && Date.now() - started < waitMs) {
    if (lines.some((l) => l === "}")) break;
    if (pending.length && (Date.now() - started) / 1000 >= pending[0][0]) {
      await page.screenshot({path: path.join(outDir, pending.shift()[1])});
    }
    await new Promise((r) => setTimeout(r, 100));
  }
  return {page, lines, errors, dump: dumpOf(lines), seconds: (Date.now() - started) / 1000};
}

// The end-of-run dump: the lines from a lone "{" to the lone "}" that closes it.
function dumpOf(lines) {
  const start = lines.findIndex((l) => l === "{");
  if (start < 0) return null;
  const end = lines.findIndex((l, i) => i > start && l === "}");
  if (end < 0) return null;
  try {
    return JSON.parse(lines.slice(start, end + 1).join("\n"));
  } catch {
    return null;
  }
}

// Where the game last said `name` shows on the 1280x720 screen, as page coordinates (origin top left), or null.
function lastWhere(lines, name) {
  for (let i = lines.length - 1; i >= 0; i--) {
    const m = lines[i].match(/^where (.+) (-?\d+) (-?\d+)$/);
    if (m && m[1] === name) return {x: +m[2], y: 720 - +m[3], at: i};
  }
  return null;
}
// SNIPER_BROWSER_ONLY=name[,name] runs only those cases (menu, win, fail, touch, reload), for working on one.
const only = (process.env.SNIPER_BROWSER_ONLY || "").split(",").filter(Boolean);
const wanted = (name) => only.length === 0 || only.includes(name);
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

async function tap(page, x, y) {
  await page.touchscreen.touchStart(x, y);
  await sleep(80);
  await page.touchscreen.touchEnd();
  await sleep(250);
}

// Drags on the aim area (the left five eighths of the screen) by (dx, dy) page pixels.
async function drag(page, dx, dy) {
  // An even, unhurried drag: about 8 px a frame.
  const x0 = 380, y0 = 360, steps = Math.max(6, Math.ceil(Math.hypot(dx, dy) / 8));
  await page.touchscreen.touchStart(x0, y0);
  for (let i = 1; i <= steps; i++) {
    await page.touchscreen.touchMove(x0 + (dx * i) / steps, y0 + (dy * i) / steps);
    await sleep(16);
  }
  await page.touchscreen.touchEnd();
}

// Waits until the view has stopped turning (the rig eases towards where the drag left it): two "where" readings in a
// row within a pixel or two of each other, or two seconds.
async function settle(lines, name) {
  let previous = null;
  const until = Date.now() + 2000;
  while (Date.now() < until) {
    await sleep(150);
    const now = lastWhere(lines, name);
    if (previous && now && Math.abs(now.x - previous.x) <= 2 && Math.abs(now.y - previous.y) <= 2) return;
    previous = now;
  }
}

// Plays a level to its decisive shot with touches; returns what happened, for the report.
async function winByTouch(page, target) {
  const lines = [];
  page.on("console", (m) => lines.push(m.text()));
  const centre = {x: 640, y: 360};  // the crosshair
  // The fire-mode button (top right) to MANUAL, so that only the fire pad fires.
  const deadline = Date.now() + 75000;
  while (Date.now() < deadline && !lastWhere(lines, target)) await sleep(200);
  // The rifle's view comes up under the briefing's panel (after an intro camera in some levels), and a drag turns the
  // view only once it is gone: a small drag and the same drag back must move the target there and back again, which also
  // measures the drag's gain.
  let gain = await measureGain();
  while (!gain && Date.now() < deadline) {
    await sleep(400);
    gain = await measureGain();
  }
  await tap(page, 1197, 66);
  // Turns the view until the target sits on the crosshair: the drag's gain (screen pixels the target moves per pixel
  // dragged) is measured, not assumed, and measured again once the scope is up.
  const trace = [];
  async function measureGain() {
    const a = lastWhere(lines, target);
    await drag(page, 20, 20);
    await settle(lines, target);
    const b = lastWhere(lines, target);
    await drag(page, -20, -20);
    await settle(lines, target);
    const c = lastWhere(lines, target);
    if (!a || !b || !c) return null;
    const there = {x: b.x - a.x, y: b.y - a.y}, back = {x: b.x - c.x, y: b.y - c.y};
    const agree = (u, v) => Math.abs(u - v) <= 0.3 * Math.max(Math.abs(u), Math.abs(v)) + 1;
    if (Math.hypot(there.x, there.y) < 8 || !agree(there.x, back.x) || !agree(there.y, back.y)) return null;
    return {x: there.x / 20 || -1, y: there.y / 20 || -1};
  }
  async function centreOn(tolerance, remeasure) {
    if (remeasure) gain = null;
    for (let round = 0; round < 30 && Date.now() < deadline; round++) {
      const before = lastWhere(lines, target);
      trace.push(before ? `${before.x},${before.y}` : "none");
      if (!before) return false;
      const ex = before.x - centre.x, ey = before.y - centre.y;
      if (Math.abs(ex) <= tolerance && Math.abs(ey) <= tolerance) return true;
      if (gain === null) {
        gain = await measureGain();
        continue;
      }
      // Small steps, a little short of the mark: the turn per pixel is not the same over a long drag.
      const clamp = (v) => Math.max(-60, Math.min(60, v));
      const dx = clamp((-0.9 * ex) / gain.x), dy = clamp((-0.9 * ey) / gain.y);
      await drag(page, dx, dy);
      await settle(lines, target);
      // The gain as this drag found it (the scope's zoom eases in, and the view's turn with it).
      const after = lastWhere(lines, target);
      if (after && Math.abs(dx) >= 4 && Math.sign(after.x - before.x) === Math.sign(gain.x * dx)) {
        gain.x = (after.x - before.x) / dx;
      }
      if (after && Math.abs(dy) >= 4 && Math.sign(after.y - before.y) === Math.sign(gain.y * dy)) {
        gain.y = (after.y - before.y) / dy;
      }
    }
    const last = lastWhere(lines, target);
    return !!last && Math.abs(last.x - centre.x) <= tolerance && Math.abs(last.y - centre.y) <= tolerance;
  }
  if (!gain || !(await centreOn(12, false))) return "could not bring the target to the crosshair: " + trace.join(" ");
  await tap(page, 1167, 335);  // the zoom pad: the scope goes up as the finger lifts
  await sleep(800);
  // A round that misses a man this small at this range leaves him walking: aim again and fire again.
  let gainInScope = false;
  for (let shot = 1; shot <= 3; shot++) {
    // A walking man moves off the crosshair between a reading and the round's arrival: keep him centred until he
    // stands still (two readings in a row on the same pixel), then fire.
    let still = false;
    while (!still && Date.now() < deadline) {
      if (!(await centreOn(2, shot === 1 && !gainInScope))) return "could not hold the target in the scope: " + trace.join(" ");
      gainInScope = true;
      const a = lastWhere(lines, target);
      await sleep(450);
      const b = lastWhere(lines, target);
      still = a && b && Math.abs(a.x - b.x) <= 1 && Math.abs(a.y - b.y) <= 1;
    }
    if (shot === 1) await page.screenshot({path: path.join(outDir, "touch-aimed.png")});
    const aimed = lastWhere(lines, target);
    await page.touchscreen.touchStart(1130, 570);  // the fire pad
    await sleep(150);
    await page.touchscreen.touchEnd();
    await sleep(2500);
    // Struck, the decisive round's camera takes the view: the target no longer sits where the rifle held him.
    const now = lastWhere(lines, target);
    if (!now || Math.hypot(now.x - aimed.x, now.y - aimed.y) > 40) return `fired ${shot} time(s)`;
  }
  return "fired 3 times";
}

try {
  // 1. A fresh page reaches the menu through the splash, and shows it.
  if (wanted("menu")) {
    const run = await play("seconds=12&dump=1", {shots: [[10, "menu.png"]]});
    check("the menu is reached from the splash", run.dump && run.dump.scene === "Menu",
          run.dump ? `scene ${run.dump.scene}` : "no dump");
    check("the page raised no error on the way to the menu", run.errors.length === 0, run.errors.join(" | "));
    await run.page.close();
  }
  // 2. A level played to its end in the page, and its progress kept in the browser.
  if (wanted("win")) {
    const run = await play("scene=Level2&autoplay=1&seconds=40&dump=1", {shots: [[30, "level-won.png"]]});
    const screens = run.dump ? run.dump.screens : [];
    check("the bot wins campaign level 1 in the page", screens.includes("complete"), JSON.stringify(screens));
    check("the page raised no error in the level", run.errors.length === 0, run.errors.join(" | "));
    await run.page.close();
  }
  // 3. A failure: a civilian shot in the same level, the failure panel up with its reason.
  if (wanted("fail")) {
    const script = ['17 aim "Civilian Walker"', "18 call Player FPSInputController ShootbtnClick",
                    '18.5 aim "Civilian Walker"', "18.7 call Player FPSInputController ShootbtnClick",
                    '19.2 aim "Civilian Walker"', "19.4 call Player FPSInputController ShootbtnClick"].join("\n");
    const run = await play(`scene=Level2&seconds=24&dump=1&prefs=memory&script=${encodeURIComponent(script)}`,
                           {shots: [[23, "level-failed.png"]]});
    const screens = run.dump ? run.dump.screens : [];
    check("a civilian shot fails the level with its reason", screens.includes("failure: Civilian Killed"),
          JSON.stringify(screens));
    check("the page raised no error in the failed level", run.errors.length === 0, run.errors.join(" | "));
    await run.page.close();
  }
  // 4. A level won by touches alone, on a touch screen: the fire-mode button tapped to MANUAL, the view dragged onto
  //    the target, the scope raised with the zoom pad, the aim refined in the scope, the fire pad held. The game only says where
  //    the target shows ("where" lines of the page's script); every move is a touch.
  if (wanted("touch")) {
    // Campaign level 16: Mick walks the building site for most of a minute, time enough at the page's frame rate.
    const target = "Mick/Hips/Spine/Torso";
    const lines = [];
    for (let t = 4; t < 80; t += 0.4) lines.push(`${t.toFixed(1)} where "${target}"`);
    let outcome = "";
    const query = `scene=Level16&seconds=90&dump=1&log=1&prefs=memory&script=${encodeURIComponent(lines.join("\n"))}`;
    const run = await play(query, {
      touch: true,
      during: async (page) => { outcome = await winByTouch(page, target); },
    });
    const seen = run.dump ? run.dump.screensSeen || [] : [];
    check("campaign level 16 is won by touches alone", outcome.startsWith("fired") && seen.includes("complete"),
          `${outcome}; seen ${JSON.stringify(seen)}`);
    check("the page raised no error under touch", run.errors.length === 0, run.errors.join(" | "));
    await run.page.close();
  }
  // 5. What the won level saved is still there when the page is opened again.
  if (wanted("reload")) {
    const run = await play("seconds=6&dump=1");
    const prefs = run.dump ? run.dump.prefs : {};
    check("the level's progress is still there after a reload", prefs.NewLevels >= 2, JSON.stringify(prefs));
    await run.page.close();
  }
} finally {
  await browser.close();
  server.close();
  fs.rmSync(profile, {recursive: true, force: true});
}
console.log(`${passed} passed, ${failed} failed`);
process.exit(failed ? 1 : 0);
