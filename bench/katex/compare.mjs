// Puts the formula benchmark's medians (Google Benchmark JSON) beside the
// renderer's times and prints per-formula ratios, both medians, their ratio
// and the worst formula.
import { readFileSync } from "node:fs";

const [oursFile, theirsFile] = process.argv.slice(2);
const ours = {};
for (const b of JSON.parse(readFileSync(oursFile, "utf8")).benchmarks)
  if (b.aggregate_name === "median" && b.run_name.startsWith("Formula/"))
    ours[b.run_name.slice("Formula/".length)] = b.real_time; // microseconds
const theirs = JSON.parse(readFileSync(theirsFile, "utf8"));

const median = (xs) => {
  const s = [...xs].sort((a, b) => a - b);
  return s.length % 2 ? s[(s.length - 1) / 2] : (s[s.length / 2 - 1] + s[s.length / 2]) / 2;
};
const rows = Object.keys(theirs).map((name) => ({ name, ours: ours[name], theirs: theirs[name] }));
const missing = rows.filter((r) => r.ours === undefined);
if (missing.length) throw new Error("no benchmark for " + missing.map((r) => r.name).join(", "));

console.log("formula".padEnd(18) + "layout+draw us".padStart(16) + "KaTeX us".padStart(12) + "ratio".padStart(8));
for (const r of rows)
  console.log(r.name.padEnd(18) + r.ours.toFixed(2).padStart(16) + r.theirs.toFixed(2).padStart(12) +
              (r.ours / r.theirs).toFixed(3).padStart(8));
const worst = rows.reduce((a, b) => (b.ours / b.theirs > a.ours / a.theirs ? b : a));
const mo = median(rows.map((r) => r.ours)), mt = median(rows.map((r) => r.theirs));
console.log(`median over ${rows.length}: ${mo.toFixed(2)} us, KaTeX ${mt.toFixed(2)} us, ratio ${(mo / mt).toFixed(3)}`);
console.log(`worst formula: ${worst.name}, ratio ${(worst.ours / worst.theirs).toFixed(3)}`);
