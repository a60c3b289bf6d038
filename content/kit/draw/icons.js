// The Noto collection of full-colour animals and things.
import { createRequire } from 'node:module';
import { Resvg } from '@resvg/resvg-js';
import { Layer, canvas, svg } from './drawing.js';
import { tag } from './markup.js';

const require = createRequire(import.meta.url);
const collection = () => require('@iconify-json/noto/icons.json');
const trimmed = new Map();

/** An icon may overshoot its box by this much, as curves do. Anything further out is a leftover. */
const LARGEST_OVERSHOOT = 8;

export function iconNames() {
  return Object.keys(collection().icons);
}

/** Cropped tightly, with its longer side `size` long. */
export function icon(name, size = 128) {
  if (!trimmed.has(name)) trimmed.set(name, load(name).trim());
  return trimmed.get(name).fit(size);
}

/** For parameters that take a drawing or the name of an icon. */
export function asDrawing(picture) {
  return typeof picture === 'string' ? icon(picture) : picture;
}

function load(name) {
  const { icons, aliases, width, height } = collection();
  const found = icons[name] ?? icons[aliases[name]?.parent];
  if (found) {
    const markup = found.body.replaceAll('xlink:href', 'href');
    return withoutLeftovers(found.width ?? width, found.height ?? height, markup);
  }
  const words = String(name).split('-');
  const similar = iconNames().filter((other) => words.some((word) => other.split('-').includes(word)));
  const hints = similar.sort((a, b) => a.length - b.length).slice(0, 8);
  throw new Error(`unknown icon "${name}"${hints.length > 0 ? `; there are ${hints.join(', ')}` : ''}`);
}

/** A few icons have stray shapes far outside their box. These are cut off, but the renderer must know their reach. */
function withoutLeftovers(width, height, markup) {
  const sheet = tag('svg', { xmlns: 'http://www.w3.org/2000/svg', width, height }, markup);
  const ink = new Resvg(sheet, { font: { loadSystemFonts: false } }).getBBox();
  const [left, top, right, bottom] = [ink.x, ink.y, ink.x + ink.width, ink.y + ink.height];
  const overshoot = Math.max(-left, -top, right - width, bottom - height);
  if (overshoot <= LARGEST_OVERSHOOT) return svg(width, height, markup);
  return canvas(width, height, new Layer(markup, [left, top, right, bottom])).rounded(0);
}
