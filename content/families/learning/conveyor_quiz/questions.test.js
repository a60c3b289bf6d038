import assert from 'node:assert/strict';
import test from 'node:test';
import { runInNewContext } from 'node:vm';
import { boardsOf } from './boards.js';
import { GATES } from './questions.js';

const questions = GATES.flat().flatMap((topic) => topic.questions);

test('the conveyor quiz has 240 different questions whose parts are among their tiles', () => {
  const boards = GATES.flatMap((_, index) => boardsOf(index + 1));
  assert.equal(new Set(boards.map(({ text }) => text)).size, 240);
  for (const { text, parts, tiles } of boards) {
    assert.ok(parts.length <= 3 && parts.every((part) => tiles.includes(part)), text);
    for (const tile of tiles) assert.match(tile, /^(\d\d?|\p{Script=Han})$/u, text);
  }
});

test('every sum of the conveyor quiz is right', () => {
  const sums = questions.filter((question) => question.includes('='));
  assert.ok(sums.length > 0);
  for (const sum of sums) {
    const code = sum.replace(/[[\]]/g, '').replaceAll('×', '*').replaceAll('÷', '/').replace('=', '===');
    assert.ok(runInNewContext(code), sum);
  }
});
