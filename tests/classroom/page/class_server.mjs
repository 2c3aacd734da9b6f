// A real classroom server for the page's tests: its own SQLite store in a
// temporary folder, a port of the kernel's choosing, stopped at the end; a
// class filled by learners who are the trainer's own code (class_learners).
import { spawn, execFile } from 'node:child_process';
import { mkdtempSync, writeFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { promisify } from 'node:util';

const run = promisify(execFile);

export const PASSWORD = 'учитель-пароль-1';

export class ClassServer {
  constructor(bin, learnersBin) {
    this.bin = bin;
    this.learnersBin = learnersBin;
    this.folder = mkdtempSync(join(tmpdir(), 'orbelin-page-'));
    this.plans = 0;
  }

  // Again after a kill: the same store on the same port.
  async start() {
    const passwordFile = join(this.folder, 'password');
    writeFileSync(passwordFile, `${PASSWORD}\n`);
    this.process = spawn(this.bin, ['--db', `sqlite:${join(this.folder, 'class.db')}`, '--listen', '127.0.0.1',
      '--port', String(this.port ?? 0), '--teacher-password-file', passwordFile], { stdio: ['ignore', 'pipe', 'pipe'] });
    this.errors = '';
    this.process.stderr.on('data', (chunk) => { this.errors += chunk; });
    this.port = await new Promise((resolve, reject) => {
      let out = '';
      this.process.stdout.on('data', (chunk) => {
        out += chunk;
        const found = out.match(/listening on port (\d+)/);
        if (found) resolve(Number(found[1]));
      });
      this.process.once('exit', (code) => reject(new Error(`server exited (${code}): ${this.errors}`)));
    });
    this.base = `http://127.0.0.1:${this.port}`;
  }

  // Gone at once, as a machine switched off.
  async kill() {
    const exited = new Promise((resolve) => this.process.on('exit', resolve));
    this.process.kill('SIGKILL');
    await exited;
    this.cookie = undefined;
  }

  async stop() {
    if (this.process && this.process.exitCode === null) {
      const exited = new Promise((resolve) => this.process.on('exit', resolve));
      this.process.kill('SIGTERM');
      await exited;
    }
    rmSync(this.folder, { recursive: true, force: true });
  }

  // The teacher's session for setting up, as the page's own requests are.
  async api(method, path, body) {
    const headers = { 'Content-Type': 'application/json' };
    if (this.cookie) headers.Cookie = this.cookie;
    const answer = await fetch(this.base + path, { method, headers, body: body === undefined ? undefined : JSON.stringify(body) });
    const cookie = answer.headers.get('set-cookie');
    if (cookie) this.cookie = cookie.split(';')[0];
    if (!answer.ok) throw new Error(`${method} ${path}: ${answer.status} ${await answer.text()}`);
    return answer.json();
  }

  async teacher(method, path, body) {
    if (!this.cookie) await this.api('POST', '/api/login', { password: PASSWORD });
    return this.api(method, path, body);
  }

  createClass(name) {
    return this.teacher('POST', '/api/classes', { name });
  }

  async csv(classId) {
    if (!this.cookie) await this.api('POST', '/api/login', { password: PASSWORD });
    const answer = await fetch(`${this.base}/api/classes/${classId}/export.csv`, { headers: { Cookie: this.cookie } });
    return (await answer.text()).replace(/^\uFEFF/, '');
  }

  // plan: lines "name|code|right|answer|expected|at|exam_id|points|seconds".
  async fill(code, lines) {
    const plan = join(this.folder, `plan-${++this.plans}`);
    writeFileSync(plan, `${lines.join('\n')}\n`);
    await run(this.learnersBin, ['--server', `127.0.0.1:${this.port}`, '--code', code, '--plan', plan,
      '--folder', join(this.folder, `learners-${this.plans}`)]);
  }
}

// The same learner as the same name: a learner who joins again is another
// one for the server, so each plan's learners are new unless the test means it.
export function planLine({ name, code, right, answer, expected, at = '', exam = '', points = 0, seconds = 30 }) {
  return [name, code, right ? 1 : 0, answer, expected, at, exam, points, seconds].join('|');
}
