// A lesson end to end: three trainers (the real windows, each with its own
// settings and data folder) join one class from their settings and answer
// tasks; one loses the network for a while, then the server goes away
// (killed) and comes back. Every verdict reaches the server once, and the
// teacher's page counts each learner's tries.
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { createServer, connect } from 'node:net';
import { createInterface } from 'node:readline';
import { test, after, before } from 'node:test';
import { ClassServer, PASSWORD } from './class_server.mjs';
import { join } from 'node:path';
import { login, openBrowser, shoot, shotFolder, waitLoaded } from './browser.mjs';

const server = new ClassServer(process.env.ORBELIN_CLASSROOM_BIN, process.env.ORBELIN_CLASS_LEARNERS);
const names = ['Аня Иванова', 'Борис Петров', 'Вика Смирнова'];
let classId;
let trainers = [];
let cable;

// The offline learner's network: a loopback relay that can be pulled out.
class Cable {
  constructor(target) {
    this.target = target;
    this.sockets = new Set();
  }
  async plugIn() {
    this.server = createServer((socket) => {
      const far = connect(this.target(), '127.0.0.1');
      for (const s of [socket, far]) {
        this.sockets.add(s);
        s.on('error', () => {});
        s.on('close', () => { this.sockets.delete(s); socket.destroy(); far.destroy(); });
      }
      socket.pipe(far);
      far.pipe(socket);
    });
    await new Promise((resolve) => this.server.listen(this.port ?? 0, '127.0.0.1', resolve));
    this.port = this.server.address().port;
  }
  async pullOut() {
    for (const s of this.sockets) s.destroy();
    await new Promise((resolve) => this.server.close(resolve));
  }
}

class Trainer {
  constructor(name, address, code) {
    this.process = spawn(process.env.ORBELIN_CLASSROOM_TRAINER, ['--server', address, '--code', code, '--learner', name],
      { stdio: ['pipe', 'pipe', 'inherit'] });
    this.lines = [];
    this.waiters = [];
    createInterface({ input: this.process.stdout }).on('line', (line) => {
      this.lines.push(line);
      for (const w of this.waiters.splice(0)) w();
    });
    this.ended = false;
    this.exited = new Promise((resolve) => this.process.on('exit', () => { this.ended = true; resolve(); }));
  }
  async said(text) {
    while (!this.lines.includes(text)) {
      if (this.ended) throw new Error(`trainer ended before "${text}": ${this.lines.join(' | ')}`);
      await Promise.race([new Promise((resolve) => this.waiters.push(resolve)), this.exited]);
    }
  }
  // Pictures of the trainer's windows, to look at.
  async shoot(name) {
    this.process.stdin.write(`shot ${join(shotFolder(), name)}\n`);
    await this.said('shot');
    this.lines = this.lines.filter((l) => l !== 'shot');
  }
  async answer(count, total) {
    this.process.stdin.write(`answer ${count}\n`);
    await this.said(`answered ${total}`);
  }
}

async function storedTries() {
  const results = await server.teacher('GET', `/api/classes/${classId}/results`);
  return Object.fromEntries(results.learners.map((l) => [l.name, l.codes.reduce((s, c) => s + c.tries, 0)]));
}

// Polls the server's own count until it is what the test waits for.
async function waitForTries(expected) {
  for (;;) {
    const tries = await storedTries();
    if (names.every((n) => (tries[n] ?? 0) === expected[n])) return;
    await new Promise((resolve) => setTimeout(resolve, 200));
  }
}

before(async () => {
  await server.start();
  const made = await server.createClass('10А');
  classId = made.id;
  cable = new Cable(() => server.port);
  await cable.plugIn();
  const address = `127.0.0.1:${server.port}`;
  trainers = [
    new Trainer(names[0], address, made.code),
    new Trainer(names[1], address, made.code),
    new Trainer(names[2], `127.0.0.1:${cable.port}`, made.code),
  ];
  await Promise.all(trainers.map((t) => t.said('joined')));
});

after(async () => {
  for (const t of trainers) if (!t.ended) t.process.kill();
  if (cable.server.listening) await cable.pullOut();
  await server.stop();
});

test('an offline spell and a server gone mid-lesson lose nothing and double nothing', { timeout: 280000 }, async () => {
  const answerAll = (count, total) => Promise.all(trainers.map((t) => t.answer(count, total)));
  await answerAll(2, 2);
  await waitForTries({ [names[0]]: 2, [names[1]]: 2, [names[2]]: 2 });

  await cable.pullOut();
  await answerAll(2, 4);
  await waitForTries({ [names[0]]: 4, [names[1]]: 4, [names[2]]: 2 });
  await trainers[2].shoot('lesson-offline');
  await trainers[0].shoot('lesson-online');

  await server.kill();
  await answerAll(2, 6);
  await server.start();
  await cable.plugIn();
  for (const t of trainers) t.process.stdin.write('finish\n');
  await Promise.all(trainers.map((t) => t.said('sent')));
  await Promise.all(trainers.map((t) => t.exited));
  await waitForTries({ [names[0]]: 6, [names[1]]: 6, [names[2]]: 6 });

  const rows = (await server.csv(classId)).split('\r\n').filter((l) => l).slice(1).map((l) => l.split(';'));
  assert.equal(rows.length, 18);
  assert.equal(new Set(rows.map((r) => r[13])).size, 18);
  for (const name of names) assert.equal(rows.filter((r) => r[1] === name).length, 6, name);
  // Right and wrong in turn: three of each learner's six were right.
  for (const name of names) assert.equal(rows.filter((r) => r[1] === name && r[6] === 'да').length, 3, name);

  const browser = await openBrowser();
  try {
    const page = await browser.newPage();
    await login(page, server.base, PASSWORD);
    await waitLoaded(page, 'table');
    const totals = await page.$$eval('#class-table tbody tr[data-learner]',
      (trs) => trs.map((tr) => [tr.dataset.learner, tr.querySelector('td').dataset.tries]));
    assert.deepEqual(totals, names.map((n) => [n, '6']));
    await shoot(page, 'lesson-table');
  } finally {
    await browser.close();
  }
});
