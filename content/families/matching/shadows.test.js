import assert from 'node:assert/strict';
import test from 'node:test';
import { shadowOf } from './dragging.js';
import { LEVELS } from './shadow_pieces/levels.js';
import { FAMILIES } from './silhouettes/families.js';

const SIZE = 48;
// An apple and an orange share about 0.85 of their joint area.
const MOST_SHARED = 0.8;

function maskOf(word) {
  const { data } = word.picture().boxed(SIZE).pixels();
  return Array.from({ length: SIZE * SIZE }, (_, pixel) => data[pixel * 4 + 3] > 127);
}

function sharedArea(one, other) {
  const both = one.filter((covered, pixel) => covered && other[pixel]).length;
  const either = one.filter((covered, pixel) => covered || other[pixel]).length;
  return both / either;
}

test('silhouettes that can be offered together differ in shape', () => {
  const alike = [];
  for (const group of [...FAMILIES.flatMap(({ groups }) => groups), ...LEVELS]) {
    const masks = group.map(maskOf);
    masks.forEach((mask, i) => {
      masks.slice(0, i).forEach((other, k) => {
        const shared = sharedArea(mask, other);
        if (shared > MOST_SHARED) alike.push(`${group[k].id} and ${group[i].id}: ${shared.toFixed(2)}`);
      });
    });
  }
  assert.deepEqual(alike, []);
});

// A glow, steam or spray leaves a faint patch: pixels neither clear nor covered, with no clear neighbour.
function faintPixels(drawing) {
  const { width, height, data } = drawing.pixels();
  const alpha = (x, y) => (x < 0 || y < 0 || x >= width || y >= height ? 0 : data[(y * width + x) * 4 + 3]);
  let count = 0;
  for (let y = 0; y < height; y++) {
    for (let x = 0; x < width; x++) {
      const faint = alpha(x, y) > 16 && alpha(x, y) < 200;
      const inside = [alpha(x - 1, y), alpha(x + 1, y), alpha(x, y - 1), alpha(x, y + 1)].every(
        (a) => a > 16,
      );
      if (faint && inside) count++;
    }
  }
  return count;
}

test('the silhouettes of the silhouette families are solid, without faint patches', () => {
  // A cake's candle glow leaves about 1,300 such pixels on a silhouette of 120.
  const MOST_FAINT = 200;
  const smudged = FAMILIES.flatMap(({ groups }) => groups.flat())
    .map((word) => [word.id, faintPixels(shadowOf(word, 120, { solid: true }))])
    .filter(([, count]) => count > MOST_FAINT);
  assert.deepEqual(smudged, []);
});
