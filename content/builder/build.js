import path from 'node:path';
import { Cache, readJson } from './cache.js';
import { install, installedManifests } from './install.js';
import { Pool } from './pool.js';
import { CONTENT_DIR, Fingerprints, digest, findModules } from './sources.js';

// Synthesisers are slow to start, so each is given many sounds at a time.
const SOUNDS_PER_BATCH = 24;

/**
 * Brings the folder `out` up to date with the modules under `root`. With `filters`, only the modules whose path
 * contains one of them run, and the outputs of the others stay.
 */
export async function build({ root, out, cacheDir, filters = [], onProgress = () => {} }) {
  const all = findModules(root);
  const unmatched = filters.find((filter) => !all.some((module) => module.includes(filter)));
  if (unmatched) throw new Error(`no module has "${unmatched}" in its path`);
  const chosen = all.filter(
    (module) => filters.length === 0 || filters.some((part) => module.includes(part)),
  );

  const cache = new Cache(cacheDir);
  const maker = new Maker(root, cache, onProgress);
  const manifests = { ...installedManifests(out), ...(await maker.makeAll(chosen)) };
  const current = all.filter((module) => module in manifests).map((module) => [module, manifests[module]]);
  return { ...install(out, Object.fromEntries(current), cache), rendered: maker.progress.rendered };
}

/** Fills the cache with the outputs of modules. */
class Maker {
  progress = { modules: 0, modulesDone: 0, queued: 0, rendered: 0 };
  #pool = new Pool();
  #fingerprints = new Fingerprints();
  #rendering = new Map();

  constructor(root, cache, onProgress) {
    Object.assign(this, { root, cache, onProgress });
    const codeOf = (script) => this.#fingerprints.ofCode(path.join(CONTENT_DIR, script));
    this.renderers = { picture: codeOf('kit/draw/raster.js'), sound: codeOf('kit/sound/render.js') };
    this.workerCode = codeOf('builder/worker.js');
  }

  /** The manifest of each module, by its path. */
  async makeAll(modules) {
    this.progress.modules = modules.length;
    const entries = modules.map(async (module) => {
      const manifest = await this.#make(module).catch(failAs(module));
      this.progress.modulesDone++;
      return [module, manifest];
    });
    return Object.fromEntries(await allOrEveryError(entries).finally(() => this.#pool.close()));
  }

  async #make(module) {
    const script = path.join(this.root, module);
    const key = `${digest(this.workerCode, this.#fingerprints.ofModule(script))}.json`;
    const known = readJson(this.cache.pathOf(key));
    if (known && Object.values(known.files).every((file) => this.cache.has(file))) return known;

    const { manifest, jobs } = await this.#run('plan', { script, renderers: this.renderers });
    await this.#render(jobs);
    this.cache.put(key, JSON.stringify(manifest));
    return manifest;
  }

  /** A job that another module has already started is only waited for. */
  #render(jobs) {
    const fresh = jobs.filter((job) => !this.#rendering.has(job.key));
    this.progress.queued += fresh.length;
    for (const batch of soundBatches(fresh.filter((job) => job.recipe))) this.#start('sounds', batch);
    for (const picture of fresh.filter((job) => job.svg)) this.#start('pictures', [picture]);
    return allOrEveryError([...new Set(jobs.map((job) => this.#rendering.get(job.key)))]);
  }

  #start(task, jobs) {
    const names = jobs.length === 1 ? jobs[0].name : `${jobs[0].name} to ${jobs.at(-1).name}`;
    const done = this.#run(task, { jobs }).then(() => {
      this.progress.rendered += jobs.length;
      this.onProgress(this.progress);
    }, failAs(names));
    for (const job of jobs) this.#rendering.set(job.key, done);
  }

  #run(task, input) {
    return this.#pool.run(task, { ...input, cacheDir: this.cache.dir });
  }
}

/** Batches of one kind each. Kinds with few sounds, such as music, are spread over the cores. */
function soundBatches(jobs) {
  const kinds = new Set(jobs.map((job) => job.recipe.kind));
  return [...kinds].flatMap((kind) => {
    const alike = jobs.filter((job) => job.recipe.kind === kind);
    const size = Math.min(SOUNDS_PER_BATCH, Math.ceil(alike.length / 4));
    const count = Math.ceil(alike.length / size);
    return Array.from({ length: count }, (_, i) => alike.slice(i * size, (i + 1) * size));
  });
}

function failAs(source) {
  return (error) => Promise.reject(new Error(`${source}: ${error.message}`));
}

/** Like Promise.all, but lets everything finish and reports every failure. */
async function allOrEveryError(promises) {
  const outcomes = await Promise.allSettled(promises);
  const failures = outcomes.filter(({ status }) => status === 'rejected');
  if (failures.length > 0) throw new Error(failures.map(({ reason }) => reason.message).join('\n'));
  return outcomes.map(({ value }) => value);
}
