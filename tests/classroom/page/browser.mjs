// Debian's Chromium driven by puppeteer-core from the build folder's npm
// packages; never a downloaded browser.
import { createRequire } from 'node:module';
import { mkdirSync } from 'node:fs';
import { join } from 'node:path';

const require = createRequire(join(process.env.ORBELIN_NPM_DIR, 'package.json'));
const puppeteer = require('puppeteer-core');

export async function openBrowser() {
  // The sandbox needs an unprivileged user; as root it is left out.
  const args = process.getuid && process.getuid() === 0 ? ['--no-sandbox'] : [];
  return puppeteer.launch({
    executablePath: process.env.ORBELIN_CHROMIUM || '/usr/bin/chromium',
    headless: true,
    args: [...args, '--lang=ru-RU', '--window-size=1366,768'],
    env: { ...process.env, LANG: 'ru_RU.UTF-8', TZ: 'UTC' },
    defaultViewport: { width: 1366, height: 768 },
  });
}

export function shotFolder() {
  const folder = process.env.ORBELIN_SHOTS || join(process.cwd(), 'classroom-page-shots');
  mkdirSync(folder, { recursive: true });
  return folder;
}

export async function shoot(page, name) {
  await page.screenshot({ path: join(shotFolder(), `${name}.png`) });
}

// The page has drawn the tab from the server's answer.
export async function waitLoaded(page, tab) {
  await page.waitForFunction((t) => document.body.dataset.loaded === t, {}, tab);
}

export async function openTab(page, tab) {
  await page.evaluate(() => { delete document.body.dataset.loaded; });
  await page.click(`#tabs button[data-tab="${tab}"]`);
  await waitLoaded(page, tab);
}

export async function login(page, base, password) {
  await page.goto(`${base}/`);
  await page.waitForSelector('#password', { visible: true });
  await page.type('#password', password);
  await page.click('#login-form button[type=submit]');
}
