// The browser smoke test: serves the browser build (scripts/web-serve), opens it in headless Chromium
// (Debian's, driven by playwright-core) and plays as a player would: the consent window, level 1 by a
// mouse click, the win; then reloads and expects the main menu (the progress was kept in the page's
// storage), opens a second tab and expects it to wait with a message until the first is closed, and
// accepts the consent by touch in a landscape page at twice the pixel density; checks that a hidden
// page pauses the game; last it plays an end-to-end script in the page (?script=NAME) and reads back
// the screenshot the script took. An analytics line written after the last save (no durable write
// follows it) is still there after a reload.
// Screenshots of every step go to build/web/smoke/ (look at them when a step fails).
//   node tests/web/smoke.js        (./scripts/web --test runs it after the node tests)
'use strict';
const {spawn} = require('child_process');
const fs = require('fs');
const path = require('path');
const {chromium} = require('playwright-core');

const root = path.resolve(__dirname, '..', '..');
const shots = path.join(root, 'build', 'web', 'smoke');
const chromiumPath = process.env.VEXALO_CHROMIUM || '/usr/bin/chromium';
// How long a step may take before the test gives up on it (loading the page compiles the module).
const stepLimitMs = 90000;

// Colours the game draws, and points where a 540 × 960 page shows them.
const colours = {
  consentButton: [61, 174, 92],   // the green Accept button
  consentCard: [255, 255, 255],   // the white consent window
  apple: [230, 60, 40],           // level 1's red apple
  winPanel: [255, 240, 200],      // the cream win panel
  menuBackground: [142, 208, 244] // the main menu's sky blue
};
const portrait = {
  accept: {x: 270, y: 660},
  card: {x: 80, y: 560},
  apple: {x: 175, y: 400},
  winBackground: {x: 270, y: 850},
  menuBackground: {x: 60, y: 300},
  play: {x: 270, y: 630},
};

function near(actual, wanted, tolerance = 48) {
  return actual.every((value, i) => Math.abs(value - wanted[i]) <= tolerance);
}

// The colours of a PNG (`png`, a Buffer) at each point, and how many distinct colours it has (a
// blank or one-colour picture has few), decoded by the page. With `find`, also where that colour
// is: the middle of the pixels near it (null when there are few).
async function coloursOf(page, png, points, find = null) {
  return page.evaluate(async ({data, points, find}) => {
    const picture = await createImageBitmap(new Blob([Uint8Array.from(atob(data), c => c.charCodeAt(0))]));
    const canvas = new OffscreenCanvas(picture.width, picture.height);
    const context = canvas.getContext('2d');
    context.drawImage(picture, 0, 0);
    const pixels = context.getImageData(0, 0, picture.width, picture.height).data;
    const at = ({x, y}) => Array.from(pixels.slice((y * picture.width + x) * 4, (y * picture.width + x) * 4 + 3));
    const seen = new Set();
    for (let i = 0; i < pixels.length; i += 4 * 97) seen.add((pixels[i] << 16) | (pixels[i + 1] << 8) | pixels[i + 2]);
    let found = null;
    if (find) {
      let x = 0, y = 0, count = 0;
      for (let i = 0; i < pixels.length; i += 4) {
        if ([0, 1, 2].every(c => Math.abs(pixels[i + c] - find[c]) <= 48)) {
          x += (i / 4) % picture.width;
          y += Math.floor(i / 4 / picture.width);
          ++count;
        }
      }
      if (count > 200) found = {x: Math.round(x / count), y: Math.round(y / count)};
    }
    return {
      size: {width: picture.width, height: picture.height},
      points: Object.fromEntries(Object.entries(points).map(([key, point]) => [key, at(point)])),
      colours: seen.size,
      found,
    };
  }, {data: png.toString('base64'), points, find});
}

// Takes a screenshot of the page (kept as `name`.png) and returns its colours (coloursOf).
async function look(page, name, points, find = null) {
  const png = await page.screenshot({path: path.join(shots, `${name}.png`), scale: 'css'});
  return coloursOf(page, png, points, find);
}

// Looks until `ready` holds for the screenshot, or fails naming `what` and the last colours seen.
async function waitToSee(page, name, points, ready, what, find = null) {
  const start = Date.now();
  let seen;
  for (;;) {
    seen = await look(page, name, points, find);
    if (ready(seen.points, seen.colours, seen.found)) return seen;
    if (Date.now() - start > stepLimitMs) throw new Error(`${what} did not show (see ${name}.png; colours seen: ${JSON.stringify(seen)})`);
    await page.waitForTimeout(250);
  }
}

async function waitFor(page, test, argument, what) {
  try {
    await page.waitForFunction(test, argument, {timeout: stepLimitMs, polling: 100});
  } catch (error) {
    throw new Error(`${what}: ${error.message}`);
  }
}

// Starts scripts/web-serve on a free port; resolves to the server and its address.
function serve() {
  return new Promise((resolve, reject) => {
    const server = spawn(path.join(root, 'scripts', 'web-serve'), ['0'], {stdio: ['ignore', 'pipe', 'inherit']});
    let output = '';
    server.stdout.on('data', chunk => {
      output += chunk;
      const found = output.match(/at (http:\/\/localhost:\d+\/)/);
      if (found) resolve({server, address: found[1]});
    });
    server.on('exit', code => reject(new Error(`web-serve ended (exit ${code}) before it listened: ${output}`)));
  });
}

function watch(page, label, errors) {
  page.on('pageerror', error => errors.push(`${label}: ${error.message}`));
  page.on('console', message => {
    if (message.type() === 'error' && !/Failed to load resource/.test(message.text())) errors.push(`${label}: ${message.text()}`);
  });
}

// Makes the page look hidden (another tab in front) or shown again to the game: the browser's own
// visibility cannot be changed from here, so document.hidden and visibilityState say so and the page
// hears a visibilitychange, as it does when the player switches tabs.
async function setHidden(page, hidden) {
  await page.evaluate(hidden => {
    Object.defineProperty(document, 'hidden', {configurable: true, get: () => hidden});
    Object.defineProperty(document, 'visibilityState', {configurable: true, get: () => (hidden ? 'hidden' : 'visible')});
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);
}

// A hidden page pauses the game: no game time passes until it is shown again (the animation frames
// keep coming here, as the page is not really hidden), and then the game plays on.
async function pauseWhenHidden(browser, address, errors) {
  const context = await browser.newContext({viewport: {width: 540, height: 960}});
  try {
    const page = await context.newPage();
    watch(page, 'hidden tab', errors);
    const said = [];
    page.on('console', message => said.push(message.text()));
    await page.goto(address);
    await waitToSee(page, '10-before-hiding', portrait,
        p => near(p.accept, colours.consentButton) && near(p.card, colours.consentCard), 'the consent window');
    const gameTimeOf = async (pattern, what) => {
      const start = Date.now();
      for (;;) {
        const line = said.find(text => pattern.test(text));
        if (line) return Number(line.match(pattern)[1]);
        if (Date.now() - start > stepLimitMs) throw new Error(`${what}:\n  ${said.join('\n  ')}`);
        await page.waitForTimeout(100);
      }
    };
    await setHidden(page, true);
    const pausedAt = await gameTimeOf(/the game is paused \(the window is hidden\) at ([0-9.]+) s/,
        'the game did not pause when the page was hidden');
    await page.waitForTimeout(1000);  // some sixty animation frames
    await setHidden(page, false);
    const resumedAt = await gameTimeOf(/the game resumes at ([0-9.]+) s/, 'the game did not resume when shown');
    if (resumedAt !== pausedAt) {
      throw new Error(`game time went on while the page was hidden: paused at ${pausedAt} s, resumed at ${resumedAt} s`);
    }
    await page.mouse.click(portrait.accept.x, portrait.accept.y);
    await waitToSee(page, '11-after-showing', portrait, p => near(p.apple, colours.apple), 'level 1 after the page was shown');
  } finally {
    await context.close();
  }
}

// A script in the page (?script=NAME): tests/e2e/level-18.script wipes level 18's window; it must
// finish, and the screenshot it takes halfway, read back from the page, shows the sky through the
// wiped rows (the points and colour its e2e check uses). A path and a missing script are refused.
async function playScripts(browser, address, errors) {
  const context = await browser.newContext({viewport: {width: 540, height: 960}});
  try {
    const page = await context.newPage();
    watch(page, 'script tab', errors);
    const said = [];
    page.on('console', message => said.push(message.text()));
    await page.goto(`${address}?script=level-18`);
    await waitFor(page, () => Module.vexaloExitCode !== null, undefined, 'the script level-18 did not end');
    const exitCode = await page.evaluate(() => Module.vexaloExitCode);
    if (exitCode !== 0) throw new Error(`the script level-18 ended with exit code ${exitCode}:\n  ${said.join('\n  ')}`);
    if (!said.some(line => /level-18\.script: finished/.test(line))) {
      throw new Error(`the script level-18 did not say it finished:\n  ${said.join('\n  ')}`);
    }
    const bytes = await page.evaluate(() => {
      const png = Module.vexaloScreenshot('level-18-half');
      return png && Array.from(png);
    });
    if (!bytes) throw new Error('the script level-18 wrote no screenshot level-18-half in the page');
    const png = Buffer.from(bytes);
    fs.writeFileSync(path.join(shots, '9-script-level-18-half.png'), png);
    const sky = [0x8f, 0xd3, 0xff];
    const half = await coloursOf(page, png, {a: {x: 102, y: 600}, b: {x: 102, y: 660}, c: {x: 440, y: 580}});
    if (half.size.width !== 540 || half.size.height !== 960 || !Object.values(half.points).every(p => near(p, sky, 24))) {
      throw new Error(`the script's screenshot does not show the wiped rows (see 9-script-level-18-half.png): ${JSON.stringify(half)}`);
    }

    for (const [name, why] of [['../content/scenes/game.json', /is refused/], ['no-such-script', /There is no script/]]) {
      const refused = await context.newPage();
      await refused.goto(`${address}?script=${encodeURIComponent(name)}`);
      await waitFor(refused, pattern => {
        const box = document.getElementById('vexalo-message');
        return box && !box.hidden && new RegExp(pattern).test(box.textContent);
      }, why.source, `the page did not refuse the script "${name}"`);
      if (name.includes('/') && await refused.evaluate(() => Module.vexaloExitCode !== null)) {
        throw new Error(`the page started the game for the script "${name}"`);
      }
      await refused.close();
    }
  } finally {
    await context.close();
  }
}

async function main() {
  fs.mkdirSync(shots, {recursive: true});
  const {server, address} = await serve();
  const browser = await chromium.launch({
    executablePath: chromiumPath,
    headless: true,
    args: ['--enable-unsafe-swiftshader', '--no-sandbox', '--autoplay-policy=no-user-gesture-required'],
  });
  const errors = [];
  try {
    // First launch, by mouse: the consent window, then level 1.
    const context = await browser.newContext({viewport: {width: 540, height: 960}});
    const page = await context.newPage();
    watch(page, 'first tab', errors);
    await page.goto(address);
    const consent = await waitToSee(page, '1-consent', portrait,
        p => near(p.accept, colours.consentButton) && near(p.card, colours.consentCard), 'the consent window');
    if (consent.colours < 8) throw new Error(`the consent window is nearly blank (${consent.colours} colours)`);
    await page.mouse.click(portrait.accept.x, portrait.accept.y);
    await waitToSee(page, '2-level-1', portrait, p => near(p.apple, colours.apple), 'level 1 with its apple');
    await page.mouse.click(portrait.apple.x, portrait.apple.y);
    await waitToSee(page, '3-win', portrait, p => near(p.winBackground, colours.winPanel), 'the win panel after the apple');
    await waitFor(page, () => Module.vexaloDataSaved(), undefined, 'the progress was not written to the page\'s storage');
    // A reload keeps the progress: the main menu, not the consent window of a first launch.
    await page.reload();
    await waitToSee(page, '4-after-reload', portrait, p => near(p.menuBackground, colours.menuBackground),
        'the main menu after a reload');

    // Analytics lines are appended to their file, which no durable write follows: the line that
    // playing on from the menu starts with (level 2 started) is written back too, and is there after
    // another reload.
    await page.mouse.click(portrait.play.x, portrait.play.y);
    await waitFor(page, () => /"name":"2","parameters":\{"status":"Start"\}/.test(Module.vexaloDataFile('analytics.jsonl')),
        undefined, 'playing on from the menu did not start level 2');
    await waitFor(page, () => Module.vexaloDataSaved(), undefined, 'the analytics were not written to the page\'s storage');
    const analytics = await page.evaluate(() => Module.vexaloDataFile('analytics.jsonl'));
    await page.reload();
    await waitToSee(page, '4-after-second-reload', portrait, p => near(p.menuBackground, colours.menuBackground),
        'the main menu after the second reload');
    const reloaded = await page.evaluate(() => Module.vexaloDataFile('analytics.jsonl'));
    if (!reloaded || !reloaded.startsWith(analytics)) {
      throw new Error(`analytics lines were lost over the reload: ${analytics.split('\n').length - 1} lines before, ` +
                      `${reloaded ? reloaded.split('\n').length - 1 : 0} after (and not the same)`);
    }

    // A second tab waits, with a message, until the first one closes; then it starts.
    const second = await context.newPage();
    watch(second, 'second tab', errors);
    await second.goto(address);
    await waitFor(second, () => {
      const box = document.getElementById('vexalo-message');
      return box && !box.hidden && /another tab/.test(box.textContent);
    }, undefined, 'the second tab did not say the game is open in another tab');
    await look(second, '5-second-tab', {});
    await page.close();
    await waitFor(second, () => document.getElementById('vexalo-message').hidden, undefined,
        'the second tab did not start once the first closed');
    await waitToSee(second, '6-second-tab-started', portrait, p => near(p.menuBackground, colours.menuBackground),
        'the main menu in the second tab');
    await context.close();

    // Landscape, by touch, at twice the pixel density: the canvas has the page's size in device
    // pixels, and a tap accepts the consent.
    const touch = await browser.newContext({viewport: {width: 960, height: 540}, deviceScaleFactor: 2, hasTouch: true});
    const tablet = await touch.newPage();
    watch(tablet, 'landscape tab', errors);
    await tablet.goto(address);
    await waitFor(tablet, () => canvas.width === 1920 && canvas.height === 1080, undefined,
        'the canvas does not have the page\'s size at twice the pixel density');
    const landscape = await waitToSee(tablet, '7-landscape-consent', {}, (p, c, found) => found !== null,
        'the consent window in landscape', colours.consentButton);
    await tablet.touchscreen.tap(landscape.found.x, landscape.found.y);
    await waitToSee(tablet, '8-landscape-level-1', {}, (p, c, found) => found !== null, 'level 1 after a tap',
        colours.apple);
    await touch.close();

    await pauseWhenHidden(browser, address, errors);
    await playScripts(browser, address, errors);
    if (errors.length > 0) throw new Error(`the page reported errors:\n  ${errors.join('\n  ')}`);
    console.log(`web smoke test: passed (screenshots in ${path.relative(root, shots)}/)`);
  } finally {
    await browser.close();
    server.kill();
  }
}

main().catch(error => {
  console.error(`web smoke test: ${error.message}`);
  process.exit(1);
});
