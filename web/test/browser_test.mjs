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

try {
  // 1. A fresh page reaches the menu through the splash, and shows it.
  {
    const run = await play("seconds=12&dump=1", {shots: [[10, "menu.png"]]});
    check("the menu is reached from the splash", run.dump && run.dump.scene === "Menu",
          run.dump ? `scene ${run.dump.scene}` : "no dump");
    check("the page raised no error on the way to the menu", run.errors.length === 0, run.errors.join(" | "));
    await run.page.close();
  }
  // 2. A level played to its end in the page, and its progress kept in the browser.
  {
    const run = await play("scene=Level2&autoplay=1&seconds=40&dump=1", {shots: [[30, "level-won.png"]]});
    const screens = run.dump ? run.dump.screens : [];
    check("the bot wins campaign level 1 in the page", screens.includes("complete"), JSON.stringify(screens));
    check("the page raised no error in the level", run.errors.length === 0, run.errors.join(" | "));
    await run.page.close();
  }
  // 3. A failure: a civilian shot in the same level, the failure panel up with its reason.
  {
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
  // 4. What the won level saved is still there when the page is opened again.
  {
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
