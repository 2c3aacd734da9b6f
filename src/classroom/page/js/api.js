// Requests to the classroom server: JSON both ways, the session cookie
// sent by the browser itself. A refused request throws its status and the
// server's own message.
export class ApiError extends Error {
  constructor(status, message) {
    super(message);
    this.status = status;
  }
}

export async function request(method, path, body) {
  const options = { method, credentials: 'same-origin', headers: {} };
  if (body !== undefined) {
    options.headers['Content-Type'] = 'application/json';
    options.body = JSON.stringify(body);
  }
  let answer;
  try {
    answer = await fetch(path, options);
  } catch (e) {
    throw new ApiError(0, 'Нет связи с сервером класса.');
  }
  const text = await answer.text();
  let data = {};
  try {
    data = text ? JSON.parse(text) : {};
  } catch (e) {
    data = {};
  }
  if (!answer.ok) throw new ApiError(answer.status, data.error || `Ошибка сервера (${answer.status}).`);
  return data;
}

export const login = (password) => request('POST', '/api/login', { password });
export const logout = () => request('POST', '/api/logout', {});
export const classes = () => request('GET', '/api/classes');
export const createClass = (name) => request('POST', '/api/classes', { name });

function period(from, to) {
  const query = new URLSearchParams();
  if (from) query.set('from', from);
  if (to) query.set('to', to);
  const text = query.toString();
  return text ? `?${text}` : '';
}

export const results = (id, from, to) => request('GET', `/api/classes/${encodeURIComponent(id)}/results${period(from, to)}`);
export const exams = (id) => request('GET', `/api/classes/${encodeURIComponent(id)}/exams`);
export const csvAddress = (id) => `/api/classes/${encodeURIComponent(id)}/export.csv`;
