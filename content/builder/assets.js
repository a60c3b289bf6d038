import path from 'node:path';
import { requireGlyphs } from '../kit/draw/font.js';
import { viewSize } from '../kit/draw/raster.js';
import { digest } from './sources.js';

/** Pixels to a unit of the view, at the largest scale at which a scene shows a picture. */
const TEXELS_PER_UNIT = 2;
/** Holds each picture at half its size, which is all that a small window needs. */
export const HALVED_FOLDER = 'half';

/** The pixels to a unit of the view of a picture that a scene shows up to `shownAt` times its size. */
export function densityFor(shownAt = 1) {
  if (!(shownAt > 0)) throw new Error(`a picture cannot be shown at ${shownAt} times its size`);
  return Math.max(TEXELS_PER_UNIT, Math.ceil(TEXELS_PER_UNIT * shownAt - 1e-6));
}

/** What a content module is handed: it collects the module's outputs and the jobs that will make them. */
export class Assets {
  #cache;
  #renderers;
  #files = new Map();
  #texts = new Map();
  #sizes = new Map();
  #jobs = new Map();

  /** `renderers` holds the fingerprints of the picture and the sound renderer. */
  constructor(cache, renderers) {
    this.#cache = cache;
    this.#renderers = renderers;
  }

  /**
   * Its size in the view is that of the drawing. `shownAt` is the largest scale at which a scene shows it, so
   * that it is rendered with enough pixels to stay sharp there.
   */
  picture(name, drawing, { shownAt } = {}) {
    if (!/\.(png|jpg)$/.test(name)) throw new Error(`picture "${name}" must end in .png or .jpg`);
    if (typeof drawing?.toSvg !== 'function') throw new Error(`picture "${name}" is not a drawing`);
    const svg = drawing.toSvg();
    const slip = svg.match(/[" (,-](NaN|undefined|Infinity|\[object Object\])[" ),]/);
    if (slip) throw new Error(`picture "${name}" has ${slip[1]} for a number or a colour`);
    const density = densityFor(shownAt);
    const key = this.#addFile(name, this.#renderers.picture, svg, `${density}`);
    const halfKey = this.#addFile(
      `${HALVED_FOLDER}/${name}`,
      this.#renderers.picture,
      svg,
      `${density}`,
      'half',
    );
    this.#addJob({ name, svg, density, key, halfKey });
    this.#sizes.set(name, viewSize(svg));
  }

  /** The pictures "<prefix>1.png", "<prefix>2.png" and so on. */
  frames(prefix, drawings, options) {
    drawings.forEach((drawing, i) => this.picture(`${prefix}${i + 1}.png`, drawing, options));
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
    const manifest = {
      files: Object.fromEntries(this.#files),
      texts: Object.fromEntries(this.#texts),
      pictures: Object.fromEntries(this.#sizes),
    };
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
    const keys = [job.key, job.halfKey].filter(Boolean);
    if (!keys.every((key) => this.#cache.has(key))) this.#jobs.set(job.key, job);
  }
}
