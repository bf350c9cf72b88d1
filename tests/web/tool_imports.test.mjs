// Every JavaScript module under tools/ and bench/ asks only for names that
// the repository's modules it imports (the web tests' harness among them)
// export: a renamed export fails here, not when the tool is next run.
import assert from "node:assert/strict";
import { readdirSync, readFileSync } from "node:fs";
import path from "node:path";
import { test } from "node:test";
import { pathToFileURL } from "node:url";

import { repoRoot } from "./harness.mjs";

function modulesUnder(dir) {
  return readdirSync(path.join(repoRoot, dir), { recursive: true, withFileTypes: true })
    .filter((entry) => entry.isFile() && /\.m?js$/.test(entry.name))
    .map((entry) => path.join(entry.parentPath ?? entry.path, entry.name))
    .filter((file) => !file.split(path.sep).includes("node_modules"));
}

// Each `import … from "./…"` of `source`: the names it takes ("default" for
// a default import) and the module it takes them from.
function relativeImports(source) {
  const found = [];
  for (const [, clause, from] of source.matchAll(/^import\s+([^;]*?)\s+from\s+"(\.{1,2}\/[^"]+)"/gms)) {
    const named = /\{([^}]*)\}/.exec(clause)?.[1] ?? "";
    const names = named
      .split(",")
      .map((binding) => binding.trim().split(/\s+as\s+/)[0])
      .filter(Boolean);
    if (/^\s*[\w$]+\s*(,|$)/.test(clause)) names.push("default");
    found.push({ names, from });
  }
  return found;
}

const modules = [...modulesUnder("tools"), ...modulesUnder("bench")];

test("the tools and the benchmarks are found", () => {
  const names = modules.map((file) => path.relative(repoRoot, file));
  assert.ok(names.includes(path.join("tools", "screenshots.mjs")), names.join(", "));
  assert.ok(names.includes(path.join("bench", "web_figures.mjs")), names.join(", "));
});

for (const file of modules) {
  test(`${path.relative(repoRoot, file)} takes only what its modules export`, async () => {
    for (const { names, from } of relativeImports(readFileSync(file, "utf8"))) {
      const target = await import(pathToFileURL(path.resolve(path.dirname(file), from)).href);
      for (const name of names) assert.ok(name in target, `${from} exports no ${name}`);
    }
  });
}
