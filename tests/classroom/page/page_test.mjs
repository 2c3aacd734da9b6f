// The teacher's page in a real browser against a real server whose class
// the trainer's own code filled: login, the table cell by cell, the codes,
// the lesson now picking up a new verdict, the exams, the CSV download and
// a wrong password. Screenshots of every view go to ORBELIN_SHOTS.
import assert from 'node:assert/strict';
import { readdirSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { test, after, before } from 'node:test';
import { ClassServer, PASSWORD, planLine } from './class_server.mjs';
import { login, openBrowser, openTab, shoot, shotFolder, waitLoaded } from './browser.mjs';

const server = new ClassServer(process.env.ORBELIN_CLASSROOM_BIN, process.env.ORBELIN_CLASS_LEARNERS);
let browser;
let page;
let classCode;
// What the browser complains of: a blocked script or style, a failed request.
const complaints = [];

// A small class: three learners, three codes, one exam.
const verdicts = [
  { name: 'Аня Иванова', code: 'B01', right: true, answer: '12', expected: '12' },
  { name: 'Аня Иванова', code: 'B01', right: false, answer: '7', expected: '12' },
  { name: 'Аня Иванова', code: 'B02', right: true, answer: '3,5', expected: '3,5' },
  { name: 'Борис Петров', code: 'B01', right: false, answer: '7', expected: '12' },
  { name: 'Борис Петров', code: 'B02', right: false, answer: '5', expected: '3,5' },
  { name: 'Борис Петров', code: 'B02', right: true, answer: '3,5', expected: '3,5' },
  { name: 'Вика Смирнова', code: 'B03', right: true, answer: '-1', expected: '-1' },
  { name: 'Вика Смирнова', code: 'B03', right: true, answer: '-1', expected: '-1' },
  { name: 'Вика Смирнова', code: 'B01', right: false, answer: '8', expected: '12' },
  { name: 'Вика Смирнова', code: 'B01', right: false, answer: '7', expected: '12' },
  { name: 'Аня Иванова', code: 'B01', right: true, answer: '12', expected: '12', exam: 'exam-a1', points: 1, seconds: 90 },
  { name: 'Аня Иванова', code: 'B03', right: false, answer: '1', expected: '-1', exam: 'exam-a1', points: 0, seconds: 200 },
];

// What each cell must show: share in whole percent and tries, per learner and code.
function expectedCells() {
  const cells = {};
  for (const v of verdicts) {
    const row = (cells[v.name] ??= {});
    const cell = (row[v.code] ??= { tries: 0, right: 0 });
    cell.tries += 1;
    cell.right += v.right ? 1 : 0;
  }
  return cells;
}

before(async () => {
  await server.start();
  classCode = (await server.createClass('10А')).code;
  await server.fill(classCode, verdicts.map(planLine));
  browser = await openBrowser();
  page = await browser.newPage();
  page.on('pageerror', (error) => complaints.push(error.message));
  page.on('console', (message) => { if (message.type() === 'error') complaints.push(message.text()); });
  page.on('response', (answer) => { if (answer.status() === 404) complaints.push(`404 ${answer.url()}`); });
});

after(async () => {
  if (browser) await browser.close();
  await server.stop();
  // The refused login's 401 is the one error the browser may name.
  assert.deepEqual(complaints.filter((c) => !c.includes('401')), []);
});

test('a wrong password is refused and the page stays at the login', async () => {
  await login(page, server.base, 'не тот пароль');
  await page.waitForFunction(() => document.getElementById('login-error').textContent !== '');
  assert.equal(await page.$eval('#login-error', (e) => e.textContent), 'Неверный пароль.');
  assert.equal(await page.$eval('#class-view', (e) => e.hidden), true);
  assert.equal(await page.$eval('#logout', (e) => e.offsetParent), null); // nothing to leave yet
  assert.equal(await page.$eval('#plain', (e) => e.hidden), false); // it says it runs without HTTPS
  await shoot(page, 'login-refused');
});

test('the class table shows every learner and code, cell by cell, the weakest code first', async () => {
  await login(page, server.base, PASSWORD);
  await waitLoaded(page, 'table');
  await shoot(page, 'class-table');
  const table = await page.$eval('#class-table', (t) => ({
    codes: [...t.querySelectorAll('thead th')].slice(2).map((th) => th.dataset.key),
    rows: [...t.querySelectorAll('tbody tr[data-learner]')].map((tr) => ({
      name: tr.dataset.learner,
      cells: [...tr.querySelectorAll('td')].slice(1).map((td) => ({ share: td.dataset.share, tries: td.dataset.tries, text: td.textContent })),
    })),
  }));
  // B01: 2 of 6 right; B02 and B03: 2 of 3 each, so by code.
  assert.deepEqual(table.codes, ['B01', 'B02', 'B03']);
  assert.deepEqual(table.rows.map((r) => r.name), ['Аня Иванова', 'Борис Петров', 'Вика Смирнова']);
  const cells = expectedCells();
  for (const row of table.rows) {
    table.codes.forEach((code, i) => {
      const want = cells[row.name][code] ?? { tries: 0, right: 0 };
      const shown = row.cells[i];
      assert.equal(shown.tries, String(want.tries), `${row.name} ${code}`);
      assert.equal(shown.share, want.tries ? String(Math.round((100 * want.right) / want.tries)) : '', `${row.name} ${code}`);
      assert.equal(shown.text, want.tries ? `${shown.share}%${want.right}/${want.tries}` : '—', `${row.name} ${code}`);
    });
  }
  // Sorted by B01's share, the weakest first; equal shares by name.
  await page.click('#class-table thead th[data-key="B01"]');
  const order = await page.$$eval('#class-table tbody tr[data-learner]', (rows) => rows.map((r) => r.dataset.learner));
  assert.deepEqual(order, ['Борис Петров', 'Вика Смирнова', 'Аня Иванова']);
});

test('per code the share over the class and the wrong answers given most often', async () => {
  await openTab(page, 'codes');
  await shoot(page, 'codes');
  const b01 = await page.$eval('#codes-table tr[data-code="B01"]', (tr) => ({
    tries: tr.querySelector('td.num').textContent,
    share: tr.querySelector('.share-bar span').textContent,
    wrong: [...tr.querySelectorAll('ol.wrong li')].map((li) => li.textContent),
  }));
  const of = verdicts.filter((v) => v.code === 'B01');
  const right = of.filter((v) => v.right).length;
  assert.deepEqual(b01, { tries: String(of.length), share: `${Math.round((100 * right) / of.length)}%`, wrong: ['7 — 3', '8 — 1'] });
});

test('the lesson view picks up a verdict given while it is open', async () => {
  await openTab(page, 'live');
  const before = await page.$$eval('#live-table tbody tr', (rows) => rows.length);
  assert.equal(before, 3);
  await server.fill(classCode, [planLine({ name: 'Гриша Новиков', code: 'B02', right: true, answer: '3,5', expected: '3,5' })]);
  await page.waitForFunction(() => document.querySelector('#live-table tr[data-learner="Гриша Новиков"]') !== null, { timeout: 30000 });
  const row = await page.$eval('#live-table tr[data-learner="Гриша Новиков"]', (tr) => [...tr.children].map((c) => c.textContent));
  assert.deepEqual(row, ['Гриша Новиков', 'B02', 'только что', '100%1/1']);
  assert.equal(await page.$eval('#live-table tbody tr', (tr) => tr.dataset.learner), 'Гриша Новиков');
  await shoot(page, 'live');
});

test('the exams of each learner with their points', async () => {
  await openTab(page, 'exams');
  await shoot(page, 'exams');
  const runs = await page.$$eval('#exams-table tbody tr', (rows) => rows.map((r) => [...r.children].map((c) => c.textContent)));
  assert.equal(runs.length, 1);
  assert.equal(runs[0][0], 'Аня Иванова');
  assert.equal(runs[0][2], '1');
  assert.equal(runs[0][4], 'B01B03');
  assert.equal(await page.$eval('#exam-chart', (c) => c.height > 0), true);
});

test('the CSV download holds every verdict of the class', async () => {
  const folder = join(shotFolder(), 'download');
  const session = await page.createCDPSession();
  await session.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: folder, eventsEnabled: true });
  const finished = new Promise((resolve) => session.on('Browser.downloadProgress', (e) => { if (e.state === 'completed') resolve(); }));
  await page.click('#csv');
  await finished;
  const file = readdirSync(folder).find((name) => name.endsWith('.csv'));
  assert.ok(file, 'no CSV file downloaded');
  const text = readFileSync(join(folder, file), 'utf8');
  assert.equal(text.charCodeAt(0), 0xfeff);
  const lines = text.slice(1).split('\r\n').filter((l) => l !== '');
  assert.equal(lines.length, 1 + verdicts.length + 1); // the header, the class, the late learner
  for (const name of ['Аня Иванова', 'Борис Петров', 'Вика Смирнова', 'Гриша Новиков'])
    assert.ok(lines.some((l) => l.includes(name)), name);
  assert.ok(lines[0].includes(';'));
});
