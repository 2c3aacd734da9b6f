// Elements built from data: every text the server gives goes in as text,
// never as markup.
export function el(tag, props = {}, ...children) {
  const node = document.createElement(tag);
  for (const [key, value] of Object.entries(props)) {
    if (key === 'class') node.className = value;
    else if (key === 'dataset') Object.assign(node.dataset, value);
    else if (key.startsWith('on')) node.addEventListener(key.slice(2), value);
    else node[key] = value;
  }
  for (const child of children) if (child !== null && child !== undefined) node.append(child);
  return node;
}

export function fill(table, head, rows) {
  table.replaceChildren(el('thead', {}, head), el('tbody', {}, ...rows));
}

export const $ = (id) => document.getElementById(id);
