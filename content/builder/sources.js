// Finds the content modules, and tells from their sources whether they have to run again.
import { createHash } from 'node:crypto';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

export const CONTENT_DIR = fileURLToPath(new URL('..', import.meta.url));
export const BUILD_DIR = path.join(CONTENT_DIR, '../build');

const MODULE_PATH = /^((shared|app)\/[^/]+|families\/(.+\/)?game[^/]*)(?<!\.test)\.js$/;
const RELATIVE_IMPORT = /\b(?:from|import)\s*\(?\s*['"](\.[^'"]+)['"]/g;

export function digest(...parts) {
  const hash = createHash('sha1');
  for (const part of parts) hash.update(part).update('\0');
  return hash.digest('hex');
}

export function filesUnder(dir) {
  if (!fs.existsSync(dir)) return [];
  return fs.readdirSync(dir, { withFileTypes: true }).flatMap((entry) => {
    const file = path.join(dir, entry.name);
    return entry.isDirectory() ? filesUnder(file) : [file];
  });
}

/** The modules' paths, relative to `root`. */
export function findModules(root) {
  return ['shared', 'app', 'families']
    .flatMap((folder) => filesUnder(path.join(root, folder)))
    .map((file) => path.relative(root, file))
    .filter((file) => MODULE_PATH.test(file))
    .sort();
}

/** Hashes of sources. They hold no absolute path, so that several checkouts can share one cache. */
export class Fingerprints {
  #files = new Map();
  #folders = new Map();

  /** Covers a script and all that it imports. */
  ofCode(script) {
    return digest(...[...this.#importedBy(script)].map((file) => this.#read(file).hash));
  }

  /** Also covers the installed packages, and the data files in the folders of the code. */
  ofModule(script) {
    const code = [...this.#importedBy(script)];
    const data = [...new Set(code.map(path.dirname))].map((folder) => this.#ofData(folder));
    const packages = this.#read(path.join(CONTENT_DIR, 'package-lock.json')).hash;
    return digest(this.ofCode(script), packages, ...data);
  }

  #ofData(folder) {
    if (!this.#folders.has(folder)) {
      const files = filesUnder(folder).filter((file) => !/\.(js|md)$/.test(file));
      const parts = files.flatMap((file) => [path.relative(folder, file), this.#read(file).hash]);
      this.#folders.set(folder, digest(...parts));
    }
    return this.#folders.get(folder);
  }

  #importedBy(script) {
    const found = new Set([script]);
    for (const file of found) this.#read(file).imports.forEach((imported) => found.add(imported));
    return found;
  }

  #read(file) {
    if (!this.#files.has(file)) {
      // A missing import is reported, with its importer, when the module runs.
      const source = fs.existsSync(file) ? fs.readFileSync(file, 'utf8') : '';
      const matches = file.endsWith('.js') ? [...source.matchAll(RELATIVE_IMPORT)] : [];
      const imports = matches.map((match) => path.resolve(path.dirname(file), match[1]));
      this.#files.set(file, { hash: digest(source), imports });
    }
    return this.#files.get(file);
  }
}
