// Writes a page that sets each formula of formulas.tsv twice: the trainer's
// rendering (a PNG made beforehand) and the reference renderer's, sized so
// that digits stand equally high. Usage: node pairs.mjs SCRATCH SET PNG_DIR OUT.html
import { readFileSync, writeFileSync } from "node:fs";
import { createRequire } from "node:module";

const [scratch, setFile, pngDir, out] = process.argv.slice(2);
const katex = createRequire(scratch + "/")("katex");
const css = `${scratch}/node_modules/katex/dist/katex.min.css`;

const rows = [];
for (const line of readFileSync(setFile, "utf8").split("\n")) {
  if (!line || line.startsWith("#")) continue;
  const [name, , latex] = line.split("\t");
  const theirs = katex.renderToString(latex, { throwOnError: true });
  rows.push(`<tr><td class="name">${name}</td><td><img src="file://${pngDir}/${name}.png"></td>` +
            `<td class="ref">${theirs}</td></tr>`);
}
// 28 points of the trainer's serif face (digits 0.66 em of 37.3 px) against
// the reference face's digits of 0.644 em.
writeFileSync(out, `<!doctype html><meta charset="utf-8"><link rel="stylesheet" href="file://${css}">
<style>body{margin:8px;background:#fff} td{padding:4px 16px;border-bottom:1px solid #ddd;vertical-align:middle}
td.name{font:14px sans-serif;color:#555} td.ref .katex{font-size:38.2px}</style>
<table>${rows.join("\n")}</table>`);
