// The teacher's page: login, the classes and the views of the chosen one.
import * as api from './api.js';
import { $ } from './dom.js';
import { renderCodes, renderExams, renderLive, renderTable } from './views.js';

const LIVE_REFRESH_MS = 5000;

const state = {
  classId: '',
  tab: 'table',
  order: { key: 'name', ascending: true },
  results: null,
  examLearner: '',
  timer: null,
  loading: false,
  again: false, // asked for while loading: one more round after it
};

function show(view) {
  $('login-view').hidden = view !== 'login';
  $('class-view').hidden = view !== 'class';
  $('logout').hidden = view !== 'class';
}

function showError(error) {
  if (error && error.status === 401) {
    stopLive();
    show('login');
    $('password').focus();
    return;
  }
  $('error').textContent = error ? error.message : '';
}

function today() {
  return new Date().toISOString().slice(0, 10);
}

async function loadResults() {
  if (!state.classId) return;
  // The lesson is today; the table and the codes take the chosen period.
  const live = state.tab === 'live';
  state.results = await api.results(state.classId, live ? today() : $('from').value, live ? today() : $('to').value);
}

async function refresh() {
  if (!state.classId) return;
  if (state.loading) {
    state.again = true;
    return;
  }
  state.loading = true;
  state.again = false;
  try {
    if (state.tab === 'exams') {
      renderExams(await api.exams(state.classId), state.examLearner);
    } else {
      await loadResults();
      if (state.tab === 'table') renderTable(state.results, state.order, sortBy);
      if (state.tab === 'codes') renderCodes(state.results);
      if (state.tab === 'live') renderLive(state.results, Date.now());
    }
    showError(null);
    document.body.dataset.loaded = state.tab;
  } catch (error) {
    showError(error);
  } finally {
    state.loading = false;
  }
  if (state.again) refresh();
}

function sortBy(key) {
  // A new column starts ascending: names from A, shares from the weakest.
  const ascending = state.order.key === key ? !state.order.ascending : true;
  state.order = { key, ascending };
  renderTable(state.results, state.order, sortBy);
}

function stopLive() {
  clearInterval(state.timer);
  state.timer = null;
}

function chooseTab(tab) {
  state.tab = tab;
  for (const button of $('tabs').querySelectorAll('button')) button.classList.toggle('active', button.dataset.tab === tab);
  for (const name of ['table', 'codes', 'live', 'exams']) $(`tab-${name}`).hidden = name !== tab;
  stopLive();
  if (tab === 'live') state.timer = setInterval(refresh, LIVE_REFRESH_MS);
  refresh();
}

function chooseClass(id) {
  state.classId = id;
  const csv = $('csv');
  csv.href = id ? api.csvAddress(id) : '#';
  const name = $('class-select').selectedOptions[0]?.textContent || 'класс';
  csv.download = `${name}.csv`;
  refresh();
}

async function loadClasses(selected) {
  const { classes } = await api.classes();
  const select = $('class-select');
  select.replaceChildren(...classes.map((c) => new Option(c.name, String(c.id))));
  show('class');
  if (!classes.length) {
    $('error').textContent = 'Классов пока нет: создайте класс и дайте ученикам его код.';
    state.classId = '';
    return;
  }
  select.value = selected && classes.some((c) => String(c.id) === selected) ? selected : String(classes[0].id);
  state.classId = '';
  chooseTab(state.tab);
  chooseClass(select.value);
}

async function start() {
  $('plain').hidden = location.protocol !== 'http:';
  try {
    await loadClasses();
  } catch (error) {
    if (error.status === 401) show('login');
    else showError(error);
  }
}

$('login-form').addEventListener('submit', async (event) => {
  event.preventDefault();
  $('login-error').textContent = '';
  try {
    await api.login($('password').value);
    $('password').value = '';
    await loadClasses();
  } catch (error) {
    $('login-error').textContent = error.status === 401 ? 'Неверный пароль.' : error.message;
    $('password').select();
  }
});

$('logout').addEventListener('click', async () => {
  stopLive();
  try {
    await api.logout();
  } catch (error) {
    // The session ends with the page either way; a server away forgets it by itself.
  }
  show('login');
});

$('new-class').addEventListener('submit', async (event) => {
  event.preventDefault();
  try {
    const made = await api.createClass($('new-class-name').value.trim());
    $('new-class-name').value = '';
    const notice = $('new-class-code');
    notice.textContent = `Класс «${made.name}» создан. Код для учеников: ${made.code} — запишите его, он показывается один раз.`;
    notice.hidden = false;
    await loadClasses(String(made.id));
  } catch (error) {
    showError(error);
  }
});

$('class-select').addEventListener('change', (event) => chooseClass(event.target.value));
$('from').addEventListener('change', refresh);
$('to').addEventListener('change', refresh);
$('exam-learner').addEventListener('change', (event) => {
  state.examLearner = event.target.value;
  refresh();
});
for (const button of $('tabs').querySelectorAll('button')) button.addEventListener('click', () => chooseTab(button.dataset.tab));
$('big').addEventListener('click', () => {
  document.body.classList.toggle('big');
  $('big').classList.toggle('active');
});

start();
