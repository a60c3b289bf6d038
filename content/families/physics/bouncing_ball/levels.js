// The 63 levels, one file for each page of the gate list. A level is a title line and the lowest rows
// of its grid; the rows above them are empty.
//
//   o ball   * star    # turf    % stone   B crate   J spring   ^ thorns   F fire   < > arrows
//   ===---   a ferry (2 to 4 cells long), followed by the track that it travels
//
// A bounce clears one cell up and a gap of one, a spring three up and a gap of two. A wall can be
// climbed by its seams unless it has an overhang or thorns.
import { readFileSync } from 'node:fs';
import { times } from '../../../kit/lists.js';
import { grid, tileLayer, tileMap, tileset } from '../../../kit/tilemap.js';

export const TILE = 32;
export const TILESET = 'game101_tiles.png';
export const TILE_NUMBERS = { '#': 4, B: 5, J: 6, '*': 7, '^': 8, '%': 9, o: 10, '<': 11, '>': 12, F: 13 };

const SIZE = { columns: 25, rows: 15 };
const SYMBOLS = `${Object.keys(TILE_NUMBERS).join('')}=-`;

function readLevel(text) {
  const [title, ...rows] = text.trim().split('\n');
  const sky = times(SIZE.rows - rows.length, () => '.'.repeat(SIZE.columns));
  return grid([...sky, ...rows].join('\n')).check(`level ${title}`, { ...SIZE, symbols: SYMBOLS });
}

function ferries(level) {
  return level.lines.flatMap((line, row) =>
    [...line.matchAll(/(=+)(-*)/g)].map(({ 1: deck, 2: track, index: column }) => ({
      name: `move_road${deck.length - 1}`,
      type: track.length * TILE,
      x: column * TILE,
      y: (SIZE.rows - 1 - row) * TILE,
      width: deck.length * TILE,
      height: TILE,
    })),
  );
}

function levelMap(level) {
  return tileMap({
    tileWidth: TILE,
    tilesets: [tileset(TILESET, { tileWidth: TILE, columns: TILE_NUMBERS.F, rows: 1 })],
    layers: { blocks: tileLayer(level, TILE_NUMBERS) },
    objects: { objs: ferries(level) },
  });
}

/** The TMX text of each gate, in order. */
export function levelMaps() {
  return ['page1.txt', 'page2.txt', 'page3.txt']
    .flatMap((page) => readFileSync(new URL(page, import.meta.url), 'utf8').split('\n\n'))
    .map((text) => levelMap(readLevel(text)));
}
