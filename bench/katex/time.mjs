// Times renderToString on the LaTeX column of formulas.tsv, warm: each
// formula is rendered in rounds of about 0.2 s, five rounds, and the median
// round gives its time per render in microseconds. Prints {name: us} as JSON.
import { readFileSync } from "node:fs";
import { createRequire } from "node:module";

const [scratch, setFile] = process.argv.slice(2);
const katex = createRequire(scratch + "/")("katex");

function round(latex) {
  let n = 0;
  const start = process.hrtime.bigint();
  let elapsed = 0n;
  while (elapsed < 200_000_000n) {
    for (let i = 0; i < 50; ++i) katex.renderToString(latex, { throwOnError: true });
    n += 50;
    elapsed = process.hrtime.bigint() - start;
  }
  return Number(elapsed) / 1000 / n;
}

const times = {};
for (const line of readFileSync(setFile, "utf8").split("\n")) {
  if (!line || line.startsWith("#")) continue;
  const [name, , latex] = line.split("\t");
  round(latex); // warm up
  const rounds = [0, 1, 2, 3, 4].map(() => round(latex)).sort((a, b) => a - b);
  times[name] = rounds[2];
}
console.log(JSON.stringify(times));
