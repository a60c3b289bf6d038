// A labelled contact sheet: node sheet.js OUT.png [--cell PIXELS] [--assets DIR] NAME...
// A name is that of a built asset, a path to a picture, or "icon:NAME"; each may hold * and ? (quote them).
import fs from 'node:fs';
import path from 'node:path';
import { parseArgs } from 'node:util';
import jpeg from 'jpeg-js';
import { BUILD_DIR } from './builder/sources.js';
import { canvas, column, grid, icon, lettering, rect, svg } from './kit/draw.js';
import { iconNames } from './kit/draw/icons.js';
import { encodePicture } from './kit/draw/raster.js';

const SHEET_WIDTH = 1640;
const GAP = 8;

function matching(pattern, names) {
  const escaped = pattern.replace(/[.+^$()|\\]/g, '\\$&');
  const expression = new RegExp(`^${escaped.replaceAll('*', '.*').replaceAll('?', '.')}$`);
  const found = names.filter((name) => expression.test(name));
  if (found.length === 0) console.error(`nothing matches "${pattern}"`);
  return found.sort((a, b) => a.localeCompare(b, 'en', { numeric: true }));
}

/** The size in the view of each picture that the folder's list names. */
function viewSizes(dir) {
  const list = path.join(dir, 'picture_sizes.txt');
  if (!fs.existsSync(list)) return new Map();
  const lines = fs.readFileSync(list, 'utf8').split('\n').filter(Boolean);
  return new Map(lines.map((line) => line.split(' ')).map(([name, ...size]) => [name, size.map(Number)]));
}

/** Shown at its size in the view; a picture that the list does not name has a pixel to the unit. */
function loadPicture(file, sizes) {
  const bytes = fs.readFileSync(file);
  const isPng = file.endsWith('.png');
  const pixels = isPng
    ? { width: bytes.readUInt32BE(16), height: bytes.readUInt32BE(20) }
    : jpeg.decode(bytes);
  const [width, height] = sizes.get(path.basename(file)) ?? [pixels.width, pixels.height];
  const address = `data:image/${isPng ? 'png' : 'jpeg'};base64,${bytes.toString('base64')}`;
  const picture = svg(width, height, `<image width="${width}" height="${height}" href="${address}"/>`);
  return { label: `${path.basename(file)} ${width}×${height}`, picture };
}

function entriesOf(pattern, assetsDir) {
  if (pattern.startsWith('icon:')) {
    return matching(pattern.slice('icon:'.length), iconNames()).map((name) => ({
      label: name,
      picture: icon(name),
    }));
  }
  const dir = pattern.includes('/') || fs.existsSync(pattern) ? path.dirname(pattern) : assetsDir;
  const pictures = fs.readdirSync(dir).filter((name) => /\.(png|jpg)$/.test(name));
  const sizes = viewSizes(dir);
  return matching(path.basename(pattern), pictures).map((name) => loadPicture(path.join(dir, name), sizes));
}

/** Each picture lies on a lighter patch that shows its box, which is also its hit box. */
function contactSheet(entries, cellSize) {
  const widest = Math.max(130, ...entries.map(({ picture }) => picture.width));
  const size =
    cellSize ?? Math.min(widest, Math.floor(SHEET_WIDTH / Math.ceil(Math.sqrt(entries.length))) - GAP);
  const cells = entries.map(({ label, picture }) => {
    const shown = picture.within(size);
    const caption = lettering(label, { size: 14, colour: 'white', fullLine: true }).within(size);
    return column([rect(shown.width, shown.height, '#8593a6').with(shown), caption], { gap: 2 });
  });
  const table = grid(cells, Math.max(1, Math.floor(SHEET_WIDTH / (size + GAP))), { gap: GAP, align: 0 }).pad(
    GAP,
  );
  return canvas(table.width, table.height, rect(table.width, table.height, '#566173'), table);
}

const options = { cell: { type: 'string' }, assets: { type: 'string' } };
const { values, positionals } = parseArgs({ options, allowPositionals: true });
const [out, ...patterns] = positionals;
const entries = patterns.flatMap((pattern) =>
  entriesOf(pattern, values.assets ?? path.join(BUILD_DIR, 'assets')),
);
if (entries.length === 0) {
  console.error('usage: node sheet.js OUT.png [--cell PIXELS] [--assets DIR] NAME...');
  process.exit(2);
}
const sheet = contactSheet(entries, values.cell && Number(values.cell));
fs.writeFileSync(out, encodePicture(sheet.toSvg(), path.extname(out)));
console.log(`${out}: ${entries.length} pictures`);
