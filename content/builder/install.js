// Copies finished files from the cache into the assets folder, and removes those that no module makes any more.
import fs from 'node:fs';
import path from 'node:path';
import { readJson } from './cache.js';
import { digest, filesUnder } from './sources.js';

const RECORD = '.manifests.json';
const TEXTS = 'strings.plist';
const PICTURE_SIZES = 'picture_sizes.txt';

/** The manifests, by module, that the folder was last built from. */
export function installedManifests(out) {
  return readJson(path.join(out, RECORD))?.manifests ?? {};
}

export function install(out, manifests, cache) {
  const files = merge(manifests, 'files');
  const texts = merge(manifests, 'texts');
  for (const [name, data] of [
    [TEXTS, toPlist(texts)],
    [PICTURE_SIZES, listSizes(merge(manifests, 'pictures'))],
  ]) {
    files[name] = digest(data) + path.extname(name);
    if (!cache.has(files[name])) cache.put(files[name], data);
  }

  // Only what an earlier build put here is ever removed.
  const record = path.join(out, RECORD);
  const before = readJson(record)?.files ?? {};
  const present = new Set(filesUnder(out).map((file) => file.slice(out.length + 1)));
  const stale = Object.keys(before).filter((name) => !(name in files));
  const changed = Object.keys(files).filter((name) => before[name] !== files[name] || !present.has(name));
  fs.mkdirSync(out, { recursive: true });

  // Should the copying be cut short, the next build must not trust the files that it was about to replace.
  const distrusted = Object.fromEntries(changed.map((name) => [name, null]));
  fs.writeFileSync(record, JSON.stringify({ manifests, files: { ...before, ...distrusted } }));
  for (const name of stale) fs.rmSync(path.join(out, name), { force: true });
  for (const name of changed) {
    fs.mkdirSync(path.dirname(path.join(out, name)), { recursive: true });
    fs.copyFileSync(cache.pathOf(files[name]), path.join(out, name));
  }
  fs.writeFileSync(record, JSON.stringify({ manifests, files }));
  return { files: Object.keys(files).length, texts: Object.keys(texts).length };
}

/** The 'files' or the 'texts' of all modules in one table. */
function merge(manifests, section) {
  const merged = {};
  const owners = new Map();
  const clashes = [];
  for (const [module, manifest] of Object.entries(manifests)) {
    for (const [name, value] of Object.entries(manifest[section] ?? {})) {
      if (owners.has(name)) clashes.push(`"${name}" is defined by both ${owners.get(name)} and ${module}`);
      owners.set(name, module);
      merged[name] = value;
    }
  }
  if (clashes.length > 0) throw new Error(clashes.join('\n'));
  return merged;
}

/** A line for each picture: its name, then its width and height in the view, whatever its pixels are. */
function listSizes(pictures) {
  const names = Object.keys(pictures).sort();
  return names.map((name) => `${name} ${pictures[name].join(' ')}\n`).join('');
}

function toPlist(texts) {
  const escape = (text) => text.replaceAll('&', '&amp;').replaceAll('<', '&lt;').replaceAll('>', '&gt;');
  const rows = Object.entries(texts).map(
    ([key, value]) => `  <key>${escape(key)}</key><string>${escape(value)}</string>\n`,
  );
  return `<?xml version="1.0" encoding="UTF-8"?>\n<plist version="1.0">\n<dict>\n${rows.join('')}</dict>\n</plist>\n`;
}
