import path from 'node:path';
import { requireGlyphs } from '../kit/draw/font.js';
import { digest } from './sources.js';

/** What a content module is handed: it collects the module's outputs and the jobs that will make them. */
export class Assets {
  #cache;
  #renderers;
  #files = new Map();
  #texts = new Map();
  #jobs = new Map();

  /** `renderers` holds the fingerprints of the picture and the sound renderer. */
  constructor(cache, renderers) {
    this.#cache = cache;
    this.#renderers = renderers;
  }

  picture(name, drawing) {
    if (!/\.(png|jpg)$/.test(name)) throw new Error(`picture "${name}" must end in .png or .jpg`);
    if (typeof drawing?.toSvg !== 'function') throw new Error(`picture "${name}" is not a drawing`);
    const svg = drawing.toSvg();
    const slip = svg.match(/[" (,-](NaN|undefined|Infinity|\[object Object\])[" ),]/);
    if (slip) throw new Error(`picture "${name}" has ${slip[1]} for a number or a colour`);
    this.#addJob({ name, svg, key: this.#addFile(name, this.#renderers.picture, svg) });
  }

  /** The pictures "<prefix>1.png", "<prefix>2.png" and so on. */
  frames(prefix, drawings) {
    drawings.forEach((drawing, i) => this.picture(`${prefix}${i + 1}.png`, drawing));
  }

  sound(name, recipe) {
    if (!name.endsWith('.mp3')) throw new Error(`sound "${name}" must end in .mp3`);
    if (!recipe) throw new Error(`sound "${name}" has no recipe`);
    this.#addJob({ name, recipe, key: this.#addFile(name, this.#renderers.sound, JSON.stringify(recipe)) });
  }

  text(key, value) {
    if (typeof value !== 'string' && !Number.isFinite(value)) throw new Error(`text "${key}" is ${value}`);
    if (this.#texts.has(key)) throw new Error(`text "${key}" is defined twice`);
    requireGlyphs(String(value));
    this.#texts.set(key, String(value));
  }

  file(name, data) {
    const key = this.#addFile(name, data);
    if (!this.#cache.has(key)) this.#cache.put(key, data);
  }

  /** The manifest gives the cache key of each file; the jobs make those that the cache lacks. */
  plan() {
    const manifest = { files: Object.fromEntries(this.#files), texts: Object.fromEntries(this.#texts) };
    return { manifest, jobs: [...this.#jobs.values()] };
  }

  #addFile(name, ...ingredients) {
    if (/undefined|NaN|^\/|\.\./.test(name)) throw new Error(`"${name}" is not a name for an asset`);
    if (this.#files.has(name)) throw new Error(`file "${name}" is defined twice`);
    const key = digest(...ingredients) + path.extname(name);
    this.#files.set(name, key);
    return key;
  }

  #addJob(job) {
    if (!this.#cache.has(job.key)) this.#jobs.set(job.key, job);
  }
}
