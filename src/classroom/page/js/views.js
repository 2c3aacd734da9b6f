// The four views of a class: the table, the codes, the lesson now, the exams.
import { el, fill, $ } from './dom.js';
import {
  agoText, codesWeakestFirst, dateText, durationText, learnerCell, learnerTotal, liveRows, percent, share,
  shareColour, sortLearners,
} from './results.js';

function shareCell(right, tries, title) {
  const value = share(right, tries);
  const cell = el('td', { class: 'cell', title },
    el('span', { class: 'share' }, percent(value)),
    el('span', { class: 'tries' }, tries ? `${right}/${tries}` : ''));
  cell.style.background = shareColour(value);
  cell.dataset.share = value === null ? '' : String(Math.round(value * 100));
  cell.dataset.tries = String(tries);
  return cell;
}

export function renderTable(results, order, onSort) {
  const codes = codesWeakestFirst(results.codes).map((c) => c.code);
  const header = (key, text, title) => {
    const mark = order.key === key ? (order.ascending ? ' ▲' : ' ▼') : '';
    return el('th', { scope: 'col', title: title || '', class: 'sortable', dataset: { key }, onclick: () => onSort(key) }, text + mark);
  };
  const head = el('tr', {}, header('name', 'Ученик'), header('total', 'Всего', 'Все задания'),
    ...codes.map((code) => header(code, code)));
  const rows = sortLearners(results.learners, order.key, order.ascending).map((learner) => {
    const total = learnerTotal(learner);
    return el('tr', { dataset: { learner: learner.name } },
      el('th', { scope: 'row' }, learner.name),
      shareCell(total.right, total.tries, 'Все задания'),
      ...codes.map((code) => {
        const c = learnerCell(learner, code);
        return shareCell(c.right, c.tries, c.last ? `${code}: последняя попытка ${dateText(c.last)}` : code);
      }));
  });
  const classRow = el('tr', { class: 'total' }, el('th', { scope: 'row' }, 'Весь класс'),
    el('td', {}, ''),
    ...codes.map((code) => {
      const c = results.codes.find((x) => x.code === code);
      return shareCell(c.right, c.tries, code);
    }));
  fill($('class-table'), head, [...rows, classRow]);
  if (!results.learners.length) $('class-table').append(el('caption', {}, 'В классе пока нет учеников.'));
}

export function renderCodes(results) {
  const head = el('tr', {}, el('th', {}, 'Задание'), el('th', {}, 'Попыток'), el('th', {}, 'Верно'),
    el('th', {}, 'Частые неверные ответы'));
  const rows = codesWeakestFirst(results.codes).map((c) => {
    const value = share(c.right, c.tries);
    const bar = el('div', { class: 'bar-fill' });
    bar.style.width = `${Math.round((value ?? 0) * 100)}%`;
    bar.style.background = shareColour(value);
    const wrong = (c.wrong_answers || []).map((w) =>
      el('li', {}, el('span', { class: 'answer' }, w.answer || '(пусто)'), ` — ${w.count}`));
    return el('tr', { dataset: { code: c.code } },
      el('th', { scope: 'row' }, c.code),
      el('td', { class: 'num' }, String(c.tries)),
      el('td', {}, el('div', { class: 'share-bar' }, el('div', { class: 'bar-back' }, bar), el('span', {}, percent(value)))),
      el('td', {}, wrong.length ? el('ol', { class: 'wrong' }, ...wrong) : el('span', { class: 'quiet' }, 'нет')));
  });
  fill($('codes-table'), head, rows);
}

export function renderLive(results, now) {
  const head = el('tr', {}, el('th', {}, 'Ученик'), el('th', {}, 'Задание'), el('th', {}, 'Когда'),
    el('th', {}, 'Сегодня верно'));
  const rows = liveRows(results.learners, now).map((r) =>
    el('tr', { class: r.seconds !== null && r.seconds < 300 ? 'active' : 'idle', dataset: { learner: r.name } },
      el('th', { scope: 'row' }, r.name),
      el('td', { class: 'code' }, r.code || '—'),
      el('td', {}, agoText(r.seconds)),
      shareCell(r.right, r.tries, 'Сегодня')));
  fill($('live-table'), head, rows);
  $('live-updated').textContent = `Обновлено в ${new Date(now).toLocaleTimeString('ru-RU')}.`;
}

let chart = null;

// Points over time: the chosen learner's runs against the class's mean of each day.
function renderChart(runs, learnerId) {
  if (!window.Chart) return;
  const day = (iso) => iso.slice(0, 10);
  const days = [...new Set(runs.map((r) => day(r.start)))].sort();
  const mean = days.map((d) => {
    const of = runs.filter((r) => day(r.start) === d);
    return of.reduce((s, r) => s + r.points, 0) / of.length;
  });
  const datasets = [{ label: 'Класс, в среднем', data: mean, borderColor: '#8a8a8a', borderDash: [6, 4], pointRadius: 2 }];
  if (learnerId) {
    const own = days.map((d) => {
      const of = runs.filter((r) => day(r.start) === d && String(r.learner.id) === learnerId);
      return of.length ? Math.max(...of.map((r) => r.points)) : null;
    });
    const name = runs.find((r) => String(r.learner.id) === learnerId)?.learner.name || '';
    datasets.push({ label: name, data: own, borderColor: '#1f5fbf', backgroundColor: '#1f5fbf', spanGaps: true, pointRadius: 4 });
  }
  const labels = days.map((d) => new Date(`${d}T12:00:00Z`).toLocaleDateString('ru-RU', { day: 'numeric', month: 'short' }));
  if (chart) chart.destroy();
  chart = new window.Chart($('exam-chart'), {
    type: 'line',
    data: { labels, datasets },
    options: {
      animation: false,
      maintainAspectRatio: false,
      scales: { y: { beginAtZero: true, title: { display: true, text: 'Баллы' } } },
      plugins: { legend: { position: 'bottom' } },
    },
  });
}

export function renderExams(data, learnerId) {
  const runs = [...(data.exams || [])].sort((a, b) => b.start.localeCompare(a.start));
  const select = $('exam-learner');
  const learners = new Map(runs.map((r) => [String(r.learner.id), r.learner.name]));
  const chosen = learners.has(learnerId) ? learnerId : '';
  select.replaceChildren(el('option', { value: '' }, 'Все ученики'),
    ...[...learners].sort((a, b) => a[1].localeCompare(b[1], 'ru')).map(([id, name]) => el('option', { value: id }, name)));
  select.value = chosen;
  renderChart(runs, chosen);
  const shown = runs.filter((r) => !chosen || String(r.learner.id) === chosen);
  const head = el('tr', {}, el('th', {}, 'Ученик'), el('th', {}, 'Начало'), el('th', {}, 'Баллы'), el('th', {}, 'Время'),
    el('th', {}, 'Задания'));
  const rows = shown.map((r) => el('tr', { dataset: { exam: r.exam_id } },
    el('th', { scope: 'row' }, r.learner.name),
    el('td', {}, dateText(r.start)),
    el('td', { class: 'num' }, String(r.points)),
    el('td', {}, durationText(r.seconds)),
    el('td', { class: 'tasks' }, ...(r.tasks || []).map((t) => {
      const mark = el('span', { class: t.right ? 'task right' : 'task wrong', title: `${t.code}: ${t.answer} (верно: ${t.expected})` }, t.code);
      return mark;
    }))));
  fill($('exams-table'), head, rows);
  if (!runs.length) $('exams-table').append(el('caption', {}, 'Экзаменов пока не было.'));
}
