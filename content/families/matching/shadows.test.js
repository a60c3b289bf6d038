import assert from 'node:assert/strict';
import test from 'node:test';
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
