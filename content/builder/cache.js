import { randomUUID } from 'node:crypto';
import fs from 'node:fs';
import path from 'node:path';

/** Finished files under the hash of what they were made from. Several builds may use one cache at once. */
export class Cache {
  constructor(dir) {
    this.dir = dir;
    fs.mkdirSync(dir, { recursive: true });
  }

  pathOf(key) {
    return path.join(this.dir, key);
  }

  has(key) {
    return fs.existsSync(this.pathOf(key));
  }

  /** A private place to write to; `commit` then publishes the file in one step. */
  draftOf(key) {
    return path.join(this.dir, `draft-${randomUUID()}-${key}`);
  }

  commit(key, draft) {
    fs.renameSync(draft, this.pathOf(key));
  }

  put(key, data) {
    const draft = this.draftOf(key);
    fs.writeFileSync(draft, data);
    this.commit(key, draft);
  }
}

/** The value in a JSON file, or undefined if the file is missing or damaged. */
export function readJson(file) {
  try {
    return JSON.parse(fs.readFileSync(file, 'utf8'));
  } catch {
    return undefined;
  }
}
