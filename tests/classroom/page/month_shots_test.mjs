// The page as a teacher sees it after a month: 25 generated learners with a
// month of training and Friday mock exams, at 1366 x 768, every view shot
// (also in the projector's large type).
import assert from 'node:assert/strict';
import { execFile } from 'node:child_process';
import { promisify } from 'node:util';
import { test, after, before } from 'node:test';
import { ClassServer, PASSWORD } from './class_server.mjs';
import { login, openBrowser, openTab, shoot, waitLoaded } from './browser.mjs';

const server = new ClassServer(process.env.ORBELIN_CLASSROOM_BIN, process.env.ORBELIN_CLASS_LEARNERS);
let browser;

before(async () => {
  await server.start();
  const { code } = await server.createClass('10А');
  const { stdout } = await promisify(execFile)(process.env.ORBELIN_CLASS_LEARNERS, ['--generate', '25,30'], { maxBuffer: 1 << 26 });
  await server.fill(code, stdout.trim().split('\n'));
  browser = await openBrowser();
});

after(async () => {
  if (browser) await browser.close();
  await server.stop();
});

test('a class of 25 over a month in every view', async () => {
  const page = await browser.newPage();
  page.on('pageerror', (error) => { throw error; });
  await login(page, server.base, PASSWORD);
  await waitLoaded(page, 'table');
  assert.equal(await page.$$eval('#class-table tbody tr[data-learner]', (rows) => rows.length), 25);
  await shoot(page, 'month-table');
  await page.click('#class-table thead th[data-key="total"]');
  await shoot(page, 'month-table-weakest-learners');
  await openTab(page, 'codes');
  await shoot(page, 'month-codes');
  await openTab(page, 'exams');
  await shoot(page, 'month-exams-class');
  const learner = await page.$eval('#exam-learner option:nth-child(2)', (o) => o.value);
  await page.evaluate(() => { delete document.body.dataset.loaded; });
  await page.select('#exam-learner', learner);
  await waitLoaded(page, 'exams');
  await shoot(page, 'month-exams-learner');
  await page.click('#big');
  await openTab(page, 'table');
  await shoot(page, 'month-table-projector');
});
