// What the class's results mean for the teacher: shares, colours, the order
// of the codes and of the learners, who works on what now. No page here.

export function share(right, tries) {
  return tries > 0 ? right / tries : null;
}

export function percent(value) {
  return value === null ? '—' : `${Math.round(value * 100)}%`;
}

// Red for nothing right through yellow to green for all right.
export function shareColour(value) {
  if (value === null) return '#eeeeee';
  return `hsl(${Math.round(value * 120)}, 70%, 78%)`;
}

// The codes the class finds hardest first; equal shares by code.
export function codesWeakestFirst(codes) {
  return [...codes].sort((a, b) => {
    const sa = share(a.right, a.tries) ?? 2;
    const sb = share(b.right, b.tries) ?? 2;
    return sa - sb || a.code.localeCompare(b.code);
  });
}

export function learnerCell(learner, code) {
  return learner.codes.find((c) => c.code === code) || { code, tries: 0, right: 0, last: null };
}

export function learnerTotal(learner) {
  let tries = 0;
  let right = 0;
  for (const c of learner.codes) {
    tries += c.tries;
    right += c.right;
  }
  return { tries, right };
}

// key: 'name', 'total' or a code; learners without tries go last in a share order.
export function sortLearners(learners, key, ascending) {
  const sign = ascending ? 1 : -1;
  const value = (learner) => {
    if (key === 'total') {
      const t = learnerTotal(learner);
      return share(t.right, t.tries);
    }
    const c = learnerCell(learner, key);
    return share(c.right, c.tries);
  };
  return [...learners].sort((a, b) => {
    if (key === 'name') return sign * a.name.localeCompare(b.name, 'ru');
    const va = value(a);
    const vb = value(b);
    if (va === null || vb === null) return (va === null) - (vb === null) || a.name.localeCompare(b.name, 'ru');
    return sign * (va - vb) || a.name.localeCompare(b.name, 'ru');
  });
}

// Per learner the code answered last and when; the most recent first.
export function liveRows(learners, now) {
  return learners
    .map((learner) => {
      let latest = null;
      for (const c of learner.codes) if (c.last && (!latest || c.last > latest.last)) latest = c;
      const total = learnerTotal(learner);
      const seconds = latest ? Math.max(0, Math.round((now - Date.parse(latest.last)) / 1000)) : null;
      return { name: learner.name, code: latest ? latest.code : null, seconds, tries: total.tries, right: total.right };
    })
    .sort((a, b) => (a.seconds ?? Infinity) - (b.seconds ?? Infinity) || a.name.localeCompare(b.name, 'ru'));
}

export function agoText(seconds) {
  if (seconds === null) return 'ещё не начинал(а)';
  if (seconds < 60) return 'только что';
  const minutes = Math.floor(seconds / 60);
  if (minutes < 60) return `${minutes} мин назад`;
  const hours = Math.floor(minutes / 60);
  if (hours < 24) return `${hours} ч назад`;
  return `${Math.floor(hours / 24)} дн назад`;
}

export function durationText(seconds) {
  const minutes = Math.floor(seconds / 60);
  return minutes > 0 ? `${minutes} мин ${seconds % 60} с` : `${seconds} с`;
}

export function dateText(iso) {
  const d = new Date(iso);
  return Number.isNaN(d.getTime()) ? iso : d.toLocaleString('ru-RU', { dateStyle: 'short', timeStyle: 'short' });
}
