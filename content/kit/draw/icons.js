// The Noto collection of full-colour animals and things.
import { createRequire } from 'node:module';
import { svg } from './drawing.js';

const require = createRequire(import.meta.url);
const collection = () => require('@iconify-json/noto/icons.json');
const trimmed = new Map();

const PAINTS_OUTSIDE_ITS_BOX = ['gorilla'];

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
    const drawing = svg(
      found.width ?? width,
      found.height ?? height,
      found.body.replaceAll('xlink:href', 'href'),
    );
    return PAINTS_OUTSIDE_ITS_BOX.includes(name) ? drawing.rounded(0) : drawing;
  }
  const words = String(name).split('-');
  const similar = iconNames().filter((other) => words.some((word) => other.split('-').includes(word)));
  const hints = similar.sort((a, b) => a.length - b.length).slice(0, 8);
  throw new Error(`unknown icon "${name}"${hints.length > 0 ? `; there are ${hints.join(', ')}` : ''}`);
}
